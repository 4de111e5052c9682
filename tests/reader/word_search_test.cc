// The search engine over small data files written by the tests: which
// occurrences are hits, the exact bytes of both hit files, what the screen
// is asked to show in either mode, and runs that cannot write their files.
#include "reader/word_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/profile.h"
#include "platform/streams.h"
#include "reader/hit_files.h"
#include "reader/leftovers.h"
#include "tests/store/data_file.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;
using End = SearchResult::End;

// Records what the run shows, one line per call, and answers the continue
// dialog from a list (then "go on").
class FakeScreen : public SearchScreen {
 public:
  void BeginSearch() override { events.push_back("begin"); }
  void ClearList() override { events.push_back("clear"); }
  void AppendToList(std::string_view text) override {
    events.push_back("append " + std::string(text));
    // The box text is gathered beside the event log, so a test can compare what the user would end
    // up seeing as well as the calls that led there.
    box += text;
  }
  void ShowListSoFar(std::string_view text) override {
    events.push_back("list so far");
    // The text replaces the box rather than adding to it: on a switch to the list it already holds
    // the header and the verses found so far, and later AppendToList calls continue from it.
    box = text;
  }
  // The bitmap name is logged bare, without a word in front as other events have. Shown() relies
  // on its BMP_ prefix to drop it.
  void ShowProgress(const char* bitmap) override { events.push_back(bitmap); }
  void SelectSurah(int surah) override { events.push_back("surah " + std::to_string(surah)); }
  void ShowVerse(int surah, int verse) override {
    events.push_back("verse " + std::to_string(surah) + ":" + std::to_string(verse));
  }
  void SelectInVerse(int start, int end) override {
    events.push_back("select " + std::to_string(start) + "-" + std::to_string(end));
  }
  ContinueAnswer AskContinue() override {
    events.push_back("ask");
    // With no answers queued the dialog says "go on" for ever, so an interactive test that sets
    // none runs through to the last hit.
    if (answers.empty()) return ContinueAnswer::kGoOn;
    const ContinueAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void EndSearch(bool list_mode) override { events.push_back(list_mode ? "end list" : "end"); }
  void ShowError(int message_id) override {
    events.push_back("error " + std::to_string(message_id));
  }

  // The events without the progress pictures and surah changes of the scan.
  std::vector<std::string> Shown() const {
    // Used where a test cares about hits and text but not about the scan's pace. rfind with start
    // position 0 can match at the front alone, so it is a prefix test: "surah 2" is dropped, while
    // "append ..." stays even if its text mentions a surah.
    std::vector<std::string> out;
    for (const std::string& e : events) {
      if (e.rfind("BMP_", 0) != 0 && e.rfind("surah ", 0) != 0) out.push_back(e);
    }
    return out;
  }

  std::vector<std::string> events;
  std::deque<ContinueAnswer> answers;
  // Only AppendToList and ShowListSoFar change this. ClearList just logs its call, so text from an
  // earlier search in the same test stays in front.
  std::string box;
};

// The tests fill this by position: {"allah", 114, true, true} means the pattern, surah 114, whole
// words, folded case. Surah 0 searches the whole text, so a new field belongs at the end, or the
// existing initialisers change meaning.
struct Options {
  std::string pattern;
  int surah = 0;
  bool whole = false;
  bool fold = false;
};

// Each test writes a data file, stores the options in the settings file and runs the real search
// against the fake screen. File names are relative, so the searches and the checks meet in the
// temporary directory that the fixture makes current.
class WordSearchTest : public ::testing::Test {
 protected:
  // QURAN.DAT with the default verse lines except `verses`, indexed.
  void Data(const std::map<std::pair<int, int>, std::string>& verses) {
    // Verses not named get a line such as "2:5 (QS. 2:5)". Its only letters are Q and S, so
    // patterns like "kata" can hit nothing but the verses a test supplies.
    WriteBytes("QURAN.DAT", MakeDataFile([&](int s, int v) {
                 const auto found = verses.find({s, v});
                 if (found != verses.end()) return found->second;
                 return std::to_string(s) + ":" + std::to_string(v) + " (QS. " + std::to_string(s) +
                        ":" + std::to_string(v) + ")";
               }));
    // The index has to be rebuilt after each rewrite, because verse texts of another length move
    // what follows them. A failed ASSERT here leaves just this helper; the calling test goes on.
    ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  }
  // RunWordSearch takes no options as arguments; it reads them from the settings file named in the
  // state. They must therefore be stored before the run, as Search() does.
  void Store(const Options& o) {
    const std::string ini = state_.settings_path;
    platform::WritePrivateProfileString("Data", "CariKodeSurat", std::to_string(o.surah), ini);
    platform::WritePrivateProfileString("Data", "CariKataSaja", o.whole ? "1" : "0", ini);
    platform::WritePrivateProfileString("Data", "CariHurufKecil", o.fold ? "1" : "0", ini);
    platform::WritePrivateProfileString("Data", "KataYangDicari", o.pattern, ini);
  }
  SearchResult Search(const Options& o, bool list_mode, const HitFileNames& files = {}) {
    Store(o);
    return RunWordSearch(list_mode, scripture_, state_, screen_, files);
  }

  // The declaration order matters. Members are built top down: the directory must exist before it
  // becomes the current one, and the settings path must be set before scripture_ takes it.
  // Destruction runs in reverse, so the working directory is given up before the temporary
  // directory goes.
  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  ReaderState state_{.settings_path = dir_ / "kalimo.ini"};
  store::Scripture scripture_{state_.settings_path};
  RecordingHost index_host_;
  FakeScreen screen_;
};

TEST_F(WordSearchTest, WhichOccurrencesAreHits) {
  // A record is surah, verse and the zero-based byte offset of the hit within the verse. In "kata,
  // perkataan kata" the first word is at 0; "kata, " takes 6 bytes and "perkataan " 10, so the
  // last word is at 16, and the "kata" inside "perkataan" at 9 is passed over.
  const struct {
    const char* name;
    std::string text;  // verse 114:3
    Options options;
    std::string hits;  // the records after line 1, as in the file
  } cases[] = {
      {"before a comma", "kata, lagi", {"kata", 114, true}, "114,3,0\r\n"},
      {"before an apostrophe", "ia kata'nya", {"kata", 114, true}, "114,3,3\r\n"},
      {"in brackets", "(kata)", {"kata", 114, true}, "114,3,1\r\n"},
      {"the whole line", "kata", {"kata", 114, true}, "114,3,0\r\n"},
      {"at the line end", "x kata", {"kata", 114, true}, "114,3,2\r\n"},
      {"inside a word", "perkataan", {"kata", 114, true}, ""},
      {"inside a word without whole words", "perkataan", {"kata", 114}, "114,3,3\r\n"},
      {"a word after a longer one", "perkataan kata", {"kata", 114, true}, "114,3,10\r\n"},
      {"a longer word between two",
       "kata, perkataan kata",
       {"kata", 114, true},
       "114,3,0\r\n114,3,16\r\n"},
      {"a word after a longer one, folded",
       "bersabar; Sabar",
       {"sabar", 114, true, true},
       "114,3,10\r\n"},
      {"a later longer word", "kata perkataan", {"kata", 114, true}, "114,3,0\r\n"},
      {"allah in Allah's, folded", "Allah's", {"allah", 114, true, true}, "114,3,0\r\n"},
      {"bytes from 128 beside a word", "\xe9kata\xff", {"kata", 114, true}, "114,3,1\r\n"},
      {"folding leaves bytes from 128 alone", "\xc9t\xe9", {"\xe9t\xe9", 114, false, true}, ""},
      {"overlapping occurrences", "aaa", {"aa", 114}, "114,3,0\r\n114,3,1\r\n"},
      // The search seeks the pattern's rarest byte ("b") and compares around it.
      {"overlapping around the rare byte", "abababa bab", {"abab", 114}, "114,3,0\r\n114,3,2\r\n"},
      {"the rare byte at the very start and end", "bxab", {"ab", 114}, "114,3,2\r\n"},
      {"case counts without folding", "kata Kata", {"Kata", 114}, "114,3,5\r\n"},
      {"a folded pattern", "kata Kata", {"KATA", 114, false, true}, "114,3,0\r\n114,3,5\r\n"},
      {"twice in one verse, folded",
       "Allah dan Allah",
       {"allah", 114, true, true},
       "114,3,0\r\n114,3,10\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The data file and index are written anew for each case, in one fixture. The previous case's
    // hit file is still there, so the comparison below also shows that a search replaces it
    // instead of adding to it.
    Data({{{114, 3}, c.text}});
    const SearchResult result = Search(c.options, true);
    EXPECT_EQ(result.end, End::kFinished);
    EXPECT_EQ(ReadBytes("fundnum.lst"), std::to_string(c.options.pattern.size()) + "\r\n" + c.hits);
  }
}

TEST_F(WordSearchTest, ListModeWritesBothFilesAndTheBoxAsTheExampleShows) {
  // The dashes fix the offsets: the first "kata" starts after 17 bytes, the second after 17 + 4 +
  // 19 = 40.
  Data({{{2, 5}, std::string(17, '-') + "kata" + std::string(19, '-') + "kata"},
        {{3, 12}, "kata pertama"}});
  // A stale total, so that the 3 below can only have come from this search.
  state_.hit_total = 7;
  const SearchResult result = Search({"kata"}, true);
  EXPECT_EQ(result.end, End::kFinished);
  EXPECT_EQ(state_.hit_total, 3);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n2,5,17\r\n2,5,40\r\n3,12,0\r\n");
  // Verse 2:5 has two hits but is listed once, while the footer counts occurrences: two in 2:5 and
  // one in 3:12 make 3.
  EXPECT_EQ(ReadBytes("tabel.lst"),
            "[ mencari kata: \"kata\" ]\r\n"
            "\r\n"
            "(2) Al-Baqarah: 5, \r\n"
            "\r\n"
            "(3) Ali-'Imran: 12, \r\n"
            "\r\n"
            "[ jumlah temuan kata: 3 ]");
  // The screen is sent "\r\r\n" line ends where the file has "\r\n". The two texts are built apart
  // and must not be compared byte for byte.
  EXPECT_THAT(screen_.Shown(),
              ElementsAre("begin", "clear", "append [ mencari kata: \"kata\" ]",
                          "append \r\r\n\r\r\n(2) Al-Baqarah: ", "append 5, ",
                          "append \r\r\n\r\r\n(3) Ali-'Imran: ", "append 12, ",
                          "append \r\r\n\r\r\n[ jumlah temuan kata: 3 ]", "end list"));
  // The whole text from 1:1: the first picture when surah 1 ends, then the
  // surah box follows the scan, and the last surah has no picture.
  ASSERT_GE(screen_.events.size(), 5u);
  // Events 0 to 2 are begin, clear and the header. Surah 1 has no hit, so its closing picture
  // comes straight after them.
  EXPECT_EQ(screen_.events[3], "BMP_CARI0");
  EXPECT_EQ(screen_.events[4], "surah 2");
  // The pictures alternate, one for each surah that ends before another begins. Surahs 1 to 113
  // give 113 pictures: the odd ones show BMP_CARI0, 57 times, and the even ones BMP_CARI1, 56
  // times.
  EXPECT_EQ(std::count(screen_.events.begin(), screen_.events.end(), "BMP_CARI1"), 56);
  EXPECT_EQ(std::count(screen_.events.begin(), screen_.events.end(), "BMP_CARI0"), 57);
  // The last two events are the footer and "end list", so the final surah change is third from the
  // end.
  EXPECT_EQ(screen_.events[screen_.events.size() - 3], "surah 114");
  // Nothing but the two files and what was there is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            5);
}

TEST_F(WordSearchTest, OneSurahEndsAtTheNextHeaderOrAtTheEndOfTheFile) {
  Data({{{2, 1}, "kata"}, {{3, 1}, "kata"}, {{114, 6}, "kata"}});
  // The hit in 3:1 lies just behind the searched surah, so reading past the next header would show
  // up as a second record.
  Search({"kata", 2}, true);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n2,1,0\r\n");
  // A search of one surah reports no surah change, since the box need not follow the scan. The
  // picture still comes when surah 2 ends.
  EXPECT_THAT(screen_.events,
              ElementsAre("begin", "clear", "append [ mencari kata: \"kata\" ]",
                          "append \r\r\n\r\r\n(2) Al-Baqarah: ", "append 1, ", "BMP_CARI1",
                          "append \r\r\n\r\r\n[ jumlah temuan kata: 1 ]", "end list"));
  // Without this the events of the first search would still be counted below, and its picture
  // would spoil the expected zero.
  screen_.events.clear();
  Search({"kata", 114}, true);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n114,6,0\r\n");
  EXPECT_EQ(
      ReadBytes("tabel.lst"),
      "[ mencari kata: \"kata\" ]\r\n\r\n(114) An-Naas: 6, \r\n\r\n[ jumlah temuan kata: 1 ]");
  // Surah 114 is ended by the end of the file and not by another header, so no picture is shown
  // for it.
  EXPECT_EQ(std::count_if(screen_.events.begin(), screen_.events.end(),
                          [](const std::string& e) { return e.rfind("BMP_", 0) == 0; }),
            0);
}

TEST_F(WordSearchTest, InteractiveModeShowsEachHitAndAsks) {
  Data({{{1, 3}, "Allah dan Allah"}, {{2, 7}, "ALLAH"}});
  // Makes 1:5 the current verse before the run. The scan reads other verses through the same
  // Scripture, and the last check of this test shows that 1:5 is back in the buffer afterwards.
  scripture_.FetchVerse(1, 5);
  const SearchResult result = Search({"allah", 0, true, true}, false);
  EXPECT_EQ(result.hits, 3);
  // The verse is shown once, at its first hit; the second hit in 1:3 moves just the selection. The
  // selection's end is exclusive: "Allah dan " is 10 bytes, so the second word is 10-15.
  EXPECT_THAT(screen_.Shown(),
              ElementsAre("begin", "verse 1:3", "select 0-5", "ask", "select 10-15", "ask",
                          "verse 2:7", "select 0-5", "ask", "end"));
  EXPECT_FALSE(result.stopped) << "through to the end";
  EXPECT_EQ(ReadBytes("tabel.lst"),
            "[ mencari kata: \"allah\" ]\r\n\r\n(1) Al-Faatihah: 3, \r\n\r\n(2) Al-Baqarah: 7, "
            "\r\n\r\n[ jumlah temuan kata: 3 ]");
  // The fake shows no verse, so the current verse is the one before; the
  // verse buffer holds it again after the scan.
  EXPECT_STREQ(scripture_.verse_buffer(), "1:5 (QS. 1:5)\r\n");
}

TEST_F(WordSearchTest, StoppingAtTheFirstHitKeepsThatHit) {
  Data({{{1, 3}, "kata"}, {{2, 7}, "kata"}});
  screen_.answers = {ContinueAnswer::kStop};
  const SearchResult result = Search({"kata"}, false);
  // Stopping by choice counts as a finished search: the files are completed with a footer and the
  // total is stored. The stopped flag alone tells it from a run to the end. The hit being asked
  // about is already counted, hence a total of 1.
  EXPECT_EQ(result.end, End::kFinished);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(state_.hit_total, 1);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n1,3,0\r\n");
  EXPECT_EQ(
      ReadBytes("tabel.lst"),
      "[ mencari kata: \"kata\" ]\r\n\r\n(1) Al-Faatihah: 3, \r\n\r\n[ jumlah temuan kata: 1 ]");
  EXPECT_THAT(screen_.Shown(), ElementsAre("begin", "verse 1:3", "select 0-4", "ask", "end"));
}

TEST_F(WordSearchTest, SwitchingToTheListAtHitKListsTheRestWithoutAsking) {
  Data({{{1, 3}, "kata"}, {{2, 7}, "kata kata"}, {{2, 9}, "kata"}, {{4, 1}, "kata"}});
  // The second answer is given at the first "kata" of 2:7, in the middle of a verse, so the list
  // has to be taken over while that verse has a hit still to come.
  screen_.answers = {ContinueAnswer::kGoOn, ContinueAnswer::kList};
  const SearchResult result = Search({"kata"}, false);
  EXPECT_TRUE(result.list_mode);
  EXPECT_EQ(result.hits, 5);
  // The third hit, at offset 5 of 2:7, produces no event because verse 7 is already in the list so
  // far. The next thing appended is therefore "9, ". No question is asked after the switch, and
  // the run ends as a list run.
  EXPECT_THAT(
      screen_.Shown(),
      ElementsAre("begin", "verse 1:3", "select 0-4", "ask", "verse 2:7", "select 0-4", "ask",
                  "list so far", "append 9, ", "append \r\r\n\r\r\n(4) An-Nisaa': ", "append 1, ",
                  "append \r\r\n\r\r\n[ jumlah temuan kata: 5 ]", "end list"));
  // The list so far came from the file: up to and including hit 2's verse.
  EXPECT_EQ(screen_.box,
            "[ mencari kata: \"kata\" ]\r\n\r\n(1) Al-Faatihah: 3, \r\n\r\n(2) Al-Baqarah: 7, 9, "
            "\r\r\n\r\r\n(4) An-Nisaa': 1, \r\r\n\r\r\n[ jumlah temuan kata: 5 ]");
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n1,3,0\r\n2,7,0\r\n2,7,5\r\n2,9,0\r\n4,1,0\r\n");
}

TEST_F(WordSearchTest, NoHitLeavesTheLengthAndAnEmptyList) {
  Data({});
  EXPECT_EQ(Search({"kata"}, false).hits, 0);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n");
  // The footer is written for zero hits as well. FindHitFiles compares the total in it, so even an
  // empty result can be matched to its hit file.
  EXPECT_EQ(ReadBytes("tabel.lst"), "[ mencari kata: \"kata\" ]\r\n\r\n[ jumlah temuan kata: 0 ]");
  EXPECT_THAT(screen_.Shown(), ElementsAre("begin", "end"));
}

TEST_F(WordSearchTest, PatternsAreCutAndShownExactlyAsStored) {
  // The percent signs would be altered or read as arguments if the pattern ever served as a format
  // string. The hit is at 3, after "100", and the pattern is 6 bytes long.
  Data({{{1, 1}, "100% %s%d"}});
  Search({"% %s%d"}, true);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "6\r\n1,1,3\r\n");
  // The 26 bytes are the whole header: 16 up to the opening quote, the quote, 6 of pattern, the
  // closing quote and " ]".
  EXPECT_EQ(ReadBytes("tabel.lst").substr(0, 26), "[ mencari kata: \"% %s%d\" ]");

  const std::string long_pattern(50, 'q');
  Search({long_pattern}, true);
  // A pattern of 50 bytes is cut to 39, and the length line gives the cut length, the one that was
  // really searched for.
  EXPECT_EQ(ReadBytes("fundnum.lst"), "39\r\n");
}

TEST_F(WordSearchTest, StoredOptionsAreWrittenInTheDialogsOrderAndReadBack) {
  const SearchOptions stored{.pattern = "sabar", .whole_words = true, .surah = 2};
  ASSERT_TRUE(WriteSearchOptions(stored, state_.settings_path));
  // The whole file is compared, so the order of the keys counts as well as their values.
  // WriteSearchOptions uses the same four keys as Store() above.
  EXPECT_EQ(ReadBytes("kalimo.ini"),
            "[Data]\r\nCariKodeSurat=2\r\nCariKataSaja=1\r\nCariHurufKecil=0\r\n"
            "KataYangDicari=sabar\r\n");
  const SearchOptions read = ReadSearchOptions(state_.settings_path);
  EXPECT_EQ(read.pattern, "sabar");
  EXPECT_TRUE(read.whole_words);
  EXPECT_FALSE(read.fold_case);
  EXPECT_EQ(read.surah, 2);

  // From here to the end of the test no byte can be written. The failed write must report false
  // and leave the earlier settings readable, so the read below still finds "sabar".
  platform::ScopedWriteLimit full_disk(0);
  EXPECT_FALSE(WriteSearchOptions({.pattern = "syukur"}, state_.settings_path));
  EXPECT_EQ(ReadSearchOptions(state_.settings_path).pattern, "sabar");
}

TEST_F(WordSearchTest, AnEmptyPatternChangesNothing) {
  Data({});
  WriteBytes("fundnum.lst", "old");
  state_.hit_total = 4;
  // The run is refused before anything is touched: no file is created or replaced, the total
  // stays, and the screen does not even see BeginSearch.
  EXPECT_EQ(Search({""}, false).end, End::kNotRun);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "old");
  EXPECT_FALSE(std::filesystem::exists("tabel.lst"));
  EXPECT_EQ(state_.hit_total, 4);
  EXPECT_TRUE(screen_.events.empty());
}

TEST_F(WordSearchTest, MoreHitsThanSixteenBitsHold) {
  // A one-letter pattern makes 8 hits in each of 6234 verses, 49872 in all, which is more than the
  // 32767 a signed 16-bit count can hold. The final record is 114,6,7 because offsets run from 0
  // to 7.
  WriteBytes("QURAN.DAT", MakeDataFile([](int, int) { return std::string(8, 'a'); }));
  ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  const SearchResult result = Search({"a"}, true);
  EXPECT_EQ(result.hits, 8 * 6234);
  EXPECT_EQ(state_.hit_total, 49872);
  EXPECT_THAT(ReadBytes("fundnum.lst"), EndsWith("\n114,6,7\r\n"));
  EXPECT_THAT(ReadBytes("tabel.lst"), EndsWith("6, \r\n\r\n[ jumlah temuan kata: 49872 ]"));
}

TEST_F(WordSearchTest, AFinishedSearchStoresItsTotalBesideItsFiles) {
  Data({{{1, 3}, "kata kata"}, {{2, 7}, "kata"}});
  // Set so that the -111 expected below can be seen to replace a different value.
  state_.current_hit = 2;
  Search({"kata"}, true);
  EXPECT_EQ(
      platform::GetPrivateProfileString("Data", "CariTextTotal", "", 20, state_.settings_path),
      "3");
  EXPECT_EQ(
      platform::GetPrivateProfileString("Data", "SedangLihatNomer", "", 20, state_.settings_path),
      "-111");
  // Reads the two files back from the working directory, as a later start would. The files alone
  // must yield the same total and pattern length as the search reported.
  const HitFilesFound found = FindHitFiles();
  EXPECT_TRUE(found.hits && found.list && found.list_matches);
  EXPECT_EQ(found.records, 3);
  EXPECT_EQ(found.length, 4);
}

TEST(HitFilesFoundTest, TheListBelongsToTheHitFileWhenPatternLengthAndTotalAgree) {
  // The part of the list the cases share, up to but without its footer. Each case adds a footer
  // with its own total, so it can agree with the hit file or not.
  const std::string list = "[ mencari kata: \"kata\" ]\r\n\r\n(2) Al-Baqarah: 5, \r\n\r\n";
  struct Case {
    const char* name;
    std::optional<std::string> hits, list;
    HitFilesFound expected;
  };
  const Case cases[] = {
      {"one search",
       "4\r\n2,5,17\r\n2,5,40\r\n",
       list + "[ jumlah temuan kata: 2 ]",
       {true, 2, 4, true, true}},
      {"another total",
       "4\r\n2,5,17\r\n2,5,40\r\n",
       list + "[ jumlah temuan kata: 3 ]",
       {true, 2, 4, true, false}},
      {"another pattern",
       "5\r\n2,5,17\r\n2,5,40\r\n",
       list + "[ jumlah temuan kata: 2 ]",
       {true, 2, 5, true, false}},
      {"no hit",
       "4\r\n",
       "[ mencari kata: \"kata\" ]\r\n\r\n[ jumlah temuan kata: 0 ]",
       {true, 0, 4, true, true}},
      {"last line without its end", "4\r\n2,5,17", std::nullopt, {true, 1, 4, false, false}},
      {"an empty hit file", "", std::nullopt, {true, 0, 0, false, false}},
      {"no hit file", std::nullopt, list + "[ jumlah temuan kata: 2 ]", {false, 0, 0, true, false}},
      {"a list without its footer", "4\r\n2,5,17\r\n", "old list", {true, 1, 4, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WorkingDirectory cwd(dir.path());
    // An unset value leaves the file out altogether, which is a different case from an empty file:
    // that one is found, with no records and length 0.
    if (c.hits) WriteBytes("fundnum.lst", *c.hits);
    if (c.list) WriteBytes("tabel.lst", *c.list);
    const HitFilesFound found = FindHitFiles();
    EXPECT_EQ(found.hits, c.expected.hits);
    EXPECT_EQ(found.records, c.expected.records);
    EXPECT_EQ(found.length, c.expected.length);
    EXPECT_EQ(found.list, c.expected.list);
    EXPECT_EQ(found.list_matches, c.expected.list_matches);
  }
}

// A child searches over and over for two patterns and is killed at a random
// moment. What the next start reads always agrees with itself: the hit file
// is one search's whole output, start-up takes its count as the total, a
// list of the other search is told, and no temporary outlives the start.
TEST_F(WordSearchTest, AKillDuringASearchLeavesFilesThatTheNextStartReadsAsOne) {
  WriteBytes("QURAN.DAT", MakeDataFile([](int s, int v) {
               return (s + v) % 3 == 0 ? "kata perkataan kata" : "perkataan itu";
             }));
  ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  // These complete runs give the only two record counts that may be found after a kill.
  const int32_t kata = Search({"kata", 0, true}, true).hits;
  const int32_t perkataan = Search({"perkataan"}, true).hits;
  ASSERT_NE(kata, perkataan);
  std::vector<long> took_us;
  for (int i = 0; i < 5; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    Search({"kata", 0, true}, true);
    took_us.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - begin)
                          .count());
  }
  // After sorting, took_us[2] is the median of five runs, so one slow run does not stretch the
  // delays. With a median of 1000 microseconds the kills fall between 0 and 4100, spread over
  // several searches of the child.
  std::sort(took_us.begin(), took_us.end());
  // The fixed seed repeats the same delays on each run. Where in a search a kill lands still
  // depends on scheduling.
  std::mt19937 random(20270101);
  std::uniform_int_distribution<long> delay_us(0, 4 * took_us[2] + 100);
  std::map<std::string, int> seen;
  for (int kill = 0; kill < 150; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The loop has no exit on purpose. If the child returned from here it would carry on as a
    // second test runner and tear down the directory it shares with the parent. SIGKILL cannot be
    // caught, so no destructor tidies up either.
    if (child == 0) {
      for (;;) {
        Search({"kata", 0, true}, true);
        Search({"perkataan"}, true);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // The files may be looked at only once the child is gone; waiting also keeps 150 dead children
    // from piling up.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    // Temporaries are known by ".~" in their names. They are counted before RemoveLeftovers runs,
    // since afterwards none may remain.
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      leftovers += entry.path().filename().string().find(".~") != std::string::npos;
    RemoveLeftovers(state_.settings_path);
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      ASSERT_EQ(entry.path().filename().string().find(".~"), std::string::npos)
          << "after kill " << kill << ": " << entry.path();

    const HitFilesFound found = FindHitFiles();
    ASSERT_TRUE(found.hits);
    ASSERT_TRUE(found.length == 4 || found.length == 9) << "after kill " << kill;
    // A hit file cut short would have a valid length line but too few records. Demanding the full
    // count shows that the file is replaced as a whole.
    ASSERT_EQ(found.records, found.length == 4 ? kata : perkataan) << "after kill " << kill;
    const std::string list = ReadBytes("tabel.lst");
    const bool list_of_kata = list.starts_with("[ mencari kata: \"kata\" ]");
    // A kill between the replacement of the two files leaves them from different searches. That is
    // allowed, but list_matches must say so: a list of "kata" beside a length of 9 has to give
    // false, and two files of one search true.
    ASSERT_EQ(found.list_matches, list_of_kata == (found.length == 4)) << "after kill " << kill;
    const int32_t stored = ParseHitTotal(
        platform::GetPrivateProfileString("Data", "CariTextTotal", "0", 20, state_.settings_path));
    ++seen["kills"];
    if (leftovers > 0) ++seen["temporaries left"];
    // A stored total that lags is tallied and not asserted, because a kill can fall after the
    // files are in place but before the total is written.
    if (stored != found.records) ++seen["stored total behind the files"];
    if (!found.list_matches) ++seen["list of the other search"];
  }
  for (const auto& [what, count] : seen) RecordProperty(what, count);
  // The kills met the child between its searches' files too.
  EXPECT_GT(seen["temporaries left"], 0);
}

// Runs that cannot write leave the last search's files and total and say so.
class FailingSearchTest : public WordSearchTest {
 protected:
  // The old contents are ones that no search of this data could write: there is no verse 9,9 with
  // such a hit here, and "old list" has neither header nor footer. Any overwriting therefore
  // shows.
  void SetUp() override {
    Data({{{1, 3}, "kata"}, {{2, 7}, "kata"}});
    WriteBytes("fundnum.lst", "4\r\n9,9,9\r\n");
    WriteBytes("tabel.lst", "old list");
    state_.hit_total = 1;
  }
  void ExpectOldFilesKept() {
    EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n9,9,9\r\n");
    EXPECT_EQ(ReadBytes("tabel.lst"), "old list");
    EXPECT_EQ(state_.hit_total, 1);
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();
    }
  }
};

TEST_F(FailingSearchTest, FilesThatCannotBeCreated) {
  const SearchResult result =
      Search({"kata"}, true, {"no-such-folder/fundnum.lst", "no-such-folder/tabel.lst"});
  EXPECT_EQ(result.end, End::kFilesNotCreated);
  // The error is the sole event: the files are opened before BeginSearch, so a run that cannot
  // create them never changes the screen.
  EXPECT_THAT(screen_.events, ElementsAre("error 1270"));
  ExpectOldFilesKept();
}

TEST_F(FailingSearchTest, AFullDiskDuringTheScanIsNoFinishedSearch) {
  // Stored by hand and not through Search(), because the settings must be written before the write
  // limit applies.
  Store({std::string(30, 'k') + "kata"});
  // The long pattern fills the files quickly. It is 34 bytes, so the list header with its two line
  // ends takes 58 of the 64 allowed, and "(1) Al-Faatihah: " with 17 more no longer fits.
  WriteBytes("QURAN.DAT", MakeDataFile([](int s, int) {
               return s < 3 ? std::string(30, 'k') + "kata" + std::string(30, 'k') + "kata" : "x";
             }));
  ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  SearchResult result;
  {
    // The files may take 64 bytes: the list's header fits, its hits not.
    platform::ScopedWriteLimit disk(64);
    result = RunWordSearch(true, scripture_, state_, screen_);
    EXPECT_TRUE(disk.reached());
  }
  EXPECT_EQ(result.end, End::kWriteFailed);
  // The scan had begun, so other events come first. A failed write is reported as 1271, where
  // files that cannot be created give 1270.
  EXPECT_EQ(screen_.events.back(), "error 1271");
  EXPECT_EQ(screen_.box.find("jumlah temuan"), std::string::npos) << "no footer: not finished";
  ExpectOldFilesKept();
}

TEST_F(FailingSearchTest, AFolderWhereTheListGoes) {
  std::filesystem::remove("tabel.lst");
  // A directory of that name blocks the list but not the hit file. The old hit file must survive
  // all the same, so one output may not be replaced when the other cannot be. ExpectOldFilesKept
  // does not suit here, as tabel.lst is no longer a file.
  std::filesystem::create_directory("tabel.lst");
  const SearchResult result = Search({"kata"}, false);
  EXPECT_EQ(result.end, End::kFilesNotCreated);
  EXPECT_THAT(screen_.events, ElementsAre("error 1270"));
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n9,9,9\r\n");
  EXPECT_EQ(state_.hit_total, 1);
}

}  // namespace
}  // namespace reader
