/*
 * Makes the rows of the surah table from the name texts and finds the surah of a row again. The
 * number each row carries at its start or end is its only link to the surah, so SurahOfEntry has
 * to read whatever AlphabeticEntry writes. The facts, the tip and the order of revelation come
 * from the store's tables by that number.
 */
#include "reader/surah_table.h"

#include <array>

#include "platform/case_blind.h"
#include "reader/resources/strings.h"
#include "store/mushaf.h"

namespace reader {
namespace {

// Reads the digits at the start and stops at anything else; no digits give 0. The limit is tested
// before a digit is added, so "12345678" stops at 12345 and the number cannot overflow.
int Number(std::string_view text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || n > 9999) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string AlphabeticEntry(std::string_view name_text, int surah) {
  const std::size_t point = name_text.rfind('.');
  // Steps over the point and the blank: in "2. Al-Baqarah" the point is at 1 and the name starts
  // at 3. The length test on the next line keeps substr from throwing on a text such as "2.".
  const std::size_t start = point == std::string_view::npos ? 0 : point + 2;
  const std::string_view name = start <= name_text.size() ? name_text.substr(start) : "";
  const std::string number = "   " + std::to_string(surah);
  const std::size_t hyphen = name.rfind('-');
  if (name_text.find('-') == std::string_view::npos || hyphen == std::string_view::npos)
    return std::string(name) + number;
  std::string article(name.substr(0, hyphen));
  for (char& c : article) c = platform::LowerAscii(c);
  const std::string_view word = name_text.substr(name_text.rfind('-') + 1);
  return std::string(word) + "," + article + number;
}

int SurahOfEntry(std::string_view entry) {
  if (entry.empty()) return 0;
  if (entry[0] >= '0' && entry[0] <= '9') return Number(entry);
  if (entry.find('.') != std::string_view::npos) return 0;
  const std::size_t blank = entry.rfind(' ');
  return Number(entry.substr(blank == std::string_view::npos ? 0 : blank + 1));
}

std::string FactsColumns(int surah) {
  const store::SurahFacts* facts = store::FactsOf(surah);
  if (facts == nullptr) return "";
  return FormatMessage(kStrSurahColumns,
                       FormatMessage(facts->makkiyah ? kStrMakkiyah : kStrMadaniyah),
                       facts->verse_count, facts->meaning);
}

std::string SurahTip(int surah) {
  const store::SurahFacts* facts = store::FactsOf(surah);
  if (facts == nullptr) return "";
  const std::string_view text = store::SurahNameText(surah);
  return FormatMessage(kStrSurahTip, text.substr(text.rfind(' ') + 1), facts->meaning,
                       FormatMessage(facts->makkiyah ? kStrMakkiyah : kStrMadaniyah),
                       facts->verse_count, facts->revelation_order);
}

int RevealedSurah(int n) {
  // Built on the first call by turning the facts round: surah 96 has place 1, so slot 0 holds 96.
  // A place no surah claims stays 0, the answer for no surah.
  static const std::array<int, store::kSurahCount> surahs = [] {
    std::array<int, store::kSurahCount> order{};
    for (int s = 1; s <= store::kSurahCount; ++s) {
      const int place = store::FactsOf(s)->revelation_order;
      if (place >= 1 && place <= store::kSurahCount) order[place - 1] = s;
    }
    return order;
  }();
  return n >= 1 && n <= store::kSurahCount ? surahs[n - 1] : 0;
}

int SurahTableOrder(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  for (;;) {
    while (i < a.size() && a[i] == '\'') ++i;
    while (j < b.size() && b[j] == '\'') ++j;
    if (i == a.size() || j == b.size()) break;
    const unsigned char x = static_cast<unsigned char>(platform::LowerAscii(a[i]));
    const unsigned char y = static_cast<unsigned char>(platform::LowerAscii(b[j]));
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  // Apostrophes were skipped on both sides before the end test, so what is left over here is a
  // real character and the longer entry sorts later.
  if (i != a.size()) return 1;
  if (j != b.size()) return -1;
  const int raw = a.compare(b);
  return raw < 0 ? -1 : raw > 0 ? 1 : 0;
}

}  // namespace reader
