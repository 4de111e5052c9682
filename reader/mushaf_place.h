#pragma once
// Where a verse stands in the printed mushaf, as the reader says it: its
// juz, hizb quarter and page (store/mushaf.h), in Windows-1252.
//
//   HizbText(1) ⇒ "1"   HizbText(18) ⇒ "5¼"   HizbText(19) ⇒ "5½"
//   HizbText(20) ⇒ "5¾" HizbText(0) ⇒ ""
//   PlaceText({3, 1}) ⇒ "Juz 3 · Hizb 5¾ · Hal. 50"
//   PlaceText({0, 0}) ⇒ ""

#include <string>

#include "store/tables.h"

namespace reader {

std::string HizbText(int quarter);
std::string PlaceText(store::VerseRef verse);

}  // namespace reader
