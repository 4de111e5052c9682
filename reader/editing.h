#pragma once
// Correcting the text: copying the verse box, saving an edited verse through
// the save dialog DLG_SIMPAN (SIMPANINFO), re-indexing through DLG_AKTUAL
// (AKTUALINFO) and handing QURAN.DAT to an outside editor.
//
//   command 27 ⇒ CopyVerse: the selection, or the whole box, to the clipboard
//   command 28 ⇒ RunSaveDialog: "&S" ⇒ the box's text made one verse line,
//                SaveEditedVerse and RebuildIndex; true when saved
//   command 29 ⇒ RunReindexDialog: only "&O" rebuilds (Enter is "&B")
//   command 31 ⇒ OpenOutsideEditor: QURAN.DAT closed, NamaFileEditor started
//                on it; the navigation grayed, or message 1220
//
// The dialogs' "&I" opens help topic 1303 (save) and 1305 (re-index).

#include "platform/gui/dialog.h"
#include "store/scripture.h"

namespace reader {

class MainWindow;

inline constexpr int kHelpSave = 1303;
inline constexpr int kHelpReindex = 1305;
inline constexpr int kBackupCheckBox = 80;

void CopyVerse(MainWindow& window);

// SIMPANINFO: 1305 ends with 1 and notes the "Backup" box, 1300 and Esc end
// with 0, 1302 opens help.
class SaveDialog : public platform::DialogProcedure {
 public:
  bool OnCommand(int id, int notification) override;
  bool backup() const { return backup_; }

 private:
  bool backup_ = false;
};

// AKTUALINFO: 1301 ends with 1, 1300 and Esc with 0, 1302 opens help.
class ReindexDialog : public platform::DialogProcedure {
 public:
  bool OnCommand(int id, int notification) override;
};

bool RunSaveDialog(MainWindow& window);
void RunReindexDialog(MainWindow& window);
void OpenOutsideEditor(MainWindow& window);

// The message for a save that did not happen.
void ShowSaveProblem(MainWindow& window, const store::SaveProblem& problem);

}  // namespace reader
