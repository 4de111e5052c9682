#pragma once
// The confirmation DLG_DELTEMA, procedure DELETETEMA, before the theme
// dialog deletes a theme with its references: 1301 (OK) ⇒ true; 1300
// (Batal), Esc ⇒ false.

#include <QWidget>

#include "platform/gui/dialog.h"

namespace reader {

class DeleteThemeDialog : public platform::DialogProcedure {
 public:
  bool OnCommand(int id, int notification) override;
};

bool RunDeleteThemeDialog(QWidget* owner);

}  // namespace reader
