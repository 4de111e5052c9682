/*
 * Cuts the help text into topics in one forward pass, line by line, and resolves link targets to
 * the same numbers. Topic lines and links share one digit parser, so both accept the same
 * spellings: "007" and "7" name one topic.
 */
#include "platform/help_file.h"

#include <charconv>

namespace platform {
namespace {

// Decimal digits alone: no sign, no blank.
std::optional<int> Number(std::string_view text) {
  // from_chars would take a leading minus, so the first character must be a digit.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters ("13a") and values beyond int both give nothing.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// The topic number of a line "[1303]" (blanks around it allowed).
std::optional<int> TopicLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return Number(line.substr(1, line.size() - 2));
}

}  // namespace

std::map<int, std::string> HelpTopics(std::string_view text) {
  std::map<int, std::string> topics;
  std::string* current = nullptr;
  std::string ignored;
  while (!text.empty()) {
    const size_t lf = text.find('\n');
    // The line keeps its LF, so topic text is stored byte for byte.
    const std::string_view line =
        text.substr(0, lf == std::string_view::npos ? text.size() : lf + 1);
    text.remove_prefix(line.size());
    if (const std::optional<int> topic = TopicLine(line.substr(0, line.find('\n')))) {
      const auto [at, added] = topics.try_emplace(*topic);
      // A repeated number diverts its lines to `ignored`; otherwise they would join the preceding
      // topic.
      current = added ? &at->second : &ignored;
      continue;
    }
    if (current != nullptr) current->append(line);
  }
  return topics;
}

std::optional<int> HelpLinkTopic(std::string_view href) {
  // Prefixes come off in this order: "topic:#5" gives 5, "#topic:5" nothing.
  if (href.starts_with("topic:")) href.remove_prefix(6);
  if (href.starts_with("#")) href.remove_prefix(1);
  return Number(href);
}

}  // namespace platform
