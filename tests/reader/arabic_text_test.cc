/*
 * Runs ArabicText against copies of arab.dat written into a temporary folder that is also the
 * working directory. Open reports to a RecordingHost, so the tests read its progress and messages
 * from the recorded events before they ask for verses. Later ArabicText objects in one test reuse
 * the folder and the ini path of earlier ones, which is how a kept index, a rejected file and a
 * mended file are told apart.
 */
#include "reader/arabic_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/profile.h"
#include "tests/store/data_file.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using testing_support::MakeDataFile;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// "ب" and the verse's reference in Latin digits, then its mark.
std::string ArabicLine(int s, int v) {
  return "\xD8\xA8" + std::to_string(s) + ":" + std::to_string(v) + " " + store::EndOfVerseMark(v);
}

class ArabicTextTest : public ::testing::Test {
 protected:
  TempDir dir_;
  // Declared after dir_ because it needs its path. Members are destroyed in reverse order, so this
  // one ends before the folder object does.
  WorkingDirectory cwd_{dir_.path()};
  std::string ini_ = dir_ / "kalimo.ini";
  RecordingHost host_;
};

TEST_F(ArabicTextTest, WithoutTheFileNothingIsOpenedOrSaid) {
  ArabicText arabic(ini_);
  EXPECT_FALSE(ArabicText::Present());
  EXPECT_FALSE(arabic.Open(host_));
  EXPECT_FALSE(arabic.is_open());
  EXPECT_EQ(arabic.Verse(1, 1), "");
  EXPECT_TRUE(host_.events.empty());
  EXPECT_FALSE(std::filesystem::exists(ini_)) << "no setting written";
}

TEST_F(ArabicTextTest, VersesComeWithoutTheirLineEndAndARecitationFlowsOn) {
  WriteBytes("arab.dat", MakeDataFile(ArabicLine));
  ArabicText arabic(ini_);
  EXPECT_TRUE(ArabicText::Present());
  ASSERT_TRUE(arabic.Open(host_));
  EXPECT_EQ(host_.events, (std::vector<std::string>{"busy", "rebuilt", "idle"}));
  EXPECT_EQ(arabic.Verse(2, 255), ArabicLine(2, 255));
  // Surah 1 ends at verse 7. Verse gives an empty string for the one after it, while Recitation
  // below still gives that verse's mark.
  EXPECT_EQ(arabic.Verse(1, 8), "");
  std::vector<int> told;
  EXPECT_EQ(arabic.Recitation(112, 1, 4, [&](int verse) { told.push_back(verse); }),
            ArabicLine(112, 1) + " " + ArabicLine(112, 2) + " " + ArabicLine(112, 3) + " " +
                ArabicLine(112, 4));
  EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 4}));
  // A verse the file lacks gives its mark alone.
  EXPECT_EQ(arabic.Recitation(1, 7, 8), ArabicLine(1, 7) + " " + store::EndOfVerseMark(8));

  // The next start finds the index current.
  host_.events.clear();
  ArabicText again(ini_);
  ASSERT_TRUE(again.Open(host_));
  EXPECT_TRUE(host_.events.empty());
  EXPECT_EQ(again.Verse(114, 6), ArabicLine(114, 6));
}

TEST_F(ArabicTextTest, AFileThatBreaksTheLayoutIsNotShownAndIsCheckedAgain) {
  WriteBytes("arab.dat", MakeDataFile([](int s, int v) {
               // Only 9:3 differs: its CR LF in the middle spreads one verse over two lines.
               return s == 9 && v == 3 ? "a\r\nb" : ArabicLine(s, v);
             }));
  // The second round must repeat the whole rebuild, which shows that the failed one was not
  // remembered as current.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    host_.events.clear();
    ArabicText arabic(ini_);
    EXPECT_FALSE(arabic.Open(host_));
    EXPECT_FALSE(arabic.is_open());
    EXPECT_EQ(host_.events, (std::vector<std::string>{"busy", "rebuilt", "idle", "1264"}));
    EXPECT_TRUE(host_.problems.empty()) << "told in one message of its own";
    EXPECT_EQ(arabic.Verse(1, 1), "");
  }
  // An absent key would give the default "x", so the empty result means the key is there with an
  // empty value.
  EXPECT_EQ(platform::GetPrivateProfileString("Data", "FileArabLastUpdate", "x", 201, ini_), "");

  // Mended, it is shown.
  WriteBytes("arab.dat", MakeDataFile(ArabicLine));
  ArabicText mended(ini_);
  ASSERT_TRUE(mended.Open(host_));
  EXPECT_EQ(mended.Verse(9, 4), ArabicLine(9, 4));
}

}  // namespace
}  // namespace reader
