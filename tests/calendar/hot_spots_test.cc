// Hit-testing without a window: the edges of the hot-spots, the hot-spots of
// one mode only, and the palette's cells.
#include "calendar/hot_spots.h"

#include <gtest/gtest.h>

#include <optional>

namespace calendar {
namespace {

using platform::Point;

TEST(HotSpotsTest, EdgesAndModesDecideWhatAClickHits) {
  struct Case {
    Point point;
    bool gregorian;
    std::optional<HotSpotAction> action;  // nothing: no hot-spot
    int key = 0;
  };
  const Case cases[] = {
      {{409, 94}, true, HotSpotAction::kKey, platform::VK_UP},
      {{429, 112}, true, HotSpotAction::kKey, platform::VK_UP},
      {{430, 100}, true, std::nullopt},  // right edge is outside
      {{420, 113}, true, std::nullopt},  // bottom edge is outside
      {{462, 142}, true, HotSpotAction::kKey, kKeyB},
      {{410, 82}, false, HotSpotAction::kKey, platform::VK_TAB},
      {{433, 40}, true, HotSpotAction::kKey, platform::VK_ESCAPE},
      {{300, 100}, true, HotSpotAction::kPaletteGregorian},
      {{300, 100}, false, std::nullopt},
      {{300, 28}, false, HotSpotAction::kPaletteHijri},
      {{300, 29}, false, std::nullopt},
      {{408, 235}, true, std::nullopt},  // between the year arrow and the slider
      {{463, 242}, true, HotSpotAction::kSlider},
      {{483, 235}, true, std::nullopt},
      {{418, 217}, true, std::nullopt},  // between two flags
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.point.x << "," << c.point.y << " gregorian " << c.gregorian);
    const HotSpot* spot = HotSpotAt(c.point, c.gregorian);
    if (!c.action) {
      EXPECT_EQ(spot, nullptr);
      continue;
    }
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->action, *c.action);
    EXPECT_EQ(spot->key, c.key);
  }
}

TEST(HotSpotsTest, PaletteCellsAreFifteenByFourteenFromTheSecondPixel) {
  struct Case {
    Point point;
    std::optional<int> cell;
  };
  const Case cases[] = {
      {{407, 92}, 0},
      {{421, 105}, 0},
      {{422, 105}, 4},
      {{421, 106}, 1},
      {{406, 91}, 0},  // the first column and row belong to the first cell
      {{463, 143}, 15},
      {{440, 110}, 9},
      {{464, 100}, std::nullopt},
      {{440, 144}, std::nullopt},
      {{405, 100}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaletteIndexAt(c.point), c.cell) << c.point.x << "," << c.point.y;
  }
  EXPECT_EQ(PaletteColours[9], platform::RGB(255, 0, 0));
  EXPECT_EQ(PaletteColours[14], platform::RGB(128, 128, 0));
}

}  // namespace
}  // namespace calendar
