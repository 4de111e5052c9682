// Saving an edited verse: the exact bytes written, the backup, what a failure
// or a kill at any moment leaves, and the verse box's text made into a line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "store/scripture.h"
#include "store/verse_text.h"
#include "tests/store/data_file.h"
#include "tests/store/recording_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

using testing_support::FileSizeLimit;
using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// Keeps the calls in order, so a test can check that busy and idle come in pairs, or that a
// refused save made no call at all. The details of a "problem" event are in problems, in the same
// order.
class RecordingSaveHost : public SaveHost {
 public:
  void BeginSave() override { events.push_back("busy"); }
  void EndSave() override { events.push_back("idle"); }
  void ReportSaveProblem(const SaveProblem& problem) override {
    events.push_back("problem");
    problems.push_back(problem);
  }
  std::vector<std::string> events;
  std::vector<SaveProblem> problems;
};

// The data file with the line of verse `ref` ("2:255") replaced by `line`.
std::string WithVerse(const std::string& data, const std::string& ref, const std::string& line) {
  const std::string old = ref + " (QS. " + ref + ")\r\n";
  // The leading newline ties the match to the start of a line, and the +1 leaves that newline in
  // the part that is kept. The verse must be present in its generated form: with no match, npos +
  // 1 wraps to 0 and the new line would land at the head of the file.
  const size_t at = data.find("\n" + old) + 1;
  return data.substr(0, at) + line + data.substr(at + old.size());
}

// A sorted set makes the comparison independent of directory order. Comparing the whole folder
// also catches a temporary file left behind by a save.
std::set<std::string> FilesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes("QURAN.DAT", data_);
    ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  }
  // A save replaces the current verse, so the fetch comes first to make the given verse current.
  bool Save(int surah, int verse, const std::string& line, bool backup) {
    EXPECT_TRUE(scripture_.FetchVerse(surah, verse));
    return scripture_.SaveEditedVerse(line, backup, host_);
  }

  const std::string data_ = MakeDataFile();
  TempDir dir_;
  // Must follow dir_ and precede scripture_, since the tests use bare file names that have to land
  // in the temporary folder. Destruction runs the other way: the scripture goes first and the
  // folder last.
  WorkingDirectory cwd_{dir_.path()};
  Scripture scripture_{dir_ / "kalimo.ini"};
  RecordingHost index_host_;
  RecordingSaveHost host_;
};

TEST_F(SaveTest, EditsReplaceExactlyTheirLineWithOrWithoutBackup) {
  struct Case {
    const char* name;
    int surah, verse;
    std::string line;
    bool backup;
  };
  // The lengths matter because they decide whether later verses move. The percent signs would be
  // mangled if the line were ever used as a printf format, and the bare line break checks that an
  // empty verse still keeps its line.
  const Case cases[] = {
      {"first verse, backup", 1, 1, "Dengan nama Allah\r\n", true},
      {"first verse, no backup", 1, 1, "Dengan nama Allah\r\n", false},
      {"same length", 2, 255, "2:255 (QS. 2:2XX)\r\n", false},
      {"shorter", 2, 255, "pendek\r\n", true},
      {"longer", 114, 6, std::string(1000, 'x') + " (QS. 114:6)\r\n", false},
      {"percent sign", 3, 7, "100% %s %d %n\r\n", false},
      {"an empty verse line", 4, 1, "\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("QURAN.DAT", data_);
    // A backup from the case before would otherwise remain and spoil the file list of a case
    // without one. The index is rebuilt too, because its positions belong to the text just
    // overwritten.
    std::filesystem::remove("quran.bak");
    ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
    const std::string ref = std::to_string(c.surah) + ":" + std::to_string(c.verse);
    ASSERT_TRUE(Save(c.surah, c.verse, c.line, c.backup));
    EXPECT_EQ(ReadBytes("QURAN.DAT"), WithVerse(data_, ref, c.line));
    if (c.backup) {
      EXPECT_EQ(ReadBytes("quran.bak"), data_);
      EXPECT_EQ(FilesIn(dir_.path()),
                (std::set<std::string>{"KOREKSI.LOG", "QURAN.DAT", "quran.bak", "kalimo.ini",
                                       "wosrt.lst"}));
    } else {
      EXPECT_EQ(FilesIn(dir_.path()),
                (std::set<std::string>{"KOREKSI.LOG", "QURAN.DAT", "kalimo.ini", "wosrt.lst"}));
    }
    // The data file is open on the new text; the rebuild finds the later
    // verses where they moved to.
    ASSERT_NE(scripture_.data_file(), nullptr);
    ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
    ASSERT_TRUE(scripture_.FetchVerse(c.surah, c.verse));
    EXPECT_EQ(scripture_.verse_buffer(), c.line);
    // 114:5 lies behind nearly all the edits, so it shows whether positions were found anew.
    // Putting "pendek" (8 bytes with its line break) over the 19 bytes of 2:255 moves it 11 bytes
    // forward.
    ASSERT_TRUE(scripture_.FetchVerse(114, 5));
    EXPECT_STREQ(scripture_.verse_buffer(), "114:5 (QS. 114:5)\r\n");
  }
  EXPECT_TRUE(host_.problems.empty());
}

TEST_F(SaveTest, TheBytesOfASaveAreThoseOfTheExpectedFile) {
  WriteBytes("QURAN.DAT", "#1\r\nX\r\nYY\r\n#2\r\nZ\r\n");
  ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  // Verses are counted by lines below their "#" heading, so 1:2 is the line YY.
  ASSERT_TRUE(Save(1, 2, "Y 50% Y\r\n", true));
  EXPECT_EQ(ReadBytes("QURAN.DAT"), "#1\r\nX\r\nY 50% Y\r\n#2\r\nZ\r\n");
  EXPECT_EQ(ReadBytes("quran.bak"), "#1\r\nX\r\nYY\r\n#2\r\nZ\r\n");
  EXPECT_EQ(host_.events, (std::vector<std::string>{"busy", "idle"}));
}

TEST_F(SaveTest, NothingIsWrittenForAnEmptyBoxOrAClosedDataFile) {
  EXPECT_FALSE(Save(1, 1, "", true));
  scripture_.CloseDataFile();
  EXPECT_FALSE(scripture_.SaveEditedVerse("x\r\n", true, host_));
  // Both refusals come before BeginSave, so the host sees neither a busy sign nor a problem.
  EXPECT_TRUE(host_.events.empty());
  EXPECT_EQ(ReadBytes("QURAN.DAT"), data_);
  EXPECT_FALSE(std::filesystem::exists("quran.bak"));
}

TEST_F(SaveTest, ALeftoverQuranTmpNeitherStopsNorFakesASave) {
  WriteBytes("QURAN.TMP", "left by an interrupted save\r\n");
  ASSERT_TRUE(Save(1, 1, "baru\r\n", true));
  EXPECT_EQ(ReadBytes("QURAN.DAT"), WithVerse(data_, "1:1", "baru\r\n"));
  EXPECT_EQ(ReadBytes("quran.bak"), data_);
  EXPECT_EQ(ReadBytes("QURAN.TMP"), "left by an interrupted save\r\n") << "not ours to remove";
}

TEST_F(SaveTest, AVerseTheFileLacksIsReportedAndNothingChanges) {
  // The 6 is the length of "#114\r\n": the heading stays and its verses go.
  std::string short_file = data_.substr(0, data_.find("#114\r\n") + 6);  // surah 114 empty
  WriteBytes("QURAN.DAT", short_file);
  ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  ASSERT_TRUE(scripture_.FetchVerse(113, 5));
  // Set by hand because the Save helper expects its fetch to succeed, and this verse is not in the
  // file.
  scripture_.current() = {114, 6};
  EXPECT_FALSE(scripture_.SaveEditedVerse("baru\r\n", true, host_));
  ASSERT_EQ(host_.problems.size(), 1u);
  EXPECT_EQ(host_.problems[0].kind, SaveProblem::Kind::kVerseNotFound);
  EXPECT_EQ(ReadBytes("QURAN.DAT"), short_file);
  EXPECT_FALSE(std::filesystem::exists("quran.bak"));
}

TEST_F(SaveTest, AFullDiskKeepsTheOldTextAndTheOpenDataFile) {
  WriteBytes("quran.bak", "older backup\r\n");
  for (const bool backup : {false, true}) {
    SCOPED_TRACE(backup ? "with backup" : "without backup");
    host_.problems.clear();
    {
      // Half the data file's size lets the write begin and then fail partway with EFBIG. The limit
      // ends with this block, before the results are examined.
      FileSizeLimit full(static_cast<rlim_t>(data_.size() / 2));
      EXPECT_FALSE(Save(2, 255, "baru\r\n", backup));
    }
    ASSERT_EQ(host_.problems.size(), 1u);
    EXPECT_EQ(host_.problems[0], (SaveProblem{SaveProblem::Kind::kWriteFailed, EFBIG}));
    EXPECT_EQ(ReadBytes("QURAN.DAT"), data_);
    // Even when a backup was asked for, the failed save must not have replaced the earlier one.
    EXPECT_EQ(ReadBytes("quran.bak"), "older backup\r\n");
    EXPECT_EQ(FilesIn(dir_.path()),
              (std::set<std::string>{"QURAN.DAT", "quran.bak", "kalimo.ini", "wosrt.lst"}));
    // No rebuild comes before this fetch: the text is unchanged, so the old index must still fit
    // it and the data file must still be open.
    ASSERT_TRUE(scripture_.FetchVerse(2, 256));
    EXPECT_STREQ(scripture_.verse_buffer(), "2:256 (QS. 2:256)\r\n");
  }
}

TEST_F(SaveTest, AReadOnlyFolderKeepsTheOldText) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  // Without write permission on the folder no new file can be created in it, although the existing
  // files keep their own modes. The permission is restored straight after the save, before an
  // assertion can end the test, so that the folder can be emptied.
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0500), 0);
  EXPECT_FALSE(Save(1, 1, "baru\r\n", true));
  ::chmod(dir_.path().c_str(), 0700);
  ASSERT_EQ(host_.problems.size(), 1u);
  EXPECT_EQ(host_.problems[0], (SaveProblem{SaveProblem::Kind::kWriteFailed, EACCES}));
  EXPECT_EQ(ReadBytes("QURAN.DAT"), data_);
}

// A save killed at any moment leaves QURAN.DAT and quran.bak each holding one
// whole version of the text: the old one or one of the saved ones.
TEST_F(SaveTest, AKillAtAnyMomentLeavesAWholeText) {
  const std::string line_a = "versi A\r\n";
  const std::string line_b = std::string(900, 'b') + "\r\n";
  const std::set<std::string> whole = {data_, WithVerse(data_, "2:255", line_a),
                                       WithVerse(data_, "2:255", line_b)};
  // Runs in the forked child and never returns: it saves until it is killed or a step fails. It
  // opens its own Scripture so as not to share the parent's open files, and leaves by _exit so
  // that the parent's copied objects, the temporary folder among them, are not destroyed in the
  // child.
  const auto saver = [&] {
    Scripture scripture(dir_ / "kalimo.ini");
    RecordingSaveHost host;
    if (!scripture.OpenDataFile() || !scripture.OpenIndexFile("r")) ::_exit(2);
    scripture.current() = {2, 255};
    for (int n = 0;; ++n) {
      // The line alternates by twos and the backup comes by threes, so over six saves both kinds
      // of text get backed up: n = 3 keeps a copy of line A and n = 6 one of line B.
      if (!scripture.SaveEditedVerse(n % 2 == 0 ? line_a : line_b, n % 3 == 0, host)) ::_exit(3);
    }
  };
  // How long one save takes here, to spread the kills over a few of them.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Save(2, 255, line_a, true));
  const auto one_save = std::chrono::steady_clock::now() - start;
  std::mt19937 random(12);
  // If a save takes 2 ms, the kills fall between 0 and 6 ms. The floor of 1 keeps the upper bound
  // positive on a very fast machine.
  std::uniform_int_distribution<long> delay(
      0, std::max<long>(
             1, std::chrono::duration_cast<std::chrono::microseconds>(one_save * 3).count()));
  int kills = 0;
  // The files are not reset between rounds, so a new child starts from whatever the last kill
  // left.
  for (int round = 0; round < 60; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) saver();
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit status 2 means the child could not open its files and 3 that a save failed. Either way
    // the kill hit nothing, and the round would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << WEXITSTATUS(status);
    ++kills;
    ASSERT_EQ(whole.count(ReadBytes("QURAN.DAT")), 1u) << "after kill " << kills;
    if (std::filesystem::exists("quran.bak")) {
      ASSERT_EQ(whole.count(ReadBytes("quran.bak")), 1u) << "after kill " << kills;
    }
  }
  EXPECT_EQ(kills, 60);
}

TEST(VerseLineTest, TheBoxTextBecomesOneLineOrIsRefused) {
  using Problem = VerseText::Problem;
  struct Case {
    const char* box;
    Problem problem;
    std::string line;
  };
  // The box holds UTF-8 and the line a single-byte code page, where the curly quotes are 0x93 and
  // 0x94. Line breaks and the spaces around them become one space, and exactly one line break ends
  // the result. The literals are split after a hex escape because the "be" of "benar" would be
  // read as more hex digits.
  const Case cases[] = {
      {"Alif Laam Miim.\r\n", Problem::kNone, "Alif Laam Miim.\r\n"},
      {"Alif Laam Miim.", Problem::kNone, "Alif Laam Miim.\r\n"},
      {"Alif\r\nLaam\r\n\r\nMiim.\r\n\r\n", Problem::kNone, "Alif Laam Miim.\r\n"},
      {"Alif \r\nLaam\r\n Miim.", Problem::kNone, "Alif Laam Miim.\r\n"},
      {"\r\n", Problem::kNone, "\r\n"},
      {"100% \xE2\x80\x9C"
       "benar\xE2\x80\x9D",
       Problem::kNone,
       "100% \x93"
       "benar\x94\r\n"},
      {"", Problem::kEmpty, ""},
      {"surat #2", Problem::kHash, ""},
      {"M\xC5\xAB"
       "s\xC4\x81 a\xC5\xAB",
       Problem::kNotInCodePage, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const VerseText text = VerseLineFromBox(c.box);
    EXPECT_EQ(text.problem, c.problem);
    EXPECT_EQ(text.line, c.line);
  }
  EXPECT_EQ(VerseLineFromBox("M\xC5\xAB"
                             "s\xC4\x81 a\xC5\xAB")
                .letters,
            (std::vector<char32_t>{U'\u016B', U'\u0101'}));
  // The explicit length is needed because a plain literal would end at the zero byte, which is
  // itself refused and listed.
  EXPECT_EQ(VerseLineFromBox(std::string("a\0b", 3)).letters, std::vector<char32_t>{U'\0'});

  // The limit includes the closing line break: kMaxLineBytes - 2 letters plus 2 bytes just fit,
  // and one letter more gives the length kMaxLineBytes + 1 reported below.
  EXPECT_EQ(VerseLineFromBox(std::string(kMaxLineBytes - 2, 'x')).problem, Problem::kNone);
  const VerseText too_long = VerseLineFromBox(std::string(kMaxLineBytes - 1, 'x') + "\r\n");
  EXPECT_EQ(too_long.problem, Problem::kTooLong);
  EXPECT_EQ(too_long.length, kMaxLineBytes + 1);
}

}  // namespace
}  // namespace store
