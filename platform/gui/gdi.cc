/*
 * Translates stock object numbers and system colour indexes into fixed fonts, brushes, pens and
 * colours. The lookups are plain switches without shared state, and their default branches serve
 * both a regular member and unknown numbers. UseDesktopFont is the exception: it changes the
 * application-wide Qt font.
 */
#include "platform/gui/gdi.h"

#include <QApplication>

namespace platform {
namespace {

// Pixel sizes that give the cells of the original screen fonts: 13 pixels
// for the proportional ANSI font, 16 for the bold system font, 13 for the
// fixed OEM and ANSI fonts, 15 for the fixed system font.
QFont Face(const char* family, int pixels, bool bold, bool fixed) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
  font.setFixedPitch(fixed);
  return font;
}

}  // namespace

// Number 15 lies inside the font range but is the stock palette in the Windows numbering, so it is
// cut out.
bool IsStockFont(int id) { return id >= OEM_FIXED_FONT && id <= SYSTEM_FIXED_FONT && id != 15; }
bool IsStockBrush(int id) { return id >= WHITE_BRUSH && id <= NULL_BRUSH; }
bool IsStockPen(int id) { return id >= WHITE_PEN && id <= NULL_PEN; }

QFont StockFont(int id) {
  switch (id) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT: return Face(kDesktopFixedFace, 11, false, true);
    case ANSI_VAR_FONT: return Face(kDesktopFace, 11, false, false);
    case SYSTEM_FIXED_FONT: return Face(kDesktopFixedFace, 13, false, true);
    // SYSTEM_FONT and DEVICE_DEFAULT_FONT both land here, as does a number that is no font. The 14
    // is the em size, smaller than the 16-pixel cell it yields.
    default: return Face(kDesktopFace, 14, true, false);
  }
}

Brush StockBrush(int id) {
  switch (id) {
    case LTGRAY_BRUSH: return SolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH: return SolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH: return SolidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH: return SolidBrush(RGB(0, 0, 0));
    // The null flag is what marks the brush as painting nothing; black is only a filler, though it
    // does count when brushes are compared.
    case NULL_BRUSH: return Brush{true, RGB(0, 0, 0)};
    default: return SolidBrush(RGB(255, 255, 255));
  }
}

Pen StockPen(int id) {
  switch (id) {
    case WHITE_PEN: return SolidPen(RGB(255, 255, 255));
    case NULL_PEN: return Pen{true, RGB(0, 0, 0), 1};
    default: return SolidPen(RGB(0, 0, 0));
  }
}

COLORREF SystemColour(int index) {
  switch (index) {
    case COLOR_SCROLLBAR:
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_BACKGROUND: return RGB(0, 128, 128);
    case COLOR_ACTIVECAPTION: return RGB(0, 0, 128);
    case COLOR_INACTIVECAPTION:
    case COLOR_MENU:
    case COLOR_WINDOW:
    case COLOR_CAPTIONTEXT: return RGB(255, 255, 255);
    // Window frame, menu text and window text are black through this branch, as is an unknown
    // index.
    default: return RGB(0, 0, 0);
  }
}

void UseDesktopFont() {
  QFont font(QString::fromLatin1(kDesktopFace));
  // Also an em size, so controls get larger text than ANSI_VAR_FONT, which uses 11.
  font.setPixelSize(13);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
}

}  // namespace platform
