#pragma once
// The colours the controls take from the desktop. The library's dialogs
// (BorDlg) and the classic scroll bars keep their greys on a light desktop;
// on a dark one (its window colour darker than mid-grey) they follow the
// desktop's palette, so no panel stays light in a dark desktop. Night mode
// turns a text area light on dark in any desktop, and back.
//
//   IsDarkPalette(a palette whose Window is #303030)  ⇒ true
//   ShowNightColours(box, true);  ⇒ box light on dark
//   ShowNightColours(box, false); ⇒ box as it was before

#include <QColor>
#include <QPalette>

class QWidget;

namespace platform {

bool IsDarkPalette(const QPalette& palette);

// The library's face, shadow, highlight, the fill of a box or diamond and
// its mark, in this desktop.
struct BorColours {
  QColor face, shadow, highlight, fill, mark;
};
BorColours BorColoursOf(const QPalette& palette);

// The palette of a BorDlg dialog on a desktop with `desktop`.
QPalette BorDialogPalette(const QPalette& desktop);

// The scroll bars' palette: the classic raised thumb on its darker groove,
// or the desktop's own on a dark desktop.
QPalette ScrollBarPalette(const QPalette& desktop);

// Light text on a dark ground in `text_area` and its scroll bars, or its
// own colours again.
void ShowNightColours(QWidget* text_area, bool on);

}  // namespace platform
