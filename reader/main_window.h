#pragma once
// The reader's main window: a fixed-width frame drawn mostly from bitmaps —
// the toolbar BMP_BUT with six hot-spots, the surah box (control 10), the
// verse box, the verse scroll bar (control 11) and the status bar BMP_BALK
// with the position text, the edit lamp and more hot-spots.
//
// One procedure, OnMessage, dispatches everything:
//   WM_LBUTTONDOWN  ⇒ EnsureVerseBox, DataFileBusy, the first hot-spot that
//                     holds the point ⇒ its command (as WM_COMMAND) or step
//   WM_KEYDOWN      ⇒ Page Up/Down, Up/Down scroll the verse box; Left/Right
//                     StepVerse
//   WM_HSCROLL 11   ⇒ StepVerse(code, position)
//   WM_COMMAND      ⇒ 701..730 the juz menu, 10 the surah box, and the
//                     command table: 30 ends, 33/34 choose fonts, the others
//                     go to the dialog or routine that carries them out;
//                     26 and 40 to the Arabic pane (arabic_pane.h)
//
// Positions near the bottom follow the outer height H = client height + 42,
// keeping their distance to the client's bottom edge as the window grows.
// Everything draws through the window's surface at once.

#include <QFont>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit_box.h"
#include "platform/gui/window.h"
#include "platform/messages.h"
#include "platform/string_table.h"
#include "reader/hot_spots.h"
#include "reader/reader_state.h"
#include "store/scripture.h"

namespace reader {

class ArabicPane;

inline constexpr int kSurahBoxId = 10;
inline constexpr int kVerseScrollBarId = 11;
inline constexpr int kVerseBoxId = 0;
inline constexpr int kClientWidth = 421;
inline constexpr int kInitialClientHeight = 288 - kFrameExtra;
// The smallest height at which the verse box keeps three lines and the
// status bar stays on screen.
inline constexpr int kMinClientHeight = 171 - kFrameExtra;

class MainWindow : public platform::Procedure, public store::IndexHost, public store::SaveHost {
 public:
  MainWindow(store::Scripture& scripture, ReaderState& state);
  ~MainWindow() override;

  platform::Window& window() { return *window_; }
  store::Scripture& scripture() { return scripture_; }
  ReaderState& state() { return state_; }
  platform::EditBox* verse_box() { return verse_box_.get(); }
  platform::ComboControl* surah_box() { return surah_box_; }
  platform::ScrollBarControl* scroll_bar() { return scroll_bar_; }
  const QFont& box_font() const { return box_font_; }
  const QFont& desk_font() const { return desk_font_; }
  ArabicPane& arabic_pane() { return *arabic_pane_; }

  bool OnMessage(const platform::Message& message) override;

  // The routines the other windows and dialogs of the reader call.
  void ShowVerse(int surah, int verse);
  // The title names `surah` as `title`, and the surah box and the verse
  // scroll bar's range follow, as when ShowVerse first shows a verse of it.
  void TitleSurah(int surah, std::string_view title);
  void DrawStatusBar();
  void StepVerse(int code, int position);
  void EnsureVerseBox();
  void EnableMenus(unsigned state);
  // Switches edit mode: the verse box takes typing, the save command and the
  // menu text follow, and the lamp with the next DrawStatusBar.
  void SetEditMode(bool on);
  void ScrollVerseBoxToTop();
  bool DataFileBusy();
  // String-table message `id` in a message box owned by the window.
  int ShowMessage(int id, const char* caption, unsigned flags);
  // The outer height the bottom positions are measured from.
  int H() const;

  // What a rebuild of the index shows.
  void BeginBusy() override;
  void EndBusy() override;
  void IndexRebuilt() override;
  void ShowError(int message_id) override;
  void ReportLayoutProblem(const store::LayoutProblem& problem) override;

  // What a save of an edited verse shows.
  void BeginSave() override;
  void EndSave() override;
  void ReportSaveProblem(const store::SaveProblem& problem) override;

 private:
  void OnCreate();
  void OnSize();
  void OnPaint();
  void OnKeyDown(int vk);
  void OnClick(platform::Point point);
  void OnCommand(int id, int code);
  void OnSurahBox(int code);
  void ChooseFont(bool box);
  void SetSurahBoxFont(const QFont& font);
  void VerseMissing(store::VerseRef missing);

  store::Scripture& scripture_;
  ReaderState& state_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::Control> surah_control_;
  std::unique_ptr<platform::Control> scroll_control_;
  platform::ComboControl* surah_box_ = nullptr;
  platform::ScrollBarControl* scroll_bar_ = nullptr;
  std::unique_ptr<platform::EditBox> verse_box_;
  std::unique_ptr<ArabicPane> arabic_pane_;
  QFont box_font_;
  QFont desk_font_;
  int titled_surah_ = 0;
  // The verse the verse box shows, which a verse the data file lacks leaves
  // current; the first such verse a dragged thumb passed, told when it is
  // let go.
  store::VerseRef shown_;
  bool tracking_ = false;
  std::optional<store::VerseRef> untold_;
  // The two modeless dialogs (go to verse, themes), empty while not open.
  // They keep their own keyboard interface, so the event loop needs no
  // part in them; they go before the window does.
  std::unique_ptr<platform::Dialog> go_to_verse_dialog_;
  std::unique_ptr<platform::Dialog> theme_dialog_;
};

}  // namespace reader
