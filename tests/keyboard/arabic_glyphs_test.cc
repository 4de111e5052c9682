/*
 * Checks the table of Arabic glyph codes and what is built on it: drawing codes as Unicode text,
 * mapping text units back to glyphs, and reading codes back as plain letters. Expected values come
 * from the Unicode tables of the test helpers and from literals. Glyph strings run left to right
 * as shown, so the key typed first stands last, though a number keeps its digit order. A random
 * test sends typed keys through shaping and drawing and compares the outcome with joining rules
 * worked out separately here.
 */
#include "platform/arabic_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "keyboard/shaping.h"
#include "tests/keyboard/unicode_arabic.h"

namespace platform {
namespace {

using keyboard::JoiningForms;
using keyboard::LigaturePairs;
using keyboard::unicode_data::Hex;
using keyboard::unicode_data::kKeysInClassOrder;
using keyboard::unicode_data::kUnicodeLetters;
using keyboard::unicode_data::kUnicodeLigatures;
using keyboard::unicode_data::LigatureForm;

// Codes are passed as unsigned char so that values above 127 fit in a braced list. Building the
// string from iterators keeps a zero code as a character instead of ending the text there.
std::u16string Draw(std::vector<unsigned char> codes, const ArabicDrawOptions& options = {}) {
  return ArabicGlyphsToUnicode(std::string(codes.begin(), codes.end()), options);
}

constexpr unsigned char kBehInitial = 73;  // joins the letter drawn to its left

TEST(ArabicGlyphTest, EveryLetterFormIsItsPresentationForm) {
  for (const auto& letter : kUnicodeLetters) {
    SCOPED_TRACE("class " + std::to_string(letter.letter_class));
    const keyboard::JoiningForm& codes = JoiningForms[letter.letter_class];
    EXPECT_EQ(Hex(Draw({codes.isolated})), Hex(std::u16string(1, letter.isolated)));
    EXPECT_EQ(ArabicGlyphOf(codes.isolated).letters, letter.letters);
    // A letter of type 'U' joins on neither side, so it has no final form to look up.
    if (letter.joining != 'U') {
      // A final form is drawn where the letter before it, to its right, joins it.
      EXPECT_EQ(Hex(Draw({codes.final, kBehInitial}).substr(0, 1)),
                Hex(std::u16string(1, letter.final)));
      EXPECT_EQ(ArabicGlyphOf(codes.final).letters, letter.letters);
    }
    EXPECT_EQ(letter.initial != 0, codes.initial != 0);
    if (letter.initial != 0) {
      // Initial and medial forms can be read straight from the table. The final form above goes
      // through Draw because one code serves as both isolated and final and needs its neighbour to
      // decide.
      EXPECT_EQ(Hex(ArabicGlyphOf(codes.initial).form), Hex(std::u16string(1, letter.initial)));
      EXPECT_EQ(Hex(ArabicGlyphOf(codes.medial).form), Hex(std::u16string(1, letter.medial)));
      EXPECT_TRUE(ArabicGlyphOf(codes.initial).joins_forward);
      EXPECT_TRUE(ArabicGlyphOf(codes.medial).joins_forward);
      EXPECT_EQ(ArabicGlyphOf(codes.initial).letters, letter.letters);
      EXPECT_EQ(ArabicGlyphOf(codes.medial).letters, letter.letters);
    }
    // Type 'C' (join-causing, such as tatweel) joins even in its isolated form. For the other
    // letters the isolated form must not make a neighbour choose its final form.
    EXPECT_EQ(ArabicGlyphOf(codes.isolated).joins_forward, letter.joining == 'C');
  }
}

// The next code in the string, drawn to the right, decides the form: 216 becomes FE8A if that
// glyph joins forward and stays FE89 if it does not or if nothing follows.
TEST(ArabicGlyphTest, YehWithHamzaSharesOneCodeForIsolatedAndFinal) {
  EXPECT_EQ(Hex(Draw({216})), "FE89");
  EXPECT_EQ(Hex(Draw({216, 76})), "FE89 FE8F");   // beh isolated does not join it
  EXPECT_EQ(Hex(Draw({216, 73})), "FE8A FE91");   // beh initial does
  EXPECT_EQ(Hex(Draw({216, 128})), "FE8A FC9C");  // so does an initial ligature
  EXPECT_EQ(Hex(Draw({216, 95})), "FE8A 0640");   // and tatweel
  EXPECT_EQ(Hex(Draw({216, 146})), "FE89 FC6D");  // a final ligature does not
  // Counting the codes that carry a second form shows that 216 is the single exception, so no
  // other code depends on its neighbour.
  int shared_codes = 0;
  for (int code = 0; code < 256; ++code) {
    if (!ArabicGlyphOf(static_cast<unsigned char>(code)).final_form.empty()) ++shared_codes;
  }
  EXPECT_EQ(shared_codes, 1);
}

TEST(ArabicGlyphTest, LigaturesAreTheirPresentationFormsOfTheirPairs) {
  // Names the form a code stands for, taking the first match over the classes. Zero means that a
  // letter has no such form, so initial and medial are compared only when they are set.
  auto form_of = [](unsigned char code) {
    for (const keyboard::JoiningForm& forms : JoiningForms) {
      if (forms.initial != 0 && code == forms.initial) return 'I';
      if (forms.medial != 0 && code == forms.medial) return 'M';
      if (code == forms.final) return 'F';
    }
    return '?';
  };
  for (int index = 0; index < keyboard::kLigatureCount; ++index) {
    SCOPED_TRACE("ligature " + std::to_string(index));
    const auto& expected = kUnicodeLigatures[index];
    const keyboard::LigaturePair& pair = LigaturePairs[index];
    // Ligature codes follow the table order from 128 on, so the glyph for index 18 is code 146.
    const ArabicGlyph& glyph = ArabicGlyphOf(static_cast<unsigned char>(128 + index));
    EXPECT_EQ(Hex(glyph.form), Hex(std::u16string(1, expected.form)));
    EXPECT_EQ(glyph.letters, expected.letters);
    // The pair is kept in typing order: for code 128 beh comes first and jeem second, which gives
    // 0628 062C.
    const std::u16string pair_letters = std::u16string(ArabicGlyphOf(pair.first).letters) +
                                        std::u16string(ArabicGlyphOf(pair.second).letters);
    EXPECT_EQ(Hex(pair_letters), Hex(expected.letters));
    // The pair's own forms say where the ligature stands in a word.
    const std::string forms{form_of(pair.first), form_of(pair.second)};
    // An initial first part has nothing joined before it, and a final second part has nothing
    // joined after it. So "IM" can only begin a joined group, "MF" can only end one, and "IF"
    // stands alone.
    switch (expected.position) {
      case LigatureForm::kInitial: EXPECT_EQ(forms, "IM"); break;
      case LigatureForm::kFinal: EXPECT_EQ(forms, "MF"); break;
      case LigatureForm::kIsolated: EXPECT_EQ(forms, "IF"); break;
    }
    EXPECT_EQ(glyph.joins_forward, expected.position == LigatureForm::kInitial);
    // Split, it is the pair's two forms, drawn second first.
    EXPECT_EQ(Hex(glyph.components), Hex(std::u16string(ArabicGlyphOf(pair.second).form) +
                                         std::u16string(ArabicGlyphOf(pair.first).form)));
  }
}

TEST(ArabicGlyphTest, SymbolsDigitsAndSpace) {
  struct Case {
    unsigned char code;
    std::u16string_view form;
    std::u16string_view letters;
  };
  // Form and letters differ where the drawn shape is not the stored character. Code 123 draws "{"
  // but reads as "}", because brackets are mirrored in right-to-left text. Digit codes 48 to 57
  // map in order to U+0660 to U+0669.
  const Case cases[] = {
      {32, u" ", u" "},
      {95, u"\u0640", u"\u0640"},
      {233, u"\uFE7C", u"\u0651"},
      {63, u"\u061F", u"\u061F"},
      {123, u"{", u"}"},
      {125, u"}", u"{"},
      {48, u"\u0660", u"\u0660"},
      {49, u"\u0661", u"\u0661"},
      {57, u"\u0669", u"\u0669"},
      {213, u"\uFE80", u"\u0621"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    EXPECT_EQ(Hex(ArabicGlyphOf(c.code).form), Hex(c.form));
    EXPECT_EQ(Hex(ArabicGlyphOf(c.code).letters), Hex(c.letters));
  }
}

TEST(ArabicGlyphTest, ExactlyTheShapingCodesHaveGlyphs) {
  std::vector<bool> used(256, false);
  for (const keyboard::JoiningForm& forms : JoiningForms) {
    // Missing forms are zero and mark entry 0 as well, which is why it is cleared after the loop.
    for (unsigned char code : {forms.isolated, forms.initial, forms.medial, forms.final}) {
      used[code] = true;
    }
  }
  used[0] = false;  // "no such form"
  for (int index = 0; index < keyboard::kLigatureCount; ++index) used[128 + index] = true;
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const ArabicGlyph& glyph = ArabicGlyphOf(static_cast<unsigned char>(code));
    EXPECT_EQ(!glyph.form.empty(), used[code]);
    EXPECT_EQ(!glyph.letters.empty(), used[code]);
  }
  // A code without a glyph becomes U+FFFD instead of being dropped, so each code still yields
  // output. The letters are read from the right, so 76 (0x4C) comes before the unknown 91 (0x5B).
  EXPECT_EQ(Hex(Draw({91, 76, 0})), "FFFD FE8F FFFD");
  EXPECT_EQ(Hex(ArabicGlyphLetters(std::string{'\x5B', '\x4C'})), "0628 FFFD");
}

// The starts list holds the first unit of each glyph plus one closing entry where the last glyph
// ends. Splitting code 128 gives it two units, so {0, 1, 2} becomes {0, 1, 3}, and the leading
// override mark shifts that to {1, 2, 4}. The same vector is passed each time, so old entries must
// be replaced.
TEST(ArabicGlyphsToUnicodeTest, DrawsInStoredOrderWithTheChosenOptions) {
  std::vector<int> starts;
  const std::string glyphs{75, static_cast<char>(128)};
  EXPECT_EQ(Hex(ArabicGlyphsToUnicode(glyphs, {}, &starts)), "FE90 FC9C");
  EXPECT_EQ(starts, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Hex(ArabicGlyphsToUnicode(glyphs, {.split_ligatures = true}, &starts)),
            "FE90 FEA0 FE91");
  EXPECT_EQ(starts, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(
      Hex(ArabicGlyphsToUnicode(glyphs, {.bidi_override = true, .split_ligatures = true}, &starts)),
      "202D FE90 FEA0 FE91 202C");
  EXPECT_EQ(starts, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(Hex(ArabicGlyphsToUnicode("", {.bidi_override = true}, &starts)), "202D 202C");
  EXPECT_EQ(starts, (std::vector<int>{1}));
}

TEST(GlyphsOfUnitsTest, UnitRangesBecomeTheGlyphsTheyTouch) {
  // LRO, beh final, jeem medial + beh initial (one glyph), PDF.
  const std::vector<int> starts{1, 2, 4};
  struct Case {
    int begin;
    int end;
    GlyphRange expected;
  };
  // Touching one unit of a split ligature selects the whole glyph, so {3, 4} gives glyph 1. Ranges
  // that cover only the marks, are empty or run backwards give {0, 0}, and limits outside the text
  // are cut to it.
  const Case cases[] = {
      {0, 5, {0, 2}}, {0, 1, {0, 0}}, {4, 5, {0, 0}}, {1, 2, {0, 1}},   {3, 4, {1, 2}},
      {1, 3, {0, 2}}, {2, 2, {0, 0}}, {3, 1, {0, 0}}, {-9, 99, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.begin) + ".." + std::to_string(c.end));
    const GlyphRange range = GlyphsOfUnits(starts, c.begin, c.end);
    EXPECT_EQ(range.begin, c.expected.begin);
    EXPECT_EQ(range.end, c.expected.end);
  }
  // A single entry is only the closing one and so describes no glyphs, like an empty list.
  EXPECT_EQ(GlyphsOfUnits({1}, 0, 2), (GlyphRange{0, 0}));
  EXPECT_EQ(GlyphsOfUnits({}, 0, 2), (GlyphRange{0, 0}));
}

// Typed words shaped and drawn (ligatures split), read back right to left,
// must be the forms that Unicode's joining rules give each typed letter.
TEST(ArabicGlyphsToUnicodeTest, ShapedWordsJoinAsUnicodeJoiningRulesSay) {
  auto letter_of = [](char key) -> const keyboard::unicode_data::UnicodeLetter* {
    const int letter_class = keyboard::LetterClassOf(static_cast<unsigned char>(key));
    for (const auto& letter : kUnicodeLetters) {
      if (letter.letter_class == letter_class) return &letter;
    }
    return nullptr;  // a space, digit or other symbol
  };
  // A right-joining letter such as alef is left out here, since it connects only to the letter
  // before it.
  auto joins_forward = [](const keyboard::unicode_data::UnicodeLetter* l) {
    return l && (l->joining == 'D' || l->joining == 'C');
  };
  auto joins_back = [](const keyboard::unicode_data::UnicodeLetter* l) {
    return l && l->joining != 'U';
  };

  // Letters (the shadda aside, which Unicode treats as transparent), space
  // and digits.
  std::string alphabet(kKeysInClassOrder.substr(0, 41));
  alphabet += " 1234567890?";
  // The fixed seed makes a failing text come up again on the next run.
  std::mt19937 random(99);
  for (int run = 0; run < 3000; ++run) {
    std::string typed(1 + random() % 12, ' ');
    for (char& key : typed) key = alphabet[random() % alphabet.size()];
    SCOPED_TRACE(typed);

    std::u16string expected;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      const auto* letter = letter_of(typed[i]);
      if (!letter) {
        expected += ArabicGlyphOf(
                        JoiningForms[keyboard::LetterClassOf(static_cast<unsigned char>(typed[i]))]
                            .isolated)
                        .form;
        continue;
      }
      // A join needs both sides to agree. In "hf" beh could join back, but alef does not join
      // forward, so beh stays isolated.
      const bool from_before =
          i > 0 && joins_forward(letter_of(typed[i - 1])) && joins_back(letter);
      const bool to_after =
          i + 1 < typed.size() && joins_forward(letter) && joins_back(letter_of(typed[i + 1]));
      // A letter that does not join forward never has to_after set, so its zero initial and medial
      // entries are not used.
      expected += from_before ? (to_after ? letter->medial : letter->final)
                              : (to_after ? letter->initial : letter->isolated);
    }

    // With ligatures split, each typed key gives one unit. The parts of a ligature are drawn
    // second first, so reversing the whole text puts them back in typing order.
    std::u16string drawn =
        ArabicGlyphsToUnicode(keyboard::ShapedArabicText(typed), {.split_ligatures = true});
    // Read back in typing order: right to left, a number's digits left to
    // right.
    std::reverse(drawn.begin(), drawn.end());
    const auto is_digit = [](char16_t c) { return c >= u'\u0660' && c <= u'\u0669'; };
    for (auto run = drawn.begin(); run != drawn.end();) {
      const auto end = std::find_if_not(run, drawn.end(), is_digit);
      std::reverse(run, end);
      // When the run starts on something other than a digit, end equals run and the loop must step
      // over that unit, or it would never advance.
      run = end == run ? end + 1 : end;
    }
    ASSERT_EQ(Hex(drawn), Hex(expected));
  }
}

TEST(ArabicGlyphLettersTest, ReadsGlyphsRightToLeftAndNumbersLeftToRight) {
  EXPECT_EQ(Hex(ArabicGlyphLetters(std::string{75, static_cast<char>(128)})), "0628 062C 0628");
  // The box holds a number's digits left to right.
  EXPECT_EQ(Hex(ArabicGlyphLetters(std::string{49, 50, 32, static_cast<char>(220)})),
            "0644 0627 0020 0661 0662");
  // Each number keeps its own digit order while the numbers themselves are read from the right:
  // 12, then beh, then 340.
  EXPECT_EQ(Hex(ArabicGlyphLetters(std::string{51, 52, 48, 76, 49, 50})),
            "0661 0662 0628 0663 0664 0660");
  EXPECT_EQ(ArabicGlyphLetters(""), u"");
}

}  // namespace
}  // namespace platform
