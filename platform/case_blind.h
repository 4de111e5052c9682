#pragma once
// Letters without regard to case, with no window system. Two folds:
//
// - the ASCII one, A–Z only, for the names of files, profile sections and
//   keys, faces and mnemonics: every other byte, the accented letters of
//   Windows-1252 among them, stays as it is;
// - the Windows-1252 one (FoldCase), for the items of combo and list boxes
//   and file patterns: the accented capitals fold to their small letters too.
//
//   LowerAscii('D') ⇒ 'd';  UpperAscii('k') ⇒ 'K';  LowerAscii('\xC9') ⇒ '\xC9'
//   LowerCaseAscii("QURAN.DAT")                  ⇒ "quran.dat"
//   SameIgnoringAsciiCase("Data", "DATA")        ⇒ true
//   SameIgnoringAsciiCase("\xE9", "\xC9") (é, É) ⇒ false
//   SameIgnoringAsciiCase("Data", "Dat")         ⇒ false
//   FoldCase(0xC9) (É) ⇒ 0xE9 (é);  FoldCase(0x8A) (Š) ⇒ 0x9A (š)

#include <string>
#include <string_view>

namespace platform {

inline char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `text` with A–Z lower-cased.
std::string LowerCaseAscii(std::string_view text);

// Whether `a` and `b` are the same bytes once A–Z are lower-cased.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

// A Windows-1252 letter without regard to case: A–Z and the accented
// capitals fold to their small letters.
inline unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
  }
}

}  // namespace platform
