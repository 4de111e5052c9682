#pragma once
// The page dialog DLG_HALAMAN: a modeless dialog beside the main window that
// goes to a page of the printed mushaf (1..604) or to a hizb quarter
// (1..240), in the shape of the go-to-verse dialog. Two radio buttons choose
// which the number field counts; the first verse of the page or quarter
// named stands beside it.
//
//   opened, radio Halaman   ⇒ the page of the current verse, its first verse
//   radio Hizb ¼            ⇒ the quarter of the current verse
//   number typed            ⇒ "ayat 3:1" (page 50) or "Hizb 5¾, ayat 3:1"
//                             (quarter 20) beside it; nothing for a number
//                             outside the range
//   spin 502, any code      ⇒ the number one less (up) or more (down), within
//                             the range, and its first verse shown at once
//   1303 (Lihat)            ⇒ ShowVerse(the first verse), stays open
//   1301 (OK), Enter        ⇒ the same, and the dialog closes
//   a number outside the range with 1301 or 1303
//                           ⇒ a message with the range; nothing shown, the
//                             dialog stays open
//   1300 (Batal), Esc       ⇒ closes; nothing is shown
//   1302 (Info)             ⇒ help topic 1302, which tells of it too
//
// Closing only hides the dialog; the main window destroys it with the next
// command 43 and when it goes.

#include <memory>

#include "platform/gui/dialog.h"
#include "reader/reader_host.h"

namespace reader {

inline constexpr int kPageRadio = 500;
inline constexpr int kQuarterRadio = 501;
inline constexpr int kPageSpin = 502;
inline constexpr int kPageNumber = 503;
inline constexpr int kPageFirstVerse = 504;

class GoToPageDialog : public platform::DialogProcedure {
 public:
  explicit GoToPageDialog(ReaderHost& host) : host_(host) {}

  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;
  bool OnScroll(int id, int code, int position) override;

 private:
  bool Quarters() const;
  int Last() const;
  // The number in the field when it lies in the range, else 0.
  int Number() const;
  void ShowFirstVerse();
  void Go(bool close);

  ReaderHost& host_;
};

// The dialog made and shown; its owner keeps it.
std::unique_ptr<platform::Dialog> OpenGoToPageDialog(ReaderHost& host);

}  // namespace reader
