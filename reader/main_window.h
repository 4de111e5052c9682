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
// Its parts stand where window_layout.h says; the status bar is a room of
// its own (status_bar.h). The dialogs and commands reach the window only
// through ReaderHost (reader_host.h), which it implements. Everything draws
// through the window's surface at once.

#include <QFont>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/dialog.h"
#include "platform/gui/edit_box.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/gui/window.h"
#include "platform/messages.h"
#include "reader/reader_host.h"
#include "reader/reader_state.h"
#include "reader/status_bar.h"
#include "reader/window_layout.h"
#include "store/scripture.h"

namespace reader {

class ArabicPane;
class LatinPane;

inline constexpr int kSurahBoxId = 10;
inline constexpr int kVerseScrollBarId = 11;
inline constexpr int kVerseBoxId = 0;

class MainWindow : public platform::Procedure, public ReaderHost {
 public:
  MainWindow(store::Scripture& scripture, ReaderState& state);
  ~MainWindow() override;

  platform::Window& window() { return *window_; }
  platform::ComboControl* surah_box() { return surah_box_; }
  platform::ScrollBarControl* scroll_bar() { return scroll_bar_; }
  const QFont& box_font() const { return box_font_; }

  bool OnMessage(const platform::Message& message) override;

  void StepVerse(int code, int position);
  // The verse box made at the first click or command, with the verse the
  // reader left off at in it (ReaderState::resume_verse), else 1:1.
  void EnsureVerseBox();
  bool HasVerseBox() const { return verse_box_ != nullptr; }
  // The verse the verse box shows; none before the first verse was shown.
  std::optional<store::VerseRef> LastShown() const {
    return verse_box_ && shown_any_ ? std::optional(shown_) : std::nullopt;
  }
  // The outer height H the bottom positions are measured from
  // (window_layout.h).
  int OuterHeight() const;
  // Keeps the window's width in kalimo.ini once the user has widened it;
  // false when the file could not be written.
  bool StoreWidth() const;

  // What the dialogs and commands ask of the window.
  store::Scripture& scripture() override { return scripture_; }
  ReaderState& state() override { return state_; }
  QWidget* owner() override { return window_->Widget(); }
  const QFont& desk_font() const override { return desk_font_; }
  int ShowMessage(int id, const char* caption, unsigned flags) override;
  void ShowVerse(int surah, int verse) override;
  void TitleSurah(int surah, std::string_view title) override;
  void FollowCurrentVerse() override;
  void SetTitle(std::string_view title) override {
    titled_surah_ = 0;
    window_->SetTitle(title);
  }
  void SelectSurahBox(int surah) override;
  void SetScrollBarVerse(int verse) override;
  bool DataFileBusy() override;
  void EnableMenus(unsigned state) override;
  // Also the save command and the menu text; the lamp follows with the next
  // drawing of the status bar.
  void SetEditMode(bool on) override;
  // Made by EnsureVerseBox: a command or a click comes first.
  platform::EditBox& verse_box() override { return *verse_box_; }
  ArabicPane& arabic_pane() override { return *arabic_pane_; }
  LatinPane& latin_pane() override { return *latin_pane_; }
  StatusBar& status_bar() override { return status_bar_; }
  void DrawToolbar() override;
  void Repaint() override { window_->Widget()->repaint(); }
  void UpdateWindow() override { window_->UpdateWindow(); }
  bool IsMaximised() override { return window_->IsMaximised(); }
  void Maximise() override { window_->Maximise(); }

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
  int ClientWidth() const;
  void OnPaint();
  void OnKeyDown(int vk);
  void OnClick(platform::Point point);
  void OnCommand(int id, int code);
  void OnSurahBox(int code);
  void ChooseFont(bool box);
  void SetNightMode(bool on);
  void SetSurahBoxFont(const QFont& font);
  void VerseMissing(store::VerseRef missing);

  store::Scripture& scripture_;
  ReaderState& state_;
  std::unique_ptr<platform::Window> window_;
  StatusBar status_bar_;
  std::unique_ptr<platform::Control> surah_control_;
  std::unique_ptr<platform::Control> scroll_control_;
  platform::ComboControl* surah_box_ = nullptr;
  platform::ScrollBarControl* scroll_bar_ = nullptr;
  std::unique_ptr<platform::EditBox> verse_box_;
  std::unique_ptr<ArabicPane> arabic_pane_;
  std::unique_ptr<LatinPane> latin_pane_;
  QFont box_font_;
  QFont desk_font_;
  int titled_surah_ = 0;
  // The client width of the window when it is not maximised.
  int normal_width_;
  // The verse the verse box shows, which a verse the data file lacks leaves
  // current; the first such verse a dragged thumb passed, told when it is
  // let go.
  store::VerseRef shown_;
  bool shown_any_ = false;
  bool tracking_ = false;
  bool night_ = false;
  std::optional<store::VerseRef> untold_;
  // The modeless dialogs (go to verse, themes, go to a page), empty while
  // not open.
  // They keep their own keyboard interface, so the event loop needs no
  // part in them; they go before the window does.
  std::unique_ptr<platform::Dialog> go_to_verse_dialog_;
  std::unique_ptr<platform::Dialog> theme_dialog_;
  std::unique_ptr<platform::Dialog> go_to_page_dialog_;
};

}  // namespace reader
