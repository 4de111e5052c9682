#pragma once
// FontFromSettings: reads a font record from the settings file, lets the user
// change it when asked, makes the desktop font from it and writes the record
// back. Cancelling the chooser changes nothing and writes nothing.
//
//   QFont box;
//   FontFromSettings(box, false, {ini, kBoxFontSuffix, kBoxFontHeight}, owner)
//     ⇒ the verse-box font; section "Fonts" now holds its fourteen keys

#include <QFont>
#include <functional>

#include "platform/log_font_record.h"
#include "reader/font_record.h"

class QWidget;

namespace reader {

// Lets the user change `record`; false when the user cancelled.
using FontChooser = std::function<bool(QWidget* owner, platform::LogFont& record)>;

// Installs the chooser FontFromSettings asks; the program installs the one
// built from its DLG_FONT template, tests their own answers.
void SetFontChooser(FontChooser chooser);

const QFont& FontFromSettings(QFont& slot, bool ask, const FontKeys& keys, QWidget* owner);

}  // namespace reader
