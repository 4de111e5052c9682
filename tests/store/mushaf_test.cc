// The mushaf's table: what must hold of it on this text's numbering, the
// lookups at their edges, and, when the test run has fetched them
// (KALIMORA_MUSHAF_FACTS names the list that tools/mushaf/mushaf_facts.mjs
// writes), every entry against the packages it is made from.
#include "store/mushaf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace store {

namespace {

// Comparing these strings instead of the VerseRefs makes a failed expectation print both
// references, as in "3:93" against "3:92".
std::string Text(VerseRef v) { return std::to_string(v.surah) + ":" + std::to_string(v.verse); }

// The name doubles as a key: the packages test looks a table's expected entries up by it, so it
// must equal the word that opens that table's lines in the facts list. A name that matches no line
// finds an empty vector and fails on the size.
struct Table {
  const char* name;
  std::span<const VerseRef> starts;
};

const Table kTables[] = {{"page", kPageTable}, {"quarter", kQuarterTable},
                         {"juz", kJuzTable},   {"manzil", kManzilTable},
                         {"ruku", kRukuTable}, {"sajdah", kSajdahTable}};

TEST(MushafTableTest, EveryEntryIsAVerseOfThisTextAndTheyComeInOrder) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    for (size_t i = 0; i < t.starts.size(); ++i) {
      const VerseRef v = t.starts[i];
      EXPECT_GE(v.verse, 1) << i;
      // VerseCount follows this text's numbering, in which surah 80 ends at verse 40, so an entry
      // left at 80:41 fails here.
      EXPECT_LE(v.verse, VerseCount(v.surah)) << i;
      if (i > 0) {
        EXPECT_TRUE(Before(t.starts[i - 1], v)) << i;
      }
    }
    // The sajdah table lists single verses. The others divide the text into parts, and a first
    // part starting after 1:1 would leave the opening verses in none.
    if (std::string(t.name) != "sajdah") {
      EXPECT_EQ(t.starts[0], (VerseRef{1, 1}));
    }
  }
}

TEST(MushafTableTest, SurahFactsCountTheMushafsVersesAndEachPlaceOfRevelationOnce) {
  std::set<int> orders;
  int total = 0;
  for (int s = 1; s <= kSurahCount; ++s) {
    const SurahFacts& f = *FactsOf(s);
    orders.insert(f.revelation_order);
    total += f.verse_count;
    // The facts count 42 verses in surah 80 where this text has 40 lines. That is also why the
    // total below is 6236, two more than the sum of VerseCount.
    EXPECT_EQ(f.verse_count, VerseCount(s) + (s == 80 ? 2 : 0)) << s;
    EXPECT_NE(std::string(f.meaning), "") << s;
  }
  EXPECT_EQ(total, 6236);
  // 114 distinct whole numbers with 1 as the lowest and 114 as the highest must be exactly 1 to
  // 114, so no place is missing or used twice.
  EXPECT_EQ(orders.size(), 114u);
  EXPECT_EQ(*orders.begin(), 1);
  EXPECT_EQ(*orders.rbegin(), 114);
  EXPECT_EQ(FactsOf(0), nullptr);
  EXPECT_EQ(FactsOf(115), nullptr);
  EXPECT_TRUE(FactsOf(96)->makkiyah);
  EXPECT_EQ(FactsOf(96)->revelation_order, 1);
  EXPECT_FALSE(FactsOf(2)->makkiyah);
  EXPECT_STREQ(FactsOf(1)->meaning, "Pembukaan");
}

TEST(MushafLookupTest, PartsAtTheirEdges) {
  const struct {
    VerseRef verse;
    // Neighbouring verses pin a start from both sides: 2:24 is on page 4 and 2:25 on page 5, while
    // 2:26 stays on that page but opens quarter 2. At 2:142 all three numbers change. A reference
    // outside the text, such as 1:8 or 80:41, gives 0.
    int page, quarter, juz;
  } cases[] = {
      {{1, 1}, 1, 1, 1},    {{1, 7}, 1, 1, 1},        {{2, 1}, 2, 1, 1},
      {{2, 24}, 4, 1, 1},   {{2, 25}, 5, 1, 1},       {{2, 26}, 5, 2, 1},
      {{2, 141}, 21, 8, 1}, {{2, 142}, 22, 9, 2},     {{2, 286}, 49, 20, 3},
      {{3, 1}, 50, 20, 3},  {{80, 40}, 585, 234, 30}, {{114, 6}, 604, 240, 30},
      {{0, 1}, 0, 0, 0},    {{1, 8}, 0, 0, 0},        {{115, 1}, 0, 0, 0},
      {{80, 41}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.verse.surah) + ":" + std::to_string(c.verse.verse));
    EXPECT_EQ(PageOf(c.verse), c.page);
    EXPECT_EQ(QuarterOf(c.verse), c.quarter);
    EXPECT_EQ(JuzOf(c.verse), c.juz);
  }
  EXPECT_EQ(PageStart(50), (VerseRef{3, 1}));
  EXPECT_EQ(PageStart(604), (VerseRef{112, 1}));
  EXPECT_EQ(PageStart(0), (VerseRef{0, 0}));
  EXPECT_EQ(PageStart(605), (VerseRef{0, 0}));
  // Parts are numbered from one and the array from zero, so quarter 240 is entry 239. A number
  // past the last part gives {0, 0}, which is no verse.
  EXPECT_EQ(QuarterStart(240), kQuarterTable[239]);
  EXPECT_EQ(QuarterStart(241), (VerseRef{0, 0}));
  EXPECT_EQ(ManzilOf({114, 6}), 7);
  EXPECT_EQ(RukuOf({114, 6}), 556);
  EXPECT_TRUE(IsSajdah({7, 206}));
  EXPECT_TRUE(IsSajdah({96, 19}));
  EXPECT_FALSE(IsSajdah({7, 205}));
  EXPECT_FALSE(IsSajdah({96, 18}));
}

// A start the packages put on 80:41 or 80:42 stands at 80:40, the line
// that holds them here.
VerseRef Ours(int surah, int verse) {
  return {static_cast<uint16_t>(surah),
          static_cast<uint16_t>(surah == 80 && verse > 40 ? 40 : verse)};
}

TEST(MushafPackagesTest, TheTableHoldsWhatThePackagesSay) {
  const char* path = std::getenv("KALIMORA_MUSHAF_FACTS");
  if (path == nullptr) GTEST_SKIP() << "KALIMORA_MUSHAF_FACTS names no list of the packages' facts";
  std::ifstream list(path);
  ASSERT_TRUE(list) << path;
  std::map<std::string, std::vector<VerseRef>> parts;
  int surahs = 0;
  for (std::string line; std::getline(list, line);) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "surah") {
      int n = 0, order = 0, verses = 0;
      std::string type, meaning;
      in >> n >> type >> order >> verses >> std::ws;
      std::getline(in, meaning);
      SCOPED_TRACE(line);
      ASSERT_NE(FactsOf(n), nullptr);
      EXPECT_EQ(FactsOf(n)->makkiyah, type == "makkiyah");
      EXPECT_EQ(FactsOf(n)->revelation_order, order);
      EXPECT_EQ(FactsOf(n)->verse_count, verses);
      EXPECT_EQ(FactsOf(n)->meaning, meaning);
      ++surahs;
      continue;
    }
    int n = 0, s = 0, v = 0;
    // A sajdah line has no running number: after its kind come the surah and verse at once.
    if (kind != "sajdah") in >> n;
    in >> s >> v;
    ASSERT_TRUE(in) << line;
    parts[kind].push_back(Ours(s, v));
    if (kind != "sajdah") {
      // The size after the push is the entry's place, so a part that is skipped, repeated or out
      // of order in the list shows up at its own line.
      EXPECT_EQ(static_cast<int>(parts[kind].size()), n) << line;
    }
  }
  EXPECT_EQ(surahs, kSurahCount);
  // The juz menu keeps the reader's own juz 4, which begins a verse before
  // the Madinah layout's, as many Indonesian mushafs do.
  ASSERT_EQ(parts["juz"].size(), 30u);
  // The packages' value is checked before it is replaced, so a change on their side is noticed and
  // not hidden by the next line.
  EXPECT_EQ(Text(parts["juz"][3]), "3:93");
  parts["juz"][3] = {3, 92};
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    const std::vector<VerseRef>& want = parts[t.name];
    // This has to stop the test on a mismatch, because the loop indexes both lists up to the size
    // of one.
    ASSERT_EQ(want.size(), t.starts.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(Text(t.starts[i]), Text(want[i])) << "entry " << i + 1;
    }
  }
}

}  // namespace
}  // namespace store
