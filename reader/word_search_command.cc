#include "reader/word_search_command.h"

#include <QElapsedTimer>

#include "platform/gui/desktop.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"
#include "reader/arabic_pane.h"
#include "reader/hit_files.h"
#include "reader/main_window.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/strings.h"
#include "reader/word_search.h"
#include "reader/word_search_dialog.h"

namespace reader {
namespace {

// What a search shows, in the main window.
class WindowSearchScreen : public SearchScreen {
 public:
  explicit WindowSearchScreen(MainWindow& window) : window_(window) {}

  void BeginSearch() override {
    window_.window().SetTitle(platform::LoadString(ReaderStrings(), kStrCaption, 30));
    platform::SetCursor(platform::Cursor::kWait);
    progress_clock_.start();
  }
  void ClearList() override {
    window_.arabic_pane().ShowVerseBoxAlone();
    window_.verse_box()->SetText(QString());
    window_.window().Widget()->repaint();
  }
  void AppendToList(std::string_view text) override { window_.verse_box()->AppendTextCp1252(text); }
  void ShowListSoFar(std::string_view text) override {
    window_.arabic_pane().ShowVerseBoxAlone();
    window_.verse_box()->SetTextCp1252(text);
    window_.ScrollVerseBoxToTop();
  }
  void ShowProgress(const char* bitmap) override {
    // A scan passes many surahs within one frame of the screen, and each
    // picture drawn reaches the screen at once: one a frame is all that the
    // eye can see, and the rest would only slow the scan down.
    if (progress_clock_.elapsed() < kProgressFrame) return;
    progress_clock_.start();
    window_.window().Dc().BlitBitmap(84, window_.H() - 60, bitmap);
  }
  void SelectSurah(int surah) override { window_.surah_box()->SetCurSel(surah - 1); }
  void ShowVerse(int surah, int verse) override { window_.ShowVerse(surah, verse); }
  void SelectInVerse(int start, int end) override { window_.verse_box()->SetSel(start, end); }
  ContinueAnswer AskContinue() override {
    platform::SetCursor(platform::Cursor::kArrow);
    ContinueDialog procedure;
    const int answer =
        platform::RunModalDialog(kDlgCariTerus, window_.window().Widget(), procedure);
    // The verse box is drawn again before the scan goes on.
    window_.window().Widget()->repaint();
    platform::SetCursor(platform::Cursor::kWait);
    switch (answer) {
      case 1301: return ContinueAnswer::kGoOn;
      case 1304: return ContinueAnswer::kList;
      default: return ContinueAnswer::kStop;  // 1309, or the window went away
    }
  }
  void EndSearch(bool list_mode) override {
    if (list_mode) window_.ScrollVerseBoxToTop();
    platform::SetCursor(platform::Cursor::kArrow);
    window_.DrawStatusBar();
  }
  void ShowError(int message_id) override {
    window_.ShowMessage(message_id, kCaptionError, platform::MB_ICONHAND);
  }

 private:
  static constexpr int kProgressFrame = 16;  // milliseconds
  MainWindow& window_;
  QElapsedTimer progress_clock_;
};

}  // namespace

void WordSearchCommand(MainWindow& window) {
  // The text is not there to search (an index rebuild failed, or the
  // outside editor has it and the menu was not grayed in time).
  if (window.DataFileBusy()) return;
  SearchDialog dialog(window.state().settings_path, window.desk_font(),
                      window.scripture().current().surah);
  const int result = platform::RunModalDialog(kDlgCariKata, window.window().Widget(), dialog);
  if (result == 1301 || result == 1304) {
    // List mode repaints once it has emptied the verse box, a moment later.
    if (result == 1301) window.window().Widget()->repaint();
    WindowSearchScreen screen(window);
    RunWordSearch(result == 1304, window.scripture(), window.state(), screen);
  }
  if (result != 1300) window.state().current_hit = kNoHitViewed;
}

void StepHit(MainWindow& window, bool backward) {
  ReaderState& state = window.state();
  const HitStep step = StepHitRecord(state.hit_total, state.current_hit, backward);
  switch (step.kind) {
    case HitStep::Kind::kNoHits:
      window.ShowMessage(kStrNoSearchHits, kCaptionNotice, platform::MB_ICONEXCLAMATION);
      window.DrawStatusBar();
      return;
    case HitStep::Kind::kHitFileMissing:
      window.ShowMessage(kStrHitFileGone, kCaptionNotice, platform::MB_ICONEXCLAMATION);
      window.DrawStatusBar();
      return;
    case HitStep::Kind::kRecordMissing: state.current_hit = step.hit; return;
    case HitStep::Kind::kFound: break;
  }
  state.current_hit = step.hit;
  state.hit_browsing = true;
  const HitRecord& hit = step.record;
  if (step.hit == 1 || hit.surah != state.last_browsed_surah ||
      hit.verse != state.last_browsed_verse) {
    state.last_browsed_surah = hit.surah;
    state.last_browsed_verse = hit.verse;
    window.ShowVerse(hit.surah, hit.verse);
  } else {
    window.DrawStatusBar();
  }
  window.verse_box()->SetSel(hit.offset, hit.offset + step.length);
}

void ShowResultList(MainWindow& window) {
  const std::optional<std::string> list = ReadResultList();
  if (!list) {
    window.ShowMessage(kStrNoSearchHits, kCaptionNotice, platform::MB_ICONHAND);
    return;
  }
  window.arabic_pane().ShowVerseBoxAlone();
  window.verse_box()->SetTextCp1252(*list);
  window.ScrollVerseBoxToTop();
}

}  // namespace reader
