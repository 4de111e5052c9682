// The theme file on any content, with any theme name and references. The
// names are read each once, in file order, without regard to case; a
// rewrite keeps every line of the other themes in its order and the old
// file as tema.bak, takes out every section of the theme's name, and puts
// the references kept back at the end, where they read back as given.
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/case_blind.h"
#include "reader/theme_file.h"

namespace {

class QuietHost : public reader::ThemeHost {
 public:
  void ShowThemeMessage(int, const std::string&) override { ++shown; }
  int shown = 0;
};

std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of `text`, each with its line end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t lf = text.find('\n', begin);
    const size_t end = lf == std::string::npos ? text.size() : lf + 1;
    lines.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return lines;
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  size_t at = 0;
  for (const std::string& line : whole)
    if (at < part.size() && part[at] == line) ++at;
  return at == part.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  fuzz::EnterScratchFolder();
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Bytes(bytes, size), 3);
  const std::string& old_text = parts[0];
  const std::string& theme = parts[1];
  std::remove("fuzz.ini");
  std::remove("tema.bak");
  std::ofstream("tema.tma", std::ios::binary | std::ios::trunc) << old_text;
  const reader::ThemeFiles files{"fuzz.ini", "."};
  QuietHost host;

  const std::vector<std::string> names = reader::ReadThemeNames(files, host);
  FUZZ_CHECK(host.shown == 0);
  std::set<std::string> lowered;
  for (const std::string& name : names) {
    FUZZ_CHECK(lowered.insert(platform::LowerCaseAscii(name)).second);
    FUZZ_CHECK(reader::TrimBlanks(name) == name);
  }

  // Plain references, so that each reads back as written: the digits and
  // colons of the third part, cut at blanks.
  std::vector<std::string> kept(1);
  for (const char c : parts[2]) {
    if (c == ' ') {
      if (!kept.back().empty()) kept.emplace_back();
    } else if (((c >= '0' && c <= '9') || c == ':') && kept.back().size() < 20) {
      kept.back() += c;
    }
  }
  if (kept.back().empty()) kept.pop_back();
  const bool drop = kept.empty();

  const reader::Rewrite rewrite = reader::RewriteThemeSection(files, host, theme, drop, kept);
  if (theme.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    FUZZ_CHECK(rewrite == reader::Rewrite::kRefused);
    FUZZ_CHECK(ReadAll("tema.tma") == old_text);
    return 0;
  }
  FUZZ_CHECK(rewrite == reader::Rewrite::kDone);
  FUZZ_CHECK(ReadAll("tema.bak") == old_text);
  const std::string new_text = ReadAll("tema.tma");

  // The theme is gone, or alone at the end; the other names stay in order.
  const std::string trimmed(reader::TrimBlanks(theme));
  std::vector<std::string> expected;
  for (const std::string& name : names)
    if (!platform::SameIgnoringAsciiCase(name, trimmed)) expected.push_back(name);
  if (!drop) expected.push_back(trimmed);
  FUZZ_CHECK(reader::ReadThemeNames(files, host) == expected);

  // Every line of the old file outside the theme's sections is kept in order.
  const std::vector<std::string> new_lines = Lines(new_text);
  std::vector<std::string> outside;
  bool inside = false;
  for (const std::string& line : Lines(old_text)) {
    // The line end is an LF or a CR LF; a CR before it is part of the line.
    std::string content = line;
    if (!content.empty() && content.back() == '\n') content.pop_back();
    if (!content.empty() && content.back() == '\r') content.pop_back();
    const std::string_view head = reader::TrimBlanks(content);
    if (!head.empty() && head.front() == '[') {
      std::string_view name = head.substr(1);
      if (const size_t close = name.rfind(']'); close != std::string_view::npos)
        name = name.substr(0, close);
      inside = platform::SameIgnoringAsciiCase(reader::TrimBlanks(name), trimmed);
    }
    if (!inside) outside.push_back(line);
  }
  // The last kept line may have got its line end for the section after it.
  if (!drop && !outside.empty() && outside.back().back() != '\n') outside.pop_back();
  FUZZ_CHECK(IsSubsequence(outside, new_lines));
  if (drop)
    FUZZ_CHECK(new_text == [&] {
      std::string joined;
      for (const std::string& line : outside) joined += line;
      return joined;
    }());
  if (!drop) FUZZ_CHECK(reader::ReadThemeReferences(files, trimmed) == kept);
  return 0;
}
