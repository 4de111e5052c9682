// The history of corrections: the record's bytes, reading what a kill or a
// hand left in the log, a record for every save and no save without one, and
// a save killed at any moment.
#include "store/correction_log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "store/scripture.h"
#include "tests/store/data_file.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

const std::string kRecord =
    "2027-01-01 08:30:00 QS. 2:153\r\n"
    "lama: Hai orang-orang yang beriman\r\n"
    "baru: Wahai orang-orang yang beriman\r\n"
    "\r\n";
const Correction kCorrection = {"2027-01-01 08:30:00",
                                {2, 153},
                                "Hai orang-orang yang beriman",
                                "Wahai orang-orang yang beriman"};

TEST(CorrectionLogTest, ARecordIsFourLinesAndReadsBack) {
  EXPECT_EQ(FormatCorrection(kCorrection), kRecord);
  const Correction odd = {"1999-12-31 23:59:59", {114, 6}, "", "lama: baru: 100% \x93x\x94"};
  EXPECT_EQ(ParseCorrections(FormatCorrection(odd) + kRecord),
            (std::vector<Correction>{odd, kCorrection}));
}

TEST(CorrectionLogTest, WhatIsNotAWholeRecordIsPassedOver) {
  struct Case {
    const char* name;
    std::string bytes;
    size_t records;  // each of them kCorrection
  };
  const std::string head = "2027-01-01 08:30:00 QS. 2:153\r\n";
  const Case cases[] = {
      {"empty", "", 0},
      {"cut in the new line", kRecord + kRecord.substr(0, kRecord.size() - 12), 1},
      {"cut before the blank line", kRecord + kRecord.substr(0, kRecord.size() - 2), 1},
      {"cut, then a record on a line of its own",
       kRecord.substr(0, kRecord.size() - 12) + "\r\n" + kRecord, 1},
      {"a header alone before a record", head + kRecord, 1},
      {"LF line ends",
       "2027-01-01 08:30:00 QS. 2:153\nlama: Hai orang-orang yang beriman\n"
       "baru: Wahai orang-orang yang beriman\n\n",
       1},
      {"a note typed between records", kRecord + "catatan guru\r\n" + kRecord, 2},
      {"no verse 2:287", "2027-01-01 08:30:00 QS. 2:287\r\nlama: a\r\nbaru: b\r\n\r\n", 0},
      {"surah 0", "2027-01-01 08:30:00 QS. 0:1\r\nlama: a\r\nbaru: b\r\n\r\n", 0},
      {"a broken time", "2027-01-01 08.30.00 QS. 2:153\r\nlama: a\r\nbaru: b\r\n\r\n", 0},
      {"new before old", head + "baru: b\r\nlama: a\r\n\r\n", 0},
      // Lines that put back would break the data file's layout.
      {"an old line that begins a surah", head + "lama: # 2\r\nbaru: b\r\n\r\n", 0},
      {"a new line with a NUL", head + "lama: a\r\nbaru: b" + std::string(1, '\0') + "\r\n\r\n", 0},
      {"an old line longer than the data file takes",
       head + "lama: " + std::string(1726, 'a') + "\r\nbaru: b\r\n\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseCorrections(c.bytes), std::vector<Correction>(c.records, kCorrection));
  }
}

class CorrectionSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes("QURAN.DAT", data_);
    ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  }
  bool Save(int surah, int verse, const std::string& line) {
    EXPECT_TRUE(scripture_.FetchVerse(surah, verse));
    return scripture_.SaveEditedVerse(line, false, host_);
  }

  class SaveRecorder : public SaveHost {
   public:
    void BeginSave() override {}
    void EndSave() override {}
    void ReportSaveProblem(const SaveProblem& problem) override { problems.push_back(problem); }
    std::vector<SaveProblem> problems;
  };

  const std::string data_ = MakeDataFile();
  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  Scripture scripture_{dir_ / "kalimo.ini"};
  RecordingHost index_host_;
  SaveRecorder host_;
  FixedCorrectionTime time_{"2027-01-01 08:30:00"};
};

TEST_F(CorrectionSaveTest, EverySaveAppendsItsRecord) {
  ASSERT_TRUE(Save(2, 153, "baru\r\n"));
  ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  {
    FixedCorrectionTime later("2027-01-02 09:00:00");
    ASSERT_TRUE(Save(2, 153, "\r\n"));
  }
  EXPECT_EQ(ReadBytes("KOREKSI.LOG"),
            "2027-01-01 08:30:00 QS. 2:153\r\nlama: 2:153 (QS. 2:153)\r\nbaru: baru\r\n\r\n"
            "2027-01-02 09:00:00 QS. 2:153\r\nlama: baru\r\nbaru: \r\n\r\n");
  // An existing log is found under any spelling and written to in place.
  std::filesystem::rename("KOREKSI.LOG", "koreksi.log");
  ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  ASSERT_TRUE(Save(1, 1, "x\r\n"));
  ASSERT_EQ(ReadCorrectionLog()->size(), 3u);
  EXPECT_FALSE(std::filesystem::exists("KOREKSI.LOG"));
  EXPECT_TRUE(host_.problems.empty());
}

// A write limit at every byte of the record: the save is refused, QURAN.DAT
// keeps the old text, and the records before stay readable.
TEST_F(CorrectionSaveTest, ASaveWhoseRecordCannotBeWrittenIsRefused) {
  ASSERT_TRUE(Save(1, 1, "pertama\r\n"));
  ASSERT_TRUE(scripture_.RebuildIndex(index_host_));
  const std::string before = ReadBytes("QURAN.DAT");
  const std::string line = "baru\r\n";
  const std::string old_line = "2:255 (QS. 2:255)";
  const std::string record = FormatCorrection({"2027-01-01 08:30:00", {2, 255}, old_line, "baru"});
  // The new text is written whole before its record: QURAN.DAT with 2:255's line replaced.
  const int64_t new_size =
      static_cast<int64_t>(before.size() - (old_line.size() + 2) + line.size());
  for (int64_t room = 0; room < static_cast<int64_t>(record.size()); ++room) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes of the record");
    host_.problems.clear();
    {
      platform::ScopedWriteLimit limit(new_size + room);
      EXPECT_FALSE(Save(2, 255, line));
    }
    ASSERT_EQ(host_.problems.size(), 1u);
    EXPECT_EQ(host_.problems[0], (SaveProblem{SaveProblem::Kind::kRecordFailed, ENOSPC}));
    EXPECT_EQ(ReadBytes("QURAN.DAT"), before);
    ASSERT_TRUE(scripture_.FetchVerse(2, 256)) << "the data file stays open";
    const auto records = ReadCorrectionLog();
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].new_line, "pertama");
  }
  // Once there is room, the next record stands whole after the cut ones.
  ASSERT_TRUE(Save(2, 255, line));
  EXPECT_EQ(ReadCorrectionLog()->size(), 2u);
  EXPECT_EQ(ReadCorrectionLog()->back().new_line, "baru");
}

TEST_F(CorrectionSaveTest, ALogThatCannotBeOpenedRefusesTheSave) {
  std::filesystem::create_directory("KOREKSI.LOG");
  EXPECT_FALSE(Save(2, 255, "baru\r\n"));
  ASSERT_EQ(host_.problems.size(), 1u);
  EXPECT_EQ(host_.problems[0].kind, SaveProblem::Kind::kRecordFailed);
  EXPECT_EQ(ReadBytes("QURAN.DAT"), data_);
}

// Saves killed at random moments, over and over: QURAN.DAT holds one whole
// text, every save that took effect has its record, and a record whose save
// did not take effect names an old line that is still the verse's.
TEST_F(CorrectionSaveTest, AKillLeavesNoSaveWithoutItsRecord) {
  const std::string line_a = "versi A\r\n";
  const std::string line_b = std::string(900, 'b') + "\r\n";
  const auto saver = [&] {
    Scripture scripture(dir_ / "kalimo.ini");
    SaveRecorder host;
    if (!scripture.OpenDataFile() || !scripture.OpenIndexFile("r")) ::_exit(2);
    std::string line;
    if (!scripture.ReadVerse(2, 255, line)) ::_exit(4);
    scripture.current() = {2, 255};
    for (int n = 0;; ++n) {
      // Each save puts the other line in.
      if (!scripture.SaveEditedVerse(line == line_a ? line_b : line_a, n % 3 == 0, host)) {
        ::_exit(3);
      }
      line = line == line_a ? line_b : line_a;
    }
  };
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Save(2, 255, line_a));
  const auto one_save = std::chrono::steady_clock::now() - start;
  std::mt19937 random(26);
  std::uniform_int_distribution<long> delay(
      0, std::max<long>(
             1, std::chrono::duration_cast<std::chrono::microseconds>(one_save * 3).count()));
  const std::string text_a = ReadBytes("QURAN.DAT");
  std::string text_b = text_a;
  text_b.replace(text_b.find(line_a), line_a.size(), line_b);
  int kills = 0;
  int records_without_save = 0;
  for (int round = 0; round < 60; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) saver();
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << WEXITSTATUS(status);
    ++kills;
    const std::string text = ReadBytes("QURAN.DAT");
    ASSERT_TRUE(text == text_a || text == text_b) << "after kill " << kills;
    const std::string now = text == text_a ? "versi A" : std::string(900, 'b');
    const auto records = ReadCorrectionLog();
    ASSERT_TRUE(records.has_value());
    ASSERT_FALSE(records->empty());
    // Each record's old line is the text the one before left: its new line
    // when it took effect, its old line when it did not.
    for (size_t i = 1; i < records->size(); ++i) {
      const Correction& before = (*records)[i - 1];
      ASSERT_TRUE((*records)[i].old_line == before.new_line ||
                  (*records)[i].old_line == before.old_line)
          << "record " << i << " after kill " << kills;
    }
    const Correction& last = records->back();
    ASSERT_TRUE(last.new_line == now || last.old_line == now) << "after kill " << kills;
    if (last.new_line != now) ++records_without_save;
  }
  RecordProperty("kills", kills);
  RecordProperty("records_of_saves_that_did_not_happen", records_without_save);
  std::printf("kills: %d, a record without its save after %d of them, %zu records\n", kills,
              records_without_save, ReadCorrectionLog()->size());
  EXPECT_EQ(kills, 60);
}

}  // namespace
}  // namespace store
