#include "platform/arabic_glyphs.h"

#include <algorithm>
#include <array>
#include <string>

namespace platform {
namespace {

// A letter's codes in the font and the first of its presentation forms in
// Arabic Presentation Forms-B, which come in the order isolated, final and,
// for letters that join on both sides, initial, medial. A code of 0: the
// letter has no such form.
struct LetterGlyphs {
  std::u16string_view letters;
  char16_t first_form;
  unsigned char isolated;
  unsigned char initial;
  unsigned char medial;
  unsigned char final;
};

constexpr LetterGlyphs kLetterGlyphs[] = {
    {u"\u0627", u'\uFE8D', 65, 0, 0, 66},          // alef
    {u"\u0628", u'\uFE8F', 76, 73, 74, 75},        // beh
    {u"\u062A", u'\uFE95', 80, 77, 78, 79},        // teh
    {u"\u062B", u'\uFE99', 84, 81, 82, 83},        // theh
    {u"\u062C", u'\uFE9D', 88, 85, 86, 87},        // jeem
    {u"\u062D", u'\uFEA1', 96, 89, 90, 92},        // hah
    {u"\u062E", u'\uFEA5', 100, 97, 98, 99},       // khah
    {u"\u062F", u'\uFEA9', 101, 0, 0, 102},        // dal
    {u"\u0630", u'\uFEAB', 103, 0, 0, 104},        // thal
    {u"\u0631", u'\uFEAD', 105, 0, 0, 106},        // reh
    {u"\u0632", u'\uFEAF', 107, 0, 0, 108},        // zain
    {u"\u0633", u'\uFEB1', 112, 109, 110, 111},    // seen
    {u"\u0634", u'\uFEB5', 116, 113, 114, 115},    // sheen
    {u"\u0635", u'\uFEB9', 120, 117, 118, 119},    // sad
    {u"\u0636", u'\uFEBD', 126, 121, 122, 124},    // dad
    {u"\u0637", u'\uFEC1', 162, 127, 241, 161},    // tah
    {u"\u0638", u'\uFEC5', 166, 163, 164, 165},    // zah
    {u"\u0639", u'\uFEC9', 170, 167, 168, 169},    // ain
    {u"\u063A", u'\uFECD', 174, 171, 172, 173},    // ghain
    {u"\u0641", u'\uFED1', 178, 175, 176, 177},    // feh
    {u"\u0642", u'\uFED5', 182, 179, 180, 181},    // qaf
    {u"\u0643", u'\uFED9', 186, 183, 184, 185},    // kaf
    {u"\u0644", u'\uFEDD', 190, 187, 188, 189},    // lam
    {u"\u0645", u'\uFEE1', 194, 191, 192, 193},    // meem
    {u"\u0646", u'\uFEE5', 198, 195, 196, 197},    // noon
    {u"\u0648", u'\uFEED', 203, 0, 0, 204},        // waw
    {u"\u0647", u'\uFEE9', 202, 199, 200, 201},    // heh
    {u"\u0644\u0627", u'\uFEFB', 220, 0, 0, 221},  // lam-alef
    {u"\u0624", u'\uFE85', 218, 0, 0, 219},        // waw with hamza above
    {u"\u064A", u'\uFEF1', 208, 205, 206, 207},    // yeh
    {u"\u0626", u'\uFE89', 216, 214, 215, 216},    // yeh with hamza above
    {u"\u0629", u'\uFE93', 209, 0, 0, 210},        // teh marbuta
    {u"\u0623", u'\uFE83', 67, 0, 0, 68},          // alef with hamza above
    {u"\u0622", u'\uFE81', 69, 0, 0, 70},          // alef with madda above
    {u"\u0625", u'\uFE87', 71, 0, 0, 72},          // alef with hamza below
    {u"\u0644\u0623", u'\uFEF7', 222, 0, 0, 223},  // lam-alef with hamza above
    {u"\u0644\u0622", u'\uFEF5', 224, 0, 0, 225},  // lam-alef with madda above
    {u"\u0644\u0625", u'\uFEF9', 226, 0, 0, 227},  // lam-alef with hamza below
    {u"\u0649", u'\uFEEF', 211, 0, 0, 212},        // alef maksura
    {u"\u0621", u'\uFE80', 213, 0, 0, 0},          // hamza (isolated only)
};

// Glyphs that are one character both to draw and as a letter (`form` and
// `letters` equal) or that differ as noted.
struct OtherGlyph {
  unsigned char code;
  std::u16string_view form;
  std::u16string_view letters;
  bool joins_forward;
};

constexpr OtherGlyph kOtherGlyphs[] = {
    {95, u"\u0640", u"\u0640", true},    // tatweel, the same in every form
    {233, u"\uFE7C", u"\u0651", false},  // shadda, drawn on its own
    {32, u" ", u" ", false},
    {63, u"\u061F", u"\u061F", false},  // Arabic question mark
    // The braces are drawn as they stand; as letters they are the brace that
    // a right-to-left renderer mirrors into that same shape.
    {123, u"{", u"}", false},
    {125, u"}", u"{", false},
    {48, u"\u0660", u"\u0660", false},  // Arabic-Indic digits
    {49, u"\u0661", u"\u0661", false},
    {50, u"\u0662", u"\u0662", false},
    {51, u"\u0663", u"\u0663", false},
    {52, u"\u0664", u"\u0664", false},
    {53, u"\u0665", u"\u0665", false},
    {54, u"\u0666", u"\u0666", false},
    {55, u"\u0667", u"\u0667", false},
    {56, u"\u0668", u"\u0668", false},
    {57, u"\u0669", u"\u0669", false},
};

// The ligature at code 128 + index: the two glyphs it replaces, in typing
// order, and its form in Arabic Presentation Forms-A.
struct LigatureGlyph {
  unsigned char first;
  unsigned char second;
  char16_t form;
};

constexpr LigatureGlyph kLigatureGlyphs[] = {
    {73, 86, u'\uFC9C'},   {73, 90, u'\uFC9D'},   {73, 98, u'\uFC9E'},   {77, 86, u'\uFCA1'},
    {77, 90, u'\uFCA2'},   {77, 98, u'\uFCA3'},   {187, 86, u'\uFCC9'},  {187, 90, u'\uFCCA'},
    {187, 98, u'\uFCCB'},  {191, 86, u'\uFCCE'},  {191, 90, u'\uFCCF'},  {191, 98, u'\uFCD0'},
    {195, 86, u'\uFCD2'},  {195, 90, u'\uFCD3'},  {195, 98, u'\uFCD4'},  {205, 86, u'\uFCDA'},
    {205, 90, u'\uFCDB'},  {205, 98, u'\uFCDC'},  {74, 197, u'\uFC6D'},  {78, 197, u'\uFC73'},
    {206, 197, u'\uFC94'}, {187, 212, u'\uFC43'}, {73, 192, u'\uFC9F'},  {77, 192, u'\uFCA4'},
    {195, 192, u'\uFCD5'}, {205, 192, u'\uFCDD'}, {85, 192, u'\uFCA8'},  {89, 192, u'\uFCAA'},
    {97, 192, u'\uFCAC'},  {187, 192, u'\uFCCC'}, {191, 192, u'\uFCD1'}, {175, 207, u'\uFC32'},
};
constexpr int kFirstLigatureCode = 128;
constexpr int kLigatureCount = static_cast<int>(std::size(kLigatureGlyphs));

// The whole font, built once. Every view points into the table itself or
// into the constant lists above.
class GlyphTable {
 public:
  GlyphTable() {
    for (const LetterGlyphs& letter : kLetterGlyphs) {
      const bool dual = letter.initial != 0;
      const char16_t forms[4] = {letter.first_form, static_cast<char16_t>(letter.first_form + 1),
                                 static_cast<char16_t>(letter.first_form + 2),
                                 static_cast<char16_t>(letter.first_form + 3)};
      Put(letter.isolated, forms[0], letter.letters, false);
      if (letter.final == letter.isolated) {
        glyphs_[letter.final].final_form = Text(forms[1]);
      } else if (letter.final != 0) {
        Put(letter.final, forms[1], letter.letters, false);
      }
      if (dual) {
        Put(letter.initial, forms[2], letter.letters, true);
        Put(letter.medial, forms[3], letter.letters, true);
      }
    }
    for (const OtherGlyph& other : kOtherGlyphs) {
      glyphs_[other.code] = {other.form, {}, {}, other.letters, other.joins_forward};
    }
    for (int index = 0; index < kLigatureCount; ++index) {
      const LigatureGlyph& ligature = kLigatureGlyphs[index];
      const ArabicGlyph& first = glyphs_[ligature.first];
      const ArabicGlyph& second = glyphs_[ligature.second];
      std::u16string& components = ligature_components_[index];
      components = std::u16string(second.form) + std::u16string(first.form);
      std::u16string& letters = ligature_letters_[index];
      letters = std::u16string(first.letters) + std::u16string(second.letters);
      ArabicGlyph& glyph = glyphs_[kFirstLigatureCode + index];
      glyph.form = Text(ligature.form);
      glyph.components = components;
      glyph.letters = letters;
      glyph.joins_forward = second.joins_forward;
    }
  }

  GlyphTable(const GlyphTable&) = delete;
  GlyphTable& operator=(const GlyphTable&) = delete;

  const ArabicGlyph& operator[](unsigned char code) const { return glyphs_[code]; }

 private:
  // A one-character text kept in the table.
  std::u16string_view Text(char16_t character) {
    singles_[single_count_] = character;
    return std::u16string_view(&singles_[single_count_++], 1);
  }

  void Put(unsigned char code, char16_t form, std::u16string_view letters, bool joins_forward) {
    glyphs_[code] = {Text(form), {}, {}, letters, joins_forward};
  }

  std::array<ArabicGlyph, 256> glyphs_{};
  std::array<char16_t, 2 * 256> singles_{};  // a form and a final form per code at most
  int single_count_ = 0;
  std::array<std::u16string, kLigatureCount> ligature_components_;
  std::array<std::u16string, kLigatureCount> ligature_letters_;
};

const GlyphTable& Glyphs() {
  static const GlyphTable table;
  return table;
}

}  // namespace

const ArabicGlyph& ArabicGlyphOf(unsigned char code) { return Glyphs()[code]; }

std::u16string ArabicGlyphsToUnicode(std::string_view glyphs, const ArabicDrawOptions& options,
                                     std::vector<int>* glyph_starts) {
  const GlyphTable& table = Glyphs();
  std::u16string text;
  text.reserve(glyphs.size() + 2);
  if (glyph_starts) {
    glyph_starts->clear();
    glyph_starts->reserve(glyphs.size() + 1);
  }
  if (options.bidi_override) text += kLeftToRightOverride;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyph_starts) glyph_starts->push_back(static_cast<int>(text.size()));
    const ArabicGlyph& glyph = table[static_cast<unsigned char>(glyphs[i])];
    if (glyph.form.empty()) {
      text += kNoArabicGlyph;
    } else if (!glyph.final_form.empty() && i + 1 < glyphs.size() &&
               table[static_cast<unsigned char>(glyphs[i + 1])].joins_forward) {
      text += glyph.final_form;
    } else if (options.split_ligatures && !glyph.components.empty()) {
      text += glyph.components;
    } else {
      text += glyph.form;
    }
  }
  if (glyph_starts) glyph_starts->push_back(static_cast<int>(text.size()));
  if (options.bidi_override) text += kPopDirectionalFormatting;
  return text;
}

GlyphRange GlyphsOfUnits(const std::vector<int>& glyph_starts, int unit_begin, int unit_end) {
  if (glyph_starts.size() < 2 || unit_begin >= unit_end) return {0, 0};
  // Glyph g covers units [glyph_starts[g], glyph_starts[g + 1]).
  const auto glyph_ends = glyph_starts.begin() + 1;
  const int begin =
      static_cast<int>(std::upper_bound(glyph_ends, glyph_starts.end(), unit_begin) - glyph_ends);
  const int end =
      static_cast<int>(std::lower_bound(glyph_starts.begin(), glyph_starts.end() - 1, unit_end) -
                       glyph_starts.begin());
  if (begin >= end) return {0, 0};
  return {begin, end};
}

std::u16string ArabicGlyphLetters(std::string_view glyphs) {
  const GlyphTable& table = Glyphs();
  const auto is_digit = [](char code) { return code >= '0' && code <= '9'; };
  std::u16string letters;
  letters.reserve(glyphs.size());
  for (std::size_t end = glyphs.size(); end > 0;) {
    // One glyph, or a whole number read from its first digit.
    std::size_t begin = end - 1;
    while (is_digit(glyphs[begin]) && begin > 0 && is_digit(glyphs[begin - 1])) --begin;
    for (std::size_t i = begin; i < end; ++i) {
      const ArabicGlyph& glyph = table[static_cast<unsigned char>(glyphs[i])];
      if (glyph.letters.empty()) {
        letters += kNoArabicGlyph;
      } else {
        letters += glyph.letters;
      }
    }
    end = begin;
  }
  return letters;
}

}  // namespace platform
