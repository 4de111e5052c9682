#pragma once
// Starting the calendar (command 38), the user's other program (command 39)
// and the help contents (command 37).
//
//   F9  ⇒ "almanu.exe" started, or message 1219
//   F4  ⇒ NamaFileExe started in its own folder, or message 1221
//         ("/opt/alat/kamus" runs in /opt/alat; "tidak ada" starts nothing)
//   F10 ⇒ the contents page of kalimo.hlp

#include "reader/reader_host.h"

namespace reader {

void StartCalendar(ReaderHost& host);
void StartOtherProgram(ReaderHost& host);
void ShowHelpContents(ReaderHost& host);

// Makes the help window the viewer of the reader's help calls.
void InstallHelpViewer();

}  // namespace reader
