/*
 * Checks how an index of byte offsets is built from a text of numbered surahs and then used to
 * fetch verses. Tests write QURAN.DAT into a temporary working directory, rebuild the index, and
 * compare its bytes, the offsets looked up and the lines read back. The recording host collects
 * the events and layout problems of a rebuild and keeps them until a test clears them. Later tests
 * put a damaged index, a directory or an oversized text in place to see what is refused and what
 * state survives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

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
using Kind = LayoutProblem::Kind;

class IndexTest : public ::testing::Test {
 protected:
  // Writes QURAN.DAT, rebuilds the index and expects success.
  void Rebuild(const std::string& data) {
    WriteBytes("QURAN.DAT", data);
    // A failed ASSERT leaves only this helper, so the calling test would still run on to its own
    // checks.
    ASSERT_TRUE(scripture_.RebuildIndex(host_));
  }

  std::string Fetched(int surah, int verse) {
    // After a failed fetch the buffer still holds the earlier verse; the marker keeps that old
    // text from passing as a result.
    return scripture_.FetchVerse(surah, verse) ? scripture_.verse_buffer() : "<none>";
  }

  // Members are built in this order and destroyed in reverse: the directory must exist before it
  // becomes the working directory, and the scripture goes before either is undone.
  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  Scripture scripture_{dir_ / "kalimo.ini"};
  RecordingHost host_;
};

TEST_F(IndexTest, WorkedExampleGivesExactIndexBytesAndOffsets) {
  Rebuild("#1\r\nX\r\nYY\r\n#2\r\nZ\r\n");
  // An index line holds the offset of the surah's first verse, then the end of each verse counted
  // from there. X starts at byte 4 and takes 3 bytes with its line end, YY takes 4, which gives
  // 4,3,7; verse 1:2 is therefore at 4 + 3 = 7.
  EXPECT_EQ(ReadBytes("wosrt.lst"), "4,3,7,\r\n15,3,");
  EXPECT_EQ(scripture_.VerseOffset(1, 1), 4);
  EXPECT_EQ(scripture_.VerseOffset(1, 2), 7);
  EXPECT_EQ(scripture_.VerseOffset(2, 1), 15);
  // Too few verses do not stop the rebuild: the index is written, and the layout report comes
  // after the host is idle again.
  EXPECT_EQ(host_.events, (std::vector<std::string>{"busy", "rebuilt", "idle", "layout"}));
}

TEST_F(IndexTest, EveryVerseOfAWellFormedFileIsFetchedWithItsLineEnd) {
  Rebuild(MakeDataFile());
  EXPECT_TRUE(host_.problems.empty());
  for (int s = 1; s <= kSurahCount; ++s) {
    for (int v = 1; v <= VerseCount(s); ++v) {
      const std::string ref = std::to_string(s) + ":" + std::to_string(v);
      ASSERT_EQ(Fetched(s, v), ref + " (QS. " + ref + ")\r\n");
      ASSERT_EQ(scripture_.current(),
                (VerseRef{static_cast<uint16_t>(s), static_cast<uint16_t>(v)}));
    }
  }
}

TEST_F(IndexTest, VersesOutsideTheScriptureChangeNothing) {
  Rebuild(MakeDataFile());
  ASSERT_EQ(Fetched(3, 5), "3:5 (QS. 3:5)\r\n");
  // Surah 1 has 7 verses and surah 2 has 286, so 1:8 and 2:287 are one past the end. Cut to 16
  // bits, -1 and 65535 are the same number.
  const struct {
    int surah, verse;
  } outside[] = {{0, 1}, {115, 1}, {1, 0}, {1, 8}, {2, 287}, {-1, 1}, {65535, 1}};
  for (const auto& ref : outside) {
    SCOPED_TRACE(std::to_string(ref.surah) + ":" + std::to_string(ref.verse));
    EXPECT_FALSE(scripture_.FetchVerse(ref.surah, ref.verse));
    EXPECT_STREQ(scripture_.verse_buffer(), "3:5 (QS. 3:5)\r\n");
    EXPECT_EQ(scripture_.current(), (VerseRef{3, 5}));
  }
  EXPECT_EQ(Fetched(2, 286), "2:286 (QS. 2:286)\r\n");
}

TEST_F(IndexTest, ALineOfExactlyTheLongestLengthIsReadWhole) {
  // The limit counts the CR LF too, so the text itself is two bytes shorter.
  const std::string longest(kMaxLineBytes - 2, 'a');
  Rebuild(MakeDataFile([&](int s, int v) { return s == 1 && v == 2 ? longest : "v"; }));
  EXPECT_TRUE(host_.problems.empty());
  EXPECT_EQ(Fetched(1, 2), longest + "\r\n");
  EXPECT_EQ(Fetched(1, 3), "v\r\n");
}

TEST_F(IndexTest, IndexLinesAreReadWholeWhateverTheirLength) {
  // Surah 2's line grows past 1727 characters once its block outgrows
  // 100 KB; every later surah must still be found.
  const std::string long_verse(900, 'b');
  Rebuild(MakeDataFile([&](int s, int v) {
    return s == 2 ? long_verse : std::to_string(s) + ":" + std::to_string(v);
  }));
  std::string index = ReadBytes("wosrt.lst");
  const size_t first_end = index.find("\r\n");
  const size_t second_end = index.find("\r\n", first_end + 2);
  // A verse line takes 902 bytes, so from the 111th verse end (111 * 902 = 100122) the fields have
  // six digits. Without this check the fetches below could pass on a short index line.
  ASSERT_GT(second_end - first_end, 1727u);
  EXPECT_EQ(Fetched(2, 286), long_verse + "\r\n");
  EXPECT_EQ(Fetched(3, 1), "3:1\r\n");
  EXPECT_EQ(Fetched(114, 6), "114:6\r\n");
}

TEST_F(IndexTest, TheIndexBeginsWithTheFirstSurahWhenTheFileBeginsWithAHash) {
  Rebuild("#1\r\nA\r\n");
  EXPECT_EQ(ReadBytes("wosrt.lst"), "4,3,");
  Rebuild("\r\n#1\r\nA\r\n#2\r\n");
  // The two bytes before the first header get an index line of their own, which moves surah 1 to
  // the second line. Surah 2 has no verses, so its line is only its start, 13.
  EXPECT_EQ(ReadBytes("wosrt.lst"), "2,\r\n6,3,\r\n13,");
  EXPECT_EQ(host_.problems.back().kind, Kind::kNoHeaderFirst);
}

TEST_F(IndexTest, ABrokenLayoutIsReportedOnceWithTheFirstSurahItBreaks) {
  // The expected numbers are surah, verse, limit or count wanted, and count found; the verse is 0
  // when a surah's count is wrong. The stray hash in 5:2 ends that surah after one whole line,
  // hence 1 of 120.
  const struct {
    const char* name;
    std::function<std::string(int, int)> text;
    int drop_surah;  // a surah whose last verse line is left out
    LayoutProblem expected;
  } cases[] = {
      {"missing verse line", nullptr, 3, {Kind::kWrongVerseCount, 3, 0, 200, 199}},
      {"stray hash in a verse",
       [](int s, int v) { return s == 5 && v == 2 ? std::string("a # b") : std::string("v"); },
       0,
       {Kind::kWrongVerseCount, 5, 0, 120, 1}},
      {"over-long line",
       [](int s, int v) { return std::string(s == 7 && v == 9 ? kMaxLineBytes : 1, 'c'); },
       0,
       {Kind::kLineTooLong, 7, 9, kMaxLineBytes, kMaxLineBytes + 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string data = MakeDataFile(c.text);
    if (c.drop_surah != 0) {
      const size_t next = data.find("#" + std::to_string(c.drop_surah + 1) + "\r\n");
      // Searching back from next - 3 skips the CR LF that ends the last verse, at next - 2, and
      // finds the one before it. The erase then removes exactly that verse and its line end.
      const size_t last = data.rfind("\r\n", next - 3);
      data.erase(last + 2, next - last - 2);
    }
    host_.problems.clear();
    Rebuild(data);
    ASSERT_EQ(host_.problems.size(), 1u);
    EXPECT_EQ(host_.problems[0], c.expected);
  }
}

TEST_F(IndexTest, AMissingFinalLineEndIsNoLayoutProblem) {
  std::string data = MakeDataFile();
  data.resize(data.size() - 2);
  Rebuild(data);
  EXPECT_TRUE(host_.problems.empty());
  // The fetch stops at the end of the file and adds no line end.
  EXPECT_EQ(Fetched(114, 6), "114:6 (QS. 114:6)");
}

TEST_F(IndexTest, ALastLineWithoutLineEndHasTheSameLengthCheck) {
  // With no line end to count, the text alone may fill the whole limit, and the length reported
  // has no 2 added.
  for (const int length : {kMaxLineBytes, kMaxLineBytes + 1, 1800}) {
    SCOPED_TRACE(length);
    const std::string last(static_cast<size_t>(length), 'z');
    std::string data = MakeDataFile([&](int s, int v) { return s == 114 && v == 6 ? last : "v"; });
    data.resize(data.size() - 2);
    host_.problems.clear();
    Rebuild(data);
    if (length <= kMaxLineBytes) {
      EXPECT_TRUE(host_.problems.empty());
      EXPECT_EQ(Fetched(114, 6), last);
    } else {
      ASSERT_EQ(host_.problems.size(), 1u);
      EXPECT_EQ(host_.problems[0],
                (LayoutProblem{Kind::kLineTooLong, 114, 6, kMaxLineBytes, length}));
    }
  }
}

TEST_F(IndexTest, AnIndexThatDoesNotMatchTheDataIsNeverReadPastItsLines) {
  Rebuild(MakeDataFile());
  ASSERT_EQ(Fetched(1, 1), "1:1 (QS. 1:1)\r\n");
  WriteBytes("wosrt.lst", "4,3,\r\n,,,9,");
  // The index is opened again so that the lookups work on the bytes just written.
  ASSERT_TRUE(scripture_.OpenIndexFile("r"));
  EXPECT_EQ(scripture_.VerseOffset(1, 3), -1);  // line 1 has two fields
  EXPECT_EQ(scripture_.VerseOffset(2, 1), 9);   // leading commas are one separator
  EXPECT_EQ(scripture_.VerseOffset(3, 1), -1);  // no line 3
  EXPECT_FALSE(scripture_.FetchVerse(3, 1));
  EXPECT_EQ(scripture_.current(), (VerseRef{1, 1}));
}

TEST_F(IndexTest, AnIndexCutAnywhereEitherServesEveryVerseOrLacksVerses) {
  Rebuild(MakeDataFile());
  const std::string whole = ReadBytes("wosrt.lst");
  std::vector<int32_t> offsets;
  for (int s = 1; s <= kSurahCount; ++s) {
    for (int v = 1; v <= VerseCount(s); ++v) offsets.push_back(scripture_.VerseOffset(s, v));
  }
  EXPECT_FALSE(scripture_.IndexLacksVerses());
  int served = 0;
  // Steps of 31 bytes cover the bulk; within 80 bytes of the end the step is 1, so no cut around
  // the last fields is missed.
  for (size_t cut = 0; cut < whole.size(); cut += cut + 80 < whole.size() ? 31 : 1) {
    WriteBytes("wosrt.lst", whole.substr(0, cut));
    // Refusing a cut index is a right outcome; one that is accepted must give the same offsets as
    // the whole.
    if (scripture_.IndexLacksVerses()) continue;
    ++served;
    ASSERT_TRUE(scripture_.OpenIndexFile("r"));
    size_t n = 0;
    for (int s = 1; s <= kSurahCount; ++s) {
      for (int v = 1; v <= VerseCount(s); ++v)
        ASSERT_EQ(scripture_.VerseOffset(s, v), offsets[n++]) << cut;
    }
  }
  // Only the last field, which no lookup reads, may go.
  EXPECT_EQ(served, static_cast<int>(whole.size() - 1 - whole.rfind(',', whole.size() - 2)));

  const std::string surah_one = "4,3,7,\r\n";
  // The last case keeps only the first offset of surah 2, so the number of lines is still right
  // and only the field count gives it away.
  const struct {
    const char* name;
    std::string index;
  } lacking[] = {
      {"empty", ""},
      {"a line too many", whole + "\r\n1,"},
      {"a line short of fields", whole.substr(0, whole.find(',', whole.find("\r\n") + 2) + 1) +
                                     whole.substr(whole.find("\r\n", whole.find("\r\n") + 2))},
  };
  for (const auto& c : lacking) {
    SCOPED_TRACE(c.name);
    WriteBytes("wosrt.lst", c.index);
    EXPECT_TRUE(scripture_.IndexLacksVerses());
  }
  std::remove("wosrt.lst");
  EXPECT_FALSE(scripture_.IndexLacksVerses());  // a missing index is the caller's to report
}

TEST_F(IndexTest, RebuildFailuresShowTheirMessageAndLeaveTheFilesClosed) {
  RecordingHost no_data;
  EXPECT_FALSE(scripture_.RebuildIndex(no_data));
  EXPECT_EQ(no_data.events, (std::vector<std::string>{"1202"}));
  EXPECT_EQ(scripture_.data_file(), nullptr);

  WriteBytes("QURAN.DAT", MakeDataFile());
  // A directory of that name makes opening the index fail after the data file was found, so the
  // checks below show that the data file is closed again.
  ASSERT_EQ(::mkdir("wosrt.lst", 0700), 0);
  RecordingHost no_index;
  EXPECT_FALSE(scripture_.RebuildIndex(no_index));
  EXPECT_EQ(no_index.events, (std::vector<std::string>{"1203"}));
  EXPECT_EQ(scripture_.data_file(), nullptr);
  EXPECT_EQ(scripture_.index_file(), nullptr);
  EXPECT_FALSE(scripture_.FetchVerse(1, 1));
}

// A data file past the bound is no text: it is not read (a file of "#"
// would give an index of twice its size), it counts as stale whatever its
// time, and the old index stays as it was.
TEST_F(IndexTest, ADataFileOverTheSizeBoundIsRefusedWithItsMessage) {
  Rebuild(MakeDataFile());
  const std::string index = ReadBytes("wosrt.lst");
  // Growing a file with truncate fills it with zero bytes, here to one byte over the bound.
  ASSERT_EQ(::truncate("QURAN.DAT", kMaxDataFileBytes + 1), 0);
  auto data = platform::OpenStream("QURAN.DAT", "rb");
  EXPECT_TRUE(scripture_.IndexIsStale(*data));
  RecordingHost host;
  EXPECT_FALSE(scripture_.RebuildIndex(host));
  // The message stands alone, without "busy", because the refusal comes before the work is
  // announced.
  EXPECT_EQ(host.events, (std::vector<std::string>{"1275"}));
  EXPECT_EQ(ReadBytes("wosrt.lst"), index);

  // The Arabic text has the same bound but its own message number.
  Scripture arabic(dir_ / "kalimo.ini", kArabicFiles);
  WriteBytes("ARAB.DAT", "#1\r\n");
  ASSERT_EQ(::truncate("ARAB.DAT", kMaxDataFileBytes + 1), 0);
  RecordingHost arabic_host;
  EXPECT_FALSE(arabic.RebuildIndex(arabic_host));
  EXPECT_EQ(arabic_host.events, (std::vector<std::string>{"1276"}));
}

}  // namespace
}  // namespace store
