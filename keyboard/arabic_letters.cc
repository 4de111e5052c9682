#include "keyboard/arabic_letters.h"

#include <algorithm>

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
  glyph_begin = std::clamp(glyph_begin, 0, glyph_count);
  glyph_end = std::clamp(glyph_end, 0, glyph_count);
  if (glyph_begin >= glyph_end) return {};
  int typed_begin = traced.sources[glyph_begin].begin;
  int typed_end = traced.sources[glyph_begin].end;
  for (int g = glyph_begin + 1; g < glyph_end; ++g) {
    typed_begin = std::min(typed_begin, traced.sources[g].begin);
    typed_end = std::max(typed_end, traced.sources[g].end);
  }
  return TypedArabicLetters(typed.substr(typed_begin, typed_end - typed_begin));
}

}  // namespace keyboard
