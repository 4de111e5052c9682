/*
 * Scans the table in order; the pointer returned is into that static table.
 */
#include "keyboard/hot_spots.h"

namespace keyboard {

const HotSpot* HotSpotAt(platform::Point point) {
  for (const HotSpot& spot : kHotSpots) {
    if (platform::PointInRect(point, spot.rect)) return &spot;
  }
  return nullptr;
}

}  // namespace keyboard
