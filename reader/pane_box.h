#pragma once
// The text box of a pane beside the verse, the Arabic's and the Latin's: a
// TextView on the window's client area that paints its own background (so
// its frame is not drawn over what the window drew beneath it, the title
// picture before the first click), in the font of its record, and in the
// night colours while night mode is on.

#include <QFont>

#include "platform/font_record.h"
#include "platform/gui/text_view.h"
#include "platform/gui/window.h"

namespace reader {

platform::TextView* MakePaneBox(platform::Window& window, const platform::FontKeys& keys,
                                QFont& font, bool night, bool right_to_left);

}  // namespace reader
