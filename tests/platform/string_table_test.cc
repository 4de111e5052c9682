// The string table and LoadString's bounded copy.
#include "platform/string_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace platform {
namespace {

// The ids are out of order, and 1300 has an empty text, which must give the same 0 and "" as the
// missing id 9999.
const StringTable kStrings = {
    {1201, "KALIMORA versi 1.0"},
    {1002, "2 Al-Baqarah"},
    {1209, "Edit Tilawah tidak boleh"},
    {1300, ""},
};

TEST(StringTableTest, LoadStringCopiesWhatFitsAndTerminates) {
  struct Case {
    int id;
    std::size_t size;
    // Counts characters without the closing zero: size 18 leaves room for 17 characters and the
    // zero, so the text loses its last one.
    int copied;
    std::string text;
  } cases[] = {
      {1201, 30, 18, "KALIMORA versi 1.0"},
      {1201, 19, 18, "KALIMORA versi 1.0"},  // exactly fits with its zero
      {1201, 18, 17, "KALIMORA versi 1."},
      {1002, 5, 4, "2 Al"},
      {1002, 1, 0, ""},
      {9999, 20, 0, ""},
      {1300, 20, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " into " << c.size);
    std::array<char, 40> buffer;
    // The fill shows whether the byte just after the given size was touched; 40 is above the
    // largest size, 30, so buffer[c.size] exists.
    buffer.fill('#');
    EXPECT_EQ(LoadString(kStrings, c.id, std::span<char>(buffer.data(), c.size)), c.copied);
    EXPECT_EQ(std::string(buffer.data()), c.text);
    EXPECT_EQ(buffer[c.size], '#');  // nothing written past the buffer
    EXPECT_EQ(LoadString(kStrings, c.id, c.size), c.text);
  }
  std::array<char, 1> untouched{'#'};
  // With size 0 there is no room even for the zero, so nothing is written.
  EXPECT_EQ(LoadString(kStrings, 1201, std::span<char>(untouched.data(), 0)), 0);
  EXPECT_EQ(untouched[0], '#');
}

TEST(StringTableTest, BytesKeptAndLaterTextsReplaceEarlier) {
  StringTable table;
  table.Add(1219, "Kalender Hijriyah dan\nMasehi belum diinstall,\nupdate by Wiradenta");
  table.Add(7, "Sya'ban \x92\xE9");
  table.Add(7, "Rajab");
  ASSERT_NE(table.Find(1219), nullptr);
  EXPECT_EQ(*table.Find(1219),
            "Kalender Hijriyah dan\nMasehi belum diinstall,\nupdate by Wiradenta");
  EXPECT_EQ(*table.Find(7), "Rajab");
  EXPECT_EQ(table.Find(8), nullptr);
  EXPECT_EQ(table.size(), 2u);
  // The length is given because a plain literal would end at the zero.
  table.Add(8, std::string_view("a\0b", 3));
  EXPECT_EQ(table.Find(8)->size(), 3u);
}

}  // namespace
}  // namespace platform
