#pragma once
// The word search in the main window:
//   command 21 (F2, Alt+K, the second toolbar hot-spot) ⇒ WordSearchCommand:
//     the search dialog (word_search_dialog.h); OK ⇒ the search, each hit
//     shown and asked about (continue_search_dialog.h);
//     Tabel ⇒ the search with its result list growing in the verse box
//   the status bar's hit hot-spots ⇒ StepHit: the first, previous or next
//     hit of the last search shown and selected, "No.n" on the status bar
//   command 32 (F8, "Ayat temuan (&daftar)", the list hot-spot) ⇒
//     ShowResultList: the last search's result list in the verse box
// All three work from the hit files and the hit total alone, so browsing
// goes on after the reader was closed and started again.

#include "reader/reader_host.h"

namespace reader {

void WordSearchCommand(ReaderHost& host);
void StepHit(ReaderHost& host, bool backward);
void ShowResultList(ReaderHost& host);

}  // namespace reader
