#pragma once
// Where a verse stands in the printed Madinah-layout mushaf (the Hafs
// reading): its page, hizb quarter, manzil and ruku', the verses that call
// for the prostration of recitation, and what each surah is. The tables are
// made by tools/mushaf/mushaf_facts.mjs (mushaf_data.cc) on this text's
// numbering, in which 80:40 holds the mushaf's 80:40-42.
//
//   PageStart(50) ⇒ {3, 1}      PageOf({3, 1}) ⇒ 50    PageOf({2, 286}) ⇒ 49
//   QuarterOf({2, 26}) ⇒ 2      JuzOf({2, 142}) ⇒ 2    IsSajdah({96, 19}) ⇒ true
//   FactsOf(1) ⇒ {makkiyah, revealed 5th, 7 verses, "Pembukaan"}

#include <cstdint>
#include <span>

#include "store/tables.h"

namespace store {

inline constexpr int kPageCount = 604;
inline constexpr int kQuarterCount = 240;
inline constexpr int kManzilCount = 7;
inline constexpr int kRukuCount = 556;
inline constexpr int kSajdahCount = 15;

// The first verse of each page, hizb quarter, manzil and ruku', the first
// one first; the sajdah verses in text order.
extern const VerseRef kPageTable[kPageCount];
extern const VerseRef kQuarterTable[kQuarterCount];
extern const VerseRef kManzilTable[kManzilCount];
extern const VerseRef kRukuTable[kRukuCount];
extern const VerseRef kSajdahTable[kSajdahCount];

struct SurahFacts {
  bool makkiyah;
  // Its place in the order of revelation, 1..114.
  uint8_t revelation_order;
  // Verses as the mushaf counts them: 42 for surah 80, whose last three
  // verses this text holds as one.
  uint16_t verse_count;
  // In Indonesian, plain ASCII: "Pembukaan".
  const char* meaning;
};
extern const SurahFacts kSurahFactsTable[kSurahCount];

// True when `a` comes before `b` in the text.
constexpr bool Before(VerseRef a, VerseRef b) {
  return a.surah < b.surah || (a.surah == b.surah && a.verse < b.verse);
}

// The part of `starts` (numbered from 1) that holds `verse`: the last one
// that begins at it or before it. 0 for a pair that is no verse of the text.
int PartOf(std::span<const VerseRef> starts, VerseRef verse);

// The first verse of page 1..604 or quarter 1..240; {0, 0} otherwise.
VerseRef PageStart(int page);
VerseRef QuarterStart(int quarter);

// 1..604, 1..240, 1..30, 1..7, 1..556; 0 for a pair that is no verse.
int PageOf(VerseRef verse);
int QuarterOf(VerseRef verse);
int JuzOf(VerseRef verse);
int ManzilOf(VerseRef verse);
int RukuOf(VerseRef verse);

bool IsSajdah(VerseRef verse);

// The facts of surah 1..114; null otherwise.
const SurahFacts* FactsOf(int surah);

}  // namespace store
