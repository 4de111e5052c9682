/*
 * Keeps texts in an ordered map by number and copies them out cut to the caller's buffer size,
 * terminator included.
 */
#include "platform/string_table.h"

#include <algorithm>
#include <cstring>

namespace platform {

StringTable::StringTable(std::initializer_list<std::pair<int, std::string_view>> entries) {
  for (const auto& [id, text] : entries) Add(id, text);
}

// Pointers from Find survive the adding of other ids, since map nodes do not move, but adding the
// same id changes the string they point to.
void StringTable::Add(int id, std::string_view text) { texts_[id] = std::string(text); }

const std::string* StringTable::Find(int id) const {
  const auto found = texts_.find(id);
  return found == texts_.end() ? nullptr : &found->second;
}

int LoadString(const StringTable& table, int id, std::span<char> buffer) {
  if (buffer.empty()) return 0;
  const std::string* text = table.Find(id);
  if (text == nullptr) {
    buffer[0] = '\0';
    return 0;
  }
  // The empty buffer has returned above, so the subtraction cannot wrap.
  const std::size_t count = std::min(text->size(), buffer.size() - 1);
  std::memcpy(buffer.data(), text->data(), count);
  buffer[count] = '\0';
  return int(count);
}

std::string LoadString(const StringTable& table, int id, std::size_t limit) {
  const std::string* text = table.Find(id);
  if (text == nullptr || limit == 0) return {};
  return text->substr(0, limit - 1);
}

}  // namespace platform
