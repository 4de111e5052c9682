/*
 * Runs the recitation command from dialog to finished view. RunRecitation ends edit mode and opens
 * the modal dialog. On OK, Build saves the ticks, checks the range, ends the dialog and calls
 * ShowRecitation itself, so the view is filled before RunModalDialog returns. RunRecitation then
 * sets the mode and the window size. The ini file carries the window tick from Build to
 * RunRecitation, and the scripture's current verse carries the position from the text building to
 * the scroll bar.
 */
#include "reader/recitation_dialog.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/gui/desktop.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/arabic_pane.h"
#include "reader/recitation.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/strings.h"
#include "store/tables.h"

namespace reader {
namespace {

// These ids must agree with the rows of kTilawahControls in reader/resources/dialogs.cc, since the
// procedure reaches its controls by number alone.
constexpr int kSurahList = 70;
constexpr int kFirstBox = 100;
constexpr int kLastBox = 101;
constexpr int kWideWindow = 55;
constexpr int kInArabic = 56;
constexpr char kData[] = "Data";
constexpr char kWideKey[] = "WindowTilawahMax";
// Room for the longest surah-name text, "83. Al-Muthaffifiin", and its end.
constexpr int kNameLimit = 20;
// About sixty pictures a second at most.
constexpr std::chrono::milliseconds kFrame{16};

// Lives on the stack of RunRecitation for one run of the dialog and holds references only, so the
// window, the store and the state must outlive that run.
class Tilawah : public platform::DialogProcedure {
 public:
  Tilawah(MainWindow& main, store::Scripture& scripture, ReaderState& state)
      : main_(main), scripture_(scripture), state_(state) {}

  bool OnInitDialog() override {
    for (int id : {kSurahList, kFirstBox, kLastBox}) SetItemFont(id, main_.desk_font());
    // Item n - 1 holds surah n: string 1036 goes to position 35. ShowRecitation's surah and title
    // are later parsed from this text, so it must keep the form "36. Yaasiin".
    for (int n = 1; n <= store::kSurahCount; ++n)
      ComboInsertString(kSurahList, n - 1,
                        platform::LoadString(ReaderStrings(), 1000 + n, kNameLimit));
    const int surah = scripture_.current().surah;
    ComboSetCurSel(kSurahList, surah - 1);
    SetItemInt(kFirstBox, 1);
    SetItemInt(kLastBox, store::VerseCount(surah));
    // Without the key the box starts ticked; the Arabic box below starts clear.
    if (platform::GetPrivateProfileInt(kData, kWideKey, 1, state_.settings_path) != 0)
      CheckButton(kWideWindow, platform::BST_CHECKED);
    if (platform::GetPrivateProfileInt(kData, kArabicRecitationKey, 0, state_.settings_path) != 0)
      CheckButton(kInArabic, platform::BST_CHECKED);
    // A disabled box may still show a tick from the settings. Build therefore asks IsEnabled
    // first, and leaves the stored choice alone while the Arabic text is absent.
    Enable(kInArabic, ArabicText::Present());
    return true;
  }

  bool OnCommand(int id, int /*notification*/) override {
    switch (id) {
      case kSurahList:
        SetItemInt(kFirstBox, 1);
        // The number is read from the item's text, the digits before the full stop. A range typed
        // earlier is replaced by the whole surah.
        SetItemInt(kLastBox, store::VerseCount(SurahOfListText(ItemText(kSurahList))));
        return true;
      case 1301: Build(); return true;
      case 1300:
      case platform::IDCANCEL: EndDialog(0); return true;
      case 1302:
        platform::ShowHelp(Window(), "kalimo.hlp", platform::HELP_CONTEXT, 1308);
        return true;
      default: return false;
    }
  }

 private:
  void Refuse(const std::string& text) {
    platform::MessageBox(Window(), text, kCaptionNotice, platform::MB_ICONHAND);
  }

  void Build() {
    // Stored before the range is checked, so the ticks are kept even when the range is then
    // refused.
    platform::WritePrivateProfileString(kData, kWideKey, IsChecked(kWideWindow) ? "1" : "0",
                                        state_.settings_path);
    const bool arabic = IsEnabled(kInArabic) && IsChecked(kInArabic);
    if (IsEnabled(kInArabic))
      platform::WritePrivateProfileString(kData, kArabicRecitationKey, arabic ? "1" : "0",
                                          state_.settings_path);
    const int first = ItemInt(kFirstBox);
    const int last = ItemInt(kLastBox);
    // Held in a local because NameOfListText returns a view into it, which ShowRecitation still
    // uses after the dialog has ended.
    const std::string list_text = ItemText(kSurahList);
    const int surah = SurahOfListText(list_text);
    const int count = store::VerseCount(surah);
    const RecitationRange range = CheckRange(surah, first, last);
    switch (range.verdict) {
      case RecitationRange::kNoVerse:
        Refuse(FormatMessage(kStrRecitationNoVerse, count));
        // Puts the focus on the box at fault. In surah 1, with 7 verses, 8 to 9 leads to the first
        // box and 1 to 0 to the last.
        Focus(first <= 0 || first > count ? kFirstBox : kLastBox);
        return;
      case RecitationRange::kBackwards: Refuse(FormatMessage(kStrRecitationBackwards)); return;
      // Uses the same message box as a refusal, but goes on to build the view: 1 to 300 in surah 1
      // is shown as 1 to 7.
      case RecitationRange::kCorrected: {
        char text[kMessageBufferSize];
        std::snprintf(text, sizeof text, kEndCorrection, count);
        Refuse(text);
        break;
      }
      case RecitationRange::kShow: break;
    }
    // The dialog ends first and the main window finishes its pending painting, because
    // ShowRecitation draws its progress pictures straight onto that window.
    EndDialog(1);
    main_.window().UpdateWindow();
    ShowRecitation(main_, scripture_, surah, NameOfListText(list_text), first, range.last, arabic);
  }

  MainWindow& main_;
  store::Scripture& scripture_;
  ReaderState& state_;
};

}  // namespace

void ShowRecitation(MainWindow& main, store::Scripture& scripture, int surah,
                    std::string_view title, int first, int last, bool arabic) {
  platform::SetCursor(platform::Cursor::kWait);
  main.TitleSurah(surah, title);
  platform::Surface& dc = main.window().Dc();
  const int h = main.H();
  // The progress picture of the verse being read, the first one at once and
  // then at most once a frame: every picture drawn reaches the screen before
  // the next verse is read, and a whole surah takes a few milliseconds.
  using Clock = std::chrono::steady_clock;
  Clock::time_point next_picture{};
  const auto progress = [&](int verse) {
    const Clock::time_point now = Clock::now();
    if (now < next_picture) return;
    next_picture = now + kFrame;
    // Chosen by the verse's parity, not by turns: if verse 1 and then verse 5 are drawn, the
    // picture stays the same.
    dc.BlitBitmap(84, h - 60, ProgressPicture(verse));
  };
  ArabicPane& pane = main.arabic_pane();
  // OpenText is tried only when Arabic is asked for; if it fails, the translation branch runs
  // instead.
  if (arabic && pane.OpenText()) {
    pane.ShowArabicRecitation(pane.text().Recitation(surah, first, last, progress));
    // The last verse shown is the current one, as in the translation's view.
    scripture.FetchVerse(surah, last);
    main.verse_box()->SetText(QString());
  } else {
    const std::string text = RecitationText(scripture, surah, first, last, progress);
    // Filled at once, the box stands at its first line: no line count (which
    // lays out every line of the view) is needed to scroll it to the top.
    main.verse_box()->SetTextCp1252(text);
    pane.ShowVerseBoxAlone();
  }
  // Both branches have moved the current verse to the end of the range by now, so this must come
  // after them.
  main.scroll_bar()->SetPos(scripture.current().verse);
  main.DrawStatusBar();
  // Drawn after DrawStatusBar so that the black pictures lie over the bar it has just painted.
  dc.BlitBitmap(238, h - 59, "BMP_BLACK");
  dc.BlitBitmap(345, h - 59, "BMP_BLACK");
  platform::SetCursor(platform::Cursor::kArrow);
}

void RunRecitation(MainWindow& main, store::Scripture& scripture, ReaderState& state) {
  // Done before the dialog opens, so edit mode is off even if the user then cancels.
  main.SetEditMode(false);
  Tilawah procedure(main, scripture, state);
  if (platform::RunModalDialog(kDlgTilawah, main.window().Widget(), procedure) <= 0) return;
  state.recitation_mode = true;
  // Reads back what Build stored when OK was pressed; a window already maximised is left as it is.
  if (!main.window().IsMaximised() &&
      platform::GetPrivateProfileInt(kData, kWideKey, 1, state.settings_path) != 0)
    main.window().Maximise();
}

}  // namespace reader
