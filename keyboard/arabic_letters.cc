/*
 * Turns typed bytes into Arabic letters by way of each byte's letter class and the isolated glyph
 * of that class, and maps a glyph range back to its source bytes before converting them the same
 * way.
 */
#include "keyboard/arabic_letters.h"

#include <algorithm>
#include <vector>

#include "keyboard/shaping.h"
#include "platform/arabic_glyphs.h"

namespace keyboard {

std::u16string TypedArabicLetters(std::string_view typed) {
  std::u16string letters;
  letters.reserve(typed.size());
  for (char byte : typed) {
    if (byte == '\r' || byte == '\n') {
      letters += static_cast<char16_t>(byte);
      continue;
    }
    const JoiningForm& forms = JoiningForms[LetterClassOf(static_cast<unsigned char>(byte))];
    letters += platform::ArabicGlyphOf(forms.isolated).letters;
  }
  return letters;
}

std::u16string SelectedArabicLetters(std::string_view typed, int glyph_begin, int glyph_end) {
  const TracedArabicText traced = ShapeArabicTextTraced(typed);
  const int glyph_count = static_cast<int>(traced.sources.size());
  // A range that is reversed or lies wholly outside the text marks no byte, so the result is an
  // empty string.
  glyph_begin = std::clamp(glyph_begin, 0, glyph_count);
  glyph_end = std::clamp(glyph_end, 0, glyph_count);
  // Marking bytes instead of appending glyph by glyph restores typing order, and a byte that
  // several glyphs trace to is taken once.
  std::vector<bool> selected(typed.size(), false);
  for (int g = glyph_begin; g < glyph_end; ++g) {
    for (int byte = traced.sources[g].begin; byte < traced.sources[g].end; ++byte)
      selected[byte] = true;
  }
  std::string bytes;
  for (std::size_t i = 0; i < typed.size(); ++i)
    if (selected[i]) bytes += typed[i];
  return TypedArabicLetters(bytes);
}

}  // namespace keyboard
