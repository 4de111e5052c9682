#pragma once
// Brushes, pens, stock objects and text-drawing flags of the window surface,
// mapped onto this desktop; colours themselves are platform/colour.h.
//
// Stock objects keep their numbers (brush type n of the calendar is stock
// object n) and map to fixed desktop resources, not to the system default:
//   StockFont(ANSI_VAR_FONT)   ⇒ DejaVu Sans, 13-pixel cell
//   StockFont(SYSTEM_FONT)     ⇒ DejaVu Sans Bold, 16-pixel cell
//   StockFont(OEM_FIXED_FONT)  ⇒ DejaVu Sans Mono, 13-pixel cell
//   StockBrush(GRAY_BRUSH)     ⇒ solid RGB(128, 128, 128)
//   StockPen(WHITE_PEN)        ⇒ 1-pixel RGB(255, 255, 255)

#include <QColor>
#include <QFont>

#include "platform/colour.h"

namespace platform {

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Stock object numbers.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
inline constexpr int SYSTEM_FIXED_FONT = 16;

// System colour indexes, as window backgrounds name them.
inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_BTNFACE = 15;

// Background modes of text output.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// DrawText flags. The vertical ones (DT_VCENTER, DT_BOTTOM) act only with
// DT_SINGLELINE; without it the text stands at the top of the rectangle.
inline constexpr unsigned DT_TOP = 0x0000;
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_BOTTOM = 0x0008;
inline constexpr unsigned DT_WORDBREAK = 0x0010;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_EXPANDTABS = 0x0040;
inline constexpr unsigned DT_NOCLIP = 0x0100;
inline constexpr unsigned DT_CALCRECT = 0x0400;
inline constexpr unsigned DT_NOPREFIX = 0x0800;

struct Brush {
  bool null = false;  // NULL_BRUSH: paints nothing
  COLORREF colour = RGB(255, 255, 255);
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Pen {
  bool null = false;  // NULL_PEN: draws nothing
  COLORREF colour = RGB(0, 0, 0);
  int width = 1;
  friend bool operator==(const Pen&, const Pen&) = default;
};

inline Brush SolidBrush(COLORREF colour) { return Brush{false, colour}; }
inline Pen SolidPen(COLORREF colour, int width = 1) { return Pen{false, colour, width}; }

bool IsStockFont(int id);
bool IsStockBrush(int id);
bool IsStockPen(int id);

// The stock font, brush or pen of that number; for a number of another kind,
// SYSTEM_FONT, WHITE_BRUSH and BLACK_PEN respectively.
QFont StockFont(int id);
Brush StockBrush(int id);
Pen StockPen(int id);

// The colour of a system colour index on this desktop (fixed values, the
// classic desktop scheme, so pictures look the same everywhere).
COLORREF SystemColour(int index);

// The face this desktop uses for the programs' proportional text. Programs
// call UseDesktopFont() once after creating the QApplication so that controls
// without a font of their own do not take the system's default.
inline constexpr const char* kDesktopFace = "DejaVu Sans";
inline constexpr const char* kDesktopFixedFace = "DejaVu Sans Mono";
inline constexpr const char* kDesktopSerifFace = "DejaVu Serif";
void UseDesktopFont();

}  // namespace platform
