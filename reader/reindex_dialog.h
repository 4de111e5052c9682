#pragma once
// The re-index dialog DLG_AKTUAL, procedure AKTUALINFO: asks whether the
// index is made anew from QURAN.DAT.
//
//   1301 (OK)              ⇒ true
//   1300 (Batal, also Enter), Esc ⇒ false
//   1302 (Info)            ⇒ help topic 1305

#include <QWidget>

#include "platform/gui/dialog.h"

namespace reader {

inline constexpr int kReindexText = 1001;

class ReindexDialog : public platform::DialogProcedure {
 public:
  bool OnCommand(int id, int notification) override;
};

bool RunReindexDialog(QWidget* owner);

}  // namespace reader
