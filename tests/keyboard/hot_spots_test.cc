// Hit-testing without a window: the edges of the four buttons and the gaps
// between them.
#include "keyboard/hot_spots.h"

#include <gtest/gtest.h>

namespace keyboard {
namespace {

using platform::Point;

TEST(HotSpotsTest, EdgesDecideWhatAClickHits) {
  struct Case {
    Point point;
    int command;  // 0: no hot-spot
  };
  const Case cases[] = {
      {{360, 12}, kCommandCopy},  // the top-left corner is inside
      {{380, 30}, kCommandCopy},
      {{381, 20}, 0},  // the right edge is outside
      {{370, 31}, 0},  // the bottom edge is outside
      {{359, 20}, 0},
      {{388, 12}, kCommandClear},
      {{407, 30}, kCommandClear},
      {{408, 20}, 0},
      {{360, 37}, kCommandFont},
      {{370, 34}, 0},  // between copy and font
      {{380, 55}, kCommandFont},
      {{377, 100}, kCommandClose},
      {{393, 107}, kCommandClose},
      {{376, 104}, 0},
      {{385, 108}, 0},
      {{200, 50}, 0},  // the boxes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    const HotSpot* spot = HotSpotAt(c.point);
    if (c.command == 0) {
      EXPECT_EQ(spot, nullptr);
      continue;
    }
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->command, c.command);
  }
}

}  // namespace
}  // namespace keyboard
