#include "keyboard/shaping.h"

#include <algorithm>
#include <cstring>

namespace keyboard {
namespace {

struct KeyClass {
  unsigned char byte;
  unsigned char letter_class;
};

// The typed byte of every class but the space class, in class order.
constexpr KeyClass kKeyClasses[] = {
    {104, 0},  {102, 1},  {106, 2},  {101, 3},  {252, 4},  {112, 5},  {111, 6},  {43, 7},
    {94, 8},   {118, 9},  {46, 10},  {115, 11}, {97, 12},  {119, 13}, {113, 14}, {228, 15},
    {45, 16},  {117, 17}, {122, 18}, {116, 19}, {114, 20}, {246, 21}, {103, 22}, {108, 23},
    {107, 24}, {44, 25},  {105, 26}, {98, 27},  {99, 28},  {100, 29}, {121, 30}, {109, 31},
    {72, 32},  {78, 33},  {90, 34},  {71, 35},  {66, 36},  {84, 37},  {74, 38},  {110, 39},
    {120, 40}, {176, 41}, {49, 43},  {50, 44},  {51, 45},  {52, 46},  {53, 47},  {54, 48},
    {55, 49},  {56, 50},  {57, 51},  {48, 52},  {67, 53},  {86, 54},  {63, 55},
};

constexpr std::array<unsigned char, 256> MakeClassTable() {
  std::array<unsigned char, 256> table{};
  table.fill(kSpaceClass);
  for (const KeyClass& key : kKeyClasses) table[key.byte] = key.letter_class;
  return table;
}

constexpr std::array<unsigned char, 256> kClassTable = MakeClassTable();

constexpr bool SecondsAreNeverFirsts() {
  for (const LigaturePair& a : LigaturePairs) {
    for (const LigaturePair& b : LigaturePairs) {
      if (a.second == b.first) return false;
    }
  }
  return true;
}
// Replacements in index order therefore never overlap or chain.
static_assert(SecondsAreNeverFirsts());

constexpr bool NoFormIsZeroOrLigature() {
  for (const JoiningForm& form : JoiningForms) {
    for (unsigned char code : {form.isolated, form.final}) {
      if (code == 0 || (code >= kFirstLigatureCode && code < kFirstLigatureCode + kLigatureCount)) {
        return false;
      }
    }
    if ((form.initial == 0) != (form.medial == 0)) return false;
  }
  return true;
}
// A shaped text never holds a terminator, and a ligature code never comes
// from a single letter.
static_assert(NoFormIsZeroOrLigature());

// Replaces the pair throughout text[0, length) by one pass from left to
// right, keeping `sources` (when given) in step; returns the new length.
std::size_t ReplacePair(unsigned char* text, std::size_t length, const LigaturePair& pair,
                        unsigned char code, std::vector<TypedSpan>* sources) {
  std::size_t out = 0;
  for (std::size_t in = 0; in < length; ++out) {
    if (in + 1 < length && text[in] == pair.first && text[in + 1] == pair.second) {
      text[out] = code;
      if (sources) (*sources)[out] = {(*sources)[in].begin, (*sources)[in + 1].end};
      in += 2;
    } else {
      text[out] = text[in];
      if (sources) (*sources)[out] = (*sources)[in];
      in += 1;
    }
  }
  if (sources) sources->resize(out);
  return out;
}

bool IsDigitGlyph(unsigned char code) { return code >= '0' && code <= '9'; }

// A number is written left to right inside right-to-left text: after the
// whole text was reversed, each run of digits is turned back into the order
// it was typed in, its spans with it.
void RestoreDigitRuns(unsigned char* text, std::size_t length, std::vector<TypedSpan>* sources) {
  for (std::size_t begin = 0; begin < length;) {
    if (!IsDigitGlyph(text[begin])) {
      ++begin;
      continue;
    }
    std::size_t end = begin + 1;
    while (end < length && IsDigitGlyph(text[end])) ++end;
    std::reverse(text + begin, text + end);
    if (sources) std::reverse(sources->begin() + begin, sources->begin() + end);
    begin = end;
  }
}

// Shapes text[0, length) in place; returns the new length. `sources`, when
// given, holds one span per byte on entry and one per glyph on return.
std::size_t Shape(unsigned char* text, std::size_t length, std::vector<TypedSpan>* sources) {
  if (length == 0) return 0;
  if (length == 1) {
    text[0] = JoiningForms[kClassTable[text[0]]].isolated;
    return 1;
  }

  const JoiningForm* before = &JoiningForms[kClassTable[text[0]]];
  bool joined = false;
  for (std::size_t i = 1; i < length; ++i) {
    const int d = kClassTable[text[i]];
    const JoiningForm& current = JoiningForms[d];
    const bool joins_back = d < kFirstSymbolClass;
    if (!joined) {
      if (before->initial != 0) {
        text[i - 1] = joins_back ? before->initial : before->isolated;
        text[i] = current.final;
        joined = true;
      } else {
        text[i - 1] = before->isolated;
        text[i] = current.isolated;
      }
    } else {
      if (before->medial != 0) {
        text[i - 1] = joins_back ? before->medial : before->final;
        text[i] = current.final;
      } else {
        text[i - 1] = before->final;
        text[i] = current.isolated;
        joined = false;
      }
    }
    before = &current;
  }

  for (int index = 0; index < kLigatureCount; ++index) {
    length = ReplacePair(text, length, LigaturePairs[index],
                         static_cast<unsigned char>(kFirstLigatureCode + index), sources);
  }
  std::reverse(text, text + length);
  if (sources) std::reverse(sources->begin(), sources->end());
  RestoreDigitRuns(text, length, sources);
  return length;
}

}  // namespace

int LetterClassOf(unsigned char byte) { return kClassTable[byte]; }

std::size_t ShapeArabicText(char* text) {
  std::size_t length = Shape(reinterpret_cast<unsigned char*>(text), std::strlen(text), nullptr);
  text[length] = '\0';
  return length;
}

std::string ShapedArabicText(std::string_view typed) {
  std::string text(typed);
  text.resize(Shape(reinterpret_cast<unsigned char*>(text.data()), text.size(), nullptr));
  return text;
}

std::size_t ReplaceLigature(char* text, const LigaturePair& pair, unsigned char code) {
  std::size_t length =
      ReplacePair(reinterpret_cast<unsigned char*>(text), std::strlen(text), pair, code, nullptr);
  text[length] = '\0';
  return length;
}

TracedArabicText ShapeArabicTextTraced(std::string_view typed) {
  TracedArabicText traced{std::string(typed), {}};
  traced.sources.resize(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    traced.sources[i] = {static_cast<int>(i), static_cast<int>(i) + 1};
  }
  traced.glyphs.resize(
      Shape(reinterpret_cast<unsigned char*>(traced.glyphs.data()), typed.size(), &traced.sources));
  return traced;
}

}  // namespace keyboard
