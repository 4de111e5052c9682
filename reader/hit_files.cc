#include "reader/hit_files.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/streams.h"
#include "reader/reader_state.h"

namespace reader {
namespace {

// Lines of fundnum.lst are read with room for 29 bytes, as they always were.
constexpr int kHitLineSize = 30;

// A decimal string-to-int conversion: leading blanks, an optional sign,
// digits up to the first other character; 0 when there are none.
int LeadingNumber(const char*& p) {
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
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
  step.kind = HitStep::Kind::kRecordMissing;
  char line[kHitLineSize];
  if (!file->GetLine(line, kHitLineSize)) return step;
  const char* p = line;
  step.length = LeadingNumber(p);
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
  while ((n = file->Read(block, sizeof block)) > 0) bytes.append(block, n);
  if (file->Failed()) return std::nullopt;
  return bytes;
}

int32_t ParseHitTotal(std::string_view text) {
  int32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || text[0] == '-' || text[0] == '+' || error != std::errc() || stop != end) {
    return 0;
  }
  return value;
}

}  // namespace reader
