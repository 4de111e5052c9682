#pragma once
// The calendar's settings in "almanu.ini", section "Desktop": six colours,
// font, brush and language types and the mode, read at start-up and written
// back when the program ends.
//
//   no file                     ⇒ the defaults below
//   "WarnaTanggalMasehi=abc"    ⇒ colour 0 (black)
//   "JenisFont=7"               ⇒ font_type 7, kept and written back as 7;
//                                 the page is drawn with EffectiveFontType() = 1
//   "SkemaHijriyah=2"           ⇒ Umm al-Qura; absent ⇒ the built-in scheme
//   "GeserHariHijriyah=-9"      ⇒ offset −9 kept, −3 used
//
// SaveCalendarSettings writes the ten keys in their order (colours as signed
// decimal numbers). The two Hijri keys are written only when they were in the
// file or hold something other than the built-in scheme and offset 0, so a
// file without them stays as the program always wrote it.

#include <array>
#include <cstdint>
#include <string>

#include "calendar/hijri_scheme.h"
#include "platform/colour.h"

namespace calendar {

using platform::COLORREF;

// Indexes into CalendarSettings::colours (`CalendarColours`), the order the
// palette addresses them in.
enum CalendarColour : int {
  kWarnaBulanKiriMasehi = 0,   // Hijri mode: first alternating month colour
  kWarnaBulanKananMasehi = 1,  // Hijri mode: second alternating month colour
  kWarnaBulanMasehi = 2,       // Gregorian mode: month name and number
  kWarnaHariMingguMasehi = 3,  // Sunday (Gregorian), Friday (Hijri) day name, Sunday dates
  kWarnaHariBiasaMasehi = 4,   // the other day names
  kWarnaTanggalMasehi = 5,     // Gregorian mode: the other dates
};
inline constexpr int kCalendarColourCount = 6;

inline constexpr char kSettingsFile[] = "almanu.ini";
inline constexpr char kSettingsSection[] = "Desktop";

struct CalendarSettings {
  std::array<COLORREF, kCalendarColourCount> colours = {65535, 65280, 65280, 255, 16711935, 65535};
  std::uint8_t font_type = 1;    // 0..2
  std::uint8_t brush_type = 4;   // 0..4
  std::uint8_t language = 1;     // 1..4
  std::int16_t mode_masehi = 1;  // non-zero: Gregorian mode
  int hijri_scheme = 0;          // as stored; see Scheme()
  int hijri_day_offset = 0;      // as stored; see DayOffset()
  bool hijri_keys_in_file = false;

  bool Gregorian() const { return mode_masehi != 0; }
  // What the page is drawn with: values outside their ranges draw as the
  // defaults (font 1, brush 4, language 1), the scheme as the built-in one
  // and the offset clamped to −3..+3.
  int EffectiveFontType() const { return font_type <= 2 ? font_type : 1; }
  int EffectiveBrushType() const { return brush_type <= 4 ? brush_type : 4; }
  int EffectiveLanguage() const { return language >= 1 && language <= 4 ? language : 1; }
  HijriScheme Scheme() const { return HijriSchemeFromSetting(hijri_scheme); }
  int DayOffset() const { return ClampHijriDayOffset(hijri_day_offset); }

  friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

// The keys of the two Hijri settings beside the ten of the original file.
inline constexpr char kKeyHijriScheme[] = "SkemaHijriyah";
inline constexpr char kKeyHijriDayOffset[] = "GeserHariHijriyah";

CalendarSettings LoadCalendarSettings(const std::string& path);
// False when a key could not be written.
bool SaveCalendarSettings(const CalendarSettings& settings, const std::string& path);

// The settings file in the given directory ("almanu.ini" beside it).
std::string SettingsPathIn(const std::string& directory);

}  // namespace calendar
