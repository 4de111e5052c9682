#pragma once
// A program's string table: texts by number, in Windows-1252, filled from the
// program's resource table, and LoadString into a bounded buffer.
//
//   StringTable strings = {{1201, "KALIMORA versi 1.0"}, {1002, "2 Al-Baqarah"}};
//   char caption[30];
//   LoadString(strings, 1201, caption)     ⇒ 18, caption "KALIMORA versi 1.0"
//   char name[5];
//   LoadString(strings, 1002, name)        ⇒ 4, name "2 Al" (cut to fit, terminated)
//   LoadString(strings, 9999, name)        ⇒ 0, name ""

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class StringTable {
 public:
  StringTable() = default;
  StringTable(std::initializer_list<std::pair<int, std::string_view>> entries);

  void Add(int id, std::string_view text);  // replaces a text of the same id
  // The text, or nullptr when the table has none of that id.
  const std::string* Find(int id) const;
  std::size_t size() const { return texts_.size(); }

 private:
  std::map<int, std::string> texts_;
};

// Copies text `id` into `buffer`: at most buffer.size() - 1 bytes and a
// terminating zero. Returns the number of bytes copied; 0 (and an empty
// buffer) when there is no such text. An empty buffer is left alone.
int LoadString(const StringTable& table, int id, std::span<char> buffer);

// The same, as a string of at most `limit` - 1 bytes (the buffer size the
// program would pass).
std::string LoadString(const StringTable& table, int id, std::size_t limit);

}  // namespace platform
