#include "reader/theme_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/case_blind.h"
#include "platform/file_names.h"
#include "platform/profile.h"
#include "platform/replace_file.h"
#include "reader/settings_keys.h"

namespace reader {
namespace {

constexpr char kBackupName[] = "tema.bak";
// Room for a whole path: the value is never cut.
constexpr int kPathRoom = 4097;
// Room for a reference read back: 200 characters.
constexpr int kReferenceRoom = 201;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool SameName(std::string_view a, std::string_view b) {
  return platform::SameIgnoringAsciiCase(TrimBlanks(a), TrimBlanks(b));
}

bool HasLineBreakOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string WorkingFile(const ThemeFiles& files, const char* name) {
  return files.working_directory + "/" + name;
}

// The whole file, or nothing when it cannot be opened or read as a regular
// file (a FIFO would make the read wait forever, a device could give bytes
// without end). The theme file is a profile file: one over the profile size bound, or one
// that grows past it while it is read, is not read (`too_large` says so).
std::optional<std::string> ReadWhole(const std::string& path, bool& too_large) {
  too_large = false;
  struct stat info;
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char chunk[8192];
  size_t count;
  while (!too_large && (count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    text.append(chunk, count);
    too_large = static_cast<int64_t>(text.size()) > platform::kMaxProfileBytes;
  }
  const bool ok = std::ferror(file) == 0 && !too_large;
  std::fclose(file);
  if (!ok) return std::nullopt;
  return text;
}

// Says why `path` could not be read.
void TellUnread(ThemeHost& host, const std::string& path, bool too_large) {
  if (too_large) {
    host.ShowThemeMessage(kMsgThemeFileTooLarge, path);
  } else {
    host.ShowThemeMessage(kMsgThemeFileMissing, path);
  }
}

// The file a rewrite replaces: a symbolic link is followed, so that it stays
// a link. Empty when a link leads nowhere.
std::string ReplaceTarget(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string target(real);
  std::free(real);
  return target;
}

// The name of a section header line (its line end dropped), or nothing for
// any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  const size_t close = line.rfind(']');
  if (close != std::string_view::npos) line = line.substr(0, close);
  return TrimBlanks(line);
}

// Calls `each(line, text)` for every line of `text`: `line` with its line end
// (LF, or CR LF) as in the file, `content` without it.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  while (!text.empty()) {
    const size_t lf = text.find('\n');
    const size_t length = lf == std::string_view::npos ? text.size() : lf + 1;
    const std::string_view line = text.substr(0, length);
    std::string_view content = line;
    if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    each(line, content);
    text.remove_prefix(length);
  }
}

// Appends the theme's section at the end of `text` as the profile writer
// adds a new section: after a line end, and after a blank line unless the
// text is empty or already ends with one.
void AppendSection(std::string& text, std::string_view theme,
                   const std::vector<std::string>& references) {
  if (!text.empty() && text.back() != '\n') text += text.back() == '\r' ? "\n" : "\r\n";
  std::string_view last_line;
  ForEachLine(text, [&](std::string_view, std::string_view content) { last_line = content; });
  if (!text.empty() && !TrimBlanks(last_line).empty()) text += "\r\n";
  text.append("[").append(theme).append("]\r\n");
  int key = 0;
  for (const std::string& reference : references) {
    const std::string value = platform::ProfileValueLine(reference);
    if (TrimBlanks(value).empty()) continue;  // an empty key would end the theme
    text.append(std::to_string(++key)).append("=").append(value).append("\r\n");
  }
}

// Leading blanks and a sign, then decimal digits up to the first other
// character, as a C library's atoi reads them but held to the range of int.
int ReadNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (IsBlank(text[i]) || text[i] == '\n' || text[i] == '\r' ||
                             text[i] == '\v' || text[i] == '\f')) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(std::min<long long>(value, INT_MAX));
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int CompareReferenceText(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = platform::FoldCase(static_cast<unsigned char>(a[i]));
    const unsigned char y = platform::FoldCase(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int CompareReferencesInTextOrder(std::string_view a, std::string_view b) {
  const ReferenceNumbers x = ParseThemeReference(a);
  const ReferenceNumbers y = ParseThemeReference(b);
  if (x.surah != y.surah) return x.surah < y.surah ? -1 : 1;
  if (x.verse != y.verse) return x.verse < y.verse ? -1 : 1;
  return CompareReferenceText(a, b);
}

bool IsAcceptableThemeName(std::string_view name) {
  return !HasLineBreakOrNul(name) && name.find(']') == std::string_view::npos &&
         (name.empty() || name.front() != '=');
}

std::string ThemeFilePath(const ThemeFiles& files) {
  const std::string value = platform::GetPrivateProfileString(kDesktopSection, kThemeFileKey, "0",
                                                              kPathRoom, files.settings_path);
  if (!value.empty() && value.front() == '0') return WorkingFile(files, kThemeFileDefault);
  if (value.find('/') != std::string::npos) return value;
  return files.working_directory + "/" + value;
}

void RemoveThemeLeftovers(const ThemeFiles& files) {
  const std::string resolved = platform::ResolveName(ThemeFilePath(files));
  platform::RemoveStaleTemporaries(resolved);
  // A link's temporaries stand beside the file it leads to.
  if (const std::string target = ReplaceTarget(resolved); !target.empty() && target != resolved)
    platform::RemoveStaleTemporaries(target);
  platform::RemoveStaleTemporaries(platform::ResolveName(WorkingFile(files, kBackupName)));
}

std::vector<std::string> ReadThemeNames(const ThemeFiles& files, ThemeHost& host) {
  const std::string path = ThemeFilePath(files);
  bool too_large;
  const std::optional<std::string> text = ReadWhole(platform::ResolveName(path), too_large);
  if (!text) {
    TellUnread(host, path, too_large);
    return {};
  }
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;  // lower-cased
  ForEachLine(*text, [&](std::string_view, std::string_view content) {
    const std::optional<std::string_view> name = HeaderName(content);
    if (name && seen.insert(platform::LowerCaseAscii(*name)).second) names.emplace_back(*name);
  });
  return names;
}

std::vector<std::string> ReadThemeReferences(const ThemeFiles& files, const std::string& theme) {
  const std::string path = ThemeFilePath(files);
  std::vector<std::string> references;
  // One read of the file for all keys: a theme file of thousands of themes
  // is read once, not once a reference.
  const std::unordered_map<std::string, std::string> values =
      platform::GetPrivateProfileSection(theme, path);
  for (int key = 1;; ++key) {
    const auto found = values.find(std::to_string(key));
    if (found == values.end() || found->second.empty()) break;
    references.push_back(found->second.substr(0, kReferenceRoom - 1));
  }
  return references;
}

bool WriteThemeReference(const ThemeFiles& files, const std::string& theme, int key,
                         const std::string& reference) {
  return platform::WritePrivateProfileString(theme, std::to_string(key), reference,
                                             ThemeFilePath(files));
}

Rewrite RewriteThemeSection(const ThemeFiles& files, ThemeHost& host, const std::string& theme,
                            bool drop, const std::vector<std::string>& kept) {
  if (HasLineBreakOrNul(theme)) return Rewrite::kRefused;
  const std::string path = ThemeFilePath(files);
  const std::string resolved = platform::ResolveName(path);
  bool too_large;
  const std::optional<std::string> old_text = ReadWhole(resolved, too_large);
  if (!old_text) {
    TellUnread(host, path, too_large);
    return Rewrite::kMissing;
  }

  std::string text;
  text.reserve(old_text->size());
  bool dropping = false;
  ForEachLine(*old_text, [&](std::string_view line, std::string_view content) {
    if (const std::optional<std::string_view> name = HeaderName(content)) {
      dropping = SameName(*name, theme);
    }
    if (!dropping) text.append(line);
  });
  if (!drop && !kept.empty()) AppendSection(text, TrimBlanks(theme), kept);

  const std::string backup = platform::ResolveName(WorkingFile(files, kBackupName));
  if (!platform::ReplaceFile(backup, *old_text)) {
    host.ShowThemeMessage(kMsgThemeBackupNotWritten, backup);
    return Rewrite::kNotWritten;
  }
  const std::string target = ReplaceTarget(resolved);
  if (target.empty() || !platform::ReplaceFile(target, text)) {
    host.ShowThemeMessage(kMsgThemeFileNotWritten, path);
    return Rewrite::kNotWritten;
  }
  return Rewrite::kDone;
}

ReferenceNumbers ParseThemeReference(std::string_view text) {
  int numbers[2] = {0, 0};
  int found = 0;
  while (found < 2 && !text.empty()) {
    const size_t colon = text.find(':');
    const std::string_view piece = text.substr(0, colon);
    if (!piece.empty()) numbers[found++] = ReadNumber(piece);
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  return {numbers[0], numbers[1]};
}

}  // namespace reader
