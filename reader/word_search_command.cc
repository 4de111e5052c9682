/*
 * Takes a search from the dialog's closing button to the verse box, and afterwards steps through
 * its hits or shows their list. Each function hands the Arabic case to a counterpart:
 * WordSearchCommand decides by the settings file, the other two by state().arabic_search.
 * state().current_hit ties searching to browsing, since a search resets it and StepHit moves on
 * from it.
 */
#include "reader/word_search_command.h"

#include "platform/gui/message_box.h"
#include "reader/arabic_pane.h"
#include "reader/arabic_search.h"
#include "reader/arabic_search_command.h"
#include "reader/hit_files.h"
#include "reader/resources/buttons.h"
#include "reader/resources/strings.h"
#include "reader/status_bar.h"
#include "reader/window_search_screen.h"
#include "reader/word_search.h"
#include "reader/word_search_dialog.h"

namespace reader {

void WordSearchCommand(ReaderHost& host) {
  // The text is not there to search (an index rebuild failed, or the
  // outside editor has it and the menu was not grayed in time).
  if (host.DataFileBusy()) return;
  // The call gives back a button id and nothing else. The choice between Arabic and translation
  // reaches the code below through the settings file, so that file has to be read after the dialog
  // has ended.
  const int result = RunWordSearchDialog(host.owner(), host.state().settings_path, host.desk_font(),
                                         host.scripture().current().surah);
  if (result == kButtonOk || result == kButtonTabel) {
    // List mode repaints once it has emptied the verse box, a moment later.
    if (result == kButtonOk) host.Repaint();
    if (ArabicSearchChosen(host.state().settings_path)) {
      ArabicSearchCommand(host, result == kButtonTabel);
    } else {
      WindowSearchScreen screen(host, WindowSearchScreen::Text::kTranslation);
      const SearchResult run =
          RunWordSearch(result == kButtonTabel, host.scripture(), host.state(), screen);
      // A translation search that ends in another way leaves the flag alone, so StepHit and
      // ShowResultList stay with the kind of text they served before.
      if (run.end == SearchResult::End::kFinished) host.state().arabic_search = false;
      TellSearchEnd(host, run);
    }
  }
  // This also holds for a search that did not finish. After Batal the hit being viewed keeps its
  // number and browsing goes on from there.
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
    // The number moves on although no record can be shown, so the next step starts from it; the
    // verse box and hit_browsing stay as they were.
    case HitStep::Kind::kRecordMissing: state.current_hit = step.hit; return;
    case HitStep::Kind::kFound: break;
  }
  state.current_hit = step.hit;
  state.hit_browsing = true;
  const HitRecord& hit = step.record;
  // Two hits in one verse need no reload: if hits 4 and 5 are both in 2:153, hit 5 redraws the
  // status bar and moves the selection. Hit 1 reloads regardless, because the last browsed verse
  // may date from an earlier search.
  if (step.hit == 1 || hit.surah != state.last_browsed_surah ||
      hit.verse != state.last_browsed_verse) {
    state.last_browsed_surah = hit.surah;
    state.last_browsed_verse = hit.verse;
    host.ShowVerse(hit.surah, hit.verse);
  } else {
    host.status_bar().Draw();
  }
  // Selecting comes after ShowVerse because the offsets count within the verse on display. Offset
  // 10 with length 5 selects from 10 up to 15.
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
