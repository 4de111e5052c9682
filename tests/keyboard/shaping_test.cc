/*
 * Checks how typed keys become the glyph codes of the box: each key is mapped to a letter class,
 * joined forms are chosen, the order is reversed except inside numbers, and certain pairs become
 * one ligature code. The same shaping is reached through a call that works in place on
 * zero-terminated text, one that returns a string, and one that also records which typed bytes
 * each glyph shows. The tests hold all three to the same results and check memory bounds, the text
 * limit and the recorded spans.
 */
#include "keyboard/shaping.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/arabic_glyphs.h"
#include "tests/keyboard/unicode_arabic.h"

namespace keyboard {

// googletest finds this by argument-dependent lookup when it prints a failed comparison, so it
// must stand in this namespace and not in the unnamed one below.
inline void PrintTo(const TypedSpan& span, std::ostream* out) {
  *out << "[" << span.begin << ", " << span.end << ")";
}

namespace {

using unicode_data::kKeysInClassOrder;

// Reads the bytes as unsigned, so that code 128 compares and prints as 128 even where char is
// signed.
std::vector<int> Codes(std::string_view bytes) {
  return std::vector<int>(reinterpret_cast<const unsigned char*>(bytes.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size());
}

// Shapes through the zero-terminated interface in a heap buffer of exactly
// the text's size, so that AddressSanitizer sees any access beyond it.
std::string ShapeInExactBuffer(std::string_view typed) {
  auto buffer = std::make_unique<char[]>(typed.size() + 1);
  std::memcpy(buffer.get(), typed.data(), typed.size());
  buffer[typed.size()] = '\0';
  const std::size_t length = ShapeArabicText(buffer.get());
  // Equal lengths show that the result is terminated and that no zero code was written inside it.
  EXPECT_EQ(length, std::strlen(buffer.get()));
  return std::string(buffer.get(), length);
}

TEST(LetterClassOfTest, EachKeyHasItsClassAndEveryOtherByteIsSpace) {
  static_assert(kKeysInClassOrder.size() == kLetterClassCount - 1);
  for (std::size_t i = 0; i < kKeysInClassOrder.size(); ++i) {
    // The key list leaves out the space class, so keys from that place on have a class one higher
    // than their index.
    const int expected = static_cast<int>(i < kSpaceClass ? i : i + 1);
    EXPECT_EQ(LetterClassOf(static_cast<unsigned char>(kKeysInClassOrder[i])), expected)
        << "key " << static_cast<int>(static_cast<unsigned char>(kKeysInClassOrder[i]));
  }
  int spaces = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const int letter_class = LetterClassOf(static_cast<unsigned char>(byte));
    EXPECT_GE(letter_class, 0);
    EXPECT_LT(letter_class, kLetterClassCount);
    if (letter_class == kSpaceClass) ++spaces;
  }
  // Each byte that is not in the key list must fall into the space class, so the count is what the
  // keys leave of 256.
  EXPECT_EQ(spaces, 256 - static_cast<int>(kKeysInClassOrder.size()));
  EXPECT_EQ(LetterClassOf('\r'), kSpaceClass);
  EXPECT_EQ(LetterClassOf('A'), kSpaceClass);
  EXPECT_EQ(LetterClassOf(0), kSpaceClass);
}

// One typed text and the codes expected for it, leftmost glyph first, so the first key is usually
// the last code.
struct ShapeCase {
  const char* name;
  std::string_view typed;
  std::vector<int> glyphs;
};

TEST(ShapeArabicTextTest, TypedKeysGiveReversedJoinedGlyphs) {
  // Only certain pairs of forms merge. In "ffk" the medial beh and final noon become 146 after the
  // initial 73. In "lll" the first two become 158 and the third stays as final 193. "gh" keeps two
  // codes, since lam typed apart from alef is no ligature. In "12f340" the order is reversed
  // around the numbers, giving 340, beh, 12.
  const ShapeCase cases[] = {
      {"empty", "", {}},
      {"alef alone", "h", {65}},
      {"lam-alef alone", "b", {220}},
      {"digit alone", "1", {49}},
      {"beh then alef", "fh", {66, 73}},
      {"alef does not join forward", "hf", {76, 65}},
      {"two beh", "ff", {75, 73}},
      {"three beh", "fff", {75, 74, 73}},
      {"beh jeem", "f\xFC", {87, 73}},
      {"beh jeem beh makes ligature 128",
       "f\xFC"
       "f",
       {75, 128}},
      {"lam alef maksura ligature", "gn", {149}},
      {"lam alef is no ligature", "gh", {66, 187}},
      {"letter before digit", "f1", {49, 76}},
      {"a number keeps its typed order", "12", {49, 50}},
      {"number between words", "f12 k", {198, 32, 49, 50, 76}},
      {"two numbers, the first at the right", "12f340", {51, 52, 48, 76, 49, 50}},
      {"hamza joins nothing", "fx", {213, 76}},
      {"space breaks the word", "f f", {76, 32, 76}},
      {"byte without letter", "A", {32}},
      {"line break", "\r\n", {32, 32}},
      {"tatweel joins both sides", "fJf", {75, 95, 73}},
      {"tah in all three forms", "\xE4\xE4\xE4", {161, 241, 127}},
      {"shadda joins nothing",
       "f\xB0"
       "f",
       {76, 233, 76}},
      {"final-form ligature after initial", "ffk", {146, 73}},
      {"initial-form ligature before final", "lll", {193, 158}},
      {"isolated feh yeh ligature", "td", {159}},
      {"yeh with hamza final", "fy", {216, 73}},
      {"word",
       "f\xFC"
       "fhk",
       {198, 66, 74, 128}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Codes(ShapeInExactBuffer(c.typed)), c.glyphs);
    EXPECT_EQ(Codes(ShapedArabicText(c.typed)), c.glyphs);
    EXPECT_EQ(Codes(ShapeArabicTextTraced(c.typed).glyphs), c.glyphs);
  }
}

TEST(ShapeArabicTextTest, FullLengthText) {
  // "f\xFC" "f " shapes to beh-jeem ligature, beh final, space.
  std::string typed;
  while (typed.size() < kArabicTextLimit)
    typed +=
        "f\xFC"
        "f ";
  // Cuts the last group to the limit. The expected value needs it to lose just its space: 256
  // groups of four bytes less one make 1023 bytes, and with one ligature per group they shape to
  // 767 codes.
  typed.resize(kArabicTextLimit);
  std::vector<int> expected;
  for (int group = 0; group < 256; ++group) {
    if (group > 0) expected.push_back(32);
    expected.push_back(75);
    expected.push_back(128);
  }
  EXPECT_EQ(Codes(ShapeInExactBuffer(typed)), expected);
  EXPECT_EQ(Codes(ShapedArabicText(typed)), expected);
}

// Every byte value in every position of texts of several lengths, the
// longest the window allows among them: the result stays within the text,
// holds only codes the font has a glyph for, and all interfaces agree.
TEST(ShapeArabicTextTest, AnyByteInAnyPositionStaysInsideTheText) {
  std::string longest(kArabicTextLimit, 'f');
  const std::string bases[] = {"f", "f\xFC", "gnl",
                               "f\xFC"
                               "fhkgnltd f\xE4y",
                               longest};
  for (const std::string& base : bases) {
    std::vector<std::size_t> positions;
    // Each position costs 256 shaping rounds, so the longest text is tried only at its ends and in
    // the middle.
    if (base.size() < 100) {
      for (std::size_t p = 0; p < base.size(); ++p) positions.push_back(p);
    } else {
      positions = {0, 1, base.size() / 2, base.size() - 2, base.size() - 1};
    }
    for (std::size_t position : positions) {
      for (int value = 0; value < 256; ++value) {
        std::string typed = base;
        typed[position] = static_cast<char>(value);
        SCOPED_TRACE("length " + std::to_string(base.size()) + ", byte " + std::to_string(value) +
                     " at " + std::to_string(position));
        const std::string shaped = ShapedArabicText(typed);
        // A ligature turns two bytes into one code and nothing expands, which is what lets the
        // text be shaped in place.
        ASSERT_LE(shaped.size(), typed.size());
        for (char code : shaped) {
          ASSERT_FALSE(platform::ArabicGlyphOf(static_cast<unsigned char>(code)).form.empty())
              << "code " << static_cast<int>(static_cast<unsigned char>(code));
        }
        // The string interface takes its length from the string, so there a zero byte is shaped
        // like any other byte without a letter.
        if (value != 0) {
          ASSERT_EQ(ShapeInExactBuffer(typed), shaped);
        } else {
          // A zero byte ends a zero-terminated text there.
          ASSERT_EQ(ShapeInExactBuffer(typed), ShapedArabicText(typed.substr(0, position)));
        }
      }
    }
  }
}

TEST(ShapeArabicTextTest, WritesNothingBeyondTheTerminator) {
  const std::string typed =
      "f\xFC"
      "fhk gnl";
  // The 16 filler bytes after the terminator would show a write past the end. The ligature makes
  // the result shorter, so the new terminator lies before the old one.
  std::string buffer = typed + '\0' + std::string(16, '\x55');
  const std::size_t length = ShapeArabicText(buffer.data());
  EXPECT_EQ(buffer.substr(typed.size() + 1), std::string(16, '\x55'));
  EXPECT_EQ(buffer[length], '\0');
}

TEST(ReplaceLigatureTest, ReplacesEveryOccurrenceLeftToRight) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Matching goes on after a failed start: in "aab" the first "a" is kept and the second one pairs
  // with "b". "abab" shrinks to "CC", with length 2.
  const Case cases[] = {
      {"", ""},       {"a", "a"},    {"ab", "C"},  {"abxab", "CxC"}, {"aab", "aC"},
      {"abab", "CC"}, {"xab", "xC"}, {"ba", "ba"}, {"abb", "Cb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string buffer = c.text;
    const std::size_t length = ReplaceLigature(buffer.data(), {'a', 'b'}, 'C');
    EXPECT_EQ(length, c.expected.size());
    // The replacement works in place and the string object keeps its old size, so the result is
    // read only up to its new terminator.
    EXPECT_EQ(std::string(buffer.c_str()), c.expected);
  }
}

TEST(ShapeArabicTextTracedTest, EachGlyphNamesTheTypedBytesItShows) {
  const TracedArabicText traced = ShapeArabicTextTraced(
      "f\xFC"
      "fhk");
  EXPECT_EQ(Codes(traced.glyphs), (std::vector<int>{198, 66, 74, 128}));
  // Spans are half-open ranges of typed bytes in glyph order. The leftmost glyph, noon, shows byte
  // 4, and the ligature at the right shows bytes 0 and 1.
  EXPECT_EQ(traced.sources, (std::vector<TypedSpan>{{4, 5}, {3, 4}, {2, 3}, {0, 2}}));
  EXPECT_TRUE(ShapeArabicTextTraced("").sources.empty());
  EXPECT_EQ(ShapeArabicTextTraced("h").sources, (std::vector<TypedSpan>{{0, 1}}));
}

// On random texts the traced spans cover the typed text without gaps or
// overlaps, two bytes exactly for the ligature codes, right to left but for
// the digits of a number, which follow each other left to right.
TEST(ShapeArabicTextTracedTest, SpansTileTheTypedTextInReverseNumbersForward) {
  std::mt19937 random(1234);
  const std::string alphabet = std::string(kKeysInClassOrder) + " \r\nA1234";
  // Works on both typed bytes and glyph codes, because a digit's glyph code equals its key: "1" is
  // 49 in both.
  const auto is_digit = [](char code) { return code >= '0' && code <= '9'; };
  for (int run = 0; run < 2000; ++run) {
    std::string typed(random() % 16, ' ');
    for (char& byte : typed) byte = alphabet[random() % alphabet.size()];
    SCOPED_TRACE(typed);
    const TracedArabicText traced = ShapeArabicTextTraced(typed);
    ASSERT_EQ(traced.glyphs, ShapedArabicText(typed));
    ASSERT_EQ(traced.sources.size(), traced.glyphs.size());
    // Glyph by glyph, and a number as one: each ends where the one to its
    // right begins.
    int end = static_cast<int>(typed.size());
    for (std::size_t g = 0; g < traced.glyphs.size();) {
      std::size_t run_end = g + 1;
      if (is_digit(traced.glyphs[g])) {
        while (run_end < traced.glyphs.size() && is_digit(traced.glyphs[run_end])) ++run_end;
      }
      // Within a number the spans rise, so its leftmost digit has the lowest position. For "f12 k"
      // the number starts at 1, its digits cover [1, 2) and [2, 3), and it must end at 3, where
      // the space begins.
      int begin = traced.sources[g].begin;
      for (std::size_t i = g; i < run_end; ++i) {
        const unsigned char code = static_cast<unsigned char>(traced.glyphs[i]);
        const bool ligature =
            code >= kFirstLigatureCode && code < kFirstLigatureCode + kLigatureCount;
        const TypedSpan span = traced.sources[i];
        ASSERT_EQ(span.end - span.begin, ligature ? 2 : 1) << "glyph " << i;
        ASSERT_EQ(is_digit(traced.glyphs[i]), is_digit(typed[span.begin])) << "glyph " << i;
        ASSERT_EQ(span.begin, begin) << "glyph " << i;
        begin = span.end;
      }
      ASSERT_EQ(begin, end) << "glyph " << g;
      // The first span of the run is also its lowest, so the glyph to the right has to end there.
      end = traced.sources[g].begin;
      g = run_end;
    }
    // Reaching 0 shows that the start of the text is covered too. An empty text passes without
    // entering the loop.
    ASSERT_EQ(end, 0);
  }
}

}  // namespace
}  // namespace keyboard
