#include "reader/recitation_command.h"

#include <chrono>
#include <string>

#include "platform/gui/desktop.h"
#include "platform/profile.h"
#include "reader/arabic_pane.h"
#include "reader/latin_pane.h"
#include "reader/recitation.h"
#include "reader/recitation_dialog.h"
#include "reader/settings_keys.h"
#include "reader/status_bar.h"

namespace reader {
namespace {

constexpr std::chrono::milliseconds kFrame{16};

}  // namespace

void ShowRecitation(ReaderHost& host, int surah, std::string_view title, int first, int last,
                    bool arabic, bool latin) {
  platform::SetCursor(platform::Cursor::kWait);
  host.TitleSurah(surah, title);
  store::Scripture& scripture = host.scripture();
  StatusBar& status_bar = host.status_bar();
  // The progress picture of the verse being read, the first one at once and
  // then at most once a frame: every picture drawn reaches the screen before
  // the next verse is read, and a whole surah takes a few milliseconds.
  using Clock = std::chrono::steady_clock;
  Clock::time_point next_picture{};
  const auto progress = [&](int verse) {
    const Clock::time_point now = Clock::now();
    if (now < next_picture) return;
    next_picture = now + kFrame;
    status_bar.ShowProgress(ProgressPicture(verse));
  };
  ArabicPane& pane = host.arabic_pane();
  if (latin && host.latin_pane().ShowRecitation(surah, first, last, progress)) {
    scripture.FetchVerse(surah, last);
    host.verse_box().SetText(QString());
  } else if (arabic && pane.OpenText()) {
    pane.ShowArabicRecitation(pane.text().Recitation(surah, first, last, progress));
    // The last verse shown is the current one, as in the translation's view.
    scripture.FetchVerse(surah, last);
    host.verse_box().SetText(QString());
  } else {
    const std::string text = RecitationText(scripture, surah, first, last, progress);
    // Filled at once, the box stands at its first line: no line count (which
    // lays out every line of the view) is needed to scroll it to the top.
    host.verse_box().SetTextCp1252(text);
    pane.ShowVerseBoxAlone();
  }
  host.SetScrollBarVerse(scripture.current().verse);
  status_bar.Draw();
  status_bar.BlankForRecitation();
  platform::SetCursor(platform::Cursor::kArrow);
}

void RecitationCommand(ReaderHost& host) {
  host.SetEditMode(false);
  if (RunRecitationDialog(host) <= 0) return;
  ReaderState& state = host.state();
  state.recitation_mode = true;
  if (!host.IsMaximised() &&
      platform::GetPrivateProfileInt(kDataSection, kWideRecitationKey, 1, state.settings_path) != 0)
    host.Maximise();
}

}  // namespace reader
