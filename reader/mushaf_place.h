#pragma once
// Where a verse stands in the printed mushaf, as the reader says it: its
// juz, hizb quarter and page (store/mushaf.h), in Windows-1252.
//
//   HizbText(1) ⇒ "1"   HizbText(18) ⇒ "5¼"   HizbText(19) ⇒ "5½"
//   HizbText(20) ⇒ "5¾" HizbText(0) ⇒ ""
//   PlaceText({3, 1}) ⇒ "Juz 3 · Hizb 5¾ · Hal. 50"
//   PlaceText({0, 0}) ⇒ ""
//   PlaceTitle("Al-Baqarah", {2, 255}) ⇒ "Al-Baqarah · Juz 3 · Hizb 5 · Hal. 42"
//
// A verse that calls for the prostration of recitation carries the mark ۩
// (U+06E9) at the end of its words in the Arabic, before the end-of-verse
// mark U+06DD with its number:
//   WithSajdahMark("... يَسۡجُدُونَ ۝٢٠٦", {7, 206}) ⇒ "...
//   يَسۡجُدُونَ۩ ۝٢٠٦"
// A line that has the mark already, any other verse's line and an empty line
// stay as they are.

#include <string>
#include <string_view>

#include "store/tables.h"

namespace reader {

std::string HizbText(int quarter);
std::string PlaceText(store::VerseRef verse);
// The window's title while `verse` is shown: the surah's name and the place.
std::string PlaceTitle(std::string_view surah_name, store::VerseRef verse);

// UTF-8.
std::string WithSajdahMark(std::string arabic_line, store::VerseRef verse);

}  // namespace reader
