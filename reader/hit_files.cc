#include "reader/hit_files.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/profile.h"
#include "platform/streams.h"
#include "reader/reader_state.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"

namespace reader {
namespace {

// Lines of fundnum.lst are read with room for 29 bytes, as they always were.
constexpr int kHitLineSize = 30;
// A hit file larger than this is no file of a search over the text (the
// shortest pattern in the whole text leaves some 3 MB); it is not counted.
constexpr int64_t kMaxHitFileBytes = 64 << 20;
// The result list's header line and its footer are read with this room.
constexpr size_t kListLineRoom = 256;

// A decimal string-to-int conversion: leading blanks, an optional sign,
// digits up to the first other character; 0 when there are none.
int LeadingNumber(const char*& p) {
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Digits stop counting once the value reaches the int limit, so the 64-bit value cannot
    // overflow. "99999999999" grows to 9999999999, ignores the last digit and is cut to 2147483647
    // below.
    if (value < std::numeric_limits<int>::max()) value = value * 10 + (*p - '0');
  }
  if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
  return static_cast<int>(negative ? -value : value);
}

// "2,5,17" ⇒ {2, 5, 17}; a missing field reads as 0.
HitRecord ParseRecord(const char* line) {
  HitRecord record;
  const char* p = line;
  record.surah = LeadingNumber(p);
  p = std::strchr(p, ',');
  if (p == nullptr) return record;
  record.verse = LeadingNumber(++p);
  p = std::strchr(p, ',');
  if (p == nullptr) return record;
  record.offset = LeadingNumber(++p);
  return record;
}

}  // namespace

int32_t NextHitNumber(int32_t current, int32_t total, bool backward) {
  if (current == kNoHitViewed) return 1;
  // The sum is made in 64 bits so that a step forward from the largest int32_t cannot overflow.
  const int64_t next = static_cast<int64_t>(current) + (backward ? -1 : 1);
  if (next < 1) return total;
  if (next > total) return 1;
  return static_cast<int32_t>(next);
}

HitStep StepHitRecord(int32_t total, int32_t current, bool backward, const std::string& name) {
  HitStep step;
  if (total <= 0) return step;
  auto file = platform::OpenStream(name, "r");
  if (file == nullptr) {
    step.kind = HitStep::Kind::kHitFileMissing;
    return step;
  }
  step.hit = NextHitNumber(current, total, backward);
  // Set ahead of the reads, so that either early return below reports a missing record together
  // with the new hit number.
  step.kind = HitStep::Kind::kRecordMissing;
  char line[kHitLineSize];
  if (!file->GetLine(line, kHitLineSize)) return step;
  const char* p = line;
  step.length = LeadingNumber(p);
  // The length line is already read, so hit 2 takes two more lines and leaves the second record in
  // the buffer.
  for (int32_t n = 0; n < step.hit; ++n) {
    if (!file->GetLine(line, kHitLineSize)) return step;
  }
  step.record = ParseRecord(line);
  step.kind = HitStep::Kind::kFound;
  return step;
}

std::optional<std::string> ReadResultList(const std::string& name) {
  auto file = platform::OpenStream(name, "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char block[16 * 1024];
  size_t n;
  while ((n = file->Read(block, sizeof block)) > 0) {
    bytes.append(block, n);
    if (static_cast<int64_t>(bytes.size()) > kMaxHitFileBytes) return std::nullopt;
  }
  if (file->Failed()) return std::nullopt;
  return bytes;
}

bool StoreHitPosition(const std::string& settings_path, int32_t total, int32_t current) {
  const bool total_written = platform::WritePrivateProfileString(
      kDataSection, kHitTotalKey, std::to_string(total), settings_path);
  const bool current_written = platform::WritePrivateProfileString(
      kDataSection, kCurrentHitKey, std::to_string(current), settings_path);
  return total_written && current_written;
}

namespace {

// The text of string `id` before and after its one place ("%s" or "%d").
std::pair<std::string, std::string> AroundPlace(int id) {
  const std::string text = FormatMessage(id);
  const size_t place = text.find('%');
  if (place == std::string::npos) return {text, {}};
  return {text.substr(0, place), text.substr(place + 2)};
}

// The number of lines of `file` and its first line; nothing for a file
// larger than any search leaves.
std::optional<std::pair<int64_t, std::string>> CountLines(platform::Stream& file) {
  int64_t lines = 0, bytes = 0;
  std::string first;
  bool in_first = true;
  char block[64 * 1024];
  char last = '\n';
  size_t n;
  while ((n = file.Read(block, sizeof block)) > 0) {
    bytes += static_cast<int64_t>(n);
    if (bytes > kMaxHitFileBytes) return std::nullopt;
    for (const char* p = block; (p = static_cast<const char*>(std::memchr(p, '\n', block + n - p)));
         ++p) {
      if (in_first) {
        first.append(block, static_cast<size_t>(p - block));
        in_first = false;
      }
      ++lines;
    }
    if (in_first && first.size() < kListLineRoom) first.append(block, n);
    last = block[n - 1];
  }
  if (file.Failed()) return std::nullopt;
  if (last != '\n') ++lines;
  return std::pair{lines, first};
}

}  // namespace

HitFilesFound FindHitFiles(const HitFileNames& files) {
  HitFilesFound found;
  if (auto hits = platform::OpenStream(files.hits, "rb")) {
    if (const auto counted = CountLines(*hits)) {
      found.hits = true;
      found.records = static_cast<int32_t>(std::max<int64_t>(counted->first - 1, 0));
      const char* p = counted->second.c_str();
      found.length = LeadingNumber(p);
    }
  }
  const std::optional<std::string> list = ReadResultList(files.list);
  if (!list) return found;
  found.list = true;
  // The header: the whole first line; the footer: the end of the list.
  const std::string header = list->substr(0, list->find("\r\n"));
  const auto [head_before, head_after] = AroundPlace(kStrSearchHeader);
  const auto [foot_before, foot_after] = AroundPlace(kStrListFooter);
  const std::string foot_start = foot_before.substr(foot_before.rfind('\n') + 1);
  const size_t footer = list->rfind(foot_start);
  const bool header_fits = header.size() >= head_before.size() + head_after.size() &&
                           header.starts_with(head_before) && header.ends_with(head_after);
  if (!header_fits || footer == std::string::npos || !list->ends_with(foot_after)) return found;
  const std::string total = list->substr(
      footer + foot_start.size(), list->size() - footer - foot_start.size() - foot_after.size());
  found.list_matches =
      found.hits &&
      static_cast<int>(header.size() - head_before.size() - head_after.size()) == found.length &&
      ParseHitTotal(total) == found.records;
  return found;
}

int32_t ParseHitTotal(std::string_view text) {
  int32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts a minus sign and stops quietly at the first other character, so "-3" and
  // "12x" need tests of their own. The test for empty text must come before text[0].
  if (text.empty() || text[0] == '-' || text[0] == '+' || error != std::errc() || stop != end) {
    return 0;
  }
  return value;
}

}  // namespace reader
