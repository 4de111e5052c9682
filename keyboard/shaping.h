#pragma once
// Shaping of Latin keys typed on a German keyboard into the glyph codes of
// the Arabic screen font: every typed byte names a letter class, every letter
// takes its isolated, initial, medial or final form from its neighbours, 32
// two-glyph sequences become ligature glyphs (codes 128..159), and the whole
// string is reversed so that a left-to-right box shows it right to left, but
// for its numbers: each run of digits stays in the order it was typed, as
// Arabic writes numbers left to right. Bytes are Windows-1252; nothing is
// kept between calls.
//
//   "h"      ⇒ {65}         alef alone: isolated form, nothing else done
//   "fh"     ⇒ {66, 73}     alef final after beh initial, reversed
//   "ff"     ⇒ {75, 73}     "fff" ⇒ {75, 74, 73}
//   "f\xFC"  ⇒ {87, 73}     "f\xFC" "f" ⇒ {75, 128}  (beh initial + jeem medial)
//   "gn"     ⇒ {149}        lam initial + alef maksura final
//   "f1"     ⇒ {49, 76}     a letter before a symbol stands isolated
//   "f12 k"  ⇒ {198, 32, 49, 50, 76}   the number reads 1 2 from the left
//   "A"      ⇒ {32}         a byte without a letter is a space; so are CR, LF
//   ""       ⇒ {}

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keyboard {

inline constexpr int kLetterClassCount = 56;
// Classes below this accept a join from the letter before them; the rest are
// symbols that join nothing.
inline constexpr int kFirstSymbolClass = 40;
// The class of every byte that has no letter; its glyph is a space.
inline constexpr int kSpaceClass = 42;
inline constexpr int kLigatureCount = 32;
inline constexpr unsigned char kFirstLigatureCode = 128;
// The keyboard window shapes at most this many typed bytes.
inline constexpr std::size_t kArabicTextLimit = 1023;

// The class (0..55) of a typed byte.
int LetterClassOf(unsigned char byte);

// The glyph codes of one class. A class that joins only the letter before it
// has initial = medial = 0; symbols have equal isolated and final codes.
struct JoiningForm {
  unsigned char isolated;
  unsigned char initial;
  unsigned char medial;
  unsigned char final;
};

inline constexpr std::array<JoiningForm, kLetterClassCount> JoiningForms = {{
    {65, 0, 0, 66},        // 0 alef (h)
    {76, 73, 74, 75},      // 1 beh (f)
    {80, 77, 78, 79},      // 2 teh (j)
    {84, 81, 82, 83},      // 3 theh (e)
    {88, 85, 86, 87},      // 4 jeem (ü)
    {96, 89, 90, 92},      // 5 hah (p)
    {100, 97, 98, 99},     // 6 khah (o)
    {101, 0, 0, 102},      // 7 dal (+)
    {103, 0, 0, 104},      // 8 thal (^)
    {105, 0, 0, 106},      // 9 reh (v)
    {107, 0, 0, 108},      // 10 zain (.)
    {112, 109, 110, 111},  // 11 seen (s)
    {116, 113, 114, 115},  // 12 sheen (a)
    {120, 117, 118, 119},  // 13 sad (w)
    {126, 121, 122, 124},  // 14 dad (q)
    {162, 127, 241, 161},  // 15 tah (ä)
    {166, 163, 164, 165},  // 16 zah (-)
    {170, 167, 168, 169},  // 17 ain (u)
    {174, 171, 172, 173},  // 18 ghain (z)
    {178, 175, 176, 177},  // 19 feh (t)
    {182, 179, 180, 181},  // 20 qaf (r)
    {186, 183, 184, 185},  // 21 kaf (ö)
    {190, 187, 188, 189},  // 22 lam (g)
    {194, 191, 192, 193},  // 23 meem (l)
    {198, 195, 196, 197},  // 24 noon (k)
    {203, 0, 0, 204},      // 25 waw (,)
    {202, 199, 200, 201},  // 26 heh (i)
    {220, 0, 0, 221},      // 27 lam-alef (b)
    {218, 0, 0, 219},      // 28 waw with hamza above (c)
    {208, 205, 206, 207},  // 29 yeh (d)
    {216, 214, 215, 216},  // 30 yeh with hamza above (y)
    {209, 0, 0, 210},      // 31 teh marbuta (m)
    {67, 0, 0, 68},        // 32 alef with hamza above (H)
    {69, 0, 0, 70},        // 33 alef with madda above (N)
    {71, 0, 0, 72},        // 34 alef with hamza below (Z)
    {222, 0, 0, 223},      // 35 lam-alef with hamza above (G)
    {224, 0, 0, 225},      // 36 lam-alef with madda above (B)
    {226, 0, 0, 227},      // 37 lam-alef with hamza below (T)
    {95, 95, 95, 95},      // 38 tatweel (J)
    {211, 0, 0, 212},      // 39 alef maksura (n)
    {213, 0, 0, 213},      // 40 hamza (x)
    {233, 0, 0, 233},      // 41 shadda (°)
    {32, 0, 0, 32},        // 42 space (every byte not listed)
    {49, 0, 0, 49},        // 43 digit 1
    {50, 0, 0, 50},        // 44 digit 2
    {51, 0, 0, 51},        // 45 digit 3
    {52, 0, 0, 52},        // 46 digit 4
    {53, 0, 0, 53},        // 47 digit 5
    {54, 0, 0, 54},        // 48 digit 6
    {55, 0, 0, 55},        // 49 digit 7
    {56, 0, 0, 56},        // 50 digit 8
    {57, 0, 0, 57},        // 51 digit 9
    {48, 0, 0, 48},        // 52 digit 0
    {123, 0, 0, 123},      // 53 brace (C)
    {125, 0, 0, 125},      // 54 brace (V)
    {63, 0, 0, 63},        // 55 question mark (?)
}};

// Two glyph codes in typing order, replaced by kFirstLigatureCode + index.
struct LigaturePair {
  unsigned char first;
  unsigned char second;
};

inline constexpr std::array<LigaturePair, kLigatureCount> LigaturePairs = {{
    {73, 86},    // 128 beh initial, jeem medial
    {73, 90},    // 129 beh initial, hah medial
    {73, 98},    // 130 beh initial, khah medial
    {77, 86},    // 131 teh initial, jeem medial
    {77, 90},    // 132 teh initial, hah medial
    {77, 98},    // 133 teh initial, khah medial
    {187, 86},   // 134 lam initial, jeem medial
    {187, 90},   // 135 lam initial, hah medial
    {187, 98},   // 136 lam initial, khah medial
    {191, 86},   // 137 meem initial, jeem medial
    {191, 90},   // 138 meem initial, hah medial
    {191, 98},   // 139 meem initial, khah medial
    {195, 86},   // 140 noon initial, jeem medial
    {195, 90},   // 141 noon initial, hah medial
    {195, 98},   // 142 noon initial, khah medial
    {205, 86},   // 143 yeh initial, jeem medial
    {205, 90},   // 144 yeh initial, hah medial
    {205, 98},   // 145 yeh initial, khah medial
    {74, 197},   // 146 beh medial, noon final
    {78, 197},   // 147 teh medial, noon final
    {206, 197},  // 148 yeh medial, noon final
    {187, 212},  // 149 lam initial, alef maksura final
    {73, 192},   // 150 beh initial, meem medial
    {77, 192},   // 151 teh initial, meem medial
    {195, 192},  // 152 noon initial, meem medial
    {205, 192},  // 153 yeh initial, meem medial
    {85, 192},   // 154 jeem initial, meem medial
    {89, 192},   // 155 hah initial, meem medial
    {97, 192},   // 156 khah initial, meem medial
    {187, 192},  // 157 lam initial, meem medial
    {191, 192},  // 158 meem initial, meem medial
    {175, 207},  // 159 feh initial, yeh final
}};

// Shapes the zero-terminated `text` in place; returns its new length (the
// old one less one byte per ligature). Reads and writes nothing beyond the
// terminator, whatever the bytes.
std::size_t ShapeArabicText(char* text);

// The same on a byte string of any content: a zero byte is a byte without a
// letter, like any other.
std::string ShapedArabicText(std::string_view typed);

// Replaces, in place and from left to right, every occurrence of the two
// bytes of `pair` in the zero-terminated `text` by the one byte `code`;
// returns the new length. "ab" "x" "ab" with {'a','b'}, 'C' ⇒ "CxC".
std::size_t ReplaceLigature(char* text, const LigaturePair& pair, unsigned char code);

// The typed bytes [begin, end) that one glyph of the shaped text came from:
// one byte, or two for a ligature.
struct TypedSpan {
  int begin;
  int end;
  friend bool operator==(const TypedSpan&, const TypedSpan&) = default;
};

// The shaped text together with, for each of its glyphs, the typed bytes it
// shows. "f\xFC" "f" ⇒ glyphs {75, 128}, sources {{2, 3}, {0, 2}}.
struct TracedArabicText {
  std::string glyphs;
  std::vector<TypedSpan> sources;
};
TracedArabicText ShapeArabicTextTraced(std::string_view typed);

}  // namespace keyboard
