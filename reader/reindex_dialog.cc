/*
 * Asks for confirmation before the index is rebuilt and reports the answer as a bool; the
 * rebuilding is left to the caller.
 */
#include "reader/reindex_dialog.h"

#include "platform/gui/shell.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"

namespace reader {

bool ReindexDialog::OnCommand(int id, int) {
  switch (id) {
    case kButtonOk: EndDialog(1); return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(0); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpReindex);
      return true;
    default: return false;
  }
}

bool RunReindexDialog(QWidget* owner) {
  ReindexDialog dialog;
  // Only OK ends the dialog with 1, so any other result counts as a no.
  return platform::RunModalDialog(kDlgAktual, owner, dialog) == 1;
}

}  // namespace reader
