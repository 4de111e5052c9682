// The Arabic text ARAB.DAT kept by the same store code as QURAN.DAT: its own
// index ARAB.LST and stamp, lines of any length, and the translation's files
// left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/profile.h"
#include "store/scripture.h"
#include "tests/store/data_file.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// "ب" repeated: two bytes each in UTF-8.
std::string Letters(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += "\xD8\xA8";
  return text;
}

// An Arabic file in the importer's shape: verse 2:282 as long as the real
// one (2,251 bytes with its mark), every other verse short.
std::string ArabicFile() {
  return MakeDataFile([](int s, int v) {
    const std::string mark = EndOfVerseMark(v);
    if (s == 2 && v == 282) return Letters((2251 - 1 - mark.size()) / 2) + " " + mark;
    return Letters(static_cast<size_t>(s % 7 + 1)) + " " + mark;
  });
}

class ArabicIndexTest : public ::testing::Test {
 protected:
  std::string Setting(const char* key) {
    return platform::GetPrivateProfileString("Data", key, "<none>", 201, ini_);
  }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  std::string ini_ = dir_ / "kalimo.ini";
  Scripture arabic_{ini_, kArabicFiles};
  RecordingHost host_;
};

TEST(EndOfVerseMarkTest, IsTheAyahSignBeforeArabicIndicDigits) {
  EXPECT_EQ(EndOfVerseMark(1), "\xDB\x9D\xD9\xA1");
  EXPECT_EQ(EndOfVerseMark(40), "\xDB\x9D\xD9\xA4\xD9\xA0");
  EXPECT_EQ(EndOfVerseMark(255), "\xDB\x9D\xD9\xA2\xD9\xA5\xD9\xA5");
  EXPECT_EQ(EndOfVerseMark(286), "\xDB\x9D\xD9\xA2\xD9\xA8\xD9\xA6");
}

TEST_F(ArabicIndexTest, ItsOwnIndexReadsLinesLongerThanTheTranslationMayHave) {
  const std::string data = ArabicFile();
  WriteBytes("ARAB.DAT", data);
  WriteBytes("QURAN.DAT", MakeDataFile());
  ASSERT_TRUE(arabic_.RebuildIndex(host_));
  EXPECT_TRUE(host_.problems.empty()) << "no line limit for the Arabic";
  EXPECT_EQ(host_.events, (std::vector<std::string>{"busy", "rebuilt", "idle"}));

  std::string line;
  ASSERT_TRUE(arabic_.ReadVerse(2, 282, line));
  EXPECT_EQ(line.size(), 2251u + 2);
  EXPECT_EQ(line.substr(line.size() - 2 - EndOfVerseMark(282).size()),
            EndOfVerseMark(282) + "\r\n");
  ASSERT_TRUE(arabic_.ReadVerse(2, 283, line));
  EXPECT_EQ(line, Letters(3) + " " + EndOfVerseMark(283) + "\r\n");
  ASSERT_TRUE(arabic_.ReadVerse(114, 6, line));
  EXPECT_EQ(line, Letters(3) + " " + EndOfVerseMark(6) + "\r\n");
  // The current verse and the verse buffer belong to the translation's view.
  EXPECT_EQ(arabic_.current(), (VerseRef{1, 1}));
  EXPECT_STREQ(arabic_.verse_buffer(), "");

  // A verse outside the scripture leaves the line as it was.
  for (const VerseRef& outside : {VerseRef{0, 1}, VerseRef{1, 8}, VerseRef{115, 1}}) {
    EXPECT_FALSE(arabic_.ReadVerse(outside.surah, outside.verse, line));
    EXPECT_EQ(line, Letters(3) + " " + EndOfVerseMark(6) + "\r\n");
  }

  // The index beside WOSRT.LST, in the same format: its line for surah 2
  // holds offsets the translation's never needs.
  EXPECT_FALSE(std::filesystem::exists("wosrt.lst"));
  const std::string index = ReadBytes("arab.lst");
  const size_t second = index.find("\r\n") + 2;
  const size_t second_end = index.find("\r\n", second);
  EXPECT_EQ(std::count(index.begin() + second, index.begin() + second_end, ','), 287);
  EXPECT_EQ(Setting("FileLastUpdate"), "<none>");
  EXPECT_NE(Setting("FileArabLastUpdate"), "<none>");
  EXPECT_EQ(ReadBytes("ARAB.DAT"), data);
}

TEST_F(ArabicIndexTest, TheTwoTextsKeepTheirOwnStampsAndIndexes) {
  WriteBytes("QURAN.DAT", MakeDataFile());
  WriteBytes("ARAB.DAT", ArabicFile());
  Scripture translation(ini_);
  ASSERT_TRUE(translation.RebuildIndex(host_));
  ASSERT_TRUE(arabic_.RebuildIndex(host_));
  const std::string translation_index = ReadBytes("wosrt.lst");

  ASSERT_TRUE(testing_support::SetLastWriteTime("ARAB.DAT", 2024, 3, 11, 9, 5, 8));
  auto data = platform::OpenStream("ARAB.DAT", "rb");
  EXPECT_TRUE(arabic_.IndexIsStale(*data));
  auto quran = platform::OpenStream("QURAN.DAT", "rb");
  EXPECT_FALSE(translation.IndexIsStale(*quran));
  ASSERT_TRUE(arabic_.RebuildIndex(host_));
  EXPECT_EQ(Setting("FileArabLastUpdate"), "9:5:8");
  EXPECT_FALSE(arabic_.IndexIsStale(*data));
  EXPECT_EQ(ReadBytes("wosrt.lst"), translation_index);

  // An index cut short counts as stale, as the translation's does.
  EXPECT_FALSE(arabic_.IndexLacksVerses());
  const std::string index = ReadBytes("arab.lst");
  WriteBytes("arab.lst", index.substr(0, index.size() / 2));
  EXPECT_TRUE(arabic_.IndexLacksVerses());
  EXPECT_FALSE(translation.IndexLacksVerses());
}

TEST_F(ArabicIndexTest, AFileThatMayOnlyBeReadIsEnoughAndAMissingOneIsNamed) {
  EXPECT_FALSE(arabic_.OpenDataFile());
  EXPECT_FALSE(arabic_.RebuildIndex(host_));
  EXPECT_EQ(host_.events, std::vector<std::string>{"1262"});

  WriteBytes("ARAB.DAT", ArabicFile());
  ASSERT_EQ(::chmod("ARAB.DAT", 0444), 0);
  ASSERT_TRUE(arabic_.RebuildIndex(host_));
  std::string line;
  EXPECT_TRUE(arabic_.ReadVerse(1, 1, line));
  EXPECT_EQ(line, Letters(2) + " " + EndOfVerseMark(1) + "\r\n");
}

TEST_F(ArabicIndexTest, TheLayoutIsCheckedAsTheTranslationsIs) {
  // 80:40-42 folded into one line keeps the verse count; a missing line
  // does not.
  WriteBytes("ARAB.DAT", MakeDataFile([](int s, int v) {
               return s == 80 && v == 40 ? "a " + EndOfVerseMark(40) + " b " + EndOfVerseMark(41) +
                                               " c " + EndOfVerseMark(42)
                                         : "x";
             }));
  ASSERT_TRUE(arabic_.RebuildIndex(host_));
  EXPECT_TRUE(host_.problems.empty());
  std::string data = ArabicFile();
  const size_t next_header = data.find("\r\n#4\r\n") + 2;
  const size_t last_line = data.rfind("\r\n", next_header - 3) + 2;
  data.erase(last_line, next_header - last_line);  // verse 3:200 left out
  WriteBytes("ARAB.DAT", data);
  ASSERT_TRUE(arabic_.RebuildIndex(host_));
  ASSERT_EQ(host_.problems.size(), 1u);
  EXPECT_EQ(host_.problems[0],
            (LayoutProblem{LayoutProblem::Kind::kWrongVerseCount, 3, 0, 200, 199}));
}

}  // namespace
}  // namespace store
