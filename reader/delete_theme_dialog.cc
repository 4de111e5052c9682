/*
 * Asks before a theme is deleted: OK ends the modal dialog with 1, Batal or Esc with 0, and any
 * result but 1 counts as no.
 */
#include "reader/delete_theme_dialog.h"

#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"

namespace reader {

bool DeleteThemeDialog::OnCommand(int id, int) {
  if (id == kButtonOk) {
    EndDialog(1);
  } else if (id == kButtonBatal || id == platform::IDCANCEL) {
    EndDialog(0);
  } else {
    return false;
  }
  return true;
}

bool RunDeleteThemeDialog(QWidget* owner) {
  DeleteThemeDialog dialog;
  return platform::RunModalDialog(kDlgDelTema, owner, dialog) == 1;
}

}  // namespace reader
