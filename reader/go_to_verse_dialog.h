#pragma once
// The go-to-verse dialog DLG_CARIAYAT with its procedure CARIAYAT: a
// modeless dialog beside the main window that names a verse by its surah
// and verse numbers. Its two lists take typing as well as a choice.
//
//   opened              ⇒ surah list 1..114, verse list 1..count, the
//                         current verse chosen in both
//   70 CBN_SELCHANGE    ⇒ verse list 1..count of the surah chosen, verse 1;
//                         nothing is shown yet
//   1303 (Lihat)        ⇒ ShowVerse(surah list, verse list), stays open
//   1301 (OK)           ⇒ the same, and the dialog closes
//   1300 (Batal), Esc   ⇒ closes; nothing is shown
//   1302 (Info)         ⇒ help topic 1302
//   spin 99, any code   ⇒ the spin's verse (go_to_verse.h) in the verse
//                         list's text and shown at once
//
// Numbers that name no verse show nothing. Closing only hides the dialog;
// the main window destroys it with the next command 20 and when it goes.

#include <memory>

#include "platform/gui/dialog.h"
#include "reader/main_window.h"
#include "reader/reader_state.h"
#include "store/scripture.h"

namespace reader {

std::unique_ptr<platform::Dialog> OpenGoToVerse(MainWindow& main, store::Scripture& scripture,
                                                ReaderState& state);

}  // namespace reader
