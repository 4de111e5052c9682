#include "reader/recitation.h"

#include <cstring>

namespace reader {
namespace {

constexpr std::string_view kTag = "(QS.";
constexpr std::string_view kBreaks = "\r\r\n\r\r\n";

}  // namespace

int SurahOfListText(std::string_view text) {
  const std::size_t point = text.rfind('.');
  int n = 0;
  for (char c : text.substr(0, point)) {
    if (c < '0' || c > '9' || n > 9999) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string_view NameOfListText(std::string_view text) {
  const std::size_t point = text.rfind('.');
  if (point == std::string_view::npos || point + 2 > text.size()) return {};
  return text.substr(point + 2);
}

std::string RecitationPiece(int verse, std::string_view line) {
  std::size_t end = line.find(kTag);
  if (end == std::string_view::npos) {
    end = line.size();
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r')) --end;
  }
  std::string piece = "(" + std::to_string(verse) + ") ";
  piece.append(line.substr(0, end));
  piece.append(kBreaks);
  return piece;
}

RecitationRange CheckRange(int surah, int first, int last) {
  const int count = store::VerseCount(surah);
  if (first <= 0 || last <= 0) return {RecitationRange::kNoVerse, 0};
  if (first > last) return {RecitationRange::kBackwards, 0};
  if (first > count) return {RecitationRange::kNoVerse, 0};
  if (last > count) return {RecitationRange::kCorrected, count};
  return {RecitationRange::kShow, last};
}

std::string RecitationText(store::Scripture& scripture, int surah, int first, int last,
                           const std::function<void(int verse)>& progress) {
  std::string text;
  for (int verse = first; verse <= last; ++verse) {
    if (progress) progress(verse);
    const bool read = scripture.FetchVerse(surah, verse);
    const char* line = scripture.verse_buffer();
    text += RecitationPiece(verse, read ? std::string_view(line, std::strlen(line)) : "");
  }
  return text;
}

}  // namespace reader
