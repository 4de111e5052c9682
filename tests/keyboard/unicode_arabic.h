#pragma once
// What the Unicode Standard says about the letters on the keyboard, written
// out independently of the code under test: each letter's joining type
// (ArabicShaping.txt; alef maksura joins as in Arabic, on the right only) and
// its Arabic Presentation Forms-B (from the compatibility decompositions
// <isolated>, <final>, <initial>, <medial>), and the Forms-A ligatures.

#include <cstdio>
#include <string>
#include <string_view>

namespace keyboard::unicode_data {

// The keys of classes 0..55 in class order, leaving out the space class 42.
inline constexpr std::string_view kKeysInClassOrder =
    "hfje\xFCpo+^v.sawq\xE4-uztr\xF6glk,ibcdymHNZGBTJnx\xB0"
    "1234567890CV?";

struct UnicodeLetter {
  int letter_class;
  char joining;  // 'D' dual, 'R' right, 'C' join causing, 'U' non-joining
  std::u16string_view letters;
  char16_t isolated;
  char16_t final;
  char16_t initial;  // 0: no such form
  char16_t medial;
};

inline constexpr UnicodeLetter kUnicodeLetters[] = {
    {0, 'R', u"\u0627", u'\uFE8D', u'\uFE8E', 0, 0},
    {1, 'D', u"\u0628", u'\uFE8F', u'\uFE90', u'\uFE91', u'\uFE92'},
    {2, 'D', u"\u062A", u'\uFE95', u'\uFE96', u'\uFE97', u'\uFE98'},
    {3, 'D', u"\u062B", u'\uFE99', u'\uFE9A', u'\uFE9B', u'\uFE9C'},
    {4, 'D', u"\u062C", u'\uFE9D', u'\uFE9E', u'\uFE9F', u'\uFEA0'},
    {5, 'D', u"\u062D", u'\uFEA1', u'\uFEA2', u'\uFEA3', u'\uFEA4'},
    {6, 'D', u"\u062E", u'\uFEA5', u'\uFEA6', u'\uFEA7', u'\uFEA8'},
    {7, 'R', u"\u062F", u'\uFEA9', u'\uFEAA', 0, 0},
    {8, 'R', u"\u0630", u'\uFEAB', u'\uFEAC', 0, 0},
    {9, 'R', u"\u0631", u'\uFEAD', u'\uFEAE', 0, 0},
    {10, 'R', u"\u0632", u'\uFEAF', u'\uFEB0', 0, 0},
    {11, 'D', u"\u0633", u'\uFEB1', u'\uFEB2', u'\uFEB3', u'\uFEB4'},
    {12, 'D', u"\u0634", u'\uFEB5', u'\uFEB6', u'\uFEB7', u'\uFEB8'},
    {13, 'D', u"\u0635", u'\uFEB9', u'\uFEBA', u'\uFEBB', u'\uFEBC'},
    {14, 'D', u"\u0636", u'\uFEBD', u'\uFEBE', u'\uFEBF', u'\uFEC0'},
    {15, 'D', u"\u0637", u'\uFEC1', u'\uFEC2', u'\uFEC3', u'\uFEC4'},
    {16, 'D', u"\u0638", u'\uFEC5', u'\uFEC6', u'\uFEC7', u'\uFEC8'},
    {17, 'D', u"\u0639", u'\uFEC9', u'\uFECA', u'\uFECB', u'\uFECC'},
    {18, 'D', u"\u063A", u'\uFECD', u'\uFECE', u'\uFECF', u'\uFED0'},
    {19, 'D', u"\u0641", u'\uFED1', u'\uFED2', u'\uFED3', u'\uFED4'},
    {20, 'D', u"\u0642", u'\uFED5', u'\uFED6', u'\uFED7', u'\uFED8'},
    {21, 'D', u"\u0643", u'\uFED9', u'\uFEDA', u'\uFEDB', u'\uFEDC'},
    {22, 'D', u"\u0644", u'\uFEDD', u'\uFEDE', u'\uFEDF', u'\uFEE0'},
    {23, 'D', u"\u0645", u'\uFEE1', u'\uFEE2', u'\uFEE3', u'\uFEE4'},
    {24, 'D', u"\u0646", u'\uFEE5', u'\uFEE6', u'\uFEE7', u'\uFEE8'},
    {25, 'R', u"\u0648", u'\uFEED', u'\uFEEE', 0, 0},
    {26, 'D', u"\u0647", u'\uFEE9', u'\uFEEA', u'\uFEEB', u'\uFEEC'},
    {27, 'R', u"\u0644\u0627", u'\uFEFB', u'\uFEFC', 0, 0},
    {28, 'R', u"\u0624", u'\uFE85', u'\uFE86', 0, 0},
    {29, 'D', u"\u064A", u'\uFEF1', u'\uFEF2', u'\uFEF3', u'\uFEF4'},
    {30, 'D', u"\u0626", u'\uFE89', u'\uFE8A', u'\uFE8B', u'\uFE8C'},
    {31, 'R', u"\u0629", u'\uFE93', u'\uFE94', 0, 0},
    {32, 'R', u"\u0623", u'\uFE83', u'\uFE84', 0, 0},
    {33, 'R', u"\u0622", u'\uFE81', u'\uFE82', 0, 0},
    {34, 'R', u"\u0625", u'\uFE87', u'\uFE88', 0, 0},
    {35, 'R', u"\u0644\u0623", u'\uFEF7', u'\uFEF8', 0, 0},
    {36, 'R', u"\u0644\u0622", u'\uFEF5', u'\uFEF6', 0, 0},
    {37, 'R', u"\u0644\u0625", u'\uFEF9', u'\uFEFA', 0, 0},
    {38, 'C', u"\u0640", u'\u0640', u'\u0640', u'\u0640', u'\u0640'},
    {39, 'R', u"\u0649", u'\uFEEF', u'\uFEF0', 0, 0},
    {40, 'U', u"\u0621", u'\uFE80', 0, 0, 0},
};

// Where a ligature stands in a word: the form its decomposition is tagged with.
enum class LigatureForm { kIsolated, kInitial, kFinal };

struct UnicodeLigature {
  char16_t form;
  LigatureForm position;
  std::u16string_view letters;
};

// The ligature glyphs 128..159 in code order.
inline constexpr UnicodeLigature kUnicodeLigatures[] = {
    {u'\uFC9C', LigatureForm::kInitial, u"\u0628\u062C"},
    {u'\uFC9D', LigatureForm::kInitial, u"\u0628\u062D"},
    {u'\uFC9E', LigatureForm::kInitial, u"\u0628\u062E"},
    {u'\uFCA1', LigatureForm::kInitial, u"\u062A\u062C"},
    {u'\uFCA2', LigatureForm::kInitial, u"\u062A\u062D"},
    {u'\uFCA3', LigatureForm::kInitial, u"\u062A\u062E"},
    {u'\uFCC9', LigatureForm::kInitial, u"\u0644\u062C"},
    {u'\uFCCA', LigatureForm::kInitial, u"\u0644\u062D"},
    {u'\uFCCB', LigatureForm::kInitial, u"\u0644\u062E"},
    {u'\uFCCE', LigatureForm::kInitial, u"\u0645\u062C"},
    {u'\uFCCF', LigatureForm::kInitial, u"\u0645\u062D"},
    {u'\uFCD0', LigatureForm::kInitial, u"\u0645\u062E"},
    {u'\uFCD2', LigatureForm::kInitial, u"\u0646\u062C"},
    {u'\uFCD3', LigatureForm::kInitial, u"\u0646\u062D"},
    {u'\uFCD4', LigatureForm::kInitial, u"\u0646\u062E"},
    {u'\uFCDA', LigatureForm::kInitial, u"\u064A\u062C"},
    {u'\uFCDB', LigatureForm::kInitial, u"\u064A\u062D"},
    {u'\uFCDC', LigatureForm::kInitial, u"\u064A\u062E"},
    {u'\uFC6D', LigatureForm::kFinal, u"\u0628\u0646"},
    {u'\uFC73', LigatureForm::kFinal, u"\u062A\u0646"},
    {u'\uFC94', LigatureForm::kFinal, u"\u064A\u0646"},
    {u'\uFC43', LigatureForm::kIsolated, u"\u0644\u0649"},
    {u'\uFC9F', LigatureForm::kInitial, u"\u0628\u0645"},
    {u'\uFCA4', LigatureForm::kInitial, u"\u062A\u0645"},
    {u'\uFCD5', LigatureForm::kInitial, u"\u0646\u0645"},
    {u'\uFCDD', LigatureForm::kInitial, u"\u064A\u0645"},
    {u'\uFCA8', LigatureForm::kInitial, u"\u062C\u0645"},
    {u'\uFCAA', LigatureForm::kInitial, u"\u062D\u0645"},
    {u'\uFCAC', LigatureForm::kInitial, u"\u062E\u0645"},
    {u'\uFCCC', LigatureForm::kInitial, u"\u0644\u0645"},
    {u'\uFCD1', LigatureForm::kInitial, u"\u0645\u0645"},
    {u'\uFC32', LigatureForm::kIsolated, u"\u0641\u064A"},
};

// A text as "XXXX XXXX ..." code points, for failure messages that can be read.
inline std::string Hex(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%s%04X", out.empty() ? "" : " ",
                  static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

}  // namespace keyboard::unicode_data
