#include "reader/word_search_command.h"

#include <QElapsedTimer>

#include "platform/gui/desktop.h"
#include "platform/gui/message_box.h"
#include "reader/arabic_pane.h"
#include "reader/arabic_search.h"
#include "reader/arabic_search_command.h"
#include "reader/continue_search_dialog.h"
#include "reader/hit_files.h"
#include "reader/resources/buttons.h"
#include "reader/resources/strings.h"
#include "reader/status_bar.h"
#include "reader/word_search.h"
#include "reader/word_search_dialog.h"

namespace reader {
namespace {

// What a search shows, in the main window.
class WindowSearchScreen : public SearchScreen {
 public:
  explicit WindowSearchScreen(ReaderHost& host) : host_(host) {}

  void BeginSearch() override {
    host_.SetTitle(platform::LoadString(ReaderStrings(), kStrCaption, 30));
    platform::SetCursor(platform::Cursor::kWait);
    progress_clock_.start();
  }
  void ClearList() override {
    host_.arabic_pane().ShowVerseBoxAlone();
    host_.verse_box().SetText(QString());
    host_.Repaint();
  }
  void AppendToList(std::string_view text) override { host_.verse_box().AppendTextCp1252(text); }
  void ShowListSoFar(std::string_view text) override {
    host_.arabic_pane().ShowVerseBoxAlone();
    host_.verse_box().SetTextCp1252(text);
    host_.verse_box().ScrollToTop();
  }
  void ShowProgress(const char* bitmap) override {
    // A scan passes many surahs within one frame of the screen, and each
    // picture drawn reaches the screen at once: one a frame is all that the
    // eye can see, and the rest would only slow the scan down.
    if (progress_clock_.elapsed() < kProgressFrame) return;
    progress_clock_.start();
    host_.status_bar().ShowProgress(bitmap);
  }
  void SelectSurah(int surah) override { host_.SelectSurahBox(surah); }
  void ShowVerse(int surah, int verse) override { host_.ShowVerse(surah, verse); }
  void SelectInVerse(int start, int end) override { host_.verse_box().SetSel(start, end); }
  ContinueAnswer AskContinue() override {
    platform::SetCursor(platform::Cursor::kArrow);
    const ContinueAnswer answer = RunContinueSearchDialog(host_.owner());
    // The verse box is drawn again before the scan goes on.
    host_.Repaint();
    platform::SetCursor(platform::Cursor::kWait);
    return answer;
  }
  void EndSearch(bool list_mode) override {
    if (list_mode) host_.verse_box().ScrollToTop();
    host_.FollowCurrentVerse();
    platform::SetCursor(platform::Cursor::kArrow);
    host_.status_bar().Draw();
  }
  void ShowError(int message_id) override {
    host_.ShowMessage(message_id, kCaptionError, platform::MB_ICONHAND);
  }

 private:
  static constexpr int kProgressFrame = 16;  // milliseconds
  ReaderHost& host_;
  QElapsedTimer progress_clock_;
};

}  // namespace

void WordSearchCommand(ReaderHost& host) {
  // The text is not there to search (an index rebuild failed, or the
  // outside editor has it and the menu was not grayed in time).
  if (host.DataFileBusy()) return;
  const int result = RunWordSearchDialog(host.owner(), host.state().settings_path, host.desk_font(),
                                         host.scripture().current().surah);
  if (result == kButtonOk || result == kButtonTabel) {
    // List mode repaints once it has emptied the verse box, a moment later.
    if (result == kButtonOk) host.Repaint();
    if (ArabicSearchChosen(host.state().settings_path)) {
      ArabicSearchCommand(host, result == kButtonTabel);
    } else {
      WindowSearchScreen screen(host);
      const SearchResult run =
          RunWordSearch(result == kButtonTabel, host.scripture(), host.state(), screen);
      if (run.end == SearchResult::End::kFinished) host.state().arabic_search = false;
      // In list mode the list's footer gives the total; one hit at a time,
      // the end of the text would otherwise pass without a word.
      if (run.end == SearchResult::End::kFinished && !run.list_mode && !run.stopped) {
        platform::MessageBox(host.owner(), FormatMessage(kStrSearchReachedEnd, run.hits),
                             kCaptionNotice, platform::MB_OK | platform::MB_ICONASTERISK);
      }
    }
  }
  if (result != kButtonBatal) host.state().current_hit = kNoHitViewed;
}

void StepHit(ReaderHost& host, bool backward) {
  if (host.state().arabic_search) return StepArabicHit(host, backward);
  ReaderState& state = host.state();
  const HitStep step = StepHitRecord(state.hit_total, state.current_hit, backward);
  switch (step.kind) {
    case HitStep::Kind::kNoHits:
      host.ShowMessage(kStrNoSearchHits, kCaptionNotice, platform::MB_ICONEXCLAMATION);
      host.status_bar().Draw();
      return;
    case HitStep::Kind::kHitFileMissing:
      host.ShowMessage(kStrHitFileGone, kCaptionNotice, platform::MB_ICONEXCLAMATION);
      host.status_bar().Draw();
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
    host.ShowVerse(hit.surah, hit.verse);
  } else {
    host.status_bar().Draw();
  }
  host.verse_box().SetSel(hit.offset, hit.offset + step.length);
}

void ShowResultList(ReaderHost& host) {
  if (host.state().arabic_search) return ShowArabicResultList(host);
  const std::optional<std::string> list = ReadResultList();
  if (!list) {
    host.ShowMessage(kStrNoSearchHits, kCaptionNotice, platform::MB_ICONHAND);
    return;
  }
  host.arabic_pane().ShowVerseBoxAlone();
  host.verse_box().SetTextCp1252(*list);
  host.verse_box().ScrollToTop();
}

}  // namespace reader
