/*
 * Asks the save question modally: OnCommand keeps the backup tick in the dialog object before
 * closing, and RunSaveDialog reads it from there into the answer.
 */
#include "reader/save_dialog.h"

#include "platform/gui/shell.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"

namespace reader {

bool SaveDialog::OnCommand(int id, int) {
  switch (id) {
    case kButtonSimpan:
      backup_ = IsChecked(kSaveBackupCheck) == platform::BST_CHECKED;
      EndDialog(1);
      return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(0); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpSave);
      return true;
    default: return false;
  }
}

SaveAnswer RunSaveDialog(QWidget* owner) {
  SaveDialog dialog;
  // After Batal or Esc both flags are false, even if the backup box was ticked.
  if (platform::RunModalDialog(kDlgSimpan, owner, dialog) != 1) return {};
  return {.save = true, .backup = dialog.backup()};
}

}  // namespace reader
