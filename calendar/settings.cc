/*
 * Loads the calendar's settings from an INI file into one struct and writes them back. Loading
 * starts from the struct's defaults and replaces each with what the file gives, so a missing key
 * leaves its default. Numbers outside their drawing ranges are not corrected here; the struct's
 * accessors do that when the page is drawn.
 */
#include "calendar/settings.h"

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/profile.h"

namespace calendar {
namespace {

// The order must match CalendarColour, since loading and saving pair key i with colours[i].
constexpr std::array<const char*, kCalendarColourCount> kColourKeys = {
    "WarnaBulanKiriMasehi",  "WarnaBulanKananMasehi", "WarnaBulanMasehi",
    "WarnaHariMingguMasehi", "WarnaHariBiasaMasehi",  "WarnaTanggalMasehi"};

// The settings file's colours: decimal text, read as a 32-bit long would be
// ("12abc" ⇒ 12, "abc" ⇒ 0, beyond the range ⇒ its nearest end).
COLORREF ParseColour(const std::string& text) {
  // strtoll itself stops at the ends of long long, so even a longer run of digits reaches the
  // clamps below with its sign intact.
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
  constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
  if (value < kMin) value = kMin;
  if (value > kMax) value = kMax;
  return static_cast<COLORREF>(static_cast<std::int32_t>(value));
}

bool KeyInFile(const std::string& key, const std::string& path) {
  // A value can not hold a line break, so this default never reads back.
  constexpr char kAbsent[] = "\n";
  return platform::GetPrivateProfileString(kSettingsSection, key, kAbsent, 80, path) != kAbsent;
}

}  // namespace

CalendarSettings LoadCalendarSettings(const std::string& path) {
  CalendarSettings settings;
  for (int i = 0; i < kCalendarColourCount; ++i) {
    // The default goes through the same parser as stored text, so an absent key gives back the
    // default colour.
    const std::string fallback = std::to_string(settings.colours[i]);
    settings.colours[i] = ParseColour(
        platform::GetPrivateProfileString(kSettingsSection, kColourKeys[i], fallback, 80, path));
  }
  const auto read = [&](const char* key, int fallback) {
    return platform::GetPrivateProfileInt(kSettingsSection, key, fallback, path);
  };
  // The cast keeps the low eight bits: 257 becomes 1, and −1 becomes 255, which
  // EffectiveFontType() draws as 1.
  settings.font_type = static_cast<std::uint8_t>(read("JenisFont", settings.font_type));
  settings.brush_type = static_cast<std::uint8_t>(read("JenisBrush", settings.brush_type));
  settings.language = static_cast<std::uint8_t>(read("JenisBahasa", settings.language));
  settings.mode_masehi = static_cast<std::int16_t>(read("ModeMasehi", settings.mode_masehi));
  // Asked separately because a stored 0 and an absent key both read as 0 below.
  settings.hijri_keys_in_file =
      KeyInFile(kKeyHijriScheme, path) || KeyInFile(kKeyHijriDayOffset, path);
  settings.hijri_scheme = read(kKeyHijriScheme, 0);
  settings.hijri_day_offset = read(kKeyHijriDayOffset, 0);
  return settings;
}

bool SaveCalendarSettings(const CalendarSettings& settings, const std::string& path) {
  bool ok = true;
  const auto write = [&](const char* key, long long value) {
    // The write stands left of && so that an earlier failure does not skip the remaining keys.
    ok = platform::WritePrivateProfileString(kSettingsSection, key, std::to_string(value), path) &&
         ok;
  };
  for (int i = 0; i < kCalendarColourCount; ++i)
    write(kColourKeys[i], static_cast<std::int32_t>(settings.colours[i]));
  write("JenisFont", settings.font_type);
  write("JenisBrush", settings.brush_type);
  write("JenisBahasa", settings.language);
  write("ModeMasehi", settings.mode_masehi);
  // The flag matters when a stored scheme 2 is set back to 0: without it the old 2 would stay in
  // the file.
  if (settings.hijri_keys_in_file || settings.hijri_scheme != 0 || settings.hijri_day_offset != 0) {
    write(kKeyHijriScheme, settings.hijri_scheme);
    write(kKeyHijriDayOffset, settings.hijri_day_offset);
  }
  return ok;
}

std::string SettingsPathIn(const std::string& directory) {
  return (std::filesystem::path(directory) / kSettingsFile).string();
}

}  // namespace calendar
