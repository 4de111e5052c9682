#pragma once
// The save dialog DLG_SIMPAN, procedure SIMPANINFO: asks whether the verse
// box's text goes into QURAN.DAT, and whether a backup is made first.
//
//   1305 (Simpan), Enter ⇒ saved, with the "Backup" box (80) as it is ticked
//   1300 (Batal), Esc    ⇒ nothing saved
//   1302 (Info)          ⇒ help topic 1303

#include <QWidget>

#include "platform/gui/dialog.h"

namespace reader {

inline constexpr int kSaveBackupCheck = 80;
inline constexpr int kSaveQuestion = 1001;

class SaveDialog : public platform::DialogProcedure {
 public:
  bool OnCommand(int id, int notification) override;
  bool backup() const { return backup_; }

 private:
  bool backup_ = false;
};

struct SaveAnswer {
  bool save = false;
  bool backup = false;
};

SaveAnswer RunSaveDialog(QWidget* owner);

}  // namespace reader
