#pragma once
// The font of the keyboard's Arabic box, made from the record in zudpad.ini
// (keyboard/font_keys.h) by the platform's FontFromSettings, and the Arabic
// faces its chooser offers.
//
// The glyph codes are drawn as Unicode presentation forms, so the box needs a
// face that has them. A stored face that is not installed or has no Arabic
// forms ("MS Sans Serif", the record's default) is shown in kArabicFace; the
// record keeps the stored name until the user picks another. The box's font
// never borrows glyphs from other faces, and a face without the ligature
// forms gets each ligature drawn as its two letters.

#include <QFont>
#include <QString>
#include <string>

#include "platform/font_record.h"
#include "platform/gui/font_chooser.h"

namespace keyboard {

inline constexpr char kArabicFace[] = "Amiri";

// True when the installed face has the Arabic letters' joining forms.
bool HasArabicForms(const QString& family);
// The face the Arabic box uses for a stored face name (Windows-1252).
std::string ArabicFaceFor(const std::string& face_name);

struct ArabicBoxFont {
  QFont font;
  bool split_ligatures = false;  // the face lacks some ligature forms
};
ArabicBoxFont ArabicFontFor(const platform::LogFont& record);

// The chooser of the keyboard's DLG_FONT: it offers only faces with Arabic
// forms and starts from the face the box shows.
platform::FontChooserOptions ArabicChooserOptions();

}  // namespace keyboard
