/*
 * Turns a verse place into text and back. Parsing splits at the first colon, reads both halves
 * with one digit reader and then checks the verse against the length of its surah.
 */
#include "reader/last_verse.h"

#include <string>

namespace reader {
namespace {

// A number of one to three digits and nothing else.
std::optional<int> SmallNumber(std::string_view text) {
  // At most 999 can result, so neither the sum here nor the later casts to 16 bits overflow.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<store::VerseRef> ParseLastVerse(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<int> surah = SmallNumber(text.substr(0, colon));
  // A second colon falls into this half and is refused as a non-digit.
  const std::optional<int> verse = SmallNumber(text.substr(colon + 1));
  if (!surah || !verse || *verse < 1 || *verse > store::VerseCount(*surah)) return std::nullopt;
  return store::VerseRef{static_cast<uint16_t>(*surah), static_cast<uint16_t>(*verse)};
}

std::string LastVerseText(store::VerseRef verse) {
  return std::to_string(verse.surah) + ":" + std::to_string(verse.verse);
}

}  // namespace reader
