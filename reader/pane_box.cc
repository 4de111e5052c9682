/*
 * Creates a pane's text box on the window's client area and sets its direction, font and colours
 * before handing it back.
 */
#include "reader/pane_box.h"

#include "platform/gui/font_settings.h"
#include "platform/gui/palette.h"
#include "reader/resources/dialogs.h"

namespace reader {

platform::TextView* MakePaneBox(platform::Window& window, const platform::FontKeys& keys,
                                QFont& font, bool night, bool right_to_left) {
  auto* box = new platform::TextView(window.Client());
  box->setAutoFillBackground(true);
  if (right_to_left) box->SetRightToLeft(true);
  // The font is the caller's own object, passed by reference, and has to be loaded before SetFont
  // uses it.
  platform::FontFromSettings(font, false, keys, window.Widget(), kDlgFont);
  box->SetFont(font);
  if (night) platform::ShowNightColours(box, true);
  return box;
}

}  // namespace reader
