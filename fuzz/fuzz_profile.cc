// The profile reader and writer: a settings file, a section, a key and a
// value (parts cut at 0xFF). A write that is refused changes no byte; one
// that is done reads back as the value (one line, outer blanks dropped), and
// every other key of the file reads as before.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/case_blind.h"
#include "platform/profile.h"

namespace {

constexpr char kPath[] = "fuzz.ini";
constexpr int kReadSize = 1 << 20;

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// What the file promises to give back: one line up to a NUL, each line break
// one blank, outer blanks dropped.
std::string Expected(std::string_view value) {
  value = value.substr(0, value.find('\0'));
  std::string line;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' || value[i] == '\n') {
      if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      line += ' ';
    } else {
      line += value[i];
    }
  }
  return Trimmed(line);
}

// Every section and key a plain reading of the file sees: the probes whose
// values must not change.
std::vector<std::pair<std::string, std::string>> Probes(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> probes;
  std::string section;
  bool in_section = false;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(begin, end - begin);
    begin = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string content = Trimmed(line);
    if (content.empty()) continue;
    if (content.front() == '[') {
      std::string name = content.substr(1);
      if (const size_t close = name.rfind(']'); close != std::string::npos) name.resize(close);
      section = Trimmed(name);
      in_section = true;
    } else if (in_section) {
      probes.emplace_back(section, Trimmed(content.substr(0, content.find('='))));
    }
  }
  return probes;
}

// The file cut after each LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find('\n', begin), text.size() - 1) + 1;
    lines.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return lines;
}

std::string ReadAll() {
  std::ifstream in(kPath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchFolder();
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Bytes(data, size), 4);
  const std::string& file = parts[0];
  const std::string& section = parts[1];
  const std::string& key = parts[2];
  const std::string& value = parts[3];
  std::ofstream(kPath, std::ios::binary | std::ios::trunc) << file;

  const auto probes = Probes(file);
  std::vector<std::string> before;
  for (const auto& [s, k] : probes) {
    before.push_back(platform::GetPrivateProfileString(s, k, "\x01none", kReadSize, kPath));
  }
  const bool written = platform::WritePrivateProfileString(section, key, value, kPath);
  const std::string after = ReadAll();
  if (!written) {
    FUZZ_CHECK(after == file);
    return 0;
  }
  FUZZ_CHECK(platform::GetPrivateProfileString(section, key, "\x01none", kReadSize, kPath) ==
             Expected(value));
  const std::string written_section = Trimmed(section);
  const std::string written_key = Trimmed(key);
  for (size_t i = 0; i < probes.size(); ++i) {
    const auto& [s, k] = probes[i];
    if (platform::SameIgnoringAsciiCase(s, written_section) &&
        platform::SameIgnoringAsciiCase(k, written_key))
      continue;
    FUZZ_CHECK(platform::GetPrivateProfileString(s, k, "\x01none", kReadSize, kPath) == before[i]);
  }
  // Apart from the key's own line, or the lines added for it (a blank line,
  // the section's header, the key, and the line end a last line lacked),
  // every line stays as it was.
  const std::vector<std::string> old_lines = Lines(file);
  const std::vector<std::string> new_lines = Lines(after);
  size_t prefix = 0;
  while (prefix < old_lines.size() && prefix < new_lines.size() &&
         old_lines[prefix] == new_lines[prefix]) {
    ++prefix;
  }
  size_t suffix = 0;
  while (suffix + prefix < old_lines.size() && suffix + prefix < new_lines.size() &&
         old_lines[old_lines.size() - 1 - suffix] == new_lines[new_lines.size() - 1 - suffix]) {
    ++suffix;
  }
  FUZZ_CHECK(old_lines.size() - prefix - suffix <= 1);
  FUZZ_CHECK(new_lines.size() - prefix - suffix <= 4);
  return 0;
}
