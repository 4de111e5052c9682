/*
 * Checks how a font record is read from and written to the [Fonts] section of a settings file,
 * down to exact bytes. The tests put text on disk or start without a file, read a LogFont through
 * a FontKeys, compare it with an expected record, then often write it back and look at the file
 * again. A FontKeys carries the path, the key suffix and the defaults, so several records can
 * share one file without touching each other's keys. Each test gets its own temporary directory
 * from the fixture, and nothing carries over between tests.
 */
#include "platform/font_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/profile.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

class FontRecordTest : public ::testing::Test {
 protected:
  // Must stay declared before the two keys below: members are initialised in declaration order,
  // and both build their path from this directory.
  TempDir dir_;
  FontKeys box_{dir_ / "kalimo.ini", kBoxFontSuffix, kBoxFontHeight};
  FontKeys desk_{dir_ / "kalimo.ini", kDeskFontSuffix, kDeskFontHeight};
};

// No file exists at the first read, so the record consists of defaults alone. Fields that expected
// leaves unset are the ones that appear as 0 in the file text below.
TEST_F(FontRecordTest, DefaultsWrittenBackGiveAllTwentyEightKeys) {
  const LogFont box = ReadFontRecord(box_);
  LogFont expected;
  expected.face_name = "MS Sans Serif";
  expected.height = -13;
  expected.weight = 400;
  expected.quality = 2;
  expected.pitch_and_family = 18;
  EXPECT_EQ(box, expected);
  ASSERT_TRUE(WriteFontRecord(box_, box));
  // The desktop record is read when the file already holds the box keys, and it still gets its own
  // default height of -11. Its 14 keys then follow the box's 14 in the same section.
  ASSERT_TRUE(WriteFontRecord(desk_, ReadFontRecord(desk_)));

  // Comparing the whole file fixes the order of the keys and the CRLF line ends too, which reading
  // the values back would not show.
  EXPECT_EQ(ReadBytes(dir_ / "kalimo.ini"),
            "[Fonts]\r\n"
            "Nama_BoxFont=MS Sans Serif\r\nTinggi_BoxFont=-13\r\nLebar_BoxFont=0\r\n"
            "Bobot_BoxFont=400\r\nMiring_BoxFont=0\r\nGarisBawah_BoxFont=0\r\n"
            "Escapement_BoxFont=0\r\nOrientasi_BoxFont=0\r\nStrikeOut_BoxFont=0\r\n"
            "CharSet_BoxFont=0\r\nOutAkurasi_BoxFont=0\r\nClipPresisi_BoxFont=0\r\n"
            "Quality_BoxFont=2\r\nPitchAndFamily_BoxFont=18\r\n"
            "Nama_DeskFont=MS Sans Serif\r\nTinggi_DeskFont=-11\r\nLebar_DeskFont=0\r\n"
            "Bobot_DeskFont=400\r\nMiring_DeskFont=0\r\nGarisBawah_DeskFont=0\r\n"
            "Escapement_DeskFont=0\r\nOrientasi_DeskFont=0\r\nStrikeOut_DeskFont=0\r\n"
            "CharSet_DeskFont=0\r\nOutAkurasi_DeskFont=0\r\nClipPresisi_DeskFont=0\r\n"
            "Quality_DeskFont=2\r\nPitchAndFamily_DeskFont=18\r\n");
}

TEST_F(FontRecordTest, ValuesKeepTheirFieldWidths) {
  WriteBytes(dir_ / "kalimo.ini",
             "[Fonts]\r\nMiring_BoxFont=300\r\nTinggi_BoxFont=-16\r\n"
             "Nama_BoxFont=A Face Name Of More Than Thirty-One Letters\r\n");
  const LogFont record = ReadFontRecord(box_);
  // The field keeps the low byte of the number: 300 - 256 = 44.
  EXPECT_EQ(record.italic, 44);
  EXPECT_EQ(record.height, -16);
  EXPECT_EQ(record.face_name, "A Face Name Of More Than Thirty");
  // The face is cut to 31 characters, which leaves room for a terminator in a field of 32.
  EXPECT_EQ(record.face_name.size(), 31u);
  // Writing back stores the cut values, so the file now says 44 where it said 300.
  ASSERT_TRUE(WriteFontRecord(box_, record));
  EXPECT_EQ(GetPrivateProfileInt("Fonts", "Miring_BoxFont", 0, box_.settings_path), 44);
  EXPECT_EQ(GetPrivateProfileInt("Fonts", "Tinggi_BoxFont", 0, box_.settings_path), -16);
  // The desktop font's keys are untouched.
  EXPECT_EQ(ReadFontRecord(desk_).height, -11);
}

// The record read from one read of its section is the one its keys give
// read one by one, on files as users and older versions leave them.
TEST_F(FontRecordTest, HandEditedFilesGiveTheRecordTheirKeysHold) {
  LogFont defaults;
  defaults.face_name = "MS Sans Serif";
  defaults.height = -13;
  defaults.weight = 400;
  defaults.quality = 2;
  defaults.pitch_and_family = 18;
  struct Case {
    const char* what;
    const char* file;
    std::function<void(LogFont&)> expected;
  };
  const Case cases[] = {
      {"empty values: an empty face, a default number",
       "[Fonts]\r\nNama_BoxFont=\r\nTinggi_BoxFont=\r\n", [](LogFont& r) { r.face_name = ""; }},
      {"case, blanks, a key without a value, numbers cut to their fields",
       "[fonts]\r\n  NAMA_BOXFONT =  Liberation Serif  \r\nmiring_boxfont=300\r\n"
       "Bobot_BoxFont=-5x\r\nLebar_BoxFont\r\nQuality_BoxFont=70000\r\n",
       [](LogFont& r) {
         r.face_name = "Liberation Serif";
         r.italic = 44;
         r.weight = -5;
         // 70000 modulo 256 is 112. The width needs no line here: its key has no equals sign, so
         // it reads as 0, which is also its default.
         r.quality = 112;
       }},
      {"the first [Fonts] holding a key wins; other sections do not count",
       "Nama_BoxFont=Before Any Section\r\n[Fonts]\r\nTinggi_BoxFont=-16\r\n[Data]\r\n"
       "Nama_BoxFont=Not Here\r\n[Fonts]\r\nTinggi_BoxFont=-99\r\nOrientasi_BoxFont=900",
       [](LogFont& r) {
         // The later -99 loses to the first value found, while the orientation, present only in
         // the second [Fonts], is still picked up.
         r.height = -16;
         r.orientation = 900;
       }},
      {"a long face cut, a number beyond int",
       "[Fonts]\r\nNama_BoxFont=A Face Name Of More Than Thirty-One Letters\r\n"
       "PitchAndFamily_BoxFont=99999999999\r\nNama_DeskFont=Other\r\n",
       [](LogFont& r) {
         r.face_name = "A Face Name Of More Than Thirty";
         // The number is first clamped to the largest int, 2147483647, whose low byte is 255.
         r.pitch_and_family = 255;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(box_.settings_path, c.file);
    // Each case starts from a fresh copy of the defaults, so its function states only the fields
    // its file changes.
    LogFont expected = defaults;
    c.expected(expected);
    EXPECT_EQ(ReadFontRecord(box_), expected);
  }
}

// What every start does: a record read and written back as it stands
// leaves the file untouched; one whose lines differ by a byte from what the
// writer puts there is written in the writer's form.
TEST_F(FontRecordTest, ARecordStandingAsWrittenIsNotWrittenAgain) {
  ASSERT_TRUE(WriteFontRecord(box_, ReadFontRecord(box_)));
  const std::string written = ReadBytes(box_.settings_path);
  struct stat before;
  ASSERT_EQ(::stat(box_.settings_path.c_str(), &before), 0);
  ASSERT_TRUE(WriteFontRecord(box_, ReadFontRecord(box_)));
  struct stat after;
  ASSERT_EQ(::stat(box_.settings_path.c_str(), &after), 0);
  // The same inode shows that the file was not replaced by a new one, which equal bytes alone
  // could not tell.
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(ReadBytes(box_.settings_path), written);

  std::string spaced = written;
  // The 18 characters replaced are exactly the key, the equals sign and -13. The record read is
  // the same as before; only the bytes differ, so the write has to compare text and not values.
  spaced.replace(spaced.find("Tinggi_BoxFont=-13"), 18, "Tinggi_BoxFont = -13");
  WriteBytes(box_.settings_path, spaced);
  ASSERT_TRUE(WriteFontRecord(box_, ReadFontRecord(box_)));
  EXPECT_EQ(ReadBytes(box_.settings_path), written);
}

TEST_F(FontRecordTest, TheArabicRecordStartsFromItsOwnFaceAndHeight) {
  const FontKeys arabic{dir_ / "kalimo.ini", kArabicFontSuffix, kArabicFontHeight, kArabicFontFace};
  const LogFont record = ReadFontRecord(arabic);
  EXPECT_EQ(record.face_name, "Amiri Quran");
  EXPECT_EQ(record.height, -24);
  ASSERT_TRUE(WriteFontRecord(arabic, record));
  EXPECT_EQ(GetPrivateProfileString("Fonts", "Nama_ArabFont", "", 40, arabic.settings_path),
            "Amiri Quran");
  // The Arabic face now stands in the same file, but under its own suffix, so the box record still
  // falls back to its default.
  EXPECT_EQ(ReadFontRecord(box_).face_name, "MS Sans Serif");
}

TEST_F(FontRecordTest, TheKeyboardsRecordHasNoSuffix) {
  // An empty suffix also drops the underscore, so the key is plain Nama. The face is left out here
  // and comes from the default of FontKeys.
  const FontKeys keyboard{dir_ / "zudpad.ini", "", -13};
  LogFont record = ReadFontRecord(keyboard);
  record.face_name = "Amiri";
  ASSERT_TRUE(WriteFontRecord(keyboard, record));
  EXPECT_EQ(GetPrivateProfileString("Fonts", "Nama", "", 40, keyboard.settings_path), "Amiri");
  EXPECT_EQ(ReadFontRecord(keyboard), record);
}

}  // namespace
}  // namespace platform
