#include "reader/mushaf_place.h"

#include "reader/resources/strings.h"
#include "store/mushaf.h"

namespace reader {

std::string HizbText(int quarter) {
  if (quarter < 1 || quarter > store::kQuarterCount) return "";
  // Windows-1252 ¼, ½ and ¾ after the hizb's number.
  static constexpr const char* kQuarters[] = {"", "\xBC", "\xBD", "\xBE"};
  return std::to_string((quarter - 1) / 4 + 1) + kQuarters[(quarter - 1) % 4];
}

std::string PlaceText(store::VerseRef verse) {
  const int page = store::PageOf(verse);
  if (page == 0) return "";
  return FormatMessage(kStrPlace, store::JuzOf(verse), HizbText(store::QuarterOf(verse)), page);
}

}  // namespace reader
