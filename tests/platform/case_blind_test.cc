#include "platform/case_blind.h"

#include <gtest/gtest.h>

#include <string_view>

namespace platform {
namespace {

using std::string_view_literals::operator""sv;

TEST(CaseBlindTest, TheAsciiFoldChangesOnlyTheLettersAToZ) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char c = static_cast<char>(b);
    const bool capital = b >= 'A' && b <= 'Z';
    const bool small = b >= 'a' && b <= 'z';
    EXPECT_EQ(capital ? static_cast<char>(b + 32) : c, LowerAscii(c));
    EXPECT_EQ(small ? static_cast<char>(b - 32) : c, UpperAscii(c));
  }
  EXPECT_EQ("quran.dat \xC9", LowerCaseAscii("QURAN.DAT \xC9"));
}

TEST(CaseBlindTest, SameIgnoringAsciiCase) {
  struct Case {
    std::string_view a, b;
    bool same;
  };
  // clang-format off
  const Case cases[] = {
      {"Data", "DATA", true},
      {"tema.TMA", "TEMA.tma", true},
      {"", "", true},
      {"\xE9", "\xC9", false},   // é, É: no letters of A–Z
      {"Data", "Dat", false},
      {"[", "{", false},         // one bit apart, as A and a are, yet no letters
      {"@", "`", false},
      {"a\0b"sv, "A\0B"sv, true},
      {"a\0b"sv, "a", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.a << "\" \"" << c.b << '"');
    EXPECT_EQ(c.same, SameIgnoringAsciiCase(c.a, c.b));
    EXPECT_EQ(c.same, SameIgnoringAsciiCase(c.b, c.a));
  }
}

TEST(CaseBlindTest, TheWindows1252FoldTakesTheAccentedCapitalsToo) {
  struct Fold {
    unsigned char from, to;
  };
  // clang-format off
  const Fold folds[] = {
      {'A', 'a'}, {'Z', 'z'}, {'a', 'a'}, {'@', '@'}, {'[', '['},
      {0xC0, 0xE0},  // À
      {0xC9, 0xE9},  // É
      {0xDE, 0xFE},  // Þ
      {0xD7, 0xD7},  // ×, no letter
      {0xDF, 0xDF},  // ß, no capital in the page
      {0xE9, 0xE9},  // é
      {0x8A, 0x9A},  // Š
      {0x8C, 0x9C},  // Œ
      {0x8E, 0x9E},  // Ž
      {0x9F, 0xFF},  // Ÿ
      {0x9A, 0x9A},  // š
  };
  // clang-format on
  for (const Fold& fold : folds) {
    SCOPED_TRACE(int{fold.from});
    EXPECT_EQ(fold.to, FoldCase(fold.from));
  }
}

}  // namespace
}  // namespace platform
