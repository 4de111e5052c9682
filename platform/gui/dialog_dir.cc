// Directory listings in list boxes.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/case_blind.h"
#include "platform/cp1252.h"
#include "platform/gui/dialog.h"
#include "platform/gui/list_controls.h"

namespace platform {
namespace {

// Glob match of '*' and '?', letters without regard to case.
bool Matches(std::string_view name, std::string_view pattern) {
  // The shortcut for "*.*" is needed for names without a dot: the loop below would refuse
  // "README", finding no '.' in it.
  if (pattern == "*.*" || pattern == "*") return true;
  std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || FoldCase(static_cast<unsigned char>(pattern[p])) ==
                                  FoldCase(static_cast<unsigned char>(name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the latest '*' takes one more character and the pattern restarts after it.
      // With "*ab" and "aab", 'b' fails against the second 'a', so the match resumes from there
      // and succeeds.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

// Gives back the result of the last AddString, or LB_ERR when nothing was added. Files go in
// first, then the parent entry, then the folders in brackets.
int DialogItems::ListDir(int id, const std::filesystem::path& directory, std::string_view pattern,
                         unsigned attributes) {
  auto* list = dynamic_cast<ItemListControl*>(ItemControl(id));
  if (list == nullptr || list->control_class() != ControlClass::kListBox) return LB_ERR;
  std::error_code error;
  std::filesystem::directory_iterator entries(directory, error);
  if (error) return LB_ERR;
  std::vector<std::string> files, folders;
  for (const auto& entry : entries) {
    const std::u8string raw = entry.path().filename().u8string();
    const std::string utf8(raw.begin(), raw.end());
    if (!IsCp1252Representable(utf8)) continue;
    const std::string name = Utf8ToCp1252(utf8);
    if (name.starts_with('.') && !(attributes & DDL_HIDDEN)) continue;
    std::error_code kind_error;
    // With an error code this returns false on failure instead of throwing, so an entry that can't
    // be examined is handled as a file.
    if (entry.is_directory(kind_error)) {
      if ((attributes & DDL_DIRECTORY) && Matches(name, pattern)) folders.push_back(name);
    } else if (!(attributes & DDL_EXCLUSIVE) && Matches(name, pattern)) {
      files.push_back(name);
    }
  }
  // Directory iteration has no set order. The sort is by byte value, so "Zeta" comes before
  // "alpha".
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  int last = LB_ERR;
  for (const std::string& file : files) last = list->AddString(file);
  if (attributes & DDL_DIRECTORY) {
    // Made absolute first, because only then does an empty relative part mean the root, which gets
    // no parent entry.
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    if (!error && absolute.has_relative_path()) last = list->AddString("[..]");
    for (const std::string& folder : folders) last = list->AddString("[" + folder + "]");
  }
  return last;
}

// True means a folder, with its brackets removed: "[docs]" gives "docs" and "[..]" gives "..". A
// file returns false with its name set; without a selection the name stays empty.
bool DialogItems::ListDirSelection(int id, std::string& name) const {
  name.clear();
  auto* list = dynamic_cast<ItemListControl*>(ItemControl(id));
  if (list == nullptr || list->control_class() != ControlClass::kListBox) return false;
  const int selection = list->GetCurSel();
  if (selection < 0) return false;
  name = list->ItemText(selection);
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
    name = name.substr(1, name.size() - 2);
    return true;
  }
  return false;
}

}  // namespace platform
