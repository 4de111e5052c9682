#pragma once
// Where the parts of the reader's main window stand, in client pixels. The
// window is kClientWidth wide unless the user widens it; the toolbar and the
// status bar keep their places at the left, the text area and the verse
// scroll bar take the whole width. The parts near the bottom keep their
// distance to the client's bottom edge, measured from the outer height
// H = client height + kFrameExtra (hot_spots.h):
//
//     0  toolbar BMP_BUT, the surah box at its right end
//    33  the text area: the verse box, the Arabic pane above it when on
// H-111  (the text area's end) … H-79 the verse scroll bar, 17 high
//  H-63  the status bar BMP_BALK (status_bar.h)

#include "reader/hot_spots.h"

namespace reader {

inline constexpr int kClientWidth = 421;
// The widest a stored width opens the window.
inline constexpr int kMaxClientWidth = 4096;
inline constexpr int kInitialClientHeight = 288 - kFrameExtra;
// The smallest height at which the verse box keeps three lines and the
// status bar stays on screen.
inline constexpr int kMinClientHeight = 171 - kFrameExtra;

inline constexpr int kTextAreaTop = 33;
constexpr int TextAreaHeight(int outer_height) { return outer_height - 111; }
constexpr int ScrollBarTop(int outer_height) { return outer_height - 79; }
inline constexpr int kScrollBarHeight = 17;

}  // namespace reader
