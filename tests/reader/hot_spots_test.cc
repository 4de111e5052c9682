/*
 * Checks which rectangle of the window a point falls in, at height 288 and then at 500, so that
 * the spots near the bottom are seen to move with the window's height.
 */
#include "reader/hot_spots.h"

#include <gtest/gtest.h>

namespace reader {
namespace {

TEST(HotSpotAtTest, FirstRectangleInTableOrderDecides) {
  constexpr int H = 288;
  const struct {
    int x, y;
    int row;  // 0: none
    int left, top;
  } cases[] = {
      {30, 10, 1, 1, 1},
      {1, 1, 1, 1, 1},
      {59, 10, 0, 0, 0},  // right edge is out
      {60, 10, 0, 0, 0},
      {358, 31, 6, 301, 1},
      {10, H - 53, 7, 6, H - 57},
      {24, H - 53, 9, 6, H - 57},
      {110, H - 50, 10, 108, H - 57},
      {120, H - 50, 8, 112, H - 57},
      {237, H - 59, 12, 237, H - 59},
      {300, H - 49, 0, 0, 0},
      {400, H - 57, 16, 398, H - 57},
      {200, 100, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const auto hit = HotSpotAt(c.x, c.y, H);
    // Asserted before the result is used, so a wrong miss ends the test here and is never
    // dereferenced.
    ASSERT_EQ(hit.has_value(), c.row != 0);
    if (!hit) continue;
    EXPECT_EQ(hit->row, c.row);
    EXPECT_EQ(hit->left, c.left);
    EXPECT_EQ(hit->top, c.top);
  }
  EXPECT_EQ(HotSpotAt(24, H - 53, H)->spot.command, 30);
  EXPECT_FALSE(HotSpotAt(237, H - 59, H)->spot.invert);
  // In a window 500 high, y = 450 is 50 above the bottom, inside the same strip the table tests
  // from H - 57.
  EXPECT_EQ(HotSpotAt(400, 500 - 50, 500)->spot.action, HotSpotAction::kNextVerse);
}

}  // namespace
}  // namespace reader
