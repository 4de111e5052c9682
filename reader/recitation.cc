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
  const std::string number = std::to_string(verse);
  std::string piece;
  piece.reserve(number.size() + 3 + end + kBreaks.size());
  piece.append("(").append(number).append(") ");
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
  if (last >= first) text.reserve(static_cast<std::size_t>(last - first + 1) * 300);
  char* const buffer = scripture.mutable_verse_buffer();
  // The verse lines of a surah follow each other in the data file: after a
  // whole line the next one is read where it stands. A verse not found so (a
  // header line there, the end of the file, a line cut at the buffer) is
  // looked up in the index as FetchVerse does.
  bool next_follows = false;
  for (int verse = first; verse <= last; ++verse) {
    if (progress) progress(verse);
    bool read = false;
    if (next_follows) {
      platform::Stream* data = scripture.data_file();
      read = data != nullptr && data->GetLine(buffer, store::kMaxLineBytes + 1) && buffer[0] != '#';
      if (read) scripture.current() = {static_cast<uint16_t>(surah), static_cast<uint16_t>(verse)};
    }
    if (!read) read = scripture.FetchVerse(surah, verse);
    const std::string_view line = read ? std::string_view(buffer, std::strlen(buffer)) : "";
    next_follows = read && !line.empty() && line.back() == '\n' && line.front() != '#';
    text += RecitationPiece(verse, line);
  }
  return text;
}

}  // namespace reader
