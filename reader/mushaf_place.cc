/*
 * Turns a verse into its place label and window title, and marks prostration verses in the Arabic.
 * A verse without a page gives an empty place, which leaves the title as the bare surah name.
 */
#include "reader/mushaf_place.h"

#include "reader/resources/strings.h"
#include "store/mushaf.h"

namespace reader {

std::string HizbText(int quarter) {
  if (quarter < 1 || quarter > store::kQuarterCount) return "";
  // Windows-1252 ¼, ½ and ¾ after the hizb's number.
  static constexpr const char* kQuarters[] = {"", "\xBC", "\xBD", "\xBE"};
  // Quarters count from 1, hence the shift: 18 gives 17 / 4 + 1 = 5 and 17 % 4 = 1, so "5" with
  // the first fraction.
  return std::to_string((quarter - 1) / 4 + 1) + kQuarters[(quarter - 1) % 4];
}

std::string PlaceText(store::VerseRef verse) {
  const int page = store::PageOf(verse);
  if (page == 0) return "";
  return FormatMessage(kStrPlace, store::JuzOf(verse), HizbText(store::QuarterOf(verse)), page);
}

std::string PlaceTitle(std::string_view surah_name, store::VerseRef verse) {
  const std::string place = PlaceText(verse);
  if (place.empty()) return std::string(surah_name);
  return std::string(surah_name) + " \xB7 " + place;
}

std::string WithSajdahMark(std::string arabic_line, store::VerseRef verse) {
  static constexpr std::string_view kSajdahMark = "\u06E9";
  static constexpr std::string_view kEndOfVerse = "\u06DD";
  if (arabic_line.empty() || !store::IsSajdah(verse) ||
      arabic_line.find(kSajdahMark) != std::string::npos)
    return arabic_line;
  // The mark must touch the last word, so the position backs over the spaces before the last
  // end-of-verse mark.
  std::size_t at = arabic_line.rfind(kEndOfVerse);
  if (at == std::string::npos) {
    at = arabic_line.size();
  } else {
    while (at > 0 && arabic_line[at - 1] == ' ') --at;
  }
  arabic_line.insert(at, kSajdahMark);
  return arabic_line;
}

}  // namespace reader
