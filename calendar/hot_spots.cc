/*
 * Maps a click to what it hit: HotSpotAt finds the hot-spot for the mode, PaletteTargetAt the
 * colour a palette will set, and PaletteIndexAt the cell picked in it. They test fixed rectangles
 * and keep no state, so the caller must hold the target between opening the palette and picking.
 */
#include "calendar/hot_spots.h"

#include <algorithm>

namespace calendar {
namespace {

// ⌈n / d⌉ for n ≥ 0, at least 1.
int CellNumber(int n, int d) { return std::max(1, (n + d - 1) / d); }

struct TargetArea {
  platform::Rect rect;
  int target;
};

constexpr std::array<TargetArea, 4> kGregorianTargets = {{
    {{200, 11, 373, 25}, 0},   // the title strip
    {{200, 26, 223, 149}, 1},  // the Sunday column
    {{224, 26, 373, 43}, 2},   // the day names
    {{224, 45, 373, 149}, 3},  // the dates
}};
constexpr std::array<TargetArea, 2> kHijriTargets = {{
    {{289, 11, 373, 29}, 0},  // right part of the title
    {{200, 11, 288, 29}, 1},  // left part of the title
}};

}  // namespace

const HotSpot* HotSpotAt(platform::Point point, bool gregorian) {
  for (const HotSpot& spot : kHotSpots) {
    // The two palette areas overlap in the title strip, so the mode must rule one out before its
    // rectangle is tested.
    if (spot.action == HotSpotAction::kPaletteGregorian && !gregorian) continue;
    if (spot.action == HotSpotAction::kPaletteHijri && gregorian) continue;
    if (platform::PointInRect(point, spot.rect)) return &spot;
  }
  return nullptr;
}

std::optional<int> PaletteIndexAt(platform::Point point) {
  if (!platform::PointInRect(point, kPaletteArea)) return std::nullopt;
  const int column = CellNumber(point.x - kPaletteOrigin.x, kPaletteCellWidth);
  const int row = CellNumber(point.y - kPaletteOrigin.y, kPaletteCellHeight);
  // Column and row count from 1: (452, 134) lies 46 and 43 pixels in, which gives column 4 and row
  // 4, so 3 × 4 + 3 = 15.
  return (column - 1) * 4 + (row - 1);
}

std::optional<int> PaletteTargetAt(platform::Point point, bool gregorian) {
  const auto find = [&](const auto& areas) -> std::optional<int> {
    for (const TargetArea& area : areas)
      if (platform::PointInRect(point, area.rect)) return area.target;
    return std::nullopt;
  };
  return gregorian ? find(kGregorianTargets) : find(kHijriTargets);
}

}  // namespace calendar
