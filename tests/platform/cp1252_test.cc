/*
 * Checks conversion between Windows-1252 bytes and Unicode in both directions, over all 256 bytes,
 * on characters outside the page and on ill-formed UTF-8. Utf8ToCp1252 puts '?' for whatever the
 * page lacks, while ToCp1252Nearest tries a plain look-alike first; on ill-formed bytes both must
 * give the same result. The functions that only report on a text are held against these
 * conversions on the same input. The tests share no state, so their order does not matter.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Cp1252Test, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    // Built by count, not from a C string, so that byte 0 gives a string of length one.
    const std::string byte(1, static_cast<char>(b));
    SCOPED_TRACE(b);
    const std::string utf8 = Cp1252ToUtf8(byte);
    EXPECT_TRUE(IsCp1252Representable(utf8));
    EXPECT_EQ(byte, Utf8ToCp1252(utf8));
    EXPECT_EQ(byte, ToCp1252Nearest(utf8));
    EXPECT_EQ(std::u16string(1, static_cast<char16_t>(Cp1252ToUnicode(b))), Cp1252ToUtf16(byte));
    all += byte;
  }
  // The joined string puts ASCII runs and longer characters side by side, which the single bytes
  // above cannot do.
  EXPECT_EQ(all, Utf8ToCp1252(Cp1252ToUtf8(all)));
}

TEST(Cp1252Test, TheWindowsRow) {
  std::string row;
  for (int b = 0x80; b <= 0x9F; ++b) row.push_back(static_cast<char>(b));
  // The unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D become the controls of the same number,
  // so that they too survive a round trip.
  EXPECT_EQ(
      "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
      "\u0090‘’“”•–—˜™š›œ\u009DžŸ",
      Cp1252ToUtf8(row));
  EXPECT_EQ(U'\u20AC', Cp1252ToUnicode(0x80));
  EXPECT_EQ(U'\u0178', Cp1252ToUnicode(0x9F));
  // From 0xA0 on, byte and code point are equal again.
  EXPECT_EQ(U'\u00A0', Cp1252ToUnicode(0xA0));
  EXPECT_EQ("A é ÿ", Cp1252ToUtf8("A \xE9 \xFF"));
}

TEST(Cp1252Test, CharactersOutsideThePage) {
  // Only the five unassigned bytes stand for C1 controls; U+0080 is not 0x80.
  EXPECT_EQ(std::nullopt, UnicodeToCp1252(U'\u0080'));
  EXPECT_EQ(0x81, UnicodeToCp1252(U'\u0081'));
  EXPECT_EQ(0x80, UnicodeToCp1252(U'€'));
  for (const char* text : {"\u0080", "Mūsā", "Ω", "😀", "ﷺ"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsCp1252Representable(text));
  }
  // One '?' stands for a character, not for a byte: the four bytes of the emoji give a single
  // mark.
  EXPECT_EQ("M?s? ? ? ?", Utf8ToCp1252("Mūsā Ω 😀 ﷺ"));
  EXPECT_TRUE(IsCp1252Representable("café – “€” Šž"));
  EXPECT_TRUE(IsCp1252Representable(""));
}

TEST(Cp1252Test, NearestAscii) {
  // One character may become two letters (ĳ gives "ij") or none at all, so the result's length
  // cannot be told from the number of characters.
  const std::pair<const char*, const char*> cases[] = {
      {"āīū ĀĪŪ", "aiu AIU"},
      {"ḥṣṭẓḍ ḤṢṬẒḌ", "hstzd HSTZD"},
      {"żṡ ŻṠ", "zs ZS"},
      {"ṯḏẖǧ ḎǦ", "tdhg DG"},
      {"Ḁẕ Ạỹ", "Az Ay"},  // the ends of the Latin Extended Additional blocks
      {"ćŁőřşţ ĳ ẞ", "cLorst ij SS"},
      {"ʿAlī ibn Abī Ṭālib ʾ", "'Ali ibn Abi Talib '"},
      {"a\u0304b\u0323", "ab"},                   // combining marks dropped
      {"\uFEFFa\u200Bb", "ab"},                   // byte-order mark, zero-width space
      {"a\u2010b\u2212c\u2003d", "a-b-c d"},      // dashes, em space
      {"ＱＳ．２", "QS.2"},                       // full-width
      {"é Š € ‘x’", "\xE9 \x8A \x80 \x91x\x92"},  // in the page: kept
      {"Ω Ж ﷺ 😀", "? ? ? ?"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(expected, ToCp1252Nearest(text));
  }
}

TEST(Cp1252Test, IllFormedUtf8BecomesQuestionMarks) {
  // A sequence that starts well and is cut short costs one '?', as E2 82 before 'x' does. In E0 80
  // 80 the second byte is already not allowed after E0, so each of the three bytes counts alone.
  const std::pair<std::string, std::string> cases[] = {
      {"\x80", "?"},                 // stray continuation byte
      {"a\xC3", "a?"},               // cut at the end
      {"\xC3(", "?("},               // bad continuation
      {"\xE2\x82x", "?x"},           // cut three-byte sequence counts once
      {"\xC0\xAF", "??"},            // overlong
      {"\xE0\x80\x80", "???"},       // overlong
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xF5\xFF\xFE", "???"},       // never valid
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& [bytes, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(expected, Utf8ToCp1252(bytes));
    EXPECT_EQ(expected, ToCp1252Nearest(bytes));
    EXPECT_EQ(expected == bytes, IsCp1252Representable(bytes));
    const std::optional<size_t> at = FindIllFormedUtf8(bytes);
    // A faulty row has its fault at offset 0, or at 1 behind a leading 'a', which the comparison
    // yields as a number. The row with the NUL comes back unchanged and so has no fault.
    EXPECT_EQ(at, expected == bytes ? std::nullopt : std::optional<size_t>(bytes[0] == 'a'));
    EXPECT_EQ(WithoutCp1252Form(bytes), U"");
  }
}

// Runs of ASCII are taken eight bytes at a time and two-byte characters at
// once: a fault is found wherever such a run ends.
TEST(Cp1252Test, AFaultIsFoundAtAnyPlaceAfterARun) {
  // Lengths 0 to 19 cover no, one and two full blocks of eight, with remainders on either side of
  // each boundary.
  for (size_t run = 0; run < 20; ++run) {
    SCOPED_TRACE(run);
    const std::string ascii(run, 'x');
    EXPECT_EQ(FindIllFormedUtf8(ascii + "\xC3(" + ascii), run);
    EXPECT_EQ(ToCp1252Nearest(ascii + "\x80" + ascii + "\u00E9"), ascii + "?" + ascii + "\xE9");
    EXPECT_FALSE(IsCp1252Representable(ascii + "\xFF"));
    EXPECT_TRUE(IsCp1252Representable(ascii + "\u00E9" + ascii));
    std::string arabic;
    for (size_t i = 0; i < run; ++i) arabic += "\u0634";
    // Each U+0634 takes two bytes, so the fault lies at 2 * run, the offset of the lead byte.
    EXPECT_EQ(FindIllFormedUtf8(arabic + "\xD8"), 2 * run) << "cut at the end";
    EXPECT_EQ(FindIllFormedUtf8(arabic + "\xD8x" + arabic), 2 * run);
    EXPECT_EQ(FindIllFormedUtf8(arabic + "\xC0\xAF"), 2 * run) << "overlong";
    EXPECT_EQ(FindIllFormedUtf8(arabic + "x" + arabic + "\u20AC"), std::nullopt);
  }
}

TEST(Cp1252Test, CharactersWithoutAnyFormAreNamed) {
  // é and U+2019 are in the page, ā has a nearest letter and the combining accent is dropped; the
  // other three would end as '?'.
  EXPECT_EQ(WithoutCp1252Form("\u03A9 \u0634 \u00E9 \u0101 \u2019 \u0301\uFFFD"),
            U"\u03A9\u0634\uFFFD");
  EXPECT_EQ(WithoutCp1252Form("Mus\u0101 \xE9"), U"");  // ill-formed bytes are not characters
  // The literal is split because 'c' is a hex digit and would be read as part of the escape.
  EXPECT_EQ(FindIllFormedUtf8("ab\xE9"
                              "c"),
            2u);
  EXPECT_EQ(FindIllFormedUtf8("\u0634\u0101"), std::nullopt);
}

}  // namespace
}  // namespace platform
