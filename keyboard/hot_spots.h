#pragma once
// The keyboard's hot-spots on its button picture BMP_BOARD, in the order
// they are tested (the first that holds the click acts). Each is inverted
// on the screen when hit and stands for a command of the window. Pure
// functions of the click.
//
//   HotSpotAt({360, 12})->command  ⇒ kCommandCopy (the top-left corner is inside)
//   HotSpotAt({381, 20})           ⇒ nullptr (the right edge is outside)
//   HotSpotAt({377, 100})->command ⇒ kCommandClose
//
// Rectangles are left, top, right, bottom in client pixels, right and bottom
// outside.

#include <array>

#include "keyboard/resources/commands.h"
#include "platform/geometry.h"

namespace keyboard {

struct HotSpot {
  platform::Rect rect;
  int command;
};

inline constexpr std::array<HotSpot, 4> kHotSpots = {{
    {{360, 12, 381, 31}, kCommandCopy},
    {{388, 12, 408, 31}, kCommandClear},
    {{360, 37, 381, 56}, kCommandFont},
    {{377, 100, 394, 108}, kCommandClose},
}};

// The first hot-spot that holds the point, or nullptr.
const HotSpot* HotSpotAt(platform::Point point);

}  // namespace keyboard
