#include "reader/arabic_search_command.h"

#include <QElapsedTimer>
#include <QString>

#include "platform/gui/desktop.h"
#include "platform/gui/message_box.h"
#include "reader/arabic_pane.h"
#include "reader/arabic_search.h"
#include "reader/continue_search_dialog.h"
#include "reader/hit_files.h"
#include "reader/resources/strings.h"
#include "reader/status_bar.h"

namespace reader {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a search of the Arabic shows, in the main window: its texts are
// UTF-8, its hits are selected in the Arabic pane.
class ArabicSearchScreen : public SearchScreen {
 public:
  explicit ArabicSearchScreen(ReaderHost& host) : host_(host) {}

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
  void AppendToList(std::string_view text) override { host_.verse_box().AppendText(Utf8(text)); }
  void ShowListSoFar(std::string_view text) override {
    host_.arabic_pane().ShowVerseBoxAlone();
    host_.verse_box().SetText(Utf8(text));
    host_.verse_box().ScrollToTop();
  }
  void ShowProgress(const char* bitmap) override {
    if (progress_clock_.elapsed() < kProgressFrame) return;
    progress_clock_.start();
    host_.status_bar().ShowProgress(bitmap);
  }
  void SelectSurah(int surah) override { host_.SelectSurahBox(surah); }
  void ShowVerse(int surah, int verse) override {
    host_.arabic_pane().TurnOn();
    host_.ShowVerse(surah, verse);
  }
  void SelectInVerse(int start, int end) override { host_.arabic_pane().SelectInVerse(start, end); }
  ContinueAnswer AskContinue() override {
    platform::SetCursor(platform::Cursor::kArrow);
    const ContinueAnswer answer = RunContinueSearchDialog(host_.owner());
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

// The Arabic text open, or the user told why not.
bool ArabicOpen(ReaderHost& host) {
  if (host.arabic_pane().OpenText()) return true;
  if (!ArabicText::Present())
    host.ShowMessage(kMsgNoArabicFile, kCaptionNotice, platform::MB_ICONINFORMATION);
  return false;
}

}  // namespace

void ArabicSearchCommand(ReaderHost& host, bool list_mode) {
  if (!ArabicOpen(host)) return;
  ArabicSearchScreen screen(host);
  const SearchResult run =
      RunArabicSearch(list_mode, host.arabic_pane().text().store(), host.state(), screen);
  // As the translation's: one hit at a time, the end says how many.
  if (run.end == SearchResult::End::kFinished && !run.list_mode && !run.stopped) {
    platform::MessageBox(host.owner(), FormatMessage(kStrSearchReachedEnd, run.hits),
                         kCaptionNotice, platform::MB_OK | platform::MB_ICONASTERISK);
  }
}

void StepArabicHit(ReaderHost& host, bool backward) {
  ReaderState& state = host.state();
  const HitStep step =
      StepHitRecord(state.arabic_hit_total, state.current_hit, backward, kArabicHitFileName);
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
  if (!ArabicOpen(host) || !host.arabic_pane().TurnOn()) return;
  state.hit_browsing = true;
  const HitRecord& hit = step.record;
  if (step.hit == 1 || hit.surah != state.last_browsed_surah ||
      hit.verse != state.last_browsed_verse ||
      host.arabic_pane().view() != ArabicPane::View::kVerse) {
    state.last_browsed_surah = hit.surah;
    state.last_browsed_verse = hit.verse;
    host.ShowVerse(hit.surah, hit.verse);
  } else {
    host.status_bar().Draw();
  }
  const ArabicSearchOptions options = ReadArabicSearchOptions(state.settings_path);
  const auto [start, end] = HitExtent(host.arabic_pane().text().Verse(hit.surah, hit.verse),
                                      CompileSearchPattern(options.pattern), hit.offset,
                                      step.length, options.whole_words);
  host.arabic_pane().SelectInVerse(start, end);
}

void ShowArabicResultList(ReaderHost& host) {
  const std::optional<std::string> list = ReadResultList(kArabicListFileName);
  if (!list) {
    host.ShowMessage(kStrNoSearchHits, kCaptionNotice, platform::MB_ICONHAND);
    return;
  }
  host.arabic_pane().ShowVerseBoxAlone();
  host.verse_box().SetText(Utf8(*list));
  host.verse_box().ScrollToTop();
}

}  // namespace reader
