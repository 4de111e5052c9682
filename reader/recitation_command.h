#pragma once
// The recitation, command 24 (F6, "&Tilawah"): a surah and a range of its
// verses, chosen in the recitation dialog (recitation_dialog.h) and shown
// together in the verse box for reading aloud (recitation.h).
//
//   RecitationCommand ⇒ edit mode off, the dialog; after a view recitation
//                       mode on and the window maximised unless
//                       WindowTilawahMax is 0

#include <string_view>

#include "reader/reader_host.h"

namespace reader {

void RecitationCommand(ReaderHost& host);

// The view of verses first..last of `surah`, a range already checked, under
// the title `title`: the text built in one piece with the progress picture
// drawn for each verse, put into the verse box at once and scrolled to the
// top, and the status bar's hit and position fields blanked. With `arabic`,
// the verses' Arabic as one right-to-left text in the Arabic pane, which
// takes the verse box's place; the translation's view when the Arabic
// cannot be read. With `latin`, the verses' Latin reading in the Latin
// pane, which takes the whole text area, alike.
void ShowRecitation(ReaderHost& host, int surah, std::string_view title, int first, int last,
                    bool arabic = false, bool latin = false);

}  // namespace reader
