/*
 * Checks the figures read from given memory and file table texts, then that the live ones stay in
 * range.
 */
#include "platform/system_info.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SystemInfoTest, FiguresFromTheirFiles) {
  EXPECT_EQ(MemAvailableFrom("MemTotal:  16 kB\nMemFree:  4 kB\nMemAvailable:    8 kB\n"), 8192);
  EXPECT_EQ(MemAvailableFrom("MemTotal:  16 kB\n"), std::nullopt);
  EXPECT_EQ(MemAvailableFrom("XMemAvailable: 8 kB\n"), std::nullopt);
  // 1024 less 24 leaves 1000 in use.
  EXPECT_EQ(FileTableUseFrom("1024\t24\t9223372036854775807\n"),
            (std::pair<int64_t, int64_t>{1000, 9223372036854775807}));
  EXPECT_EQ(FileTableUseFrom("1024\t0\n"), std::nullopt);
  EXPECT_EQ(FreeTablePercent(250, 1000), 75);
  EXPECT_EQ(FreeTablePercent(1, 3), 66);
  // The free share is just under 100 percent and is rounded down to 99.
  EXPECT_EQ(FreeTablePercent(1000, 9223372036854775807), 99);
  // Multiplying the use by 100 first would overflow int64_t here.
  EXPECT_EQ(FreeTablePercent(9223372036854775807 / 4, 9223372036854775807), 75);
  EXPECT_EQ(FreeTablePercent(2000, 1000), 0);
  EXPECT_EQ(FreeTablePercent(5, 0), 100);
}

TEST(SystemInfoTest, ThisMachinesFiguresAreInRange) {
  EXPECT_GT(FreeMemoryBytes(), 0);
  for (int percent : {FreeSystemResourcesPercent(), FreeUserResourcesPercent()}) {
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 100);
  }
}

}  // namespace
}  // namespace platform
