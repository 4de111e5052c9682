// The import command run in a folder of its own, as the user runs it.
#include "tools/import/import_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "store/tables.h"
#include "tests/support/temp_dir.h"

namespace importer {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// A verse table with every verse; `first` is the text of verse 1:1.
std::string Table(const std::string& first) {
  std::string table;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    for (int v = 1; v <= store::VerseCount(s); ++v) {
      table += std::to_string(s) + "|" + std::to_string(v) + "|" +
               (s == 1 && v == 1 ? first : "ayat " + std::to_string(v)) + "\n";
    }
  }
  return table;
}

class ImportCommandTest : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = RunImport(args, out, err);
    errors_ = err.str();
    output_ = out.str();
    return status;
  }

  std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  std::string errors_;
  std::string output_;
};

TEST_F(ImportCommandTest, ALatinOneTableIsRefusedUnlessAskedForWindows1252) {
  WriteBytes("t.txt", Table("Dengan nama Allah Yang Maha Pengasih, caf\xE9"));
  EXPECT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 1);
  EXPECT_EQ(errors_,
            "kalimora-import: t.txt: line 1, byte 46: not valid UTF-8 (a Windows-1252 file is read "
            "with --cp1252)\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"t.txt"});

  ASSERT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT", "--cp1252"}), 0) << errors_;
  const std::string start = "#1\r\nDengan nama Allah Yang Maha Pengasih, caf\xE9 (QS. 1:1)\r\n";
  EXPECT_EQ(ReadBytes("QURAN.DAT").substr(0, start.size()), start);
}

TEST_F(ImportCommandTest, SaysHowManyFootnoteMarkersItDropped) {
  WriteBytes("t.txt", Table("A"));
  ASSERT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 0) << errors_;
  EXPECT_EQ(output_.find("footnote"), std::string::npos);

  WriteBytes("t.txt", Table("Dengan nama Allah,1) Yang Maha Pengasih2) (QS. 2:255)"));
  ASSERT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 0) << errors_;
  const std::string start = "#1\r\nDengan nama Allah, Yang Maha Pengasih (QS. 2:255) (QS. 1:1)\r\n";
  EXPECT_EQ(ReadBytes("QURAN.DAT").substr(0, start.size()), start);
  EXPECT_NE(output_.find("kalimora-import: dropped 2 footnote markers (digits and \")\" glued to a "
                         "word, as in \"kafir,8)\") in 1 verse, the first in 1:1; the notes they "
                         "point to are not in the source\n"),
            std::string::npos)
      << output_;
}

TEST_F(ImportCommandTest, ATemporaryNameTakenByALinkIsNotWrittenThrough) {
  WriteBytes("victim", "mine");
  std::filesystem::create_symlink("victim", "QURAN.DAT.new");
  WriteBytes("t.txt", Table("A"));
  ASSERT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT", "--list", "v.lst"}), 0) << errors_;
  EXPECT_EQ(ReadBytes("victim"), "mine");
  EXPECT_EQ(ReadBytes("QURAN.DAT").substr(0, 17), "#1\r\nA (QS. 1:1)\r\n");
  EXPECT_EQ(ReadBytes("v.lst").substr(0, 19), "1:1\tA (QS. 1:1)\n1:2");
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"QURAN.DAT", "QURAN.DAT.new", "t.txt", "v.lst", "victim"}));
}

TEST_F(ImportCommandTest, AFaultAnywhereLeavesTheOldFileAndNothingElse) {
  WriteBytes("t.txt", Table("A"));
  ASSERT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 0);
  const int64_t size = static_cast<int64_t>(ReadBytes("QURAN.DAT").size());
  WriteBytes("QURAN.DAT", "old");
  // The disk full in the data file, and in the list after it.
  for (const int64_t limit : {int64_t{0}, int64_t{4096}, size + 100}) {
    SCOPED_TRACE(limit);
    platform::ScopedWriteLimit disk(limit);
    EXPECT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT", "--list", "v.lst"}), 1);
    EXPECT_TRUE(disk.reached());
    EXPECT_EQ(errors_, limit < size ? "kalimora-import: cannot write QURAN.DAT\n"
                                    : "kalimora-import: cannot write v.lst\n");
    EXPECT_EQ(ReadBytes("QURAN.DAT"), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"QURAN.DAT", "t.txt"}));
  }
  WriteBytes("t.txt", Table("A #1"));
  EXPECT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 1);
  EXPECT_EQ(errors_, "kalimora-import: verse 1:1 holds a '#', which marks the start of a surah\n");
  EXPECT_EQ(ReadBytes("QURAN.DAT"), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"QURAN.DAT", "t.txt"}));
}

TEST_F(ImportCommandTest, ManyFaultsAreCountedPastTheFirstFifty) {
  std::string table = Table("A");
  std::replace(table.begin(), table.end(), 'y', '\x01');
  WriteBytes("t.txt", table);
  EXPECT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 1);
  EXPECT_EQ(std::count(errors_.begin(), errors_.end(), '\n'), 51);
  EXPECT_NE(errors_.find("kalimora-import: and 6183 more\n"), std::string::npos);
}

}  // namespace
}  // namespace importer
