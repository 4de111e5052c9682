#include <gtest/gtest.h>
#include <sys/time.h>

#include <ctime>
#include <string>

#include "platform/profile.h"
#include "store/scripture.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

// Sets the file's last-write time to the given local date and time.
void Touch(const std::string& path, int year, int month, int day, int hour, int minute,
           int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  const time_t when = std::mktime(&local);
  const timeval times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

class IndexIsStaleTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(data_path_, "#1\r\n"); }

  bool Stale() {
    auto data = platform::OpenStream(data_path_, "r+b");
    return scripture_.IndexIsStale(*data);
  }
  std::string Stored() {
    return platform::GetPrivateProfileString("Data", "FileLastUpdate", "", 201, ini_);
  }
  void Store(const std::string& value) {
    platform::WritePrivateProfileString("Data", "FileLastUpdate", value, ini_);
  }

  TempDir dir_;
  std::string data_path_ = dir_ / "QURAN.DAT";
  std::string ini_ = dir_ / "kalimo.ini";
  Scripture scripture_{ini_};
};

TEST_F(IndexIsStaleTest, FirstStartTakesTheIndexAsCurrentAndStoresTheStamp) {
  Touch(data_path_, 2024, 3, 11, 9, 5, 7);
  EXPECT_FALSE(Stale());
  EXPECT_EQ(Stored(), "9:5:6");
  EXPECT_FALSE(Stale());
}

TEST_F(IndexIsStaleTest, FollowsTheTimeOfDayOfTheLastWrite) {
  Touch(data_path_, 2024, 3, 11, 14, 30, 0);
  EXPECT_FALSE(Stale());
  Touch(data_path_, 2024, 3, 11, 14, 31, 20);
  EXPECT_TRUE(Stale());
  EXPECT_EQ(Stored(), "14:31:20");
  EXPECT_FALSE(Stale());
  // The stamp keeps no date: the same time of day on another date matches.
  Touch(data_path_, 2025, 1, 2, 14, 31, 21);
  EXPECT_FALSE(Stale());
}

TEST_F(IndexIsStaleTest, StampsAreComparedWholeAndXMeansUnknown) {
  Touch(data_path_, 2024, 3, 11, 2, 5, 4);
  Store("12:5:40");  // contains "2:5:4", yet another time
  EXPECT_TRUE(Stale());
  Store("x12:0:0");
  EXPECT_FALSE(Stale());
  EXPECT_EQ(Stored(), "2:5:4");
}

}  // namespace
}  // namespace store
