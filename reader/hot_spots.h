#pragma once
// The main window's hot-spots: six toolbar buttons along the top and the
// buttons of the status bar, whose places follow the window's height H (the
// outer height; the client area ends 42 pixels above its bottom edge). The
// first rectangle in table order that holds the point decides; rectangles
// hold their left and top edges but not their right and bottom ones.
//
//   HotSpotAt({30, 10}, 288)        ⇒ toolbar 1: command 20, inverted
//   HotSpotAt({24, 288 - 53}, 288)  ⇒ the wider exit target: command 30
//   HotSpotAt({200, 100}, 288)      ⇒ none

#include <optional>
#include <vector>

namespace reader {

// The outer height H less the client height.
inline constexpr int kFrameExtra = 42;

enum class HotSpotAction {
  kCommand,   // `command` goes through the window's command dispatch
  kFirstHit,  // the first hit of the last search
  kPrevHit,
  kNextHit,
  kPrevVerse,
  kNextVerse,
};

struct HotSpot {
  int left, top, right, bottom;  // tops and bottoms below 0 count from H
  bool invert;
  HotSpotAction action;
  int command = 0;
};

struct HotSpotHit {
  int row;  // 1-based table order
  HotSpot spot;
  int left, top, right, bottom;  // the rectangle at this height
};

std::optional<HotSpotHit> HotSpotAt(int x, int y, int window_height);

// Each target once, in table order, with its rectangle at this height (the
// wider rectangles of the exit and edit-mode targets stand for them): what a
// screen reader offers as the window's buttons.
std::vector<HotSpotHit> DistinctHotSpots(int window_height);

}  // namespace reader
