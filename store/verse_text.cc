/*
 * Turns UTF-8 text into one Windows-1252 verse line, or names the reason it can't. The text is
 * decoded and converted character by character, the resulting bytes are checked, and only then are
 * the line breaks folded and CR LF added. The first problem found in that order is the one
 * reported.
 */
#include "store/verse_text.h"

#include <algorithm>
#include <optional>

#include "platform/cp1252.h"
#include "store/scripture.h"

namespace store {
namespace {

// The next character of `text` from `i`, moving `i` past it; U+FFFD for
// bytes that are not well-formed UTF-8.
char32_t NextCharacter(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    return U'\uFFFD';
  }
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks a sequence is not consumed, so the next call reads it as a lead byte
    // and no valid character after a cut sequence is lost.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return U'\uFFFD';
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  return c;
}

bool IsBreak(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

VerseText VerseLineFromBox(std::string_view utf8) {
  VerseText result;
  if (utf8.empty()) {
    result.problem = VerseText::Problem::kEmpty;
    return result;
  }
  std::string bytes;
  bytes.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCharacter(utf8, i);
    const std::optional<unsigned char> byte = platform::UnicodeToCp1252(c);
    if (!byte || *byte == 0) {
      if (std::find(result.letters.begin(), result.letters.end(), c) == result.letters.end())
        result.letters.push_back(c);
      // The loop goes on after a refused character so that the caller gets the whole list at once.
      continue;
    }
    bytes += static_cast<char>(*byte);
  }
  if (!result.letters.empty()) {
    result.problem = VerseText::Problem::kNotInCodePage;
    return result;
  }
  if (bytes.find('#') != std::string::npos) {
    result.problem = VerseText::Problem::kHash;
    return result;
  }

  // The line end: every break at the end of the text goes; inner runs of
  // breaks become one blank unless a blank stands beside them already.
  size_t end = bytes.size();
  while (end > 0 && IsBreak(bytes[end - 1])) --end;
  std::string& line = result.line;
  line.reserve(end + 2);
  for (size_t i = 0; i < end;) {
    if (!IsBreak(bytes[i])) {
      line += bytes[i++];
      continue;
    }
    size_t next = i;
    while (next < end && IsBreak(bytes[next])) ++next;
    const bool blank_before = !line.empty() && IsBlank(line.back());
    const bool blank_after = next < end && IsBlank(bytes[next]);
    // Breaks at the very start leave nothing, since the line is still empty. "A\r\n\r\nB" becomes
    // "A B\r\n", length 5.
    if (!line.empty() && !blank_before && !blank_after) line += ' ';
    i = next;
  }
  line += "\r\n";
  result.length = static_cast<int>(line.size());
  if (result.length > kMaxLineBytes) {
    result.problem = VerseText::Problem::kTooLong;
    // The length stays set so the caller can tell how long the line was.
    result.line.clear();
  }
  return result;
}

}  // namespace store
