/*
 * Checks the fixed tables of surahs, juz and names against known entries, then as wholes: the
 * verse counts must add up to kVerseTotal, and a juz must start at a verse that VerseCount()
 * admits. Numbers outside a table must give zeros or an empty text.
 */
#include "store/tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace store {
namespace {

TEST(VerseCountTest, KnownSurahsAndTheTotal) {
  const struct {
    int surah;
    int verses;
  } cases[] = {{1, 7}, {2, 286}, {80, 40}, {114, 6}, {0, 0}, {115, 0}, {-1, 0}, {65535, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surah);
    EXPECT_EQ(VerseCount(c.surah), c.verses);
  }
  int total = 0;
  for (int s = 1; s <= kSurahCount; ++s) total += VerseCount(s);
  EXPECT_EQ(total, kVerseTotal);
}

TEST(JuzStartTest, KnownJuzAndOutOfRange) {
  EXPECT_EQ(JuzStart(1), (VerseRef{1, 1}));
  EXPECT_EQ(JuzStart(4), (VerseRef{3, 92}));
  EXPECT_EQ(JuzStart(12), (VerseRef{11, 6}));
  EXPECT_EQ(JuzStart(30), (VerseRef{78, 1}));
  EXPECT_EQ(JuzStart(0), (VerseRef{0, 0}));
  EXPECT_EQ(JuzStart(31), (VerseRef{0, 0}));
  for (int n = 1; n <= kJuzCount; ++n) {
    const VerseRef start = JuzStart(n);
    EXPECT_GE(start.verse, 1);
    // A start in an unknown surah fails here too: its VerseCount() is 0, while the verse must be
    // at least 1.
    EXPECT_LE(start.verse, VerseCount(start.surah)) << "juz " << n;
  }
}

TEST(SurahNameTextTest, NumbersReadBackInOrderAndNamesFollowTheLastBlank) {
  size_t longest = 0;
  for (int s = 1; s <= kSurahCount; ++s) {
    const std::string text(SurahNameText(s));
    // strtol skips leading blanks and stops at the '.', so padding before the number does no harm.
    EXPECT_EQ(std::strtol(text.c_str(), nullptr, 10), s) << text;
    // Without a '.', find() gives npos and substr() throws, which fails the test as well.
    EXPECT_EQ(text.substr(text.find('.'), 2), ". ") << text;
    longest = std::max(longest, text.size());
  }
  EXPECT_EQ(longest, 19u);  // the window title holds 19 characters
  const std::string first(SurahNameText(1));
  const std::string abasa(SurahNameText(80));
  EXPECT_EQ(first.substr(first.rfind(' ') + 1), "Al-Faatihah");
  EXPECT_EQ(abasa.substr(abasa.rfind(' ') + 1), "'Abasa");
  EXPECT_EQ(SurahNameText(0), "");
  EXPECT_EQ(SurahNameText(115), "");
}

}  // namespace
}  // namespace store
