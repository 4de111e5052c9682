/*
 * Checks the text form of a verse reference, surah and verse joined by a colon. One test runs a
 * table of strings through ParseLastVerse and compares the optional it returns. The other writes
 * verses with LastVerseText and parses them back.
 */
#include "reader/last_verse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace reader {
namespace {

TEST(LastVerseTest, ReadsOnlyAVerseOfTheScripture) {
  const struct {
    const char* text;
    std::optional<store::VerseRef> verse;
  } cases[] = {
      {"2:255", store::VerseRef{2, 255}},
      {"1:1", store::VerseRef{1, 1}},
      {"114:6", store::VerseRef{114, 6}},
      {"002:007", store::VerseRef{2, 7}},
      {"115:1", std::nullopt},  // no such surah
      {"0:1", std::nullopt},
      {"2:300", std::nullopt},  // beyond the surah's 286
      {"2:0", std::nullopt},
      {"x", std::nullopt},
      {"", std::nullopt},
      {"2", std::nullopt},
      {"2:", std::nullopt},
      {":5", std::nullopt},
      {" 2:255", std::nullopt},
      {"2:255x", std::nullopt},
      {"2:25:5", std::nullopt},
      {"-2:5", std::nullopt},
      {"9999:1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<store::VerseRef> read = ParseLastVerse(c.text);
    // Once both sides agree on whether there is a value, a filled read means c.verse is filled
    // too, so both can be dereferenced below.
    ASSERT_EQ(read.has_value(), c.verse.has_value());
    if (read) {
      EXPECT_EQ(*read, *c.verse);
    }
  }
}

TEST(LastVerseTest, WritesWhatItReads) {
  for (const store::VerseRef verse : {store::VerseRef{1, 1}, store::VerseRef{2, 255},
                                      store::VerseRef{80, 40}, store::VerseRef{114, 6}}) {
    const std::string text = LastVerseText(verse);
    SCOPED_TRACE(text);
    ASSERT_TRUE(ParseLastVerse(text).has_value());
    EXPECT_EQ(*ParseLastVerse(text), verse);
  }
  // The parser also takes 002:007, so a round trip alone would accept padded numbers; this pins
  // the plain spelling.
  EXPECT_EQ(LastVerseText({114, 6}), "114:6");
}

}  // namespace
}  // namespace reader
