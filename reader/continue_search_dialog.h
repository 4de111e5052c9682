#pragma once
// The continue dialog DLG_CARITERUS, procedure CARITERUS: asked after each
// hit that a word search shows. It ends only with 1301 (go on, the default
// and the first focus, so Enter goes on), 1304 (list the rest) or 1309
// (stop); Esc does nothing.

#include <QWidget>

#include "platform/gui/dialog.h"
#include "reader/word_search.h"

namespace reader {

class ContinueSearchDialog : public platform::DialogProcedure {
 public:
  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;
};

// kStop also when the dialog went away without an answer.
ContinueAnswer RunContinueSearchDialog(QWidget* owner);

}  // namespace reader
