// The help file's topics on any text, against a model that reads it line by
// line: a line that is "[" decimal digits "]" (blanks, tabs and a CR around
// it allowed, the number within int) starts a topic; the first topic of a
// number keeps the lines up to the next topic line, their line ends kept.
// A link names a topic exactly when it is such a number, after "topic:" or
// "#".
#include <climits>
#include <map>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/help_file.h"

namespace {

std::optional<int> Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<int> Header(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return Digits(line.substr(1, line.size() - 2));
}

std::map<int, std::string> Model(std::string_view text) {
  std::map<int, std::string> topics;
  std::optional<int> current;
  bool keeping = false;
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t lf = text.find('\n', begin);
    const size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
    const std::string_view line = text.substr(begin, end - begin);
    begin = end;
    const std::string_view content = line.substr(0, line.find('\n'));
    if (const std::optional<int> topic = Header(content)) {
      keeping = topics.count(*topic) == 0;
      current = topic;
      if (keeping) topics[*topic];
      continue;
    }
    if (current && keeping) topics[*current].append(line);
  }
  return topics;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Bytes(bytes, size), 2);
  FUZZ_CHECK(platform::HelpTopics(parts[0]) == Model(parts[0]));
  std::string_view link = parts[1];
  if (link.starts_with("topic:")) link.remove_prefix(6);
  if (link.starts_with("#")) link.remove_prefix(1);
  FUZZ_CHECK(platform::HelpLinkTopic(parts[1]) == Digits(link));
  return 0;
}
