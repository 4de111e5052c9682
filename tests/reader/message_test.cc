// Filling the string table's texts: every argument whole, in order, and a
// "%" in an argument or the text left as it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/resources/strings.h"

namespace reader {
namespace {

TEST(MessageTest, PlacesAreFilledInOrderWithEachArgumentWhole) {
  // 315 characters in all: 6 for "/home/", 300 letters and 9 for the file name. A fill through a
  // shorter fixed buffer would cut it.
  const std::string long_path = "/home/" + std::string(300, 'a') + "/tema.tma";
  struct Case {
    const char* pattern;
    std::vector<MessageArgument> arguments;
    std::string expected;
  };
  // An inserted "%d" or "%s" is not scanned again for places. A place with no argument left stays
  // in the text, and arguments with no place are dropped.
  const Case cases[] = {
      {"Ayat %d:%d tidak ada", {2, 255}, "Ayat 2:255 tidak ada"},
      {"File %s\nhilang", {"100%.tma"}, "File 100%.tma\nhilang"},
      {"File %s", {long_path}, "File " + long_path},
      {"%s di %s", {"%d", "%s"}, "%d di %s"},
      {"100%% dari %d", {-111}, "100% dari -111"},
      {"%s dan %s", {"a"}, "a dan %s"},
      {"akhir %", {1}, "akhir %"},
      {"tanpa tempat", {"x", 3}, "tanpa tempat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(FillMessage(c.pattern, c.arguments), c.expected);
  }
}

TEST(MessageTest, StringTableTextsAreFilled) {
  EXPECT_EQ(FormatMessage(kStrListFooter, 12), "\n\n[ jumlah temuan kata: 12 ]");
  EXPECT_EQ(FormatMessage(kStrVerseMissing, 2, 300),
            "Ayat 2:300 tidak ada di file QURAN.DAT:\nfile itu terpotong atau rusak.");
  // Without arguments the table's text comes back as it is.
  EXPECT_EQ(FormatMessage(kStrCaption), "KALIMORA versi 1.0");
}

}  // namespace
}  // namespace reader
