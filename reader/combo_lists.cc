/*
 * Fills a list with the numbers from 1 to count and reads back the chosen item's text. Number n
 * sits at index n - 1, so 5 is selected as index 4.
 */
#include "reader/combo_lists.h"

namespace reader {

void FillNumberCombo(platform::ItemListControl& combo, int count, int selected) {
  combo.ResetContent();
  for (int n = 1; n <= count; ++n) combo.AddString(std::to_string(n));
  combo.SetCurSel(selected - 1);
}

bool GetComboSelText(const platform::ItemListControl& combo, std::string& text) {
  const int selection = combo.GetCurSel();
  if (selection < 0) return false;
  combo.GetText(selection, text);
  return true;
}

}  // namespace reader
