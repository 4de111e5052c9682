// The navigation dialogs' logic without a window: where the spin leads, the
// surah name table's entries and order, and the recitation view's text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "reader/go_to_verse.h"
#include "reader/recitation.h"
#include "reader/surah_table.h"
#include "store/tables.h"
#include "tests/store/data_file.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using platform::SB_ENDSCROLL;
using platform::SB_LINEDOWN;
using platform::SB_LINEUP;
using platform::SB_THUMBTRACK;
using store::VerseRef;
using testing::ElementsAre;

// The verse a step starts from is the current one when spin_surah equals the list's surah,
// otherwise 1. It is first cut to the surah's last verse, then moved one up or down and held
// within the surah. With 2:200 read and surah 1 in the list, 200 becomes 7, so up gives 1:6 and
// down stays at 1:7.
TEST(SpinTargetTest, StepsWithinTheSurahOfTheList) {
  const struct {
    const char* name;
    int surah;  // the surah list's number
    int code;
    VerseRef current;
    // The surah the spin last worked on, 0 before its first use. List surah 3 with spin surah 2
    // drops verse 40 and starts from 1, so one step down gives 3:2.
    uint8_t spin_surah;
    VerseRef want;
  } cases[] = {
      {"up at verse 1 stays", 1, SB_LINEUP, {1, 1}, 1, {1, 1}},
      {"down at the last verse stays", 1, SB_LINEDOWN, {1, 7}, 1, {1, 7}},
      {"down steps on", 1, SB_LINEDOWN, {1, 3}, 1, {1, 4}},
      {"surah 2 reaches 286", 2, SB_LINEDOWN, {2, 285}, 2, {2, 286}},
      {"and stops there", 2, SB_LINEDOWN, {2, 286}, 2, {2, 286}},
      {"114 does not lead into another surah", 114, SB_LINEDOWN, {114, 6}, 114, {114, 6}},
      {"first use, up: verse 1", 36, SB_LINEUP, {1, 1}, 0, {36, 1}},
      {"first use, down: verse 2", 36, SB_LINEDOWN, {1, 1}, 0, {36, 2}},
      {"another surah in the list starts at 1", 3, SB_LINEDOWN, {2, 40}, 2, {3, 2}},
      {"the end-of-scroll notice steps nothing", 2, SB_ENDSCROLL, {2, 40}, 2, {2, 40}},
      {"nor does the thumb", 2, SB_THUMBTRACK, {2, 40}, 2, {2, 40}},
      // Read elsewhere, the verse number carries into the spin surah, kept
      // within its verses.
      {"a verse read in another surah", 2, SB_LINEDOWN, {5, 100}, 2, {2, 101}},
      {"beyond the spin surah's verses", 1, SB_LINEUP, {2, 200}, 1, {1, 6}},
      {"beyond them, down", 1, SB_LINEDOWN, {2, 200}, 1, {1, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = SpinTarget(c.surah, c.code, c.current, c.spin_surah);
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.want);
  }
  // A number outside 1..114 gives no target at all; it is not moved to the nearest surah.
  for (int surah : {0, 115, 65535}) {
    EXPECT_FALSE(SpinTarget(surah, SB_LINEDOWN, {2, 5}, 2).has_value()) << surah;
  }
}

// Runs the stored name through AlphabeticEntry, so the tests below work on entries made from the
// real name table.
std::string Entry(int surah) { return AlphabeticEntry(store::SurahNameText(surah), surah); }

// The part before the hyphen moves behind the main word in lower case, then come three spaces and
// the number: Al-Faatihah becomes "Faatihah,al   1". A space does not split a name, so Alam
// Nasyrah keeps its order.
TEST(SurahTableTest, AlphabeticEntriesPutTheMainWordFirst) {
  const struct {
    int surah;
    const char* entry;
  } cases[] = {
      {1, "Faatihah,al   1"},       {2, "Baqarah,al   2"},      {3, "'Imran,ali   3"},
      {10, "Yuunus   10"},          {80, "'Abasa   80"},        {94, "Alam Nasyrah   94"},
      {114, "Naas,an   114"},       {26, "Syu'araa',asy   26"}, {99, "Zalzalah,al   99"},
      {83, "Muthaffifiin,al   83"},
  };
  for (const auto& c : cases) EXPECT_EQ(Entry(c.surah), c.entry) << c.surah;

  // Goes through the whole table, so a name that wrongly gains or loses its comma fails here even
  // if the samples above miss it. Seventeen names stay in one piece.
  std::vector<int> without_hyphen;
  for (int n = 1; n <= store::kSurahCount; ++n) {
    if (Entry(n).find(',') == std::string::npos) without_hyphen.push_back(n);
  }
  EXPECT_THAT(without_hyphen,
              ElementsAre(10, 11, 12, 14, 19, 20, 31, 34, 35, 36, 38, 41, 47, 50, 71, 80, 94));
}

// SurahOfEntry has to read both forms: the stored name with its number in front and the table
// entry with its number at the end.
TEST(SurahTableTest, EveryEntryNamesItsSurah) {
  for (int n = 1; n <= store::kSurahCount; ++n) {
    EXPECT_EQ(SurahOfEntry(store::SurahNameText(n)), n);
    EXPECT_EQ(SurahOfEntry(Entry(n)), n);
  }
  // 0 can mean "no surah" because surahs count from 1.
  EXPECT_EQ(SurahOfEntry(""), 0);
  EXPECT_EQ(SurahOfEntry("Nama. tanpa nomor"), 0);  // a point, but no number before it
}

TEST(SurahTableTest, OrderFoldsCaseAndPassesOverApostrophes) {
  std::vector<std::string> entries;
  for (int n = 1; n <= store::kSurahCount; ++n) entries.push_back(Entry(n));
  // SurahTableOrder gives a three-way result; "< 0" turns it into the strict order that the sort
  // needs.
  std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    return SurahTableOrder(a, b) < 0;
  });
  // Apostrophes do not count as letters: A'laa is compared as "alaa" and so comes before Alam,
  // while 'Alaq comes after it.
  const std::vector<std::string> first(entries.begin(), entries.begin() + 8);
  EXPECT_THAT(first,
              ElementsAre("'Aadiyat,al   100", "'Abasa   80", "Ahqaaf,al   46", "Ahzaab,al   33",
                          "A'laa,al   87", "Alam Nasyrah   94", "'Alaq,al   96", "An'aam,al   6"));
  const auto at = [&](const char* entry) {
    return std::find(entries.begin(), entries.end(), entry) - entries.begin();
  };
  // 'Imran stands among the names with I: "ikh" before "imr" before "inf".
  EXPECT_EQ(at("'Imran,ali   3"), at("Ikhlaash,al   112") + 1);
  EXPECT_EQ(at("Infithaar,al   82"), at("'Imran,ali   3") + 1);
  EXPECT_EQ(entries.back(), "Zumar,az   39");

  // The results are exactly -1, 0 or 1. When two names have the same letters the bytes decide: 'a'
  // is above 'A', which gives 1, and the apostrophe is below 'A', which gives -1.
  const struct {
    const char* a;
    const char* b;
    int want;
  } pairs[] = {
      {"abasa", "ABASA", 1},    // the same letters: byte order decides
      {"'Abasa", "Abasa", -1},  // the same but for the apostrophe: byte order
      {"Abasa", "abasb", -1},   // letters without regard to case
      {"Mu'min,al", "Mu'minuun,al", -1},
      {"Nuh   71", "Nuur,an   24", -1},
      {"same", "same", 0},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(SurahTableOrder(p.a, p.b), p.want) << p.a << " / " << p.b;
    // Swapping the arguments must turn the sign around, or the sort above would have no consistent
    // order to work with.
    EXPECT_EQ(SurahTableOrder(p.b, p.a), -p.want) << p.b << " / " << p.a;
  }
}

// A piece is the verse number in brackets, the text up to the first "(QS." and two line breaks.
// The space before the tag stays. Whatever follows the first tag is dropped, so " b " in the row
// for verse 7 is lost.
TEST(RecitationTest, PiecesLeaveOutTheReferenceTag) {
  const struct {
    int verse;
    const char* line;
    const char* piece;
  } cases[] = {
      {5, "Alif laam miim. (QS. 2:1)\r\n", "(5) Alif laam miim. \r\r\n\r\r\n"},
      {1, "(QS. 1:1)\r\n", "(1) \r\r\n\r\r\n"},
      {6, "no tag\r\n", "(6) no tag\r\r\n\r\r\n"},  // the line end goes too
      {7, "a (QS. 1:7) b (QS. 1:7)\r\n", "(7) a \r\r\n\r\r\n"},
      {286, "", "(286) \r\r\n\r\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecitationPiece(c.verse, c.line), c.piece) << c.line;

  // The name is everything behind the number, the point and the space, so a name of two words
  // stays whole. An empty text gives 0 and an empty name.
  EXPECT_EQ(SurahOfListText("36. Yaasiin"), 36);
  EXPECT_EQ(NameOfListText("36. Yaasiin"), "Yaasiin");
  EXPECT_EQ(NameOfListText("94. Alam Nasyrah"), "Alam Nasyrah");
  EXPECT_EQ(SurahOfListText(""), 0);
  EXPECT_EQ(NameOfListText(""), "");
}

// The rows fix the order of the checks. A zero comes first, so 3..0 is kNoVerse and not
// kBackwards. Then comes the order of the two verses, so 9..8 in surah 1 is kBackwards although
// neither verse exists. Then a first verse past the end is refused, and last of all a too high
// last verse is cut: 1..300 in surah 1 ends at 7.
TEST(RecitationTest, RangesAreCheckedBeforeAnythingIsShown) {
  using R = RecitationRange;
  const struct {
    int surah, first, last;
    // The number is the last verse to show, 0 when the range is refused.
    RecitationRange want;
  } cases[] = {
      {1, 1, 7, {R::kShow, 7}},
      {1, 5, 5, {R::kShow, 5}},
      {2, 1, 286, {R::kShow, 286}},
      {1, 1, 300, {R::kCorrected, 7}},
      {1, 5, 3, {R::kBackwards, 0}},
      {1, 0, 3, {R::kNoVerse, 0}},
      {1, 3, 0, {R::kNoVerse, 0}},
      {1, 0, 0, {R::kNoVerse, 0}},
      {1, 8, 9, {R::kNoVerse, 0}},
      {1, 9, 8, {R::kBackwards, 0}},
      {114, 6, 65535, {R::kCorrected, 6}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckRange(c.surah, c.first, c.last), c.want)
        << c.surah << ": " << c.first << ".." << c.last;
  }
}

class RecitationTextTest : public ::testing::Test {
 protected:
  // The index must be rebuilt after each change of the file, since it has to match the new bytes.
  // The ASSERT leaves only this helper, not the test that called it.
  void Use(const std::string& data) {
    testing_support::WriteBytes("QURAN.DAT", data);
    ASSERT_TRUE(scripture_.RebuildIndex(host_));
  }

  // cwd_ needs the path of dir_, so dir_ must be declared before it; on the way out the working
  // directory is given up before the folder.
  testing_support::TempDir dir_;
  testing_support::WorkingDirectory cwd_{dir_.path()};
  store::Scripture scripture_{dir_ / "kalimo.ini"};
  testing_support::RecordingHost host_;
};

TEST_F(RecitationTextTest, BuildsTheRangeInOrderWithAPictureForEachVerse) {
  Use(testing_support::MakeDataFile());
  std::vector<std::string> pictures;
  const std::string text = RecitationText(
      scripture_, 36, 3, 6, [&](int verse) { pictures.push_back(ProgressPicture(verse)); });
  EXPECT_EQ(text,
            "(3) 36:3 \r\r\n\r\r\n(4) 36:4 \r\r\n\r\r\n(5) 36:5 \r\r\n\r\r\n(6) 36:6 \r\r\n\r\r\n");
  // The picture follows the verse number, not the place in the range: odd verses give BMP_CARI0
  // and even ones BMP_CARI1. The range 2..3 below therefore starts with BMP_CARI1.
  EXPECT_THAT(pictures, ElementsAre("BMP_CARI0", "BMP_CARI1", "BMP_CARI0", "BMP_CARI1"));
  EXPECT_EQ(scripture_.current(), (VerseRef{36, 6}));
  pictures.clear();
  RecitationText(scripture_, 1, 2, 3,
                 [&](int verse) { pictures.push_back(ProgressPicture(verse)); });
  EXPECT_THAT(pictures, ElementsAre("BMP_CARI1", "BMP_CARI0"));
}

TEST_F(RecitationTextTest, AWholeLongSurahComesWholeAndAnUnreadableVerseShowsNoOtherText) {
  // Surah 2 at 300 bytes a verse: about 88 KB, more than a 64 KB edit box took.
  Use(testing_support::MakeDataFile([](int s, int v) {
    // The reference and the filling always make 290 bytes; with the space before the tag, 291
    // remain in the piece.
    const std::string ref = std::to_string(s) + ":" + std::to_string(v);
    return ref + std::string(290 - ref.size(), 'x') + " (QS. " + ref + ")";
  }));
  const std::string text = RecitationText(scripture_, 2, 1, 286, nullptr);
  // The sum below comes to 86550 bytes. "(v) " takes 4 bytes for the 9 verses of one digit, 5 for
  // the 90 of two and 6 for the 187 of three.
  EXPECT_GT(text.size(), 65535u);
  // Per verse "(v) ", 291 bytes of text and 6 of line breaks.
  EXPECT_EQ(text.size(), 286u * (291 + 6) + 9 * 4 + 90 * 5 + 187 * 6);
  EXPECT_EQ(text.substr(text.rfind("(286) ")),
            "(286) 2:286" + std::string(285, 'x') + " \r\r\n\r\r\n");

  // With the file closed no verse can be fetched. Each one still gets its number and line breaks,
  // but not the text of 2:286 read just before.
  scripture_.CloseDataFile();
  EXPECT_EQ(RecitationText(scripture_, 1, 1, 2, nullptr), "(1) \r\r\n\r\r\n(2) \r\r\n\r\r\n");
}

TEST_F(RecitationTextTest, EveryVerseGetsTheLineFetchVerseGivesIt) {
  // Files that break the layout: a line longer than the buffer takes, a
  // surah one verse short (its last verse would be the next header), and
  // a stray header inside a surah.
  const std::string too_long(store::kMaxLineBytes + 40, 'y');
  std::string short_surah = testing_support::MakeDataFile();
  // 15 is the length of the whole line, its line end included, so no empty line stays behind.
  short_surah.erase(short_surah.find("1:7 (QS. 1:7)\r\n"), 15);
  std::string stray_header = testing_support::MakeDataFile();
  stray_header.insert(stray_header.find("3:5 (QS. 3:5)"), "#stray\r\n");
  const struct {
    const char* name;
    std::string data;
    int surah, first, last;
  } cases[] = {
      {"a long line", testing_support::MakeDataFile([&](int s, int v) {
         // The long line sits inside the range, so verses 4 to 6 show whether reading finds its
         // place again after it.
         return s == 2 && v == 3 ? too_long : std::to_string(s) + ":" + std::to_string(v);
       }),
       2, 1, 6},
      {"a surah one verse short", short_surah, 1, 1, 7},
      {"a stray header", stray_header, 3, 2, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.data);
    std::string want;
    for (int v = c.first; v <= c.last; ++v) {
      const bool read = scripture_.FetchVerse(c.surah, v);
      // A verse that cannot be fetched counts as an empty one.
      want += RecitationPiece(v, read ? scripture_.verse_buffer() : "");
    }
    // Moves the scripture away from the last verse of the loop, so RecitationText cannot simply
    // profit from where the loop stopped.
    scripture_.FetchVerse(1, 1);
    EXPECT_EQ(RecitationText(scripture_, c.surah, c.first, c.last, nullptr), want);
  }
}

}  // namespace
}  // namespace reader
