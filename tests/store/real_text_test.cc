// Checks the store on the real translation when the test run has imported
// it: KALIMORA_REAL_TEXT names a folder holding QURAN.DAT and the importer's
// list of verse lines (verses.lst). Without it these tests are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "store/scripture.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WorkingDirectory;

// Works on a copy in a temporary folder, so the index and settings are written there and the
// imported folder stays as it was.
class RealTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("KALIMORA_REAL_TEXT");
    // Skipping in SetUp also keeps the test body from running, so no test meets an empty lines_
    // for want of the text.
    if (folder == nullptr || !std::filesystem::exists(std::string(folder) + "/QURAN.DAT")) {
      GTEST_SKIP() << "KALIMORA_REAL_TEXT does not name an imported translation";
    }
    std::filesystem::copy_file(std::string(folder) + "/QURAN.DAT", dir_ / "QURAN.DAT");
    std::istringstream list(ReadBytes(std::string(folder) + "/verses.lst"));
    for (std::string line; std::getline(list, line);) lines_.push_back(line);
    ASSERT_TRUE(scripture_.RebuildIndex(host_));
  }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  Scripture scripture_{dir_ / "kalimo.ini"};
  RecordingHost host_;
  std::vector<std::string> lines_;
};

TEST_F(RealTextTest, EveryVerseComesBackAsTheImporterWroteIt) {
  EXPECT_TRUE(host_.problems.empty());
  // An assertion, because lines_[n] below is read without a bounds check.
  ASSERT_EQ(lines_.size(), static_cast<size_t>(kVerseTotal));
  size_t n = 0;
  for (int s = 1; s <= kSurahCount; ++s) {
    for (int v = 1; v <= VerseCount(s); ++v, ++n) {
      const std::string ref = std::to_string(s) + ":" + std::to_string(v);
      ASSERT_TRUE(scripture_.FetchVerse(s, v)) << ref;
      // A list line is the reference, a tab and the verse without its line end, such as "1:1",
      // tab, text. The buffer keeps CR LF, so it is added to the list's side.
      ASSERT_EQ(ref + "\t" + scripture_.verse_buffer(), lines_[n] + "\r\n");
    }
  }
}

// The published text marks its footnotes, which it does not carry, with
// digits and ")" glued to the word ("menginfakkan6)"); none is left.
TEST_F(RealTextTest, NoVerseKeepsAFootnoteMarker) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  int marked = 0;
  for (const std::string& line : lines_) {
    // The closing reference is cut off, since its own ")" follows digits too.
    const std::string text = line.substr(0, line.rfind(" (QS. "));
    for (size_t close = text.find(')'); close != std::string::npos;
         close = text.find(')', close + 1)) {
      size_t start = close;
      while (start > 0 && is_digit(text[start - 1])) --start;
      // A ")" with no digits before it, or digits with nothing before them, cannot be glued to a
      // word.
      if (start == close || start == 0) continue;
      const char before = text[start - 1];
      // In "(2:255)" the digits before ")" start after ":", and the character before that is the
      // digit 2, so this is a number and not a marker. In "menginfakkan6)" the 6 follows "n" and
      // "a", and it is counted.
      const bool in_number = start >= 2 && is_digit(text[start - 2]);
      if (before != ' ' && before != '(' && !in_number) {
        ADD_FAILURE() << line.substr(0, line.find('\t')) << ": "
                      << text.substr(start > 20 ? start - 20 : 0, close + 1 - start + 20);
        ++marked;
      }
    }
  }
  EXPECT_EQ(marked, 0);
  ASSERT_TRUE(scripture_.FetchVerse(2, 3));
  // The loop above would also pass if a word had been lost together with its marker, so two verses
  // are checked for their words.
  EXPECT_NE(std::string(scripture_.verse_buffer()).find("dan menginfakkan sebagian rezeki"),
            std::string::npos);
  ASSERT_TRUE(scripture_.FetchVerse(2, 255));
  EXPECT_NE(std::string(scripture_.verse_buffer()).find("Kursi-Nya meliputi"), std::string::npos);
}

TEST_F(RealTextTest, TheIndexLineOfSurahTwoRoundTrips) {
  const std::string index = ReadBytes("wosrt.lst");
  const size_t start = index.find("\r\n") + 2;
  const std::string line = index.substr(start, index.find("\r\n", start) - start);
  const std::string data = ReadBytes("QURAN.DAT");
  // The match starts at the CR LF before the header; adding 2 gives the "#" itself, where surah
  // 2's block ends.
  const size_t next_header = data.find("\r\n#3 ") + 2;
  const int32_t t1 = scripture_.VerseOffset(2, 1);
  std::string rebuilt = std::to_string(t1) + ",";
  // The first field is an offset in the file and the others are distances from it. One start, 285
  // distances and the block's end make the 287 fields counted below.
  for (int v = 2; v <= 286; ++v) rebuilt += std::to_string(scripture_.VerseOffset(2, v) - t1) + ",";
  rebuilt += std::to_string(static_cast<int32_t>(next_header) - t1) + ",";
  EXPECT_EQ(rebuilt, line);
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 287);
}

}  // namespace
}  // namespace store
