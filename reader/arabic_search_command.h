#pragma once
// The search of the Arabic in the main window, beside the translation's
// (word_search_command.h), which hands over to it:
//   the search dialog ended with "teks &Arab" ticked ⇒ ArabicSearchCommand:
//     OK ⇒ each hit shown in the Arabic pane (turned on for it) with the
//     occurrence selected, and asked about; Tabel ⇒ the result list growing
//     in the verse box
//   the hit hot-spots after a search of the Arabic ⇒ StepArabicHit
//   command 32 after one ⇒ ShowArabicResultList: tabelarab.lst
// Browsing works from fundarab.lst, tabelarab.lst and CariArabTotal alone,
// so it goes on after a restart.

#include "reader/reader_host.h"

namespace reader {

void ArabicSearchCommand(ReaderHost& host, bool list_mode);
void StepArabicHit(ReaderHost& host, bool backward);
void ShowArabicResultList(ReaderHost& host);

}  // namespace reader
