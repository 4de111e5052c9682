#pragma once
// FontFromSettings: reads a font record from its settings file, lets the
// user change it in the program's font chooser when asked, and writes the
// record back, so a call without asking leaves all fourteen keys in the
// file. Cancelling the chooser changes nothing and writes nothing.
//
//   QFont box;
//   FontFromSettings(box, false, {ini, kBoxFontSuffix, kBoxFontHeight}, owner, kDlgFont)
//     ⇒ the verse-box font; section "Fonts" now holds its fourteen keys
//   FontFromSettings(box, true, …) and the user cancels
//     ⇒ box as it was, the file untouched
//
// A program that makes its own kind of font from the record (the keyboard's
// Arabic box) takes the record itself: nothing when the user cancelled.

#include <QFont>
#include <optional>

#include "platform/dialog_template.h"
#include "platform/font_record.h"
#include "platform/gui/font_chooser.h"

class QWidget;

namespace platform {

// The record as written back, or nothing when the user cancelled.
std::optional<LogFont> FontFromSettings(bool ask, const FontKeys& keys, QWidget* owner,
                                        const DialogTemplate& chooser,
                                        const FontChooserOptions& options = {});

// The same, making `slot` from the record; `slot` as it was when the user
// cancelled.
const QFont& FontFromSettings(QFont& slot, bool ask, const FontKeys& keys, QWidget* owner,
                              const DialogTemplate& chooser,
                              const FontChooserOptions& options = {});

}  // namespace platform
