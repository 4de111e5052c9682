// almanu.ini: defaults, the exact bytes written, odd values kept as read, and
// the two Hijri keys that stay out of a file that never had them.
#include "calendar/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/calendar/calendar_test_util.h"
#include "tests/support/temp_dir.h"

namespace calendar {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Compared byte for byte, so line ends, key order and decimal form all count. Colours are COLORREF
// values with red in the low byte: 255 is red, 65280 green and 65535 yellow.
constexpr char kDefaultFile[] =
    "[Desktop]\r\n"
    "WarnaBulanKiriMasehi=65535\r\n"
    "WarnaBulanKananMasehi=65280\r\n"
    "WarnaBulanMasehi=65280\r\n"
    "WarnaHariMingguMasehi=255\r\n"
    "WarnaHariBiasaMasehi=16711935\r\n"
    "WarnaTanggalMasehi=65535\r\n"
    "JenisFont=1\r\n"
    "JenisBrush=4\r\n"
    "JenisBahasa=1\r\n"
    "ModeMasehi=1\r\n";

TEST(CalendarSettingsTest, AMissingFileGivesTheDefaultsAndIsWrittenInKeyOrder) {
  TempDir dir;
  const std::string path = SettingsPathIn(dir.path());
  const CalendarSettings settings = LoadCalendarSettings(path);
  EXPECT_EQ(settings, CalendarSettings());
  EXPECT_TRUE(settings.Gregorian());
  EXPECT_EQ(settings.Scheme(), HijriScheme::kBuiltIn);
  // Both Hijri settings are still at their defaults and no file had the keys, so neither is
  // written.
  ASSERT_TRUE(SaveCalendarSettings(settings, path));
  EXPECT_EQ(ReadBytes(path), kDefaultFile);
}

TEST(CalendarSettingsTest, ValuesAreKeptAsReadAndDrawnWithinTheirRanges) {
  TempDir dir;
  const std::string path = dir / "almanu.ini";
  WriteBytes(path,
             "[Desktop]\r\nWarnaBulanKiriMasehi=abc\r\nWarnaBulanKananMasehi=-1\r\n"
             "WarnaBulanMasehi=99999999999\r\nWarnaHariMingguMasehi=12x\r\n"
             "JenisFont=7\r\nJenisBrush=261\r\nJenisBahasa=0\r\nModeMasehi=0\r\n");
  const CalendarSettings settings = LoadCalendarSettings(path);
  // A present value without leading digits reads as 0, not as the key's default; "12x" below keeps
  // the digits before the letter.
  EXPECT_EQ(settings.colours[kWarnaBulanKiriMasehi], 0u);
  // -1 fills all 32 bits and is written back as -1, so the unsigned colour goes to the file as a
  // signed number.
  EXPECT_EQ(settings.colours[kWarnaBulanKananMasehi], 0xFFFFFFFFu);
  // A number too large for a signed 32-bit value stops at the largest one, 2147483647, and is
  // saved as that.
  EXPECT_EQ(settings.colours[kWarnaBulanMasehi], 0x7FFFFFFFu);
  EXPECT_EQ(settings.colours[kWarnaHariMingguMasehi], 12u);
  EXPECT_EQ(settings.colours[kWarnaTanggalMasehi], 65535u);  // missing key
  EXPECT_EQ(settings.font_type, 7);
  EXPECT_EQ(settings.brush_type, 5);  // 261 held in a byte
  EXPECT_EQ(settings.language, 0);
  EXPECT_FALSE(settings.Gregorian());
  // The stored values stay as read, while drawing uses the default for each one out of range: 7
  // becomes 1, 5 becomes 4 and language 0 becomes 1.
  EXPECT_EQ(settings.EffectiveFontType(), 1);
  EXPECT_EQ(settings.EffectiveBrushType(), 4);
  EXPECT_EQ(settings.EffectiveLanguage(), 1);

  // Keys already in the file keep their places and the two missing ones are added at the end. The
  // numbers written are the stored ones, not those used for drawing.
  ASSERT_TRUE(SaveCalendarSettings(settings, path));
  EXPECT_EQ(ReadBytes(path),
            "[Desktop]\r\nWarnaBulanKiriMasehi=0\r\nWarnaBulanKananMasehi=-1\r\n"
            "WarnaBulanMasehi=2147483647\r\nWarnaHariMingguMasehi=12\r\n"
            "JenisFont=7\r\nJenisBrush=5\r\nJenisBahasa=0\r\nModeMasehi=0\r\n"
            "WarnaHariBiasaMasehi=16711935\r\nWarnaTanggalMasehi=65535\r\n");
}

TEST(CalendarSettingsTest, HijriKeysAreReadClampedAndWrittenWhenInUse) {
  TempDir dir;
  const std::string path = dir / "almanu.ini";
  WriteBytes(path, "[Desktop]\r\nSkemaHijriyah=2\r\nGeserHariHijriyah=-9\r\n");
  CalendarSettings settings = LoadCalendarSettings(path);
  EXPECT_EQ(settings.Scheme(), HijriScheme::kUmmAlQura);
  // -9 lies below the lowest offset and counts as -3.
  EXPECT_EQ(settings.DayOffset(), -3);

  // Present in the file: written back even when set to the built-in scheme.
  settings.hijri_scheme = 0;
  // Both values now equal the defaults, so only the memory that the file had the keys gets them
  // written.
  settings.hijri_day_offset = 0;
  ASSERT_TRUE(SaveCalendarSettings(settings, path));
  EXPECT_EQ(LoadCalendarSettings(path).hijri_keys_in_file, true);
  EXPECT_NE(ReadBytes(path).find("SkemaHijriyah=0\r\nGeserHariHijriyah=0\r\n"), std::string::npos);

  // Absent from the file: written only once something else is chosen.
  const std::string fresh = dir / "fresh.ini";
  CalendarSettings other;
  other.hijri_scheme = 9;  // unknown: drawn as the built-in scheme
  EXPECT_EQ(other.Scheme(), HijriScheme::kBuiltIn);
  // Scheme 9 differs from the default, which is enough to write both keys, the offset of 0
  // included. The raw 9 is saved even though the built-in scheme is drawn.
  ASSERT_TRUE(SaveCalendarSettings(other, fresh));
  EXPECT_EQ(ReadBytes(fresh),
            std::string(kDefaultFile) + "SkemaHijriyah=9\r\nGeserHariHijriyah=0\r\n");
}

}  // namespace
}  // namespace calendar
