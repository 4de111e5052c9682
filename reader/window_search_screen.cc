/*
 * Turns the calls of a running search into changes on the main window, all made through the host.
 * The kind of text, fixed at construction, decides how bytes are decoded for the verse box and
 * which pane takes a selection. BeginSearch has to come first, because it starts the clock that
 * ShowProgress reads, and EndSearch takes back its wait cursor.
 */
#include "reader/window_search_screen.h"

#include <QString>

#include "platform/gui/desktop.h"
#include "platform/gui/message_box.h"
#include "reader/arabic_pane.h"
#include "reader/continue_search_dialog.h"
#include "reader/resources/strings.h"
#include "reader/status_bar.h"

namespace reader {

void WindowSearchScreen::BeginSearch() {
  host_.SetTitle(platform::LoadString(ReaderStrings(), kStrCaption, 30));
  platform::SetCursor(platform::Cursor::kWait);
  progress_clock_.start();
}

void WindowSearchScreen::ClearList() {
  host_.arabic_pane().ShowVerseBoxAlone();
  host_.verse_box().SetText(QString());
  host_.Repaint();
}

void WindowSearchScreen::AppendToList(std::string_view text) {
  if (text_ == Text::kArabic) {
    host_.verse_box().AppendText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  } else {
    host_.verse_box().AppendTextCp1252(text);
  }
}

void WindowSearchScreen::ShowListSoFar(std::string_view text) {
  host_.arabic_pane().ShowVerseBoxAlone();
  if (text_ == Text::kArabic) {
    host_.verse_box().SetText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  } else {
    host_.verse_box().SetTextCp1252(text);
  }
  host_.verse_box().ScrollToTop();
}

void WindowSearchScreen::ShowProgress(const char* bitmap) {
  // A scan passes many surahs within one frame of the screen, and each
  // picture drawn reaches the screen at once: one a frame is all that the
  // eye can see, and the rest would only slow the scan down.
  if (progress_clock_.elapsed() < kProgressFrame) return;
  // Restarted only when a picture is drawn, so skipped calls add up: after a start, a call at 10
  // ms is dropped and one at 20 ms draws.
  progress_clock_.start();
  host_.status_bar().ShowProgress(bitmap);
}

void WindowSearchScreen::SelectSurah(int surah) { host_.SelectSurahBox(surah); }

void WindowSearchScreen::ShowVerse(int surah, int verse) {
  if (text_ == Text::kArabic) host_.arabic_pane().TurnOn();
  host_.ShowVerse(surah, verse);
}

// The end is exclusive: a four-byte pattern found at 16 in the translation comes as 16 and 20.
void WindowSearchScreen::SelectInVerse(int start, int end) {
  if (text_ == Text::kArabic) {
    host_.arabic_pane().SelectInVerse(start, end);
  } else {
    host_.verse_box().SetSel(start, end);
  }
}

ContinueAnswer WindowSearchScreen::AskContinue() {
  platform::SetCursor(platform::Cursor::kArrow);
  const ContinueAnswer answer = RunContinueSearchDialog(host_.owner());
  // The verse box is drawn again before the scan goes on.
  host_.Repaint();
  // Set after every answer, kStop too; EndSearch then brings the arrow back.
  platform::SetCursor(platform::Cursor::kWait);
  return answer;
}

void WindowSearchScreen::EndSearch(bool list_mode) {
  if (list_mode) host_.verse_box().ScrollToTop();
  host_.FollowCurrentVerse();
  platform::SetCursor(platform::Cursor::kArrow);
  host_.status_bar().Draw();
}

void WindowSearchScreen::ShowError(int message_id) {
  host_.ShowMessage(message_id, kCaptionError, platform::MB_ICONHAND);
}

void TellSearchEnd(ReaderHost& host, const SearchResult& run) {
  // A failed run has already shown its error, and a list carries its own count. A finished run
  // without hits still gets the message, with 0.
  if (run.end != SearchResult::End::kFinished || run.list_mode || run.stopped) return;
  platform::MessageBox(host.owner(), FormatMessage(kStrSearchReachedEnd, run.hits), kCaptionNotice,
                       platform::MB_OK | platform::MB_ICONASTERISK);
}

}  // namespace reader
