#pragma once
// The Arabic screen font, stood in for by Unicode: what the glyph at each
// code of the keyboard's font shows, as Arabic Presentation Forms to draw and
// as the plain letters (U+0600 block) it stands for. Texts are UTF-16
// (std::u16string); every character used lies in the BMP, so one unit is one
// character.
//
// A glyph string is held as the keyboard's box holds it: reversed, the first
// code drawn leftmost, but for its numbers, whose digits stand left to right.
//
//   ArabicGlyphsToUnicode({66, 73})         ⇒ u"\uFE8E\uFE91"   (alef final, beh initial)
//   ArabicGlyphsToUnicode({75, 128})        ⇒ u"\uFE90\uFC9C"   (beh final, beh-jeem initial)
//     with split_ligatures                  ⇒ u"\uFE90\uFEA0\uFE91"
//     with bidi_override                    ⇒ u"\u202D\uFE90\uFC9C\u202C"
//   ArabicGlyphLetters({75, 128})           ⇒ u"\u0628\u062C\u0628"  (logical order)
//   ArabicGlyphLetters({49, 50, 76})        ⇒ u"\u0628\u0661\u0662"  (beh, 1, 2)
//   ArabicGlyphsToUnicode({216})            ⇒ u"\uFE89"; {216, 73} ⇒ u"\uFE8A\uFE91"
//     (the font draws isolated and final yeh with hamza with one glyph; the
//     final form is chosen when the letter to its right joins towards it)

#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char16_t kLeftToRightOverride = u'\u202D';
inline constexpr char16_t kPopDirectionalFormatting = u'\u202C';
// What a code without a glyph in the font turns into.
inline constexpr char16_t kNoArabicGlyph = u'\uFFFD';

struct ArabicGlyph {
  // The presentation form (or plain character where Unicode has none) that
  // shows this glyph; empty for a code with no glyph.
  std::u16string_view form;
  // Set only for a code that the font uses for both the isolated and the
  // final form: the final form.
  std::u16string_view final_form;
  // Set only for a ligature: the presentation forms of its two letters in
  // drawing order (left to right), for fonts without the ligature.
  std::u16string_view components;
  // The letters the glyph stands for, in logical (typing) order.
  std::u16string_view letters;
  // The glyph joins the letter that follows it in typing order (that is, the
  // one drawn to its left): initial and medial forms, tatweel, ligatures in
  // initial form.
  bool joins_forward = false;
};

// The glyph at `code`; its `form` is empty when the font has none there.
const ArabicGlyph& ArabicGlyphOf(unsigned char code);

struct ArabicDrawOptions {
  // Wraps the text in LEFT-TO-RIGHT OVERRIDE ... POP DIRECTIONAL FORMATTING
  // so that a bidi-aware renderer draws it in stored order.
  bool bidi_override = false;
  // Draws each ligature as the presentation forms of its two letters, for
  // fonts without Arabic Presentation Forms-A.
  bool split_ligatures = false;
};

// The text that draws the glyph string left to right in stored order; a code
// without a glyph becomes kNoArabicGlyph. When `glyph_starts` is given it
// receives, for each glyph, the index of its first unit in the result, and
// one more entry: the end of the last glyph.
std::u16string ArabicGlyphsToUnicode(std::string_view glyphs, const ArabicDrawOptions& options = {},
                                     std::vector<int>* glyph_starts = nullptr);

struct GlyphRange {
  int begin;
  int end;
  friend bool operator==(const GlyphRange&, const GlyphRange&) = default;
};

// The glyphs of which at least one unit lies in [unit_begin, unit_end) of a
// text made by ArabicGlyphsToUnicode with `glyph_starts`. Units of the bidi
// marks belong to no glyph; an empty or inverted range gives no glyphs.
GlyphRange GlyphsOfUnits(const std::vector<int>& glyph_starts, int unit_begin, int unit_end);

// The letters that a glyph string (or any part of one) shows, in logical
// order: the glyphs are read from right to left, each run of digits (codes
// '0'..'9') from left to right. Each space glyph gives a space; a code
// without a glyph gives kNoArabicGlyph.
std::u16string ArabicGlyphLetters(std::string_view glyphs);

}  // namespace platform
