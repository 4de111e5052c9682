#include "reader/arabic_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "reader/arabic_copy.h"
#include "reader/latin_sound.h"
#include "tests/store/data_file.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// Each occurrence found in `text`, as written there (signs included), one
// sought from the symbol after the start of the last.
std::vector<std::string> Found(const ArabicPattern& pattern, const std::string& text,
                               bool whole_words) {
  FoldedText folded;
  FoldArabic(text, folded);
  std::vector<std::string> found;
  Occurrence hit;
  for (size_t from = 0; FindOccurrence(pattern, folded, from, whole_words, hit);
       from = hit.start + 1) {
    found.push_back(
        text.substr(folded.starts[hit.start], folded.starts[hit.end] - folded.starts[hit.start]));
  }
  return found;
}

struct MatchCase {
  const char* name;
  const char* pattern;
  const char* text;
  bool whole_words;
  std::vector<std::string> found;
  friend void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }
};

const MatchCase kArabicCases[] = {
    // Signs and tatweel are dropped on both sides.
    {"VowelSignsDropped", "بسم", "بِسۡمِ ٱللَّهِ", false, {"بِسۡمِ"}},
    {"SignsInThePatternToo", "بِسْمِ", "بسم الله", false, {"بسم"}},
    {"AnnotationSignsDropped", "يعلمون", "يَعۡلَمُونَۖ", true, {"يَعۡلَمُونَۖ"}},
    {"TatweelDropped", "الله", "اللـــه", true, {"اللـــه"}},
    // Letters that count as one.
    {"AlefWithHamzaAbove", "احد", "أَحَدٌ", true, {"أَحَدٌ"}},
    {"AlefWithHamzaBelow", "انسان", "إِنسَانٌ", true, {"إِنسَانٌ"}},
    {"AlefWithMadda", "امن", "ءَامَنَ آمَنَ", false, {"امَنَ", "آمَنَ"}},
    {"AlefWasla", "الله", "ٱللَّهِ", true, {"ٱللَّهِ"}},
    {"AlefMaksuraIsYeh", "علي", "عَلَىٰ", true, {"عَلَىٰ"}},
    {"TehMarbutaIsHeh", "رحمه", "رَحۡمَةٗ", true, {"رَحۡمَةٗ"}},
    {"WawWithHamza", "يوتي", "يُؤۡتِي", true, {"يُؤۡتِي"}},
    {"YehWithHamza", "بيس", "بِئۡسَ", true, {"بِئۡسَ"}},
    // The Uthmani alef.
    {"AlamiinWithItsSuperscriptAlef", "العالمين", "ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ", true, {"ٱلۡعَٰلَمِينَ"}},
    {"RahmanWithIt", "الرحمن", "ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", true, {"ٱلرَّحۡمَٰنِ"}},
    {"RahmanWithoutTheAlefPassesItOver", "رحمن", "ٱلرَّحۡمَٰنِ", false, {"رَّحۡمَٰنِ"}},
    {"Hadha", "هذا", "هَٰذَا", true, {"هَٰذَا"}},
    // The search seeks the rarest letter (here ظ) and looks back from it:
    // the alef before it may be the superscript alef itself, and a
    // superscript alef passed over stands between it and the letter before.
    {"TheAlefBeforeTheRarestLetterIsTheSuperscript", "ذاظ", "ذَٰظ ذاظ ذظ", false, {"ذَٰظ", "ذاظ"}},
    {"ASuperscriptPassedOverBeforeTheRarestLetter", "رظ", "رَٰظ رظ زظ", false, {"رَٰظ", "رظ"}},
    {"SalatWithWawCarryingIt", "الصلاة", "وَأَقِيمُواْ ٱلصَّلَوٰةَ", true, {"ٱلصَّلَوٰةَ"}},
    {"SalatSpelledWithTheWaw", "الصلوة", "ٱلصَّلَوٰةَ", true, {"ٱلصَّلَوٰةَ"}},
    {"QulDoesNotFindQala", "قل", "قَالَ", false, {}},
    {"QalaDoesNotFindQul", "قال", "قُلۡ", false, {}},
    {"AnAlefIsNoOtherLetter", "عالمين", "عَلِمۡنَ", false, {}},
    {"PastedUthmaniFindsThePlainSpelling", "ٱلرَّحۡمَٰنِ", "الرحمن الرحمان", true, {"الرحمن", "الرحمان"}},
    {"PastedWawAlefFindsTheAlef", "ٱلصَّلَوٰةَ", "الصلاة", true, {"الصلاة"}},
    // Words.
    {"InsideAWordWithoutWholeWords", "صبر", "وَٱصۡبِرۡ فَصَبۡرٞ", false, {"صۡبِرۡ", "صَبۡرٞ"}},
    {"NotInsideAWordWithWholeWords", "صبر", "فَصَبۡرٞ صَبۡرٗا", true, {}},
    {"WholeWordBesideTheEndOfVerseMark", "احد", "أَحَدٌ ۝٤", true, {"أَحَدٌ"}},
    {"WholeWordAtTheLineEnd", "احد", "هُوَ ٱللَّهُ أَحَدٌ\r\n", true, {"أَحَدٌ"}},
    {"TheMarkAndItsDigitsAreNoWord", "٤", "أَحَدٌ ۝٤", true, {"٤"}},
    {"ARejectedOccurrenceDoesNotEndTheLine", "صبر", "فَصَبۡرٞ صَبۡرٞ", true, {"صَبۡرٞ"}},
    {"APhraseAcrossABlank", "بسم الله", "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ", true, {"بِسۡمِ ٱللَّهِ"}},
    {"OverlappingOccurrences", "لل", "للل", false, {"لل", "لل"}},
    {"NoHit", "كتاب", "بِسۡمِ ٱللَّهِ", false, {}},
};

class ArabicMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ArabicMatchTest, FindsWhatTheSpellingsShare) {
  const MatchCase& c = GetParam();
  const ArabicPattern pattern = CompileArabicPattern(c.pattern);
  EXPECT_EQ(Found(pattern, c.text, c.whole_words), c.found);
}

INSTANTIATE_TEST_SUITE_P(Folding, ArabicMatchTest, ::testing::ValuesIn(kArabicCases),
                         [](const auto& info) { return std::string(info.param.name); });

const MatchCase kLatinCases[] = {
    {"Sabar", "sabar", "فَصَبۡرٞ صَبۡرٞ صَابِرٞ صَبۡرٗا", true, {"صَبۡرٞ", "صَابِرٞ"}},
    {"Rahman", "rahman", "ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", false, {"رَّحۡمَٰنِ"}},
    {"ArRahmanWithTheArticle", "ar-rahman", "ٱلرَّحۡمَٰنِ", true, {"ٱلرَّحۡمَٰنِ"}},
    {"AlaminWithoutTheAin", "alamin", "رَبِّ ٱلۡعَٰلَمِينَ", false, {"عَٰلَمِينَ"}},
    {"AlaminWithTheAin", "'alamin", "رَبِّ ٱلۡعَٰلَمِينَ", false, {"عَٰلَمِينَ"}},
    {"TheStandardsLetters", "\u2018\u0101lam\u012Bn", "ٱلۡعَٰلَمِينَ", false, {"عَٰلَمِينَ"}},
    {"AllahWithItsTwoLams", "Allah", "بِسۡمِ ٱللَّهِ", true, {"ٱللَّهِ"}},
    {"RabbWrittenOnce", "rabbi", "رَبِّ", true, {"رَبِّ"}},
    {"DigraphSy", "syukur", "شُكُورٖ", true, {"شُكُورٖ"}},
    {"DigraphKhAndLongI", "khalik", "خَٰلِقُ", true, {"خَٰلِقُ"}},
    {"WordInitialVowelOnItsAlef", "islam", "ٱلۡإِسۡلَٰمُ إِسۡلَٰمٌ", true, {"إِسۡلَٰمٌ"}},
    {"AWordsFirstVowelIsALetter", "alamin", "لَمِينَ", false, {}},
    {"TheHamzasSeatSaysTheVowel", "allah", "إِلَٰهَ ٱللَّهُ", true, {"ٱللَّهُ"}},
    {"FinalAOnTehMarbuta", "rahma", "رَحۡمَةٗ", true, {"رَحۡمَةٗ"}},
    {"ShortVowelsAreNothing", "kitab", "كِتَٰبٌ كُتُبٌ", true, {"كِتَٰبٌ", "كُتُبٌ"}},
    {"AWrongConsonantFindsNothing", "sabar", "صَبۡغَةَ", false, {}},
    {"UnknownLettersFindNothing", "xyz", "صَبۡرٗا", false, {}},
};

class LatinMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LatinMatchTest, FindsTheConsonantsOfTheSound) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(Found(CompileLatinSound(c.pattern), c.text, c.whole_words), c.found);
}

INSTANTIATE_TEST_SUITE_P(Sound, LatinMatchTest, ::testing::ValuesIn(kLatinCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The search looks for the rarest token, or for the symbols an occurrence
// starts with, sixteen places at a time, and tries the starts it finds; it
// must find what trying every start one by one finds. Long texts of the patterns' own letters,
// superscript alefs, waws and blanks put occurrences across every place of a block.
TEST(ArabicAnchorTest, FindsWhatTryingEveryStartFinds) {
  const std::vector<std::string> letters = {"ا", "ٱ", "ل", "ل", "ه", "ة", "ٰ",  "و", "ر",
                                            "ح", "م", "ن", "ص", "ب", "ظ", " ", " ", "َ"};
  uint32_t seed = 7;
  const auto next = [&seed](size_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<size_t>(seed >> 8) % n;
  };
  for (const char* spelling :
       {"الله", "اله", "لله", "رحمن", "الرحمن", "الصلاة", "صبر", "ه", "allah", "rahman", "sabar"}) {
    const ArabicPattern pattern = CompileSearchPattern(spelling);
    // Without an anchor, and with more start symbols than a block compares
    // (digits, which the texts lack), every start is tried one by one.
    ArabicPattern one_by_one = pattern;
    one_by_one.anchor = -1;
    for (char digit = '0'; digit <= '9'; ++digit) one_by_one.can_start.Add(digit);
    for (int round = 0; round < 40; ++round) {
      std::string text;
      for (int i = 0; i < 400; ++i) text += letters[next(letters.size())];
      for (const bool whole : {false, true}) {
        SCOPED_TRACE(std::string(spelling) + (whole ? " whole words" : ""));
        EXPECT_EQ(Found(pattern, text, whole), Found(one_by_one, text, whole));
      }
    }
  }
}

TEST(ArabicPatternTest, WhatIsArabicAndWhatTheHitFileCounts) {
  EXPECT_TRUE(HasArabicLetter("x صبر"));
  EXPECT_FALSE(HasArabicLetter("sabar ۝١"));
  EXPECT_EQ(CompileSearchPattern("ٱلرَّحۡمَٰنِ").folded, "ٱلرحمٰن");
  EXPECT_EQ(CompileSearchPattern("  بسم   الله ").folded, "بسم الله");
  EXPECT_EQ(CompileSearchPattern("Ar-Rahman").folded, "arrahman");
  EXPECT_TRUE(CompileSearchPattern(" - ").empty());
  EXPECT_TRUE(CompileSearchPattern("ًٌٍ").empty()) << "signs alone";
  // The scan passes over lines without the rarest letter a pattern needs.
  EXPECT_EQ(RequiredLetters(CompileSearchPattern("صبر")), (std::vector<std::string>{"ص"}));
  EXPECT_EQ(RequiredLetters(CompileSearchPattern("sabar")),
            (std::vector<std::string>{"ث", "س", "ص"}));
  EXPECT_TRUE(RequiredLetters(CompileSearchPattern("الله")).empty()) << "in most lines";
  // A pattern is cut before a whole character.
  EXPECT_EQ(CutUtf8("صبر", 5), "صب");
  EXPECT_EQ(CutUtf8("صبر", 6), "صبر");
}

// A small recorder of what the run shows.
class Screen : public SearchScreen {
 public:
  void BeginSearch() override {}
  void ClearList() override { box.clear(); }
  void AppendToList(std::string_view text) override { box += text; }
  void ShowListSoFar(std::string_view text) override { box = text; }
  void ShowProgress(const char*) override {}
  void SelectSurah(int) override {}
  void ShowVerse(int surah, int verse) override {
    events.push_back(std::to_string(surah) + ":" + std::to_string(verse));
  }
  void SelectInVerse(int start, int end) override {
    events.push_back(std::to_string(start) + "-" + std::to_string(end));
  }
  ContinueAnswer AskContinue() override {
    if (answers.empty()) return ContinueAnswer::kGoOn;
    const ContinueAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  void EndSearch(bool) override {}
  void ShowError(int id) override { events.push_back("error " + std::to_string(id)); }

  std::vector<std::string> events;
  std::deque<ContinueAnswer> answers;
  std::string box;
};

// Each search runs twice: over ARAB.DAT folded as it is read, and over
// the folded copy beside it (made once ARAB.DAT has stood unchanged a
// while, so the file is dated an hour back).
class ArabicSearchTest : public ::testing::TestWithParam<bool> {
 protected:
  void WriteArabic(const std::string& bytes) {
    WriteBytes("arab.dat", bytes);
    if (GetParam()) Backdate("arab.dat");
  }
  static void Backdate(const std::string& path) {
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
  }
  void SetUp() override {
    WriteArabic(MakeDataFile([](int s, int v) -> std::string {
      if (s == 1 && v == 1)
        return "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ۝١";
      if (s == 1 && v == 3) return "ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ۝٣";
      if (s == 80 && v == 40)
        return "وَوُجُوهٞ ۝٤٠ تَرۡهَقُهَا قَتَرَةٌ ۝٤١ "
               "أُوْلَٰٓئِكَ "
               "هُمُ "
               "ٱلۡكَفَرَةُ "
               "ٱلۡفَجَرَةُ "
               "۝٤٢";
      if (s == 112 && v == 1) return "قُلۡ هُوَ ٱللَّهُ أَحَدٌ ۝١";
      return "كَذَٰلِكَ " + store::EndOfVerseMark(v);
    }));
    ASSERT_TRUE(arabic_.RebuildIndex(host_));
  }
  SearchResult Search(const std::string& pattern, bool list_mode, int surah = 0,
                      bool whole = false) {
    const std::string& ini = state_.settings_path;
    platform::WritePrivateProfileString("Data", "CariKodeSurat", std::to_string(surah), ini);
    platform::WritePrivateProfileString("Data", "CariKataSaja", whole ? "1" : "0", ini);
    platform::WritePrivateProfileString("Data", "KataArabYangDicari", pattern, ini);
    const SearchResult result = RunArabicSearch(list_mode, arabic_, state_, screen_);
    EXPECT_EQ(std::filesystem::exists(kArabicCopyFileName), GetParam() && copy_expected_);
    return result;
  }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  ReaderState state_{.settings_path = dir_ / "kalimo.ini"};
  store::Scripture arabic_{state_.settings_path, store::kArabicFiles};
  RecordingHost host_;
  Screen screen_;
  bool copy_expected_ = true;
};

TEST_P(ArabicSearchTest, ListModeWritesItsOwnFilesInUtf8) {
  WriteBytes("fundnum.lst", "4\r\n2,5,17\r\n");
  const SearchResult result = Search("الرحمن", true);
  EXPECT_EQ(result.end, SearchResult::End::kFinished);
  EXPECT_EQ(result.hits, 2);
  EXPECT_EQ(ReadBytes("fundarab.lst"), "12\r\n1,1,28\r\n1,3,0\r\n");
  const std::string list =
      "[ mencari kata: \"الرحمن\" ]\r\n\r\n(1) Al-Faatihah: 1, 3, "
      "\r\n\r\n[ jumlah temuan kata: 2 ]";
  EXPECT_EQ(ReadBytes("tabelarab.lst"), list);
  EXPECT_EQ(screen_.box,
            "[ mencari kata: \"الرحمن\" ]\r\r\n\r\r\n(1) Al-Faatihah: 1, 3, "
            "\r\r\n\r\r\n[ jumlah temuan kata: 2 ]");
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n2,5,17\r\n") << "the translation's stays";
  EXPECT_TRUE(state_.arabic_search);
  EXPECT_EQ(state_.arabic_hit_total, 2);
  EXPECT_EQ(state_.hit_total, 0);
  EXPECT_EQ(
      platform::GetPrivateProfileString("Data", "CariArabTotal", "", 20, state_.settings_path),
      "2");
  EXPECT_EQ(
      platform::GetPrivateProfileString("Data", "CariTextTotal", "none", 20, state_.settings_path),
      "none");
}

TEST_P(ArabicSearchTest, InteractiveModeSelectsTheOccurrenceAsWritten) {
  screen_.answers = {ContinueAnswer::kGoOn, ContinueAnswer::kStop};
  const SearchResult result = Search("rahman", false, 0, false);
  EXPECT_EQ(result.hits, 2);
  EXPECT_TRUE(result.stopped);
  // "رَّحۡمَٰنِ" inside ٱلرَّحۡمَٰنِ of 1:1 starts at byte 32 and ends at 52.
  EXPECT_EQ(screen_.events, (std::vector<std::string>{"1:1", "32-52", "1:3", "4-24"}));
  EXPECT_EQ(ReadBytes("fundarab.lst"), "6\r\n1,1,32\r\n1,3,4\r\n");
}

TEST_P(ArabicSearchTest, VersesOnOneLineOneSurahAndNoHit) {
  // 80:40-42 share one line: a word of 42 is a hit of 80:40 at its byte.
  Search("الكفرة", true, 80, true);
  EXPECT_EQ(ReadBytes("fundarab.lst"), "12\r\n80,40,107\r\n");
  Search("الله", true, 112, true);
  EXPECT_EQ(ReadBytes("fundarab.lst"), "8\r\n112,1,18\r\n") << "1:1 is not searched";
  const SearchResult none = Search("صبر", true);
  EXPECT_EQ(none.hits, 0);
  EXPECT_EQ(ReadBytes("fundarab.lst"), "6\r\n");
  EXPECT_EQ(ReadBytes("tabelarab.lst"),
            "[ mencari kata: \"صبر\" ]\r\n\r\n[ jumlah temuan kata: 0 ]");
}

TEST_P(ArabicSearchTest, APhraseIsFoundWithinAVerseNeverOverItsEnd) {
  WriteArabic(MakeDataFile([](int s, int v) -> std::string {
    if (s == 3 && v == 1) return "قَالَ صَبۡرٞ";
    if (s == 3 && v == 2) return "جَمِيلٞ";
    if (s == 3 && v == 3) return "صَبۡرٞ جَمِيلٞ";
    return "كذلك";
  }));
  ASSERT_TRUE(arabic_.RebuildIndex(host_));
  Search("صبر جميل", true);
  EXPECT_EQ(ReadBytes("fundarab.lst"), "15\r\n3,3,0\r\n");
}

TEST_P(ArabicSearchTest, ALineLongerThanAReadAndALastLineWithoutItsEnd) {
  std::string data = MakeDataFile([](int s, int v) -> std::string {
    if (s == 2 && v == 1) return std::string(300 * 1024, ' ') + "صبر";
    return "كذلك";
  });
  data += "صبر";           // after the CR LF of 114:6, a line the layout does not know
  copy_expected_ = false;  // a line of 64 KB or more makes none
  WriteArabic(data);
  ASSERT_TRUE(arabic_.RebuildIndex(host_));
  Search("صبر", true);
  EXPECT_EQ(ReadBytes("fundarab.lst"), "6\r\n2,1,307200\r\n114,7,0\r\n");
}

TEST_P(ArabicSearchTest, AnEmptyPatternChangesNothing) {
  WriteBytes("fundarab.lst", "old");
  copy_expected_ = false;  // nothing is read
  const SearchResult result = Search("ًٌ", true);
  EXPECT_EQ(result.end, SearchResult::End::kNotRun);
  EXPECT_EQ(ReadBytes("fundarab.lst"), "old");
  EXPECT_FALSE(state_.arabic_search);
}

INSTANTIATE_TEST_SUITE_P(FoldedAsReadAndFromTheCopy, ArabicSearchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Copy" : "AsRead"; });

// The copy is used only while it is whole and ARAB.DAT is as it was made
// from; any other copy is passed over and made anew, and the hits stay
// right throughout.
TEST(ArabicCopyTest, AStaleOrBrokenCopyIsMadeAnewAndAFreshFileGetsNone) {
  TempDir dir;
  WorkingDirectory cwd(dir.path());
  const auto verses = [](const char* word) {
    return MakeDataFile([word](int s, int v) -> std::string {
      return s == 2 && v == 5 ? std::string("كَذَٰلِكَ ") + word : "كَذَٰلِكَ";
    });
  };
  ReaderState state{.settings_path = dir / "kalimo.ini"};
  store::Scripture arabic(state.settings_path, store::kArabicFiles);
  RecordingHost host;
  Screen screen;
  platform::WritePrivateProfileString("Data", "KataArabYangDicari", "صبر", state.settings_path);
  const auto write_dated = [](const std::string& bytes, int hours_back) {
    WriteBytes("arab.dat", bytes);
    std::filesystem::last_write_time(
        "arab.dat", std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours_back));
  };
  const auto search = [&] {
    EXPECT_TRUE(arabic.RebuildIndex(host));
    RunArabicSearch(true, arabic, state, screen);
    return ReadBytes("fundarab.lst");
  };
  const std::string copy = kArabicCopyFileName;

  write_dated(verses("صَبۡرٗا"), 2);
  EXPECT_EQ(search(), "6\r\n2,5,19\r\n");
  const std::string made = ReadBytes(copy);
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(search(), "6\r\n2,5,19\r\n");
  EXPECT_EQ(ReadBytes(copy), made) << "a current copy is used as it is";

  // ARAB.DAT changed, its size kept: the copy is stale and made again.
  write_dated(verses("نَصۡرٗا"), 1);
  EXPECT_EQ(search(), "6\r\n");
  EXPECT_NE(ReadBytes(copy), made);

  const std::string good = ReadBytes(copy);
  // The second line's place in the lines table, moved off its line's start.
  uint64_t symbol_bytes;
  std::memcpy(&symbol_bytes, good.data() + 48, sizeof symbol_bytes);
  std::string moved = good;
  ++moved[56 + symbol_bytes + 4];
  const std::string broken[] = {
      good.substr(0, good.size() - 1),  // torn
      "KLMLIPT0" + good.substr(8),      // of other rules
      moved,
      good.substr(0, 56),  // the header alone
      "",
  };
  for (const std::string& bytes : broken) {
    WriteBytes(copy, bytes);
    EXPECT_EQ(search(), "6\r\n");
    EXPECT_EQ(ReadBytes(copy), good) << "made anew";
  }

  // A file changed a moment ago gets no copy, until it has stood a while.
  std::filesystem::remove(copy);
  WriteBytes("arab.dat", verses("صَبۡرٗا"));
  EXPECT_EQ(search(), "6\r\n2,5,19\r\n");
  EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST(HitExtentTest, BrowsingFindsTheOccurrenceAgain) {
  const std::string line =
      "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ۝١\r\n";
  const ArabicPattern pattern = CompileSearchPattern("الرحمن");
  EXPECT_EQ(HitExtent(line, pattern, 28, 12, true), (std::pair{28, 52}));
  EXPECT_EQ(HitExtent(line, pattern, 0, 12, true), (std::pair{0, 12})) << "none starts there";
}

}  // namespace
}  // namespace reader
