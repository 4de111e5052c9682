#pragma once
// The number lists of the surah box and the dialogs.
//
//   FillNumberCombo(box, 114, 2)  ⇒ items "1" … "114", "2" selected
//   GetComboSelText(box, text)    ⇒ true, text "2"; false with nothing selected

#include <string>

#include "platform/gui/list_controls.h"

namespace reader {

void FillNumberCombo(platform::ItemListControl& combo, int count, int selected);
bool GetComboSelText(const platform::ItemListControl& combo, std::string& text);

}  // namespace reader
