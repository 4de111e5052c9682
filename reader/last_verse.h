#pragma once
// Where the reader left off: the verse shown last, kept at shutdown as
// AyatTerakhir in section Data of kalimo.ini and shown at the first click of
// the next start.
//
//   ParseLastVerse("2:255") ⇒ {2, 255}    ParseLastVerse("115:1") ⇒ none
//   ParseLastVerse("2:300") ⇒ none        ParseLastVerse("x") ⇒ none
//   ParseLastVerse(" 2:255") ⇒ none       ParseLastVerse("2:255x") ⇒ none
//   LastVerseText({114, 6}) ⇒ "114:6"
//
// Only decimal digits on either side of one colon are read: the program
// writes the value itself, so anything else is not a place it left.

#include <optional>
#include <string>
#include <string_view>

#include "store/tables.h"

namespace reader {

std::optional<store::VerseRef> ParseLastVerse(std::string_view text);
std::string LastVerseText(store::VerseRef verse);

}  // namespace reader
