#pragma once
// The clipboard and the cursor.
//
//   SetClipboardText("1. Alif Laam Miim.\r\n");  ClipboardText() ⇒ the same text
//   SetCursor(Cursor::kWait);   // the wait cursor over all of the program's windows
//   SetCursor(Cursor::kArrow);  // back to normal (also when set several times)
//
// Clipboard text is Unicode with the programs' CR LF line ends as given.

#include <QString>

namespace platform {

void SetClipboardText(const QString& text);
QString ClipboardText();

enum class Cursor { kArrow, kWait };

// Not counted: one kArrow ends any number of kWait.
void SetCursor(Cursor cursor);
Cursor CurrentCursor();

}  // namespace platform
