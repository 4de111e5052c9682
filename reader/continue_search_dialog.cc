/*
 * Asks whether a word search should go on, list the rest or stop, and turns the id that ended the
 * dialog into a ContinueAnswer.
 */
#include "reader/continue_search_dialog.h"

#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"

namespace reader {

bool ContinueSearchDialog::OnInitDialog() {
  Focus(kButtonOk);
  // False, as in a Windows dialog procedure, keeps the focus just set.
  return false;
}

bool ContinueSearchDialog::OnCommand(int id, int /*notification*/) {
  if (id != kButtonOk && id != kButtonTabel && id != kButtonSelesai) return false;
  EndDialog(id);
  return true;
}

ContinueAnswer RunContinueSearchDialog(QWidget* owner) {
  ContinueSearchDialog dialog;
  switch (platform::RunModalDialog(kDlgCariTerus, owner, dialog)) {
    case kButtonOk: return ContinueAnswer::kGoOn;
    case kButtonTabel: return ContinueAnswer::kList;
    default: return ContinueAnswer::kStop;  // 1309, or the window went away
  }
}

}  // namespace reader
