#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/case_blind.h"
#include "platform/file_names.h"
#include "platform/replace_file.h"

namespace platform {
namespace {

constexpr std::string_view kCrLf = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// One line of the file: [begin, end) is its text without the line end, and
// the next line starts at `next`.
struct Line {
  size_t begin;
  size_t end;
  size_t next;
};

// The lines cover the text without gaps, each `next` being the `begin` of the following line,
// which lets the writer cut at these offsets. "a=1\r\nb" gives {0, 3, 5} and {5, 6, 6}. A final
// line end adds no empty line after it.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t lf = text.find('\n', begin);
    const size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    // The length test matters for an empty line at offset 0, where text[end - 1] would lie before
    // the text.
    if (end > begin && text[end - 1] == '\r') --end;
    lines.push_back({begin, end, next});
    begin = next;
  }
  return lines;
}

enum class Kind { kBlank, kSection, kKey };

struct Parsed {
  Kind kind;
  std::string_view name;  // section name or key
  std::string_view value;
};

Parsed Parse(std::string_view text, const Line& line) {
  std::string_view content = Trim(text.substr(line.begin, line.end - line.begin));
  if (content.empty()) return {Kind::kBlank, {}, {}};
  if (content.front() == '[') {
    content.remove_prefix(1);
    // The last "]" is taken, so a name may hold one itself: "[a]b]" gives "a]b".
    const size_t close = content.rfind(']');
    if (close != std::string_view::npos) content = content.substr(0, close);
    return {Kind::kSection, Trim(content), {}};
  }
  // Only the first "=" divides the line: "a = b=c" is key "a" with value "b=c".
  const size_t equals = content.find('=');
  if (equals == std::string_view::npos) return {Kind::kKey, content, {}};
  return {Kind::kKey, Trim(content.substr(0, equals)), Trim(content.substr(equals + 1))};
}

// Where a key is, or where it would go.
struct Place {
  std::optional<size_t> key_line;
  // The last non-blank line (header included) of the first section of the
  // name: a new key goes after it.
  std::optional<size_t> section_last_line;
};

Place Find(std::string_view text, const std::vector<Line>& lines, std::string_view section,
           std::string_view key) {
  Place place;
  bool in_section = false;
  bool in_first_section = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Parsed parsed = Parse(text, lines[i]);
    if (parsed.kind == Kind::kSection) {
      in_section = SameIgnoringAsciiCase(parsed.name, section);
      in_first_section = in_section && !place.section_last_line;
      if (in_first_section) place.section_last_line = i;
    } else if (parsed.kind == Kind::kKey && in_section) {
      if (SameIgnoringAsciiCase(parsed.name, key)) {
        place.key_line = i;
        return place;
      }
      if (in_first_section) place.section_last_line = i;
    }
  }
  return place;
}

enum class FileRead { kRead, kMissing, kFailed };

// Only a regular file (or a link to one) is a settings file: a FIFO would
// make the read wait forever and a device could give bytes without end. A
// file over kMaxProfileBytes, or one that grows past it while it is read,
// fails. `info` is the file's status taken before its first byte was read.
FileRead ReadFile(const std::string& path, std::string& text, struct stat& info) {
  text.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::kMissing : FileRead::kFailed;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxProfileBytes;
  char chunk[8192];
  while (ok) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      ok = count == 0;
      break;
    }
    text.append(chunk, static_cast<size_t>(count));
    ok = static_cast<int64_t>(text.size()) <= kMaxProfileBytes;
  }
  ::close(fd);
  return ok ? FileRead::kRead : FileRead::kFailed;
}

// The text of each profile file this process read or wrote last, so that a
// program reading the many values of its settings file one by one reads the
// file once.
//
// An entry is used only while the file keeps the stamp it had when the text
// was read: device, inode, size, and the times of its last modification and
// of its last change (content, owner, mode or links), to the nanosecond;
// one stat per call checks it. A file records its times only as finely as
// its clock goes (a timer tick on most file systems, two seconds on FAT), so
// a change made just after a read, within the same tick, would keep the
// stamp. As version-control tools do with a "racily clean" file, the text is
// therefore trusted only when both times lie clearly before the moment it
// was read (ProfileTextSettled); an entry read or written sooner is read
// again at its next use. Our own writes put the new text in with the stamp
// of the new file; a fresh file is racy, so the uses of the next two seconds
// read it again, and the text read after them is kept.
//
// What this does not catch: a change that keeps the whole stamp, which needs
// the clock set back past the moment of reading or a file system that keeps
// no times; and a file on a network file system changed through a server
// whose clock is behind ours by more than kProfileSettleSeconds.
//
// A file that is missing or fails to be read is not kept (a previous entry
// is dropped), nor is one over kMaxProfileBytes; at most kMaxCachedFiles
// files are kept. The programs call the profile from their GUI thread only,
// but the profile was safe to call from any thread before it kept texts and
// stays so: each call holds CacheLock() while it uses the cache, a write
// until its file is replaced (two writers of one file in the same process
// then take turns, and neither loses the other's keys).

struct Stamp {
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified;
  timespec changed;
};

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool operator==(const Stamp& a, const Stamp& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         SameTime(a.modified, b.modified) && SameTime(a.changed, b.changed);
}

timespec Now() {
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

Stamp StampOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct CachedText {
  Stamp stamp;
  bool settled;
  std::string text;
};

constexpr size_t kMaxCachedFiles = 8;

std::mutex& CacheLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

// Keyed by the name the file was found under.
std::unordered_map<std::string, CachedText>& Cache() {
  static auto* cache = new std::unordered_map<std::string, CachedText>;
  return *cache;
}

CachedText& Keep(const std::string& target, const struct stat& info, const timespec& read_at,
                 std::string text) {
  auto& cache = Cache();
  if (cache.size() >= kMaxCachedFiles && cache.find(target) == cache.end()) {
    cache.erase(cache.begin());
  }
  const Stamp stamp = StampOf(info);
  CachedText& entry = cache[target];
  entry = {stamp, ProfileTextSettled(stamp.modified, stamp.changed, read_at), std::move(text)};
  return entry;
}

// A profile file as a call finds it.
struct ProfileText {
  std::string target;  // the name it is found under (ResolveName)
  FileRead read = FileRead::kMissing;
  const std::string* text = nullptr;  // when read; valid until the cache changes
};

ProfileText LoadText(const std::string& path) {
  ProfileText file;
  struct stat info;
  bool found = ::stat(path.c_str(), &info) == 0;
  file.target = found ? path : ResolveName(path);
  if (!found && file.target != path) found = ::stat(file.target.c_str(), &info) == 0;
  auto& cache = Cache();
  const auto entry = cache.find(file.target);
  if (found && entry != cache.end() && entry->second.settled && S_ISREG(info.st_mode) &&
      entry->second.stamp == StampOf(info)) {
    file.read = FileRead::kRead;
    file.text = &entry->second.text;
    return file;
  }
  const timespec read_at = Now();
  std::string text;
  file.read = ReadFile(file.target, text, info);
  if (file.read != FileRead::kRead) {
    if (entry != cache.end()) cache.erase(entry);
    return file;
  }
  file.text = &Keep(file.target, info, read_at, std::move(text)).text;
  return file;
}

// After a replacement of the file by `text`: its new stamp, or no entry
// when the file cannot be told.
void WriteThrough(const std::string& target, std::string text) {
  const timespec read_at = Now();
  struct stat info;
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    Keep(target, info, read_at, std::move(text));
  } else {
    Cache().erase(target);
  }
}

}  // namespace

namespace {

// Whether `time` lies more than kProfileSettleSeconds before `read_at`,
// in whole seconds and nanoseconds, so that no time overflows.
bool LongBefore(const timespec& time, const timespec& read_at) {
  const int64_t seconds = static_cast<int64_t>(read_at.tv_sec) - time.tv_sec;
  return seconds > kProfileSettleSeconds ||
         (seconds == kProfileSettleSeconds && read_at.tv_nsec > time.tv_nsec);
}

}  // namespace

bool ProfileTextSettled(const timespec& modified, const timespec& changed,
                        const timespec& read_at) {
  return LongBefore(modified, read_at) && LongBefore(changed, read_at);
}

bool ProfileTooLarge(const std::string& path) {
  struct stat info;
  return ::stat(ResolveName(path).c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         info.st_size > kMaxProfileBytes;
}

namespace {

std::optional<std::string> ReadValue(const std::string& section, const std::string& key,
                                     const std::string& path) {
  const std::lock_guard lock(CacheLock());
  const ProfileText file = LoadText(path);
  if (file.read != FileRead::kRead) return std::nullopt;
  const std::string_view text = *file.text;
  const std::vector<Line> lines = SplitLines(text);
  const Place place = Find(text, lines, Trim(section), Trim(key));
  if (!place.key_line) return std::nullopt;
  return std::string(Parse(text, lines[*place.key_line]).value);
}

std::string_view Truncated(std::string_view text, int size) {
  // Without this test a size of 0 would wrap to the largest size_t and let the whole text through.
  // A size of 5 leaves 4 bytes and room for the zero.
  if (size < 1) return {};
  return text.substr(0, static_cast<size_t>(size) - 1);
}

bool HasLineBreakOrNul(std::string_view text) {
  // The length 3 is given because a view made from the bare literal would end before the NUL.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// What the file needs after its last byte before more lines can follow.
std::string_view MissingLineEnd(std::string_view text) {
  if (text.empty() || text.back() == '\n') return {};
  // The CR already there becomes the first half of the pair, so only the LF is missing.
  if (text.back() == '\r') return "\n";
  return kCrLf;
}

}  // namespace

int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& default_value, char* buffer, int size,
                            const std::string& path) {
  if (buffer == nullptr || size < 1) return 0;
  const std::optional<std::string> value = ReadValue(section, key, path);
  // Both choices are existing const strings, so the view points into `value` or `default_value`. A
  // choice that made a temporary string would leave it dangling.
  const std::string_view text = Truncated(value ? *value : default_value, size);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return static_cast<int>(text.size());
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& default_value, int size,
                                    const std::string& path) {
  if (size < 1) return {};
  const std::optional<std::string> value = ReadValue(section, key, path);
  return std::string(Truncated(value ? *value : default_value, size));
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int default_value,
                         const std::string& path) {
  const std::optional<std::string> value = ReadValue(section, key, path);
  return value ? ProfileIntValue(*value, default_value) : default_value;
}

int ProfileIntValue(std::string_view value, int default_value) {
  if (value.empty()) return default_value;
  const bool negative = value.front() == '-';
  if (negative) value.remove_prefix(1);
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') break;
    magnitude = std::min(magnitude * 10 + (c - '0'), kLimit);
  }
  if (negative) return static_cast<int>(-magnitude);
  return static_cast<int>(std::min(magnitude, kLimit - 1));
}

std::unordered_map<std::string, std::string> GetPrivateProfileSection(const std::string& section,
                                                                      const std::string& path) {
  std::unordered_map<std::string, std::string> values;
  const std::lock_guard lock(CacheLock());
  const ProfileText file = LoadText(path);
  if (file.read != FileRead::kRead) return values;
  const std::string_view text = *file.text;
  const std::string_view name = Trim(section);
  bool in_section = false;
  for (const Line& line : SplitLines(text)) {
    const Parsed parsed = Parse(text, line);
    if (parsed.kind == Kind::kSection) {
      in_section = SameIgnoringAsciiCase(parsed.name, name);
    } else if (parsed.kind == Kind::kKey && in_section) {
      std::string key(parsed.name);
      for (char& c : key) c = LowerAscii(c);
      values.try_emplace(std::move(key), parsed.value);
    }
  }
  return values;
}

namespace {

bool KeyRefused(std::string_view key_name) {
  return key_name.empty() || key_name.front() == '[' ||
         key_name.find('=') != std::string_view::npos || HasLineBreakOrNul(key_name);
}

// `text` with `line_value` stored under `key_name` in `section`, as the
// header describes.
std::string WithValue(std::string_view text, const std::string& section, std::string_view key_name,
                      std::string_view line_value) {
  const std::vector<Line> lines = SplitLines(text);
  const Place place = Find(text, lines, Trim(section), key_name);
  std::string out;
  if (place.key_line) {
    const Line& line = lines[*place.key_line];
    out.append(text.substr(0, line.begin));
    out.append(Parse(text, line).name).append("=").append(line_value).append(kCrLf);
    out.append(text.substr(line.next));
  } else if (place.section_last_line) {
    const Line& line = lines[*place.section_last_line];
    out.append(text.substr(0, line.next));
    if (line.next == text.size()) out.append(MissingLineEnd(text));
    out.append(key_name).append("=").append(line_value).append(kCrLf);
    out.append(text.substr(line.next));
  } else {
    out = text;
    out.append(MissingLineEnd(text));
    if (!lines.empty() && Parse(text, lines.back()).kind != Kind::kBlank) out.append(kCrLf);
    out.append("[").append(section).append("]").append(kCrLf);
    out.append(key_name).append("=").append(line_value).append(kCrLf);
  }
  return out;
}

}  // namespace

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path) {
  return WritePrivateProfileValues(section, {{key, value}}, path);
}

bool WritePrivateProfileValues(const std::string& section, const ProfileValues& values,
                               const std::string& path) {
  if (HasLineBreakOrNul(section)) return false;
  for (const auto& [key, value] : values) {
    if (KeyRefused(Trim(key))) return false;
  }
  if (values.empty()) return true;
  const std::lock_guard lock(CacheLock());
  const ProfileText file = LoadText(path);
  bool exists = false;
  switch (file.read) {
    case FileRead::kFailed: return false;
    case FileRead::kMissing: break;
    case FileRead::kRead:
      if (::access(file.target.c_str(), W_OK) != 0) return false;
      exists = true;
      break;
  }
  std::string out = exists ? *file.text : std::string();
  for (const auto& [key, value] : values) {
    out = WithValue(out, section, Trim(key), ProfileValueLine(value));
  }
  // A record rewritten as it stands (the fonts at every start) leaves the
  // file alone.
  if (exists && out == *file.text) {
    RemoveStaleTemporariesOnce(file.target);
    return true;
  }
  if (!ReplaceFile(file.target, out)) {
    Cache().erase(file.target);
    return false;
  }
  WriteThrough(file.target, std::move(out));
  return true;
}

std::string ProfileValueLine(std::string_view value) {
  value = value.substr(0, value.find('\0'));
  std::string line;
  line.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' || value[i] == '\n') {
      // The LF of a pair is skipped, so "\r\n" gives one blank, while "a\r\n\nb" gives two.
      if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      line.push_back(' ');
    } else {
      line.push_back(value[i]);
    }
  }
  return line;
}

}  // namespace platform
