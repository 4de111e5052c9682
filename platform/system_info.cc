/*
 * Turns figures from /proc and the process's own limit into a byte count and percentages. The
 * functions that take text or numbers do the parsing and arithmetic, and the others only fetch the
 * input and choose the fallback: 0 for memory, 100 for a percentage.
 */
#include "platform/system_info.h"

#include <dirent.h>
#include <sys/resource.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {
namespace {

// Reads to the end without asking for a size, since /proc files report 0. A file that does not
// open gives empty text, which the parsers turn into nullopt.
std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The next decimal number of `text` from `at`, skipping blanks before it.
std::optional<int64_t> NextNumber(std::string_view text, size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  at = static_cast<size_t>(end - text.data());
  return value;
}

int OpenFiles() {
  DIR* listing = ::opendir("/proc/self/fd");
  if (listing == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = ::readdir(listing)) {
    // The dot test drops "." and "..", leaving one entry for each descriptor.
    if (entry->d_name[0] != '.') ++count;
  }
  ::closedir(listing);
  return count - 1;  // the listing's own
}

}  // namespace

std::optional<int64_t> MemAvailableFrom(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  const size_t key = meminfo.find(kKey);
  // The label counts only at the start of the text or of a line.
  if (key == std::string_view::npos || (key > 0 && meminfo[key - 1] != '\n')) return std::nullopt;
  size_t at = key + kKey.size();
  const std::optional<int64_t> kilobytes = NextNumber(meminfo, at);
  if (!kilobytes || *kilobytes < 0) return std::nullopt;
  return *kilobytes * 1024;
}

std::optional<std::pair<int64_t, int64_t>> FileTableUseFrom(std::string_view file_nr) {
  size_t at = 0;
  const std::optional<int64_t> allocated = NextNumber(file_nr, at);
  // Each number is read from where the one before stopped, so a failure ends the chain. "1024 24
  // 5000" gives {1000, 5000}.
  const std::optional<int64_t> unused = allocated ? NextNumber(file_nr, at) : std::nullopt;
  const std::optional<int64_t> maximum = unused ? NextNumber(file_nr, at) : std::nullopt;
  if (!maximum) return std::nullopt;
  return std::pair{*allocated - *unused, *maximum};
}

int FreeTablePercent(int64_t used, int64_t limit) {
  if (limit <= 0) return 100;
  if (used <= 0) return 100;
  if (used >= limit) return 0;
  // Scaled down first: the system's maximum can be near the end of int64.
  while (limit > INT64_MAX / 100) {
    // Halving both keeps their ratio. A limit of INT64_MAX is halved 7 times, which takes 1024
    // used to 8 and gives 99.
    limit /= 2;
    used /= 2;
  }
  return static_cast<int>((limit - used) * 100 / limit);
}

int64_t FreeMemoryBytes() { return MemAvailableFrom(ReadText("/proc/meminfo")).value_or(0); }

int FreeSystemResourcesPercent() {
  const auto use = FileTableUseFrom(ReadText("/proc/sys/fs/file-nr"));
  return use ? FreeTablePercent(use->first, use->second) : 100;
}

int FreeUserResourcesPercent() {
  rlimit limit{};
  const int open = OpenFiles();
  if (open < 0 || ::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return 100;
  return FreeTablePercent(open, static_cast<int64_t>(limit.rlim_cur));
}

}  // namespace platform
