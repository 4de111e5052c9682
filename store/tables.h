#pragma once
// The fixed structure of the scripture: verses per surah, the first verse of
// each juz, and the surah names as the string table shows them.
//
//   VerseCount(2) ⇒ 286    VerseCount(80) ⇒ 40    VerseCount(0) ⇒ 0
//   JuzStart(4) ⇒ {3, 92}  SurahNameText(80) ⇒ "80. 'Abasa"

#include <cstdint>
#include <string_view>

namespace store {

inline constexpr int kSurahCount = 114;
inline constexpr int kJuzCount = 30;
inline constexpr int kVerseTotal = 6234;

// Verses per surah, one byte each; surah 2's 286 does not fit and is held as
// 30 (286 - 256).
extern const uint8_t kVerseCountTable[kSurahCount];

struct VerseRef {
  uint16_t surah = 1;
  uint16_t verse = 1;
  friend bool operator==(const VerseRef&, const VerseRef&) = default;
};

// The first verse of each juz, juz 1 first.
extern const VerseRef kJuzTable[kJuzCount];

// Verses of `surah`; 0 for a number outside 1..114, which has no entry.
uint16_t VerseCount(int surah);

// The first verse of juz `n`, n in 1..30; {0, 0} otherwise.
VerseRef JuzStart(int n);

// String-table text 1000 + n: the number, a point, a blank and the name.
// Empty outside 1..114.
std::string_view SurahNameText(int surah);

}  // namespace store
