/*
 * Checks when Scripture::IndexIsStale() asks for a rebuild, by giving a data file a last-write
 * time and comparing it with the stamp kept in the ini file. A test sets the time with Touch(),
 * calls Stale(), then looks at the stamp through Stored() or plants one with Store(). The ini file
 * carries state from one call to the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/profile.h"
#include "store/scripture.h"
#include "tests/support/temp_dir.h"

namespace store {
namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

void Touch(const std::string& path, int year, int month, int day, int hour, int minute,
           int second) {
  // ASSERT_TRUE needs a function that returns void; its failure leaves Touch(), but the test
  // itself goes on.
  ASSERT_TRUE(testing_support::SetLastWriteTime(path, year, month, day, hour, minute, second));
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
  // Built from ini_, which is built from dir_, so the members must keep this order.
  Scripture scripture_{ini_};
};

TEST_F(IndexIsStaleTest, FirstStartTakesTheIndexAsCurrentAndStoresTheStamp) {
  Touch(data_path_, 2024, 3, 11, 9, 5, 7);
  EXPECT_FALSE(Stale());
  // Seconds are kept in steps of two, without leading zeros: 09:05:07 becomes 9:5:6.
  EXPECT_EQ(Stored(), "9:5:6");
  EXPECT_FALSE(Stale());
}

TEST_F(IndexIsStaleTest, FollowsTheTimeOfDayOfTheLastWrite) {
  Touch(data_path_, 2024, 3, 11, 14, 30, 0);
  EXPECT_FALSE(Stale());
  Touch(data_path_, 2024, 3, 11, 14, 31, 20);
  EXPECT_TRUE(Stale());
  // Stale until a rebuild stores the new time: one that never finished is
  // asked for again.
  EXPECT_EQ(Stored(), "14:30:0");
  EXPECT_TRUE(Stale());
  Store("14:31:20");
  EXPECT_FALSE(Stale());
  // The stamp keeps no date: the same time of day on another date matches.
  Touch(data_path_, 2025, 1, 2, 14, 31, 21);
  // Second 21 rounds down to 20 and so matches the stored 14:31:20.
  EXPECT_FALSE(Stale());
}

TEST_F(IndexIsStaleTest, StampsAreComparedWholeAndXMeansUnknown) {
  Touch(data_path_, 2024, 3, 11, 2, 5, 4);
  Store("12:5:40");  // contains "2:5:4", yet another time
  EXPECT_TRUE(Stale());
  EXPECT_EQ(Stored(), "12:5:40");
  Store("x12:0:0");
  EXPECT_FALSE(Stale());
  EXPECT_EQ(Stored(), "2:5:4");
}

}  // namespace
}  // namespace store
