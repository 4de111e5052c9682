#pragma once
// The go-to-verse dialog DLG_CARIAYAT, procedure CARIAYAT: a modeless dialog
// beside the main window that names a verse by its surah and verse numbers.
// Its two lists take typing as well as a choice.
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
#include "reader/reader_host.h"

namespace reader {

inline constexpr int kGoToSurahList = 70;
inline constexpr int kGoToVerseList = 71;
inline constexpr int kGoToSpin = 99;

class GoToVerseDialog : public platform::DialogProcedure {
 public:
  explicit GoToVerseDialog(ReaderHost& host) : host_(host) {}

  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;
  bool OnScroll(int id, int code, int position) override;

 private:
  ReaderHost& host_;
};

// The dialog made and shown; its owner keeps it.
std::unique_ptr<platform::Dialog> OpenGoToVerseDialog(ReaderHost& host);

}  // namespace reader
