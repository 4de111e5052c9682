/*
 * Converts between Windows-1252 and Unicode, with kHighRow as the one table for the 32 bytes where
 * the page can depart from Latin-1. UTF-8 input goes through FromUtf8, which copies ASCII runs
 * whole, decodes the other characters one at a time and asks UnicodeToCp1252 for their byte. A
 * character without one goes to the caller's handler, and the conversions built on FromUtf8 differ
 * in that handler. Ill-formed input travels the same path as the value kIllFormed.
 */
#include "platform/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/case_blind.h"

namespace platform {
namespace {

// 0x80..0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kHighRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Lies above U+10FFFF, so no decoded character equals it. UnicodeToCp1252 and AppendNearest both
// turn it down, which is how a bad piece comes out as a single '?'.
constexpr char32_t kIllFormed = 0xFFFFFFFF;

// Decodes the code point at `pos` and moves past it. An ill-formed sequence
// gives kIllFormed and is skipped up to the first byte that cannot continue
// it.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
  // Needs pos < text.size(). The lead byte is consumed even when it is bad, so the callers' loops
  // move on at each call.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length;
  char32_t c;
  // The bounds for the second byte, narrowed below for some leads; a third or fourth byte takes
  // the full 0x80..0xBF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return kIllFormed;
  }
  for (int i = 1; i < length; ++i) {
    if (pos >= text.size()) return kIllFormed;
    const auto next = static_cast<unsigned char>(text[pos]);
    // The byte that does not fit stays unread, as it may start the next character: E2 82 41 gives
    // one kIllFormed, then 'A'.
    if (next < low || next > high) return kIllFormed;
    // For E2 82 AC, c goes from 0x02 to 0x82 to 0x20AC (€).
    c = (c << 6) | (next & 0x3F);
    ++pos;
    low = 0x80;
    high = 0xBF;
  }
  return c;
}

// Writes at most three bytes, so c must be below 0x10000; Cp1252ToUnicode gives no more than
// U+2122. U+2019 becomes E2 80 99.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Base letters of U+0100..U+017F, sixteen to a row. Entries for letters
// that are in the code page (Œ œ Š š Ÿ Ž ž) are never used; those marked *
// are spelled out in kNearest.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDd"   // 0100
    "DdEeEeEeEeEeGgGg"   // 0110
    "GgGgHhHhIiIiIiIi"   // 0120
    "Ii**JjKkkLlLlLlL"   // 0130
    "lLlNnNnNn*NnOoOo"   // 0140
    "OoOoRrRrRrSsSsSs"   // 0150
    "SsTtTtTtUuUuUuUu"   // 0160
    "UuUuWwYyYZzZzZzs";  // 0170

// Latin Extended Additional: U+1E00..U+1E95 and U+1EA0..U+1EF9 are pairs of
// a capital and its small letter; these are the pairs' base letters.
constexpr std::string_view kLatinAdditionalPairs =
    "ABBBCDDDDDEEEEEFGHHHHHIIKKKLLLLMMMNNNNOOOOPPRRRRSSSSSTTTTUUUUUVVWWWWWXXYZZZ";
constexpr std::string_view kLatinAdditionalSingles = "htwyasss";  // U+1E96..U+1E9D
constexpr std::string_view kVietnamesePairs = "AAAAAAAAAAAAEEEEEEEEIIOOOOOOOOOOOOUUUUUUUYYYY";

struct Nearest {
  char32_t c;
  const char* ascii;
};

// Sorted by code point.
// clang-format off
constexpr Nearest kNearest[] = {
    {0x0132, "IJ"}, {0x0133, "ij"}, {0x0149, "'n"},
    {0x0180, "b"},  {0x0181, "B"},  {0x0189, "D"},  {0x018A, "D"},  {0x0191, "F"},
    {0x0197, "I"},  {0x019A, "l"},  {0x019D, "N"},  {0x019E, "n"},  {0x01A0, "O"},
    {0x01A1, "o"},  {0x01AF, "U"},  {0x01B0, "u"},  {0x01B5, "Z"},  {0x01B6, "z"},
    {0x01CD, "A"},  {0x01CE, "a"},  {0x01CF, "I"},  {0x01D0, "i"},  {0x01D1, "O"},
    {0x01D2, "o"},  {0x01D3, "U"},  {0x01D4, "u"},  {0x01D5, "U"},  {0x01D6, "u"},
    {0x01D7, "U"},  {0x01D8, "u"},  {0x01D9, "U"},  {0x01DA, "u"},  {0x01DB, "U"},
    {0x01DC, "u"},  {0x01DE, "A"},  {0x01DF, "a"},  {0x01E0, "A"},  {0x01E1, "a"},
    {0x01E4, "G"},  {0x01E5, "g"},  {0x01E6, "G"},  {0x01E7, "g"},  {0x01E8, "K"},
    {0x01E9, "k"},  {0x01EA, "O"},  {0x01EB, "o"},  {0x01EC, "O"},  {0x01ED, "o"},
    {0x01F0, "j"},  {0x01F4, "G"},  {0x01F5, "g"},  {0x01F8, "N"},  {0x01F9, "n"},
    {0x0200, "A"},  {0x0201, "a"},  {0x0202, "A"},  {0x0203, "a"},  {0x0204, "E"},
    {0x0205, "e"},  {0x0206, "E"},  {0x0207, "e"},  {0x0208, "I"},  {0x0209, "i"},
    {0x020A, "I"},  {0x020B, "i"},  {0x020C, "O"},  {0x020D, "o"},  {0x020E, "O"},
    {0x020F, "o"},  {0x0210, "R"},  {0x0211, "r"},  {0x0212, "R"},  {0x0213, "r"},
    {0x0214, "U"},  {0x0215, "u"},  {0x0216, "U"},  {0x0217, "u"},  {0x0218, "S"},
    {0x0219, "s"},  {0x021A, "T"},  {0x021B, "t"},  {0x021E, "H"},  {0x021F, "h"},
    {0x0226, "A"},  {0x0227, "a"},  {0x0228, "E"},  {0x0229, "e"},  {0x022E, "O"},
    {0x022F, "o"},  {0x0232, "Y"},  {0x0233, "y"},
    {0x02B9, "'"},  {0x02BA, "\""}, {0x02BB, "'"},  {0x02BC, "'"},  {0x02BD, "'"},
    {0x02BE, "'"},  {0x02BF, "'"},  {0x02C8, "'"},  {0x02CA, "'"},  {0x02CB, "`"},
    {0x1E9E, "SS"},
    {0x200B, ""},   {0x200C, ""},   {0x200D, ""},   {0x2010, "-"},  {0x2011, "-"},
    {0x2012, "-"},  {0x2015, "-"},  {0x201B, "'"},  {0x201F, "\""}, {0x2024, "."},
    {0x202F, " "},  {0x2032, "'"},  {0x2033, "\""}, {0x2035, "`"},  {0x2044, "/"},
    {0x205F, " "},  {0x2060, ""},   {0x2212, "-"},  {0x2215, "/"},  {0x2217, "*"},
    {0x2236, ":"},  {0x3000, " "},  {0xFEFF, ""},
};
// clang-format on

static_assert(kLatinExtendedA.size() == 0x80);
// AppendNearest takes the ends of its ranges from these lengths: 75 pairs cover the 150 code
// points U+1E00..U+1E95. A letter lost from the table would shift those after it.
static_assert(kLatinAdditionalPairs.size() == 0x96 / 2);
static_assert(kVietnamesePairs.size() == (0x1EFA - 0x1EA0) / 2);
static_assert(std::is_sorted(std::begin(kNearest), std::end(kNearest),
                             [](const Nearest& a, const Nearest& b) { return a.c < b.c; }));

// Appends the nearest ASCII form of a character outside the code page;
// false when it has none.
bool AppendNearest(char32_t c, std::string& out) {
  // Searched before the rows, so that U+0132 gives "IJ" and not the '*' that holds its place in
  // kLatinExtendedA. An empty entry, such as U+200B, counts as found and appends nothing.
  const auto found = std::lower_bound(std::begin(kNearest), std::end(kNearest), c,
                                      [](const Nearest& n, char32_t key) { return n.c < key; });
  if (found != std::end(kNearest) && found->c == c) {
    out.append(found->ascii);
    return true;
  }
  // An even distance from first is a capital, an odd one its small letter. U+1E25 (ḥ) is 37 past
  // U+1E00: entry 18 is 'H', and the odd distance makes it 'h'. The range must be checked before
  // the call.
  const auto pair_letter = [&](std::string_view bases, char32_t first) {
    const char base = bases[(c - first) / 2];
    out.push_back((c - first) % 2 == 0 ? base : LowerAscii(base));
  };
  if (c >= 0x0100 && c <= 0x017F) {
    out.push_back(kLatinExtendedA[c - 0x0100]);
  } else if (c >= 0x1E00 && c < 0x1E00 + 2 * kLatinAdditionalPairs.size()) {
    pair_letter(kLatinAdditionalPairs, 0x1E00);
  } else if (c >= 0x1E96 && c < 0x1E96 + kLatinAdditionalSingles.size()) {
    out.push_back(kLatinAdditionalSingles[c - 0x1E96]);
  } else if (c >= 0x1EA0 && c < 0x1EA0 + 2 * kVietnamesePairs.size()) {
    pair_letter(kVietnamesePairs, 0x1EA0);
  } else if (c >= 0x2000 && c <= 0x200A) {
    out.push_back(' ');
  } else if (c >= 0xFF01 && c <= 0xFF5E) {  // full-width ASCII
    out.push_back(static_cast<char>(c - 0xFF01 + '!'));
  } else if (c < 0x0300 || c > 0x036F) {  // combining marks are dropped
    // Nothing has been appended here, so the caller can add its own '?' or note the character.
    return false;
  }
  return true;
}

// The end of the run of ASCII bytes that starts at `pos`, taken eight at a
// time where it is long: most of a translation is ASCII.
size_t AsciiRunEnd(std::string_view text, size_t pos) {
  // ASCII bytes are those with the top bit clear. The mask is the same in each byte, so byte order
  // does not matter.
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  for (uint64_t eight; pos + 8 <= text.size(); pos += 8) {
    std::memcpy(&eight, text.data() + pos, 8);
    // The block may still begin with ASCII; the byte loop below finds the exact end.
    if ((eight & kHighBits) != 0) break;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

// unmapped(c, out) is called for each character without a byte, kIllFormed included, and may
// append to out or leave it alone.
template <typename Unmapped>
std::string FromUtf8(std::string_view utf8, Unmapped unmapped) {
  std::string out;
  // Enough for the handlers in use: no replacement is longer than the UTF-8 it stands for ("SS"
  // for the three bytes of U+1E9E).
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    if (const size_t end = AsciiRunEnd(utf8, pos); end != pos) {
      out.append(utf8.substr(pos, end - pos));
      pos = end;
      continue;
    }
    const char32_t c = NextCodePoint(utf8, pos);
    if (const std::optional<unsigned char> byte = UnicodeToCp1252(c)) {
      out.push_back(static_cast<char>(*byte));
    } else {
      unmapped(c, out);
    }
  }
  return out;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighRow[byte - 0x80] : byte;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(Cp1252ToUnicode(static_cast<unsigned char>(byte)), out);
  return out;
}

// Each byte gives exactly one UTF-16 unit, as no character of the page lies beyond U+FFFF, so
// offsets in the two texts agree.
std::u16string Cp1252ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) {
    out.push_back(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(byte))));
  }
  return out;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t c) {
  // U+0080..U+009F must not pass here, as most of those bytes mean other characters. U+0081 is
  // found in the row below, while U+0080 is not and has no byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  // The high row holds nothing between U+02DC and U+2013, nor past U+2122.
  if ((c > 0x02DC && c < 0x2013) || c > 0x2122) return std::nullopt;
  const auto found = std::find(kHighRow.begin(), kHighRow.end(), c);
  if (found == kHighRow.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (found - kHighRow.begin()));
}

std::string Utf8ToCp1252(std::string_view utf8) {
  return FromUtf8(utf8, [](char32_t, std::string& out) { out.push_back('?'); });
}

std::string ToCp1252Nearest(std::string_view utf8) {
  return FromUtf8(utf8, [](char32_t c, std::string& out) {
    if (!AppendNearest(c, out)) out.push_back('?');
  });
}

bool IsCp1252Representable(std::string_view utf8) {
  for (size_t pos = AsciiRunEnd(utf8, 0); pos < utf8.size(); pos = AsciiRunEnd(utf8, pos)) {
    // kIllFormed has no byte either, so bad input ends here too.
    if (!UnicodeToCp1252(NextCodePoint(utf8, pos))) return false;
  }
  return true;
}

std::optional<size_t> FindIllFormedUtf8(std::string_view utf8) {
  for (size_t pos = AsciiRunEnd(utf8, 0); pos < utf8.size(); pos = AsciiRunEnd(utf8, pos)) {
    // Two-byte characters (Arabic among them) are passed over at once.
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(utf8[at]); };
    // No lead in C2..DF narrows its second byte, so this test is complete. A pair that fails it is
    // left for NextCodePoint to judge.
    while (pos + 1 < utf8.size() && byte(pos) >= 0xC2 && byte(pos) <= 0xDF &&
           (byte(pos + 1) & 0xC0) == 0x80)
      pos += 2;
    // The pairs may have run to the end or up to ASCII; the loop step then skips the next run.
    if (pos >= utf8.size() || byte(pos) < 0x80) continue;
    const size_t start = pos;
    if (NextCodePoint(utf8, pos) == kIllFormed) return start;
  }
  return std::nullopt;
}

std::u32string WithoutCp1252Form(std::string_view utf8) {
  std::u32string missing;
  // The converted text is thrown away; the handler does the collecting. A character that occurs
  // twice is listed twice.
  FromUtf8(utf8, [&](char32_t c, std::string& out) {
    if (!AppendNearest(c, out) && c != kIllFormed) missing.push_back(c);
  });
  return missing;
}

}  // namespace platform
