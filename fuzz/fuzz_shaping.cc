// Shaping of typed keys. The three ways in must agree; the glyphs' sources
// tile the typed text in reverse, one byte a glyph or two for a ligature,
// but for each run of digits, whose glyphs stand in the order the digits were
// typed, one byte each; every glyph is a form of its own byte's letter class,
// or the ligature of two such forms; nothing is zero.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "keyboard/shaping.h"

namespace {

bool IsFormOf(unsigned char glyph, unsigned char typed) {
  const keyboard::JoiningForm& form = keyboard::JoiningForms[keyboard::LetterClassOf(typed)];
  return glyph != 0 && (glyph == form.isolated || glyph == form.initial || glyph == form.medial ||
                        glyph == form.final);
}

bool IsDigitGlyph(unsigned char glyph) { return glyph >= '0' && glyph <= '9'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string typed(fuzz::Bytes(data, size));
  const std::string shaped = keyboard::ShapedArabicText(typed);
  const keyboard::TracedArabicText traced = keyboard::ShapeArabicTextTraced(typed);
  FUZZ_CHECK(traced.glyphs == shaped);
  FUZZ_CHECK(traced.sources.size() == shaped.size());

  int end = static_cast<int>(typed.size());
  for (size_t i = 0; i < shaped.size(); ++i) {
    const keyboard::TypedSpan span = traced.sources[i];
    const auto glyph = static_cast<unsigned char>(shaped[i]);
    if (IsDigitGlyph(glyph)) {
      // A run of digit glyphs covers the typed bytes just before `end`, from
      // the left.
      size_t run_end = i;
      while (run_end < shaped.size() && IsDigitGlyph(static_cast<unsigned char>(shaped[run_end])))
        ++run_end;
      const int begin = end - static_cast<int>(run_end - i);
      FUZZ_CHECK(begin >= 0);
      for (size_t k = i; k < run_end; ++k) {
        const keyboard::TypedSpan digit = traced.sources[k];
        FUZZ_CHECK(digit.begin == begin + static_cast<int>(k - i));
        FUZZ_CHECK(digit.end == digit.begin + 1);
        FUZZ_CHECK(IsFormOf(static_cast<unsigned char>(shaped[k]),
                            static_cast<unsigned char>(typed[digit.begin])));
      }
      end = begin;
      i = run_end - 1;
      continue;
    }
    FUZZ_CHECK(span.end == end);
    FUZZ_CHECK(span.end - span.begin == 1 || span.end - span.begin == 2);
    if (span.end - span.begin == 1) {
      FUZZ_CHECK(IsFormOf(glyph, static_cast<unsigned char>(typed[span.begin])));
    } else {
      FUZZ_CHECK(glyph >= keyboard::kFirstLigatureCode &&
                 glyph < keyboard::kFirstLigatureCode + keyboard::kLigatureCount);
      const keyboard::LigaturePair pair =
          keyboard::LigaturePairs[glyph - keyboard::kFirstLigatureCode];
      FUZZ_CHECK(IsFormOf(pair.first, static_cast<unsigned char>(typed[span.begin])));
      FUZZ_CHECK(IsFormOf(pair.second, static_cast<unsigned char>(typed[span.begin + 1])));
    }
    end = span.begin;
  }
  FUZZ_CHECK(end == 0);

  // The in-place form on the text up to its first zero byte.
  const std::string prefix = typed.substr(0, typed.find('\0'));
  std::vector<char> buffer(prefix.begin(), prefix.end());
  buffer.push_back('\0');
  const size_t length = keyboard::ShapeArabicText(buffer.data());
  FUZZ_CHECK(length == std::strlen(buffer.data()));
  FUZZ_CHECK(std::string(buffer.data(), length) == keyboard::ShapedArabicText(prefix));
  return 0;
}
