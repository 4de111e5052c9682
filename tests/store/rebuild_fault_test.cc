// The index rebuilt at start-up while the process is killed or the disk
// fills up: afterwards WOSRT.LST is the old index or the new one, whole, and
// when it is the old one the next start rebuilds it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/streams.h"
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

class RebuildFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old data file and its index, as the last run left them.
    WriteBytes("QURAN.DAT", MakeDataFile());
    ASSERT_TRUE(testing_support::SetLastWriteTime("QURAN.DAT", 2024, 3, 11, 9, 0, 0));
    {
      Scripture old(ini_);
      RecordingHost host;
      ASSERT_TRUE(old.RebuildIndex(host));
    }
    old_index_ = ReadBytes("wosrt.lst");
    old_settings_ = ReadBytes(ini_);
    // The data file edited since, at another time of day.
    WriteBytes("QURAN.DAT", MakeDataFile([](int s, int v) {
                 return "ayat " + std::to_string(s) + ":" + std::to_string(v) + " diperbaiki";
               }));
    ASSERT_TRUE(testing_support::SetLastWriteTime("QURAN.DAT", 2024, 3, 12, 10, 30, 0));
    {
      Scripture fresh(dir_ / "fresh.ini");
      RecordingHost host;
      ASSERT_TRUE(fresh.RebuildIndex(host));
    }
    new_index_ = ReadBytes("wosrt.lst");
    ASSERT_NE(old_index_, new_index_);
    std::filesystem::remove(dir_ / "fresh.ini");
  }

  void PutBackTheOldRun() {
    WriteBytes("wosrt.lst", old_index_);
    WriteBytes(ini_, old_settings_);
  }

  // What the reader does first at start-up; true when it ended with a good
  // index.
  bool StartUp() {
    Scripture scripture(ini_);
    RecordingHost host;
    if (!scripture.OpenDataFile()) return false;
    if (scripture.IndexIsStale(*scripture.data_file()) || scripture.IndexLacksVerses()) {
      return scripture.RebuildIndex(host);
    }
    return true;
  }

  // The index left behind is whole, and the old one is not kept for good.
  void ExpectOldOrNewAndNoOldForGood(const std::string& when) {
    const std::string index = ReadBytes("wosrt.lst");
    ASSERT_TRUE(index == old_index_ || index == new_index_)
        << when << ": an index of " << index.size() << " bytes";
    if (index == old_index_) {
      Scripture next(ini_);
      ASSERT_TRUE(next.OpenDataFile());
      ASSERT_TRUE(next.IndexIsStale(*next.data_file()) || next.IndexLacksVerses()) << when;
    }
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
  std::string ini_ = dir_ / "kalimo.ini";
  std::string old_index_;
  std::string old_settings_;
  std::string new_index_;
};

TEST_F(RebuildFaultTest, AKillAtAnyMomentLeavesAWholeIndexOrARebuildNextTime) {
  // How long a start-up in a child takes here, to spread the kills over it.
  const auto run_child = [&] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(StartUp() ? 0 : 1);
    return child;
  };
  std::vector<long> took;
  for (int run = 0; run < 5; ++run) {
    PutBackTheOldRun();
    const auto begin = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(run_child(), &status, 0);
    ASSERT_EQ(status, 0);
    took.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now() - begin)
                       .count());
  }
  std::sort(took.begin(), took.end());
  ASSERT_EQ(ReadBytes("wosrt.lst"), new_index_);

  std::mt19937 random(14);
  std::uniform_int_distribution<long> moment(0, took[2]);
  int cut_short = 0;
  int during_write = 0;
  for (int kill = 0; cut_short < 200 && kill < 5000; ++kill) {
    PutBackTheOldRun();
    const pid_t child = run_child();
    ::usleep(static_cast<useconds_t>(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++cut_short;
    // A temporary beside the index: the kill came while the new one was
    // being written, where an index written in place is left cut.
    const auto names = Entries();
    if (std::any_of(names.begin(), names.end(),
                    [](const std::string& name) { return name.rfind("wosrt.lst.~", 0) == 0; })) {
      ++during_write;
    }
    ExpectOldOrNewAndNoOldForGood("kill " + std::to_string(kill));
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(cut_short, 200);
  EXPECT_GT(during_write, 10);
  RecordProperty("killed_while_writing", during_write);
  // What the killed rebuilds left goes with the next one.
  ASSERT_TRUE(StartUp());
  EXPECT_EQ(ReadBytes("wosrt.lst"), new_index_);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"QURAN.DAT", "kalimo.ini", "wosrt.lst"}));
  // A rebuild that finished is not done again.
  Scripture next(ini_);
  ASSERT_TRUE(next.OpenDataFile());
  EXPECT_FALSE(next.IndexIsStale(*next.data_file()));
}

TEST_F(RebuildFaultTest, AFullDiskLeavesTheOldIndexAndTheNextStartRebuilds) {
  // The kernel's own limit on a file's size, as a full disk.
  auto* previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
  for (const rlim_t size : {rlim_t{1}, rlim_t{100}, rlim_t{4096}, rlim_t{new_index_.size() - 1}}) {
    SCOPED_TRACE("file size limit " + std::to_string(size));
    PutBackTheOldRun();
    rlimit small = saved;
    small.rlim_cur = size;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const bool started = StartUp();
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(started);
    EXPECT_EQ(ReadBytes("wosrt.lst"), old_index_);
    ExpectOldOrNewAndNoOldForGood("after the full disk");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"QURAN.DAT", "kalimo.ini", "wosrt.lst"}));
  }
  std::signal(SIGXFSZ, previous_handler);

  // The disk filling up at any byte the start-up writes, settings included.
  for (int64_t limit = 0;; limit += 997) {
    PutBackTheOldRun();
    platform::ScopedWriteLimit disk(limit);
    const bool started = StartUp();
    ExpectOldOrNewAndNoOldForGood("full after " + std::to_string(limit) + " bytes");
    if (HasFatalFailure()) return;
    if (!disk.reached()) {
      EXPECT_TRUE(started);
      EXPECT_EQ(ReadBytes("wosrt.lst"), new_index_);
      break;
    }
    EXPECT_FALSE(started && ReadBytes("wosrt.lst") != new_index_);
  }
}

TEST_F(RebuildFaultTest, AFailedWriteOfTheIndexIsReportedAndTheOldIndexStays) {
  PutBackTheOldRun();
  Scripture scripture(ini_);
  RecordingHost host;
  {
    platform::ScopedWriteLimit disk(200);  // room for the settings, not the index
    EXPECT_FALSE(scripture.RebuildIndex(host));
  }
  EXPECT_EQ(host.events, (std::vector<std::string>{"busy", "idle", "1203"}));
  EXPECT_EQ(scripture.index_file(), nullptr);
  EXPECT_EQ(ReadBytes("wosrt.lst"), old_index_);
  EXPECT_EQ(platform::GetPrivateProfileString("Data", "FileLastUpdate", "?", 201, ini_), "");
}

}  // namespace
}  // namespace store
