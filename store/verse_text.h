#pragma once
// The verse box's text made into one verse line of QURAN.DAT: Windows-1252,
// no line break inside, CR LF at its end, at most kMaxLineBytes bytes, no
// "#" (which would start a surah).
//
//   "Alif Laam Miim.\r\n"        ⇒ the same bytes (a proper line stays as it is)
//   "Alif Laam Miim."            ⇒ "Alif Laam Miim.\r\n"
//   "Alif\r\nLaam Miim.\r\n\r\n"  ⇒ "Alif Laam Miim.\r\n"
//   "Alif \r\nLaam"              ⇒ "Alif Laam\r\n" (a blank there already)
//   "Qur’an"  (UTF-8)            ⇒ "Qur\x92an\r\n"
//   "Mūsā"                       ⇒ refused, kNotInCodePage, {U+016B, U+0101}
//   ""                           ⇒ kEmpty

#include <string>
#include <string_view>
#include <vector>

namespace store {

struct VerseText {
  enum class Problem {
    kNone,
    kEmpty,          // nothing in the box
    kTooLong,        // `length` bytes with the CR LF, more than kMaxLineBytes
    kNotInCodePage,  // `letters` are not in Windows-1252 (or are NUL)
    kHash,           // a "#" in the text
  };
  Problem problem = Problem::kNone;
  std::string line;  // the line to write, when there is no problem
  int length = 0;
  std::vector<char32_t> letters;  // distinct, in the order they first occur
};

// `utf8` is the verse box's text; its line breaks are CR LF, CR or LF.
VerseText VerseLineFromBox(std::string_view utf8);

}  // namespace store
