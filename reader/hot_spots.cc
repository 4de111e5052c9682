/*
 * Finds the hot-spot under a point and lists the distinct targets of one fixed table. Both
 * functions turn height-relative edges into real ones through the same helper, so for the same
 * height a hit and a listing agree. HotSpotAt stops at the first row that holds the point, while
 * DistinctHotSpots lets a later row replace an earlier one with the same target, so the order of
 * the table matters to both.
 */
#include "reader/hot_spots.h"

#include <array>

#include "reader/resources/commands.h"

namespace reader {
namespace {

using A = HotSpotAction;

// Negative tops and bottoms are distances from H.
constexpr std::array<HotSpot, 16> kHotSpots = {{
    {1, 1, 59, 32, true, A::kCommand, kCmdGoToVerse},         // go to verse
    {61, 1, 119, 32, true, A::kCommand, kCmdWordSearch},      // word search
    {121, 1, 179, 32, true, A::kCommand, kCmdThemes},         // themes
    {181, 1, 239, 32, true, A::kCommand, kCmdRecitation},     // recitation
    {241, 1, 299, 32, true, A::kCommand, kCmdCopyVerse},      // copy verse
    {301, 1, 359, 32, true, A::kCommand, kCmdCalendar},       // calendar
    {6, -57, 23, -49, true, A::kCommand, kCmdExit},           // exit
    {112, -57, 128, -49, true, A::kCommand, kCmdEditMode},    // edit mode
    {6, -57, 25, -49, true, A::kCommand, kCmdExit},           // exit, wider
    {108, -57, 126, -49, true, A::kCommand, kCmdEditMode},    // edit mode, wider
    {192, -57, 208, -49, true, A::kCommand, kCmdResultList},  // result list
    {237, -59, 286, -47, false, A::kFirstHit},
    {215, -57, 231, -49, true, A::kPrevHit},
    {292, -57, 308, -49, true, A::kNextHit},
    {322, -57, 338, -49, true, A::kPrevVerse},
    {398, -57, 414, -49, true, A::kNextVerse},
}};

// At a height of 288, -57 becomes 231 and 32 stays 32; 0 counts as a distance from the top.
int FromHeight(int y, int window_height) { return y < 0 ? window_height + y : y; }

}  // namespace

std::optional<HotSpotHit> HotSpotAt(int x, int y, int window_height) {
  for (size_t i = 0; i < kHotSpots.size(); ++i) {
    const HotSpot& spot = kHotSpots[i];
    const int top = FromHeight(spot.top, window_height);
    const int bottom = FromHeight(spot.bottom, window_height);
    // At x 24, y 235 and height 288, row 7 fails on its right edge 23 and row 9, with right edge
    // 25, answers.
    if (x >= spot.left && x < spot.right && y >= top && y < bottom) {
      return HotSpotHit{static_cast<int>(i) + 1, spot, spot.left, top, spot.right, bottom};
    }
  }
  return std::nullopt;
}

std::vector<HotSpotHit> DistinctHotSpots(int window_height) {
  std::vector<HotSpotHit> spots;
  for (size_t i = 0; i < kHotSpots.size(); ++i) {
    const HotSpot& spot = kHotSpots[i];
    const HotSpotHit hit{static_cast<int>(i) + 1,
                         spot,
                         spot.left,
                         FromHeight(spot.top, window_height),
                         spot.right,
                         FromHeight(spot.bottom, window_height)};
    bool replaced = false;
    for (HotSpotHit& earlier : spots) {
      // Rows that are not commands all leave `command` at 0, so the action has to be compared too.
      // A replacement keeps the earlier row's place in the list: exit still precedes edit mode,
      // but carries row 9 and its rectangle.
      if (earlier.spot.action == spot.action && earlier.spot.command == spot.command) {
        earlier = hit;
        replaced = true;
      }
    }
    if (!replaced) spots.push_back(hit);
  }
  return spots;
}

}  // namespace reader
