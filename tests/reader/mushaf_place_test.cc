/*
 * Checks the short texts that tell where a verse stands, by juz, hizb quarter and page, and the
 * sajdah mark put into a verse's line.
 */
#include "reader/mushaf_place.h"

#include <gtest/gtest.h>

namespace reader {
namespace {

TEST(MushafPlaceTest, HizbQuartersAndThePlaceOfAVerse) {
  const struct {
    int quarter;
    const char* text;
  } quarters[] = {{1, "1"}, {2, "1\xBC"},    {3, "1\xBD"}, {4, "1\xBE"},
                  {5, "2"}, {240, "60\xBE"}, {0, ""},      {241, ""}};
  // Four quarters make a hizb: 240 gives (240 - 1) / 4 + 1 = 60 with remainder 3, the
  // three-quarters sign. 0 and 241 lie outside and give no text.
  for (const auto& q : quarters) EXPECT_EQ(HizbText(q.quarter), q.text) << q.quarter;
  EXPECT_EQ(PlaceText({2, 253}), "Juz 3 \xB7 Hizb 5 \xB7 Hal. 42");
  EXPECT_EQ(PlaceText({1, 8}), "");
  EXPECT_EQ(PlaceTitle("Al-Baqarah", {2, 253}), "Al-Baqarah \xB7 Juz 3 \xB7 Hizb 5 \xB7 Hal. 42");
  // Surah 1 has 7 verses, so 1:8 has no place and the title is the bare name, without a separator.
  EXPECT_EQ(PlaceTitle("Al-Faatihah", {1, 8}), "Al-Faatihah");
}

TEST(MushafPlaceTest, TheSajdahMarkStandsOnceAtTheEndOfTheWords) {
  const std::string end = "\u06DD\u0662\u0660\u0666";
  const struct {
    const char* name;
    store::VerseRef verse;
    std::string line, want;
  } cases[] = {
      {"before the end-of-verse mark", {7, 206}, "a b " + end, "a b\u06E9 " + end},
      {"at the end of a line without one", {7, 206}, "a b", "a b\u06E9"},
      {"not twice", {7, 206}, "a b\u06E9 " + end, "a b\u06E9 " + end},
      {"nothing on another verse", {7, 205}, "a b " + end, "a b " + end},
      {"nothing in an empty line", {96, 19}, "", ""},
  };
  // 96:19 does take the mark, so its row fails if an empty line gains one.
  for (const auto& c : cases) EXPECT_EQ(WithSajdahMark(c.line, c.verse), c.want) << c.name;
}

}  // namespace
}  // namespace reader
