/*
 * Runs the Arabic search in the window, steps through its stored hits and shows its result list.
 * Searching and showing a hit need the Arabic text open; the list needs only its file. Stepping
 * keeps its place in the reader state and compiles the pattern anew from the settings each time,
 * so nothing of the search has to stay in memory.
 */
#include "reader/arabic_search_command.h"

#include <QString>

#include "platform/gui/message_box.h"
#include "reader/arabic_pane.h"
#include "reader/arabic_search.h"
#include "reader/hit_files.h"
#include "reader/resources/strings.h"
#include "reader/status_bar.h"
#include "reader/window_search_screen.h"

namespace reader {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The Arabic text open, or the user told why not.
bool ArabicOpen(ReaderHost& host) {
  if (host.arabic_pane().OpenText()) return true;
  // ArabicText::Open gives no message of its own when the file is absent, so that case is told
  // here.
  if (!ArabicText::Present())
    host.ShowMessage(kMsgNoArabicFile, kCaptionNotice, platform::MB_ICONINFORMATION);
  return false;
}

}  // namespace

void ArabicSearchCommand(ReaderHost& host, bool list_mode) {
  if (!ArabicOpen(host)) return;
  WindowSearchScreen screen(host, WindowSearchScreen::Text::kArabic);
  TellSearchEnd(
      host, RunArabicSearch(list_mode, host.arabic_pane().text().store(), host.state(), screen));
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
    // The hit number still moves, but no verse is shown and the browsing fields stay as they were.
    case HitStep::Kind::kRecordMissing: state.current_hit = step.hit; return;
    case HitStep::Kind::kFound: break;
  }
  // Stored before the pane is opened, so the step counts even when the text cannot be shown.
  state.current_hit = step.hit;
  if (!ArabicOpen(host) || !host.arabic_pane().TurnOn()) return;
  state.hit_browsing = true;
  const HitRecord& hit = step.record;
  // Hits 1,3,0 and then 1,3,40 lie in one verse: the second step redraws only the status bar and
  // moves the selection, unless the pane has left its verse view.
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
  // The hit file holds an offset and the folded pattern's length, while the line also carries
  // signs, so the end is found by matching the pattern again at that offset.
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
