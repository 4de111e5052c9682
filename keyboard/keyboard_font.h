#pragma once
// The keyboard's font: the record in "zudpad.ini" (section "Fonts", the
// fourteen keys without suffix), the font the Arabic box shows it in, and
// FontFromSettings, which reads the record, lets the user change it when
// asked, makes the font and writes the record back (so the file is written
// at every start). Cancelling the chooser changes nothing and writes nothing.
//
//   KeyboardSettingsPath("/home/ani")  ⇒ "/home/ani/zudpad.ini"
//   KeyboardSettingsPath("/")          ⇒ "/zudpad.ini"
//
// The glyph codes are drawn as Unicode presentation forms, so the box needs a
// face that has them. A stored face that is not installed or has no Arabic
// forms ("MS Sans Serif", the record's default) is shown in kArabicFace; the
// record keeps the stored name until the user picks another. The box's font
// never borrows glyphs from other faces, and a face without the ligature
// forms gets each ligature drawn as its two letters.

#include <QFont>
#include <QString>
#include <functional>
#include <string>

#include "platform/log_font_record.h"
#include "reader/font_record.h"

class QWidget;

namespace keyboard {

inline constexpr char kSettingsFile[] = "zudpad.ini";
inline constexpr char kArabicFace[] = "Amiri";
inline constexpr int kDefaultFontHeight = -13;

// The settings file in `directory`: a separator between them unless the
// directory already ends in one.
std::string KeyboardSettingsPath(const std::string& directory);
// The key names and the file in the current directory, found again at every
// call.
reader::FontKeys KeyboardFontKeys();

// True when the installed face has the Arabic letters' joining forms.
bool HasArabicForms(const QString& family);
// The face the Arabic box uses for a stored face name (Windows-1252).
QString ArabicFaceFor(const std::string& face_name);

struct ArabicBoxFont {
  QFont font;
  bool split_ligatures = false;  // the face lacks some ligature forms
};
ArabicBoxFont ArabicFontFor(const platform::LogFont& record);

// Lets the user change `record`; false when the user cancelled.
using FontChooser = std::function<bool(QWidget* owner, platform::LogFont& record)>;
// The chooser from the keyboard's DLG_FONT, offering the Arabic faces.
bool ChooseArabicFont(QWidget* owner, platform::LogFont& record);

// Reads the record, asks `chooser` when `ask` (starting from the face the box
// shows), makes `slot` from the record and writes it back. False, with `slot`
// and the file untouched, when the user cancelled.
bool FontFromSettings(ArabicBoxFont& slot, bool ask, const FontChooser& chooser, QWidget* owner);

}  // namespace keyboard
