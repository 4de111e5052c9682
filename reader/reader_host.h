#pragma once
// What the reader's dialogs and commands ask of the main window, beside what
// a rebuild of the index and a save of an edited verse show (store::IndexHost,
// store::SaveHost). MainWindow implements it; no dialog or command reaches the
// window's widgets or its surface any other way.
//
//   RunSurahTableDialog(host)      ⇒ host.ShowVerse(surah, 1)
//   WordSearchCommand(host)        ⇒ host.verse_box() lists the hits,
//                                    host.status_bar().ShowProgress(...)
//   OpenOutsideEditor(host)        ⇒ host.EnableMenus(MF_GRAYED)

#include <QFont>
#include <QWidget>
#include <string_view>

#include "platform/gui/edit_box.h"
#include "reader/reader_state.h"
#include "store/scripture.h"

namespace reader {

class ArabicPane;
class LatinPane;
class StatusBar;

class ReaderHost : public store::IndexHost, public store::SaveHost {
 public:
  virtual store::Scripture& scripture() = 0;
  virtual ReaderState& state() = 0;
  // The owner of the reader's dialogs and message boxes.
  virtual QWidget* owner() = 0;
  // The desktop font, which the dialogs' lists and fields take.
  virtual const QFont& desk_font() const = 0;
  // String-table message `id` in a message box owned by the window.
  virtual int ShowMessage(int id, const char* caption, unsigned flags) = 0;

  // The verse fetched and shown: verse box, Arabic pane, title, surah box,
  // scroll bar and status bar.
  virtual void ShowVerse(int surah, int verse) = 0;
  // The title names `surah` as `title`, and the surah box and the verse
  // scroll bar's range follow, as when ShowVerse first shows a verse of it.
  virtual void TitleSurah(int surah, std::string_view title) = 0;
  // Title, surah box and scroll bar on the current verse, as ShowVerse
  // leaves them, without fetching it: after a scan that moved them.
  virtual void FollowCurrentVerse() = 0;
  // The window's title alone; the next verse shown names its surah again.
  virtual void SetTitle(std::string_view title) = 0;
  // The surah box on `surah`, or the verse scroll bar on `verse`, alone;
  // nothing is fetched.
  virtual void SelectSurahBox(int surah) = 0;
  virtual void SetScrollBarVerse(int verse) = 0;

  // True, after its message, while the outside editor holds QURAN.DAT.
  virtual bool DataFileBusy() = 0;
  // The navigation commands enabled or grayed (platform::MF_*).
  virtual void EnableMenus(unsigned state) = 0;
  // Edit mode on or off: the verse box takes typing, the menu follows.
  virtual void SetEditMode(bool on) = 0;

  // The text area: the verse box and the Arabic pane above it.
  virtual platform::EditBox& verse_box() = 0;
  virtual ArabicPane& arabic_pane() = 0;
  virtual LatinPane& latin_pane() = 0;
  virtual StatusBar& status_bar() = 0;
  // The toolbar drawn again, clearing an inverted hot-spot.
  virtual void DrawToolbar() = 0;

  // The whole window drawn again now; the pending drawing done now.
  virtual void Repaint() = 0;
  virtual void UpdateWindow() = 0;
  virtual bool IsMaximised() = 0;
  virtual void Maximise() = 0;
};

}  // namespace reader
