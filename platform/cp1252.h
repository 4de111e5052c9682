#pragma once
// The Windows-1252 code page, in which every text file of the programs is
// kept, and Unicode, in which text is shown.
//
//   Cp1252ToUtf8("Al-Qur\x92\x61n")       ⇒ "Al-Qur’an"   (0x92 ⇒ U+2019)
//   Cp1252ToUnicode(0x80)                  ⇒ U+20AC (€)
//   Cp1252ToUnicode(0x81)                  ⇒ U+0081 (the five unassigned bytes
//                                              0x81 0x8D 0x8F 0x90 0x9D stand
//                                              for the C1 controls of their
//                                              number, and back)
//   Utf8ToCp1252("Qur’an")                 ⇒ "Qur\x92an"
//   Utf8ToCp1252("Mūsā")                   ⇒ "M?s?"
//   ToCp1252Nearest("Mūsā")                ⇒ "Musa"
//   ToCp1252Nearest("ṣalāt ʿalā Muḥammad") ⇒ "salat 'ala Muhammad"
//   ToCp1252Nearest("é Ω")                 ⇒ "\xE9 ?"      (é is in the page)
//   IsCp1252Representable("café €")        ⇒ true
//   IsCp1252Representable("Mūsā")          ⇒ false
//
// Bytes that are not well-formed UTF-8 (a stray continuation byte, a cut or
// overlong sequence, a surrogate, a value beyond U+10FFFF) convert as one
// '?' per maximal ill-formed piece, and make a text not representable.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

char32_t Cp1252ToUnicode(unsigned char byte);
std::string Cp1252ToUtf8(std::string_view bytes);
std::u16string Cp1252ToUtf16(std::string_view bytes);

// The byte for `c`, or nothing when the code page has no such character.
std::optional<unsigned char> UnicodeToCp1252(char32_t c);

// UTF-8 to Windows-1252; each character outside the code page becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Like Utf8ToCp1252, but a character outside the code page becomes its
// nearest ASCII form where there is an obvious one: a Latin letter without
// its diacritics (ā ⇒ a, Ḥ ⇒ H, ĳ ⇒ ij), the transliteration marks ʿ and ʾ
// and other apostrophe-like signs ⇒ ', other dashes ⇒ -, other spaces ⇒ a
// blank, full-width ASCII ⇒ ASCII. Combining marks, zero-width characters
// and the byte-order mark are dropped. Everything else becomes '?'.
std::string ToCp1252Nearest(std::string_view utf8);

// Whether Utf8ToCp1252 would keep every character of `utf8`.
bool IsCp1252Representable(std::string_view utf8);

// The offset of the first byte of the first ill-formed piece of `utf8`, or
// nothing when it is well-formed: "ab\xE9c" ⇒ 2.
std::optional<size_t> FindIllFormedUtf8(std::string_view utf8);

// The well-formed characters of `utf8` that ToCp1252Nearest turns into '?',
// in order: "Ω ش é ā" ⇒ U"Ωش".
std::u32string WithoutCp1252Form(std::string_view utf8);

}  // namespace platform
