#pragma once
// The typed text as Arabic letters in logical order (U+0600 block, UTF-16),
// for the clipboard: what the user typed, readable by any program that lays
// out Arabic itself. Each typed byte gives the letter(s) of its class, the
// same glyph the shaped box shows; carriage return and line feed are kept as
// they are, every other byte without a letter gives a space.
//
//   "f\xFC" "fhk"  ⇒ u"\u0628\u062C\u0628\u0627\u0646"   (beh jeem beh alef noon)
//   "b"            ⇒ u"\u0644\u0627"                     (lam-alef is two letters)
//   "f\xB0"        ⇒ u"\u0628\u0651"                     (shadda combines)
//   "12"           ⇒ u"\u0661\u0662"                     (typing order, which is
//                                                        how the box shows them)
//   "f\r\nA"       ⇒ u"\u0628\r\n "

#include <string>
#include <string_view>

namespace keyboard {

std::u16string TypedArabicLetters(std::string_view typed);

// The letters of the typed bytes behind the glyphs [glyph_begin, glyph_end)
// of the shaped `typed` text (glyph positions as the box holds them, left to
// right), in typing order; a ligature counts whole when either of its
// letters is selected. A range that ends inside a number takes only the
// digits it covers, so the bytes it gives need not be one run of the typed
// text. The range is clipped to the text.
//   typed "f\xFC" "fhk" shapes to {198, 66, 74, 128}; glyphs [1, 3) ⇒ u"\u0628\u0627"
//   typed "f12" shapes to {49, 50, 76}; glyphs [1, 3) ⇒ u"\u0628\u0662" (beh, 2)
std::u16string SelectedArabicLetters(std::string_view typed, int glyph_begin, int glyph_end);

}  // namespace keyboard
