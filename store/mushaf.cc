/*
 * Finds which numbered division of the text holds a verse by binary search over sorted tables of
 * starting verses, and reads the same tables by index for the way back. Numbers count from 1, so 0
 * is free to mean no answer.
 */
#include "store/mushaf.h"

#include <algorithm>

namespace store {
namespace {

bool IsVerse(VerseRef verse) { return verse.verse >= 1 && verse.verse <= VerseCount(verse.surah); }

// The {0, 0} given for a number out of range fails IsVerse, so passing it on to PartOf yields 0.
VerseRef StartOf(std::span<const VerseRef> starts, int n) {
  if (n < 1 || n > static_cast<int>(starts.size())) return {0, 0};
  return starts[n - 1];
}

}  // namespace

int PartOf(std::span<const VerseRef> starts, VerseRef verse) {
  if (!IsVerse(verse)) return 0;
  // The starts at or before the verse are counted, and that count is its number: {2, 286} precedes
  // page 50's start {3, 1}, giving 49.
  const auto after = std::upper_bound(starts.begin(), starts.end(), verse,
                                      [](VerseRef v, VerseRef start) { return Before(v, start); });
  return static_cast<int>(after - starts.begin());
}

VerseRef PageStart(int page) { return StartOf(kPageTable, page); }
VerseRef QuarterStart(int quarter) { return StartOf(kQuarterTable, quarter); }

int PageOf(VerseRef verse) { return PartOf(kPageTable, verse); }
int QuarterOf(VerseRef verse) { return PartOf(kQuarterTable, verse); }
int JuzOf(VerseRef verse) { return PartOf(kJuzTable, verse); }
int ManzilOf(VerseRef verse) { return PartOf(kManzilTable, verse); }
int RukuOf(VerseRef verse) { return PartOf(kRukuTable, verse); }

bool IsSajdah(VerseRef verse) {
  return std::binary_search(std::begin(kSajdahTable), std::end(kSajdahTable), verse,
                            [](VerseRef a, VerseRef b) { return Before(a, b); });
}

const SurahFacts* FactsOf(int surah) {
  if (surah < 1 || surah > kSurahCount) return nullptr;
  return &kSurahFactsTable[surah - 1];
}

}  // namespace store
