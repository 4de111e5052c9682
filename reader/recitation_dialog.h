#pragma once
// The recitation dialog DLG_TILAWAH with its procedure TILAWAH, run modally
// by command 24: a surah and a range of its verses, shown together in the
// verse box for reading aloud (recitation.h).
//
//   opened                ⇒ the current surah, range 1..its verse count,
//                           "&window lebar" ticked as WindowTilawahMax says,
//                           "&teks Arab" as TilawahArab says (grayed without
//                           ARAB.DAT)
//   70, any notification  ⇒ range 1..verse count of the surah in the list
//   1301 (OK)             ⇒ WindowTilawahMax and TilawahArab stored; the
//                           view in Arabic when ticked; a range that names no
//                           verse or runs backwards is refused with a message
//                           and the dialog stays; otherwise it closes and the
//                           view is built, ending at the surah's last verse
//                           (with a message) when the range runs past it
//   1300 (Batal), Esc     ⇒ closes; nothing is shown
//   1302 (Info)           ⇒ help topic 1308
//
// RunRecitation is the whole command: edit mode off first, and after a view
// recitation mode on and the window maximised unless WindowTilawahMax is 0.

#include <string_view>

#include "reader/main_window.h"
#include "reader/reader_state.h"
#include "store/scripture.h"

namespace reader {

void RunRecitation(MainWindow& main, store::Scripture& scripture, ReaderState& state);

// The view of verses first..last of `surah`, a range already checked, under
// the title `title`: the text built in one piece with the progress picture
// drawn for each verse, put into the verse box at once and scrolled to the
// top, and the status bar's hit and position fields blanked. With `arabic`,
// the verses' Arabic as one right-to-left text in the Arabic pane, which
// takes the verse box's place; the translation's view when the Arabic
// cannot be read.
void ShowRecitation(MainWindow& main, store::Scripture& scripture, int surah,
                    std::string_view title, int first, int last, bool arabic = false);

}  // namespace reader
