/*
 * Checks the two ways of getting plain Arabic letters from typed keys: for the whole text, and for
 * a range of glyphs selected in the box. Fixed cases cover single keys, ligatures, numbers and
 * line breaks. A random test shapes the same keys into glyphs, reads those back through the
 * platform table, and requires both routes to agree for every selection.
 */
#include "keyboard/arabic_letters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "keyboard/shaping.h"
#include "platform/arabic_glyphs.h"
#include "tests/keyboard/unicode_arabic.h"

namespace keyboard {
namespace {

using unicode_data::Hex;
using unicode_data::kKeysInClassOrder;
using unicode_data::kUnicodeLetters;

TEST(TypedArabicLettersTest, EveryLetterKeyGivesItsLetters) {
  for (const auto& letter : kUnicodeLetters) {
    // The class can index the key list directly only below kSpaceClass. The list has no entry for
    // space, so later classes are one ahead of their key.
    const std::size_t key_index = static_cast<std::size_t>(letter.letter_class);
    SCOPED_TRACE("class " + std::to_string(letter.letter_class));
    EXPECT_EQ(Hex(TypedArabicLetters(kKeysInClassOrder.substr(key_index, 1))), Hex(letter.letters));
  }
}

TEST(TypedArabicLettersTest, TextsInTypingOrder) {
  struct Case {
    std::string_view typed;
    std::u16string_view letters;
  };
  // The literal is broken after \xFC because a following "f" would be taken as another hex digit.
  // Lam-alef keys give two letters each. CR and LF are kept, while other bytes without a letter,
  // here "A" and tab, become spaces.
  const Case cases[] = {
      {"", u""},
      {"f\xFC"
       "fhk",
       u"\u0628\u062C\u0628\u0627\u0646"},
      {"bGBT", u"\u0644\u0627\u0644\u0623\u0644\u0622\u0644\u0625"},
      {"f\xB0", u"\u0628\u0651"},
      {"12 90", u"\u0661\u0662 \u0669\u0660"},
      {"CfV?", u"}\u0628{\u061F"},
      {"f\r\nA\tx", u"\u0628\r\n  \u0621"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    EXPECT_EQ(Hex(TypedArabicLetters(c.typed)), Hex(c.letters));
  }
}

TEST(SelectedArabicLettersTest, BoxSelectionGivesTheLettersItCovers) {
  // "f\xFC" "fhk" is shown as noon, alef, beh, beh-jeem (left to right).
  const std::string_view typed =
      "f\xFC"
      "fhk";
  struct Case {
    int begin;
    int end;
    std::u16string_view letters;
  };
  // Glyph 3 is the beh-jeem ligature, so selecting that one glyph returns two letters. The result
  // is in typing order, so {1, 3}, shown as alef then beh, gives beh then alef.
  const Case cases[] = {
      {0, 4, u"\u0628\u062C\u0628\u0627\u0646"},
      {0, 1, u"\u0646"},
      {1, 3, u"\u0628\u0627"},
      {3, 4, u"\u0628\u062C"},
      {2, 2, u""},
      {3, 1, u""},
      {-5, 100, u"\u0628\u062C\u0628\u0627\u0646"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.begin) + ".." + std::to_string(c.end));
    EXPECT_EQ(Hex(SelectedArabicLetters(typed, c.begin, c.end)), Hex(c.letters));
  }
  // CR and LF are shown as blanks, yet a selection over them still returns the line break itself.
  EXPECT_EQ(Hex(SelectedArabicLetters("f\r\nf", 0, 4)), Hex(TypedArabicLetters("f\r\nf")));
  // "f12" is shown as 1, 2, beh: a selection of the 2 and the beh leaves the
  // 1 between them in typing order out.
  EXPECT_EQ(Hex(SelectedArabicLetters("f12", 0, 1)), Hex(u"\u0661"));
  EXPECT_EQ(Hex(SelectedArabicLetters("f12", 1, 3)), Hex(u"\u0628\u0662"));
  EXPECT_EQ(Hex(SelectedArabicLetters("f12", 0, 3)), Hex(u"\u0628\u0661\u0662"));
}

// What the box shows read back glyph by glyph agrees with what was typed,
// for the whole text and for every selection of it.
TEST(SelectedArabicLettersTest, AgreesWithTheLettersOfTheSelectedGlyphs) {
  std::mt19937 random(7);
  // CR and LF are kept out of this alphabet: both shape to code 32, which reads back as a space
  // and could not match the typed side.
  const std::string alphabet = std::string(kKeysInClassOrder) + " 1212";
  for (int run = 0; run < 300; ++run) {
    std::string typed(random() % 10, ' ');
    for (char& key : typed) key = alphabet[random() % alphabet.size()];
    SCOPED_TRACE(typed);
    const std::string glyphs = ShapedArabicText(typed);
    ASSERT_EQ(Hex(platform::ArabicGlyphLetters(glyphs)), Hex(TypedArabicLetters(typed)));
    const int count = static_cast<int>(glyphs.size());
    // The ranges include empty ones and ones that cut through a number or end beside a ligature.
    for (int begin = 0; begin <= count; ++begin) {
      for (int end = begin; end <= count; ++end) {
        ASSERT_EQ(Hex(SelectedArabicLetters(typed, begin, end)),
                  Hex(platform::ArabicGlyphLetters(glyphs.substr(begin, end - begin))))
            << begin << ".." << end;
      }
    }
  }
}

}  // namespace
}  // namespace keyboard
