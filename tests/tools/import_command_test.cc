// The import command run in a folder of its own, as the user runs it.
#include "tools/import/import_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/streams.h"
#include "store/scripture.h"
#include "store/tables.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"

namespace importer {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// A verse table with every verse; `first` is the text of verse 1:1.
std::string Table(const std::string& first) {
  // Each row is surah, verse and text parted by bars and ended by a line feed: Table("A") begins
  // with "1|1|A" and then "1|2|ayat 2". The verse counts come from the store's table, so surah 80
  // ends here at the reader's last verse and not at 42 as in Json().
  std::string table;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    for (int v = 1; v <= store::VerseCount(s); ++v) {
      table += std::to_string(s) + "|" + std::to_string(v) + "|" +
               (s == 1 && v == 1 ? first : "ayat " + std::to_string(v)) + "\n";
    }
  }
  return table;
}

// The package's JSON with every surah, 80 with its 42 verses; with
// `arabic`, each verse's Arabic ("text") beside its translation, 2:282 as
// long as the published one, and each surah's Arabic name.
std::string Json(bool arabic) {
  std::string json = "[";
  for (int s = 1; s <= store::kSurahCount; ++s) {
    // The parentheses around the right-hand part make it a std::string first; without them two
    // plain character pointers would be added, which does not compile.
    json +=
        (s == 1 ? "" : ",") + ("{\"id\":" + std::to_string(s)) + ",\"transliteration\":\"Surat\",";
    if (arabic) json += "\"name\":\"\u0633\u0648\u0631\u0629\",";
    json += "\"verses\":[";
    // The source numbers two more verses in surah 80 than the store's table does, which makes the
    // importer fold 41 and 42 into the line of 80:40.
    const int count = s == 80 ? 42 : store::VerseCount(s);
    for (int v = 1; v <= count; ++v) {
      json += (v == 1 ? "" : ",") + ("{\"id\":" + std::to_string(v));
      if (arabic) {
        // Four code points of two UTF-8 bytes each, so one word is 8 bytes. 2:282 gets 248 more,
        // each with a space before it: 8 + 248 * 9 = 2240 bytes. The size check on the line read
        // back depends on this.
        std::string text = "\u0642\u064F\u0644\u06E1";  // قُلۡ
        if (s == 2 && v == 282) {
          for (int i = 1; i < 249; ++i) text += " \u0642\u064F\u0644\u06E1";
        }
        json += ",\"text\":\"" + text + "\"";
      }
      json += ",\"translation\":\"ayat " + std::to_string(v) + "\"}";
    }
    json += "]}";
  }
  return json + "]";
}

// Gives each test an empty folder as its working directory, so the plain file names in the
// arguments, in WriteBytes() and in ReadBytes() all meet there. A test writes a source, calls
// Run(), then compares the status, the two captured streams, the bytes of the outputs and the list
// of names left behind.
class ImportCommandTest : public ::testing::Test {
 protected:
  // Calls the command in this process, with string streams in place of the console. Both texts are
  // replaced on each call, so they describe the latest run and must be checked before the next.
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
    // A directory iterator gives names in no set order, so they are sorted to compare with a
    // literal list. Expected lists must follow byte order, where "QURAN.DAT" comes before "t.txt".
    // Subfolders are listed too, but not what is in them.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay declared before cwd_, which is built from its path. Destruction runs the other way
  // round, so the process leaves the folder before the folder is removed.
  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  std::string errors_;
  std::string output_;
};

TEST_F(ImportCommandTest, ALatinOneTableIsRefusedUnlessAskedForWindows1252) {
  // The lone 0xE9 is not valid UTF-8, as the line feed after it cannot continue a sequence. Its
  // place in the message counts from 1 and includes the row's prefix: 4 bytes of "1|1|", 41 up to
  // "caf", then byte 46.
  WriteBytes("t.txt", Table("Dengan nama Allah Yang Maha Pengasih, caf\xE9"));
  EXPECT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 1);
  EXPECT_EQ(errors_,
            "kalimora-import: t.txt: line 1, byte 46: not valid UTF-8 (a Windows-1252 file is read "
            "with --cp1252)\n");
  // A refused source leaves neither an output nor a temporary file.
  EXPECT_EQ(Entries(), std::vector<std::string>{"t.txt"});

  ASSERT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT", "--cp1252"}), 0) << errors_;
  // With --cp1252 the same byte reaches the data file as it was, not turned into two UTF-8 bytes.
  const std::string start = "#1\r\nDengan nama Allah Yang Maha Pengasih, caf\xE9 (QS. 1:1)\r\n";
  EXPECT_EQ(ReadBytes("QURAN.DAT").substr(0, start.size()), start);
}

TEST_F(ImportCommandTest, SaysHowManyFootnoteMarkersItDropped) {
  WriteBytes("t.txt", Table("A"));
  ASSERT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 0) << errors_;
  EXPECT_EQ(output_.find("footnote"), std::string::npos);

  // Two markers are glued on, one after a comma and one after a letter. The "255)" that closes the
  // reference has the same shape but follows a colon, and has to survive.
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
  // The link sits on the name formed by adding ".new" to the output's. Opening that name for
  // writing would follow the link and overwrite "victim", so the run has to succeed without doing
  // so.
  std::filesystem::create_symlink("victim", "QURAN.DAT.new");
  WriteBytes("t.txt", Table("A"));
  ASSERT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT", "--list", "v.lst"}), 0) << errors_;
  EXPECT_EQ(ReadBytes("victim"), "mine");
  EXPECT_EQ(ReadBytes("QURAN.DAT").substr(0, 17), "#1\r\nA (QS. 1:1)\r\n");
  // List lines hold the reference, a tab and the verse, and end in a bare line feed, unlike the CR
  // LF of the data file.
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
    // The first two limits stop the data file itself. The last lets it through with 100 bytes to
    // spare, so the list fails; the finished data file must still not replace the old one.
    SCOPED_TRACE(limit);
    platform::ScopedWriteLimit disk(limit);
    EXPECT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT", "--list", "v.lst"}), 1);
    EXPECT_TRUE(disk.reached());
    EXPECT_EQ(errors_, limit < size ? "kalimora-import: cannot write QURAN.DAT\n"
                                    : "kalimora-import: cannot write v.lst\n");
    EXPECT_EQ(ReadBytes("QURAN.DAT"), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"QURAN.DAT", "t.txt"}));
  }
  // A fault in the content, not in the writing, must spare the old file as well.
  WriteBytes("t.txt", Table("A #1"));
  EXPECT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 1);
  EXPECT_EQ(errors_, "kalimora-import: verse 1:1 holds a '#', which marks the start of a surah\n");
  EXPECT_EQ(ReadBytes("QURAN.DAT"), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"QURAN.DAT", "t.txt"}));
}

TEST_F(ImportCommandTest, ManyFaultsAreCountedPastTheFirstFifty) {
  std::string table = Table("A");
  // Each verse but 1:1 reads "ayat N" and so holds one 'y', which becomes a control character.
  // That makes 6234 - 1 = 6233 faulty verses.
  std::replace(table.begin(), table.end(), 'y', '\x01');
  WriteBytes("t.txt", table);
  EXPECT_EQ(Run({"--table", "t.txt", "--output", "QURAN.DAT"}), 1);
  // Fifty faults are printed one to a line, then one closing line counts the rest: 6233 - 50 =
  // 6183.
  EXPECT_EQ(std::count(errors_.begin(), errors_.end(), '\n'), 51);
  EXPECT_NE(errors_.find("kalimora-import: and 6183 more\n"), std::string::npos);
}

TEST_F(ImportCommandTest, TheArabicGoesBesideTheTranslationWhoseBytesStayAsTheyWere) {
  WriteBytes("plain.json", Json(false));
  ASSERT_EQ(Run({"--json", "plain.json", "--output", "QURAN.DAT"}), 0) << errors_;
  const std::string translation = ReadBytes("QURAN.DAT");
  // A source with no Arabic at all is no error while --arabic is not given; the two further files
  // are simply not made.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"QURAN.DAT", "plain.json"}));

  WriteBytes("q.json", Json(true));
  std::ostringstream out, err;
  ASSERT_EQ(RunImport({"--json", "q.json", "--output", "QURAN.DAT"}, out, err), 0) << err.str();
  EXPECT_EQ(ReadBytes("QURAN.DAT"), translation);
  const std::string arabic = ReadBytes("ARAB.DAT");
  const std::string latin = ReadBytes("LATIN.DAT");
  // The source has 6236 verses; the count is 6234 because 80:41 and 80:42 share the line of 80:40.
  EXPECT_EQ(out.str(), "kalimora-import: wrote QURAN.DAT (114 surahs, 6234 verses, " +
                           std::to_string(translation.size()) +
                           " bytes)\nkalimora-import: wrote ARAB.DAT (the Arabic text, 6234 "
                           "verses, " +
                           std::to_string(arabic.size()) +
                           " bytes)\nkalimora-import: wrote LATIN.DAT (the Latin reading, 6234 "
                           "verses, " +
                           std::to_string(latin.size()) + " bytes)\n");
  // The Latin reading of each verse, in the same layout, with its number.
  EXPECT_EQ(latin.substr(0, 28), "#1 Surat\r\nqul (1)\r\nqul (2)\r\n");
  const std::string start =
      "#1 \u0633\u0648\u0631\u0629\r\n\u0642\u064F\u0644\u06E1 \u06DD\u0661\r\n";
  EXPECT_EQ(arabic.substr(0, start.size()), start);

  // What the reader reads back: 2:282 whole, and 80:40-42 on one line.
  store::Scripture store("kalimo.ini", store::kArabicFiles);
  // Shared by both stores below, so the later check for problems covers the two rebuilds together.
  testing_support::RecordingHost host;
  ASSERT_TRUE(store.RebuildIndex(host));
  EXPECT_TRUE(host.problems.empty());
  std::string line;
  ASSERT_TRUE(store.ReadVerse(2, 282, line));
  // 2240 bytes of words, a space, 8 bytes of mark (the sign and three Arabic digits, two bytes
  // each) and CR LF: 2240 + 1 + 8 + 2 = 2251.
  EXPECT_EQ(line.size(), 2251u);
  ASSERT_TRUE(store.ReadVerse(80, 40, line));
  const std::string word = "\u0642\u064F\u0644\u06E1 ";
  EXPECT_EQ(line, word + store::EndOfVerseMark(40) + " " + word + store::EndOfVerseMark(41) + " " +
                      word + store::EndOfVerseMark(42) + "\r\n");
  // The verse right after the folded ones; it would come out wrong if 41 and 42 had taken up lines
  // of their own.
  ASSERT_TRUE(store.ReadVerse(81, 1, line));
  EXPECT_EQ(line, word + store::EndOfVerseMark(1) + "\r\n");

  store::Scripture latin_store("kalimo.ini", store::kLatinFiles);
  ASSERT_TRUE(latin_store.RebuildIndex(host));
  EXPECT_TRUE(host.problems.empty());
  ASSERT_TRUE(latin_store.ReadVerse(80, 40, line));
  EXPECT_EQ(line, "qul (40) qul (41) qul (42)\r\n");
  ASSERT_TRUE(latin_store.ReadVerse(114, 6, line));
  EXPECT_EQ(line, "qul (6)\r\n");
}

TEST_F(ImportCommandTest, TheArabicGoesWhereAskedAndAFaultInItLeavesBothFiles) {
  WriteBytes("q.json", Json(true));
  std::filesystem::create_directory("sub");
  ASSERT_EQ(Run({"--json", "q.json", "--output", "sub/QURAN.DAT", "--arabic", "A.DAT"}), 0)
      << errors_;
  EXPECT_TRUE(std::filesystem::exists("A.DAT"));
  EXPECT_FALSE(std::filesystem::exists("sub/ARAB.DAT"));
  // The sizes are taken from a good run to set the write limits further down, so those runs must
  // import the same q.json.
  const int64_t size = static_cast<int64_t>(ReadBytes("sub/QURAN.DAT").size());
  const int64_t arabic_size = static_cast<int64_t>(ReadBytes("A.DAT").size());
  // The Latin reading goes beside the Arabic, or where asked.
  const int64_t latin_size = static_cast<int64_t>(ReadBytes("LATIN.DAT").size());
  // The two places are swapped: the Arabic now goes into the subfolder, and --latin keeps the
  // reading out of it.
  ASSERT_EQ(Run({"--json", "q.json", "--output", "sub/QURAN.DAT", "--arabic", "sub/A.DAT",
                 "--latin", "L.DAT"}),
            0)
      << errors_;
  EXPECT_EQ(ReadBytes("L.DAT"), ReadBytes("LATIN.DAT"));
  EXPECT_FALSE(std::filesystem::exists("sub/LATIN.DAT"));
  // Clears what the second run made. A.DAT of the first run and an empty "sub" stay, and so appear
  // in the expected names below.
  std::filesystem::remove_all("sub");
  std::filesystem::remove("L.DAT");
  std::filesystem::create_directory("sub");

  WriteBytes("QURAN.DAT", "old");
  WriteBytes("ARAB.DAT", "old arab");
  WriteBytes("LATIN.DAT", "old latin");
  WriteBytes("plain.json", Json(false));
  WriteBytes("t.txt", Table("A"));
  // The files are written in the order translation, Arabic, Latin, list, against one shared
  // allowance. Adding the sizes of the files before the target plus 100 bytes therefore makes
  // exactly the target fail. The other cases are conflicts in the arguments or the source.
  const struct {
    const char* name;
    std::vector<std::string> args;
    // Bytes that may be written in the whole run; negative for no limit.
    int64_t disk;
    const char* error;
  } cases[] = {
      {"the disk full in the Arabic",
       {"--json", "q.json", "--output", "QURAN.DAT"},
       size + 100,
       "kalimora-import: cannot write ARAB.DAT\n"},
      {"the disk full in the Latin",
       {"--json", "q.json", "--output", "QURAN.DAT"},
       size + arabic_size + 100,
       "kalimora-import: cannot write LATIN.DAT\n"},
      {"the disk full in the list after it",
       {"--json", "q.json", "--output", "QURAN.DAT", "--list", "v.lst"},
       size + arabic_size + latin_size + 100,
       "kalimora-import: cannot write v.lst\n"},
      {"the Latin over the Arabic",
       {"--json", "q.json", "--output", "QURAN.DAT", "--latin", "ARAB.DAT"},
       -1,
       "kalimora-import: the Latin reading would be written over ARAB.DAT\n"},
      {"the Latin without the Arabic",
       {"--table", "t.txt", "--output", "QURAN.DAT", "--latin", "L"},
       -1,
       "kalimora-import: --latin needs the Arabic text, which the Latin reading is made from\n"},
      {"both names one file",
       {"--json", "q.json", "--output", "QURAN.DAT", "--arabic", "./QURAN.DAT"},
       -1,
       "kalimora-import: the translation and the Arabic text would both be QURAN.DAT\n"},
      {"no Arabic in the source",
       {"--json", "plain.json", "--output", "QURAN.DAT", "--arabic", "A"},
       -1,
       "kalimora-import: plain.json: the source has no Arabic text (\"text\")\n"},
      {"a table",
       {"--table", "t.txt", "--output", "QURAN.DAT", "--arabic", "A"},
       -1,
       "kalimora-import: --arabic needs a JSON source, which carries the Arabic text\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one pass of the loop, so the limit is lifted before the next case.
    std::optional<platform::ScopedWriteLimit> disk;
    if (c.disk >= 0) disk.emplace(c.disk);
    EXPECT_EQ(Run(c.args), 1);
    if (disk) {
      // Shows that the limit was really hit, and the run did not fail for some other reason.
      EXPECT_TRUE(disk->reached());
    }
    EXPECT_EQ(errors_, c.error);
    EXPECT_EQ(ReadBytes("QURAN.DAT"), "old");
    EXPECT_EQ(ReadBytes("ARAB.DAT"), "old arab");
    EXPECT_EQ(ReadBytes("LATIN.DAT"), "old latin");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A.DAT", "ARAB.DAT", "LATIN.DAT", "QURAN.DAT",
                                                   "plain.json", "q.json", "sub", "t.txt"}));
  }

  // A verse without its Arabic stops both files.
  std::string json = Json(true);
  // The first match is verse 1:1, the only one changed. Unlike a source with no Arabic anywhere,
  // one with a gap is refused even without --arabic.
  const std::string first_text = "\"text\":\"\u0642\u064F\u0644\u06E1\"";
  json.replace(json.find(first_text), first_text.size(), "\"text\":\"\"");
  WriteBytes("q.json", json);
  EXPECT_EQ(Run({"--json", "q.json", "--output", "QURAN.DAT"}), 1);
  EXPECT_EQ(errors_, "kalimora-import: verse 1:1 has no Arabic text\n");
  EXPECT_EQ(ReadBytes("ARAB.DAT"), "old arab");
}

}  // namespace
}  // namespace importer
