#pragma once
// Correcting the text: copying the verse box, saving an edited verse through
// the save dialog (save_dialog.h), re-indexing through the re-index dialog
// (reindex_dialog.h) and handing QURAN.DAT to an outside editor.
//
//   command 27 ⇒ CopyVerse: the selection, or the whole box, to the clipboard
//   command 28 ⇒ SaveChanges: "&S" ⇒ the box's text made one verse line,
//                SaveEditedVerse and RebuildIndex; true when saved
//   command 29 ⇒ Reindex: only "&O" rebuilds (Enter is "&B")
//   command 31 ⇒ OpenOutsideEditor: QURAN.DAT closed and a graphical editor
//                started on it (NamaFileEditor; "write.exe" is this desktop's,
//                text_editor.h), message 1359 names it; while it runs every
//                command that reads the text says message 1206, and when it
//                ends the text is opened again, through a new index when it
//                changed. No editor: message 1220, the text stays open

#include <string>

#include "reader/reader_host.h"
#include "store/scripture.h"

namespace reader {

void CopyVerse(ReaderHost& host);
bool SaveChanges(ReaderHost& host);
void Reindex(ReaderHost& host);
void OpenOutsideEditor(ReaderHost& host);

// Why a file could not be written, as the messages say it (errno value).
std::string WriteFailureReason(int error);

// The message for a save that did not happen.
void ShowSaveProblem(ReaderHost& host, const store::SaveProblem& problem);

}  // namespace reader
