#pragma once
// Dialog units and the fonts of dialog templates.
//
// A template's font is mapped to a font of this desktop at a fixed pixel
// size, the size the font had on the original 96-dpi screen (points × 96 / 72,
// rounded), so a dialog looks the same whatever the desktop's own font
// settings are (what the controls are given instead sets the dialog's units,
// dialog.h):
//
//   DialogFont("Arial", 8)          ⇒ Liberation Sans (Arial's metrics),
//                                      11 px; DejaVu Sans where it is missing
//   DialogFont("Helv", 8)           ⇒ DejaVu Sans, 11 px
//   DialogFont("Courier New", 10)   ⇒ DejaVu Sans Mono, 13 px
//   DialogFont("", 0)               ⇒ the system font: DejaVu Sans, 13 px
//
// The base units of a font are its average character width (of the 52
// letters A–Z a–z, rounded) and its character height in pixels. A dialog
// unit is a quarter of the first horizontally and an eighth of the second
// vertically, rounded to the nearest pixel:
//
//   base units {6, 13}: DluToPixels({73, 50, 35, 16}) ⇒ x 110, y 81, 53 × 26
//
// Device pixel ratios above 1 scale the whole dialog; these are logical
// pixels.

#include <QFont>
#include <QRect>
#include <string_view>

#include "platform/dialog_template.h"

namespace platform {

struct DialogBaseUnits {
  int x = 0;  // average character width, pixels
  int y = 0;  // character height, pixels
  friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// The pixel size of a font of `points` on the original screen.
int PointsToPixels(int points);

// The desktop font for a template font (face in Windows-1252).
QFont DialogFont(std::string_view face, int points);

DialogBaseUnits BaseUnitsOf(const QFont& font);

// a × b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c);

int DluToPixelsX(int dlu_x, DialogBaseUnits units);
int DluToPixelsY(int dlu_y, DialogBaseUnits units);
QRect DluToPixels(const DluRect& rect, DialogBaseUnits units);

}  // namespace platform
