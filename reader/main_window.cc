/*
 * Turns window messages into verse steps, commands and drawing, and keeps the text panes, surah
 * box, scroll bar, title and status bar on one verse. Steps, the juz menu and the surah box end in
 * ShowVerse, which fetches through the shared Scripture, notes the verse in shown_ and hands it to
 * the panes before the bars follow. The verse box does not exist until EnsureVerseBox runs at the
 * first click or command, so code that can run earlier tests for it. While Scripture has no data
 * file, DataFileBusy tells the user and the action stops.
 */
#include "reader/main_window.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dialog_styles.h"
#include "platform/gui/control_factory.h"
#include "platform/gui/desktop.h"
#include "platform/gui/font_settings.h"
#include "platform/gui/gdi.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_box.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/accessible_spots.h"
#include "reader/arabic_pane.h"
#include "reader/combo_lists.h"
#include "reader/correction_history_dialog.h"
#include "reader/editing.h"
#include "reader/go_to_page_dialog.h"
#include "reader/go_to_verse_dialog.h"
#include "reader/hot_spots.h"
#include "reader/latin_pane.h"
#include "reader/launch.h"
#include "reader/mushaf_place.h"
#include "reader/program_info_dialog.h"
#include "reader/recitation_command.h"
#include "reader/resources/commands.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/menu.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"
#include "reader/setup_dialog.h"
#include "reader/stepping.h"
#include "reader/surah_table.h"
#include "reader/surah_table_dialog.h"
#include "reader/theme_dialog.h"
#include "reader/word_search_command.h"
#include "store/tables.h"

namespace reader {

using platform::Message;

namespace {

// The width the user last gave the window; 421 when none is stored.
int StoredWidth(const std::string& settings_path) {
  const int width =
      platform::GetPrivateProfileInt(kDataSection, kWindowWidthKey, kClientWidth, settings_path);
  // The settings file can hold any number: a stored 200 comes back as 421, and one above
  // kMaxClientWidth as that limit.
  return std::clamp(width, kClientWidth, kMaxClientWidth);
}

// The stored width is just the starting size. The minimum stays at kClientWidth, so a window that
// was widened in an earlier run can be narrowed again.
platform::WindowOptions MainWindowOptions(const std::string& settings_path) {
  return {.title = platform::LoadString(ReaderStrings(), kStrCaption, 30),
          .client_width = StoredWidth(settings_path),
          .client_height = kInitialClientHeight,
          .sizing = platform::Sizing::kFree,
          .min_client_height = kMinClientHeight,
          .min_client_width = kClientWidth,
          .maximise_box = true,
          .background = platform::SystemColour(platform::COLOR_ACTIVECAPTION)};
}

}  // namespace

// Members are built in the order the class declares them: window_ before the status bar and the
// panes that are given it, arabic_pane_ before latin_pane_. The panes get a function instead of a
// pointer to the verse box because the box is made later; until then the function returns null.
MainWindow::MainWindow(store::Scripture& scripture, ReaderState& state)
    : scripture_(scripture),
      state_(state),
      window_(std::make_unique<platform::Window>(this, MainWindowOptions(state.settings_path))),
      status_bar_(*window_, scripture, state),
      arabic_pane_(std::make_unique<ArabicPane>(
          *window_, *this, [this] { return verse_box_.get(); }, state.settings_path)),
      latin_pane_(std::make_unique<LatinPane>(
          *window_, *this, *arabic_pane_, [this] { return verse_box_.get(); },
          state.settings_path)),
      normal_width_(StoredWidth(state.settings_path)) {
  status_bar_.SetWaitingPlace(state.resume_verse);
  // OnSize calls LayOut on the Arabic pane alone; the Latin pane's layout hangs on this callback.
  arabic_pane_->SetLaidOut([this] { latin_pane_->LayOut(); });
  window_->SetIcon("ICON_0");
  window_->SetMenu(MainMenu());
  window_->SetAccelerators(HotKeys());
  // A function rather than a fixed list, since the spots depend on OuterHeight(), which changes
  // when the window is resized.
  window_->SetAccessibleSpots(
      [this] { return AccessibleHotSpots(window_->Menu(), OuterHeight()); });
  // Comes last: OnCreate, which answers WM_CREATE, passes the night mode to both panes and ticks
  // its menu item, so these must be in place.
  window_->Create();
}

// Defined here because the header just declares ArabicPane and LatinPane, and unique_ptr needs the
// complete types to delete them.
MainWindow::~MainWindow() = default;

int MainWindow::OuterHeight() const { return window_->GetClientRect().bottom + kFrameExtra; }

// True means that the message is dealt with, even if nothing came of it, as with a WM_HSCROLL from
// another control. The child controls made in OnCreate report through this method too.
bool MainWindow::OnMessage(const Message& message) {
  switch (message.message) {
    case platform::WM_CREATE: OnCreate(); return true;
    case platform::WM_SIZE: OnSize(); return true;
    case platform::WM_PAINT: OnPaint(); return true;
    case platform::WM_KEYDOWN: OnKeyDown(message.code); return true;
    case platform::WM_LBUTTONDOWN: OnClick(message.point); return true;
    case platform::WM_HSCROLL:
      if (message.id != kVerseScrollBarId) return true;
      if (scripture_.data_file() == nullptr) {
        // Once for each use of the bar: not for the steps of a drag, nor for
        // the end of a scroll.
        if (message.code != platform::SB_THUMBTRACK && message.code != platform::SB_ENDSCROLL)
          DataFileBusy();
        // The user may have moved the thumb although the verse cannot change, so it goes back to
        // the current verse.
        scroll_bar_->SetPos(scripture_.current().verse);
        return true;
      }
      StepVerse(message.code, message.position);
      return true;
    case platform::WM_COMMAND: OnCommand(message.id, message.code); return true;
    case platform::WM_DESTROY: platform::PostQuitMessage(0); return true;
    default: return false;
  }
}

// Makes the two child controls first, since the font and the layout below need them. The verse box
// is not among them; EnsureVerseBox makes it later.
void MainWindow::OnCreate() {
  const platform::ControlEnvironment env{[this](const Message& m) { OnMessage(m); }, {}, {}};
  surah_control_ = platform::CreateControl({kSurahBoxId,
                                            platform::ControlClass::kComboBox,
                                            "",
                                            {},
                                            platform::WS_CHILD | platform::WS_VISIBLE |
                                                platform::WS_VSCROLL | platform::CBS_DROPDOWNLIST},
                                           window_->Client(), env);
  surah_box_ = static_cast<platform::ComboControl*>(surah_control_.get());
  // The 180 is the height with the list open, the kListHeight of SetSurahBoxFont; the closed box
  // is lower.
  surah_box_->Place(QRect(367, 4, 50, 180));
  surah_box_->setFocusPolicy(Qt::ClickFocus);

  scroll_control_ =
      platform::CreateControl({kVerseScrollBarId,
                               platform::ControlClass::kScrollBar,
                               "",
                               {},
                               platform::WS_CHILD | platform::WS_VISIBLE | platform::SBS_HORZ},
                              window_->Client(), env);
  scroll_bar_ = static_cast<platform::ScrollBarControl*>(scroll_control_.get());
  scroll_bar_->Place(QRect(0, ScrollBarTop(OuterHeight()), ClientWidth(), kScrollBarHeight));
  // Without focus on the bar, the arrow keys still go where they went before it was used.
  scroll_bar_->setFocusPolicy(Qt::NoFocus);

  FillNumberCombo(*surah_box_, store::kSurahCount, 1);

  platform::FontFromSettings(
      desk_font_, false,
      {state_.settings_path, platform::kDeskFontSuffix, platform::kDeskFontHeight},
      window_->Widget(), kDlgFont);
  SetSurahBoxFont(desk_font_);
  SetNightMode(
      platform::GetPrivateProfileInt(kDesktopSection, kNightModeKey, 0, state_.settings_path) != 0);
}

// Changes what is shown but stores nothing; the menu command writes the setting itself. A verse
// box made later picks up night_ in EnsureVerseBox.
void MainWindow::SetNightMode(bool on) {
  night_ = on;
  if (platform::MenuBar* menu = window_->Menu())
    menu->CheckMenuItem(kCmdNightMode, on ? platform::MF_CHECKED : platform::MF_UNCHECKED);
  if (verse_box_) platform::ShowNightColours(verse_box_->Widget(), on);
  arabic_pane_->SetNight(on);
  latin_pane_->SetNight(on);
}

void MainWindow::OnSize() {
  // A minimised window has no useful client size, so the layout and the remembered width stay as
  // they were.
  if (window_->IsMinimised()) return;
  // The width of a maximised window is the screen's and not the user's choice; it must not reach
  // StoreWidth.
  if (!window_->IsMaximised()) normal_width_ = ClientWidth();
  arabic_pane_->LayOut();
  if (scroll_bar_)
    scroll_bar_->Place(QRect(0, ScrollBarTop(OuterHeight()), ClientWidth(), kScrollBarHeight));
}

int MainWindow::ClientWidth() const { return window_->GetClientRect().right; }

// With "500" stored and a width of 500 nothing is written. With "500" stored and the window
// narrowed to 421, "421" is written, so the old width does not come back. A stored "200", which
// StoredWidth raised to 421, is likewise replaced.
bool MainWindow::StoreWidth() const {
  const std::string& path = state_.settings_path;
  const std::string stored =
      platform::GetPrivateProfileString(kDataSection, kWindowWidthKey, "", 16, path);
  const std::string width = std::to_string(normal_width_);
  // A window never widened leaves the file as it was.
  if (stored == width || (stored.empty() && normal_width_ == kClientWidth)) return true;
  return platform::WritePrivateProfileString(kDataSection, kWindowWidthKey, width, path);
}

void MainWindow::OnPaint() {
  platform::Surface& dc = window_->Dc();
  // The picture fills the text area until the verse box stands there; drawn later it would be
  // wasted work beneath the box.
  if (!verse_box_) dc.BlitBitmap(2, 34, "BMP_AYAT");
  dc.BlitBitmap(0, 0, "BMP_BUT");
  status_bar_.Draw();
}

void MainWindow::OnKeyDown(int vk) {
  // Alt is the menu's key, not the window's.
  if (vk == platform::VK_MENU) return;
  // A key other than Alt ends hit browsing, even one that the switch below ignores or that is
  // refused because the data file is away.
  state_.hit_browsing = false;
  if (DataFileBusy()) return;
  const auto scroll = [this](int lines) {
    // The Arabic recitation view stands in the verse box's place.
    if (arabic_pane_->view() == ArabicPane::View::kArabicRecitation && arabic_pane_->box())
      arabic_pane_->box()->LineScroll(lines);
    else if (arabic_pane_->view() == ArabicPane::View::kLatinRecitation && latin_pane_->box())
      latin_pane_->box()->LineScroll(lines);
    else if (verse_box_)
      verse_box_->LineScroll(lines);
  };
  switch (vk) {
    case platform::VK_PRIOR: scroll(-10); break;
    case platform::VK_NEXT: scroll(10); break;
    case platform::VK_UP: scroll(-1); break;
    case platform::VK_DOWN: scroll(1); break;
    case platform::VK_LEFT: StepVerse(platform::SB_LINEUP, 0); break;
    case platform::VK_RIGHT: StepVerse(platform::SB_LINEDOWN, 0); break;
    // ShowVerse clears recitation_mode itself, so a second Esc finds the flag off and does
    // nothing.
    case platform::VK_ESCAPE:
      // Esc leaves the recitation view for the verse it ended on.
      if (state_.recitation_mode && verse_box_)
        ShowVerse(scripture_.current().surah, scripture_.current().verse);
      break;
    default: break;
  }
}

void MainWindow::OnClick(platform::Point point) {
  // Comes before the hot-spot test, so a click that meets no spot also brings up the verse box.
  // The commands and steps below may use verse_box(), which dereferences the pointer without a
  // test.
  EnsureVerseBox();
  if (DataFileBusy()) return;
  const std::optional<HotSpotHit> hit = HotSpotAt(point.x, point.y, OuterHeight());
  if (!hit) return;
  if (hit->spot.invert) window_->Dc().InvertRect({hit->left, hit->top, hit->right, hit->bottom});
  // A command such as kCmdExit destroys the window, which is why the redraw after this switch asks
  // IsDestroyed first.
  switch (hit->spot.action) {
    case HotSpotAction::kCommand: OnCommand(hit->spot.command, platform::kFromMenu); break;
    case HotSpotAction::kPrevVerse: StepVerse(platform::SB_LINEUP, 0); break;
    case HotSpotAction::kNextVerse: StepVerse(platform::SB_LINEDOWN, 0); break;
    // The first hit has no routine of its own: it is a step forward taken from kNoHitViewed.
    case HotSpotAction::kFirstHit:
      state_.current_hit = kNoHitViewed;
      StepHit(*this, false);
      break;
    case HotSpotAction::kPrevHit: StepHit(*this, true); break;
    case HotSpotAction::kNextHit: StepHit(*this, false); break;
  }
  // A toolbar button shows its press until its command is done: a modeless
  // dialog that it opened does not draw the toolbar again when it closes.
  if (hit->spot.invert && hit->bottom <= kTextAreaTop && !window_->IsDestroyed()) DrawToolbar();
}

// Runs in three stages: the juz range, the commands refused while the data file is away, then the
// dispatch. Notifications from the surah box come through here as well, so they too make the verse
// box and end hit browsing. A new command that reads the verses belongs in the second stage or
// must call DataFileBusy in its own case.
void MainWindow::OnCommand(int id, int code) {
  EnsureVerseBox();
  state_.hit_browsing = false;
  if (id >= kCmdJuzFirst && id <= kCmdJuzLast) {
    if (DataFileBusy()) return;
    // The ids run in step with the juz: 701 gives 701 - 701 + 1 = 1, and 730 gives 30.
    const store::VerseRef start = store::JuzStart(id - kCmdJuzFirst + 1);
    ShowVerse(start.surah, start.verse);
    return;
  }
  // While the outside editor holds the text, the commands that read it say
  // so rather than fail in silence.
  switch (id) {
    case kCmdEditMode:
      // Leaving edit mode does not need the data file, so just switching it on is refused.
      if (!state_.edit_mode && DataFileBusy()) return;
      break;
    case kCmdGoToVerse:
    case kCmdThemes:
    case kCmdRecitation:
    case kCmdSurahTable:
      if (DataFileBusy()) return;
      break;
    default: break;
  }
  switch (id) {
    case kSurahBoxId: OnSurahBox(code); break;
    case kCmdEditMode:
      // The flag stays set until ShowVerse puts a single verse back, so the user has to leave the
      // recitation view before editing.
      if (state_.recitation_mode) {
        ShowMessage(kStrNoRecitationEdit, kCaptionNotice, platform::MB_ICONHAND);
      } else {
        SetEditMode(!state_.edit_mode);
      }
      status_bar_.Draw();
      break;
    case kCmdCopyVerse: CopyVerse(*this); break;
    case kCmdSaveChanges:
      // When SaveChanges returns false, edit mode stays on and the box stays open to further
      // changes.
      if (SaveChanges(*this)) SetEditMode(false);
      break;
    case kCmdReindex: Reindex(*this); break;
    case kCmdCorrectionHistory: RunCorrectionHistoryDialog(*this); break;
    case kCmdOpenEditor: OpenOutsideEditor(*this); break;
    case kCmdProgramInfo: RunProgramInfoDialog(owner(), desk_font_); break;
    case kCmdSetParameter: RunSetupDialog(owner(), state_.settings_path); break;
    case kCmdHelp: ShowHelpContents(*this); break;
    case kCmdCalendar: StartCalendar(*this); break;
    case kCmdOtherProgram: StartOtherProgram(*this); break;
    case kCmdExit: window_->Destroy(); break;
    case kCmdBoxFont: ChooseFont(true); break;
    case kCmdDeskFont: ChooseFont(false); break;
    case kCmdThemes:
      // The old dialog has to go first: in a plain assignment the new one would be opened while
      // the old one still existed. The two go-to dialogs below follow the same order.
      theme_dialog_.reset();
      theme_dialog_ = OpenThemeDialog(*this);
      break;
    case kCmdWordSearch: WordSearchCommand(*this); break;
    case kCmdResultList:
      ShowResultList(*this);
      status_bar_.Draw();
      break;
    case kCmdGoToVerse:
      go_to_verse_dialog_.reset();
      go_to_verse_dialog_ = OpenGoToVerseDialog(*this);
      break;
    case kCmdGoToPage:
      go_to_page_dialog_.reset();
      go_to_page_dialog_ = OpenGoToPageDialog(*this);
      break;
    case kCmdRecitation: RecitationCommand(*this); break;
    case kCmdSurahTable: RunSurahTableDialog(*this); break;
    case kCmdArabicPane:
      if (DataFileBusy()) break;
      // The ShowVerse after the toggle gives the changed layout the current verse, and ends the
      // recitation view if it was on. The Latin pane's command works the same way.
      arabic_pane_->Toggle();
      ShowVerse(scripture_.current().surah, scripture_.current().verse);
      break;
    case kCmdArabicFont: arabic_pane_->ChooseFont(); break;
    case kCmdNightMode:
      SetNightMode(!night_);
      // Stored at once instead of at exit; OnCreate reads it back at the next start.
      platform::WritePrivateProfileString(kDesktopSection, kNightModeKey, night_ ? "1" : "0",
                                          state_.settings_path);
      break;
    case kCmdLatinPane:
      if (DataFileBusy()) break;
      latin_pane_->Toggle();
      ShowVerse(scripture_.current().surah, scripture_.current().verse);
      break;
    case kCmdLatinFont: latin_pane_->ChooseFont(); break;
    default: break;  // 11 … 19 and ids not in the table
  }
}

void MainWindow::OnSurahBox(int code) {
  // Only a choice asks: the box's focus and list notifications would show
  // the busy message several times for one pick.
  if (code != platform::CBN_SELCHANGE || DataFileBusy()) return;
  std::string text;
  if (!GetComboSelText(*surah_box_, text)) return;
  const int n = std::atoi(text.c_str());
  const store::VerseRef& current = scripture_.current();
  // Picking the surah already shown does nothing: at 2:50, choosing 2 stays on 2:50. Surah 1 is
  // the exception, so choosing 1 at 1:5 goes to 1:1.
  if (n != current.surah || current.surah == 1) ShowVerse(n, 1);
}

// Both branches pass true where OnCreate and EnsureVerseBox pass false for the same settings
// entries. A box font chosen before the verse box exists is kept in box_font_.
void MainWindow::ChooseFont(bool box) {
  if (box) {
    platform::FontFromSettings(
        box_font_, true, {state_.settings_path, platform::kBoxFontSuffix, platform::kBoxFontHeight},
        window_->Widget(), kDlgFont);
    if (verse_box_) verse_box_->SetFont(box_font_);
  } else {
    platform::FontFromSettings(
        desk_font_, true,
        {state_.settings_path, platform::kDeskFontSuffix, platform::kDeskFontHeight},
        window_->Widget(), kDlgFont);
    SetSurahBoxFont(desk_font_);
  }
}

// The surah box stands between the toolbar and the window's edge, within the
// toolbar's height. A desktop font in which its 50 pixels cannot show "114"
// widens it towards the toolbar and then the edge; a font too large even
// then is taken at the largest size that fits.
void MainWindow::SetSurahBoxFont(const QFont& font) {
  constexpr int kLeftmost = 361, kRight = 417, kWidth = 50, kMaxWidth = 58, kMaxHeight = 28,
                kListHeight = 180;
  QFont fitted = font;
  for (;;) {
    // The font is set on the box before measuring, because the style's answer and the box's height
    // are asked of the box itself.
    surah_box_->setFont(fitted);
    const int needed = QFontMetrics(fitted).horizontalAdvance(QStringLiteral("114")) + 2;
    int width = kWidth;
    for (; width <= kMaxWidth; ++width) {
      // The frame and the arrow button take a share of the width that depends on the style, so the
      // style is asked for the edit field at widths from 50 to 58 until the digits fit.
      QStyleOptionComboBox option;
      option.initFrom(surah_box_);
      option.rect = QRect(0, 0, width, surah_box_->height());
      const QRect field = surah_box_->style()->subControlRect(
          QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, surah_box_);
      if (field.width() >= needed) break;
    }
    const bool fits = width <= kMaxWidth && surah_box_->height() <= kMaxHeight;
    // QFontInfo gives pixels even for a font set in points, for which QFont::pixelSize() returns
    // -1.
    const int pixels = QFontInfo(fitted).pixelSize();
    // The floor of 6 pixels ends the loop when no size fits.
    if (fits || pixels <= 6) {
      // If no width was enough, the inner loop left width at 59, which is cut back to 58 here.
      width = std::min(width, kMaxWidth);
      // The right edge stays at 417 as long as it can: width 50 starts at 367 and width 54 at 363.
      // Width 58 would start at 359, so it is held at 361 and ends at 419.
      surah_box_->Place(QRect(std::max(kLeftmost, kRight - width), 4, width, kListHeight));
      return;
    }
    fitted.setPixelSize(pixels - 1);
  }
}

int MainWindow::ShowMessage(int id, const char* caption, unsigned flags) {
  return platform::MessageBox(window_->Widget(),
                              platform::LoadString(ReaderStrings(), id, kMessageBufferSize),
                              caption, flags);
}

// Ends the recitation view even if the fetch fails. A failed fetch leaves the panes' text alone;
// it is reported by VerseMissing, or not at all when the pair is no real verse or no data file is
// open.
void MainWindow::ShowVerse(int surah, int verse) {
  state_.recitation_mode = false;
  if (!scripture_.FetchVerse(surah, verse)) {
    // A pair outside the scripture fails quietly; a verse of it that the
    // open data file lacks means the file is cut short or broken.
    if (verse >= 1 && verse <= store::VerseCount(surah) && scripture_.data_file() != nullptr) {
      VerseMissing({static_cast<uint16_t>(surah), static_cast<uint16_t>(verse)});
    }
    return;
  }
  // Kept apart from scripture_.current(), which StepVerse moves before the fetch. VerseMissing
  // goes back to this copy when the target is not there.
  shown_ = scripture_.current();
  shown_any_ = true;
  if (verse_box_) verse_box_->SetTextCp1252(scripture_.verse_buffer());
  const store::VerseRef current = scripture_.current();
  arabic_pane_->ShowVerse(current.surah, current.verse);
  latin_pane_->ShowVerse(current.surah, current.verse);
  FollowCurrentVerse();
  status_bar_.Draw();
}

void MainWindow::FollowCurrentVerse() {
  const store::VerseRef current = scripture_.current();
  // Outside this range there is no surah name to load and no entry in the surah box to select.
  if (current.surah < 1 || current.surah > store::kSurahCount) return;
  const std::string name = platform::LoadString(ReaderStrings(), 1000 + current.surah, 20);
  // Takes the last word of the text. Without a space, rfind gives npos, npos + 1 wraps to 0, and
  // the whole text is kept.
  const std::string proper = name.substr(name.rfind(' ') + 1);
  // TitleSurah also sets the scroll bar's range, which changes with the surah alone. SetTitle puts
  // titled_surah_ to 0, so the next verse shown after a foreign title takes this branch again.
  if (titled_surah_ != current.surah) {
    TitleSurah(current.surah, proper);
  } else {
    // A search's scan may have left the box on another surah.
    SelectSurahBox(current.surah);
  }
  // The status bar has no room left: the title tells where in the printed
  // mushaf the verse stands.
  window_->SetTitle(PlaceTitle(proper, current));
  // The range must be that of this surah by now: verse 200 would lie outside a range left over
  // from a surah of 7 verses.
  scroll_bar_->SetPos(current.verse);
}

// The window stays on the verse it shows, the surah box and the scroll bar
// with it; towards a verse further on in the same surah it goes as far as
// the file does. A thumb being dragged says nothing until it is let go.
void MainWindow::VerseMissing(store::VerseRef missing) {
  // Say 2:10 is shown, 2:50 is asked for and the file stops after 2:40. The loop tries 49
  // downwards and finds 40, so 2:40 is shown and the message names 2:41. If nothing between is
  // found, the window stays on 2:10 and the message names 2:11. For a step back or into another
  // surah there is no search, and the message names the verse asked for.
  int last_there = 0;
  if (missing.surah == shown_.surah && missing.verse > shown_.verse) {
    for (int v = missing.verse - 1; v > shown_.verse && last_there == 0; --v) {
      if (scripture_.FetchVerse(missing.surah, v)) last_there = v;
    }
    // The message names the first verse the file lacks.
    missing.verse = static_cast<uint16_t>((last_there != 0 ? last_there : shown_.verse) + 1);
  }
  // StepVerse and the search above may have moved the current verse, so it is put back before
  // anything is drawn from it.
  scripture_.current() = shown_;
  if (last_there != 0) {
    // This verse was fetched a moment ago, so the call is not expected to come back here.
    ShowVerse(missing.surah, last_there);
  } else {
    // The user may have moved the box or the bar to the missing verse; both return to the verse on
    // show.
    SelectSurahBox(shown_.surah);
    SetScrollBarVerse(shown_.verse);
    status_bar_.Draw();
  }
  if (tracking_) {
    if (!untold_) untold_ = missing;
    return;
  }
  platform::MessageBox(window_->Widget(),
                       FormatMessage(kStrVerseMissing, missing.surah, missing.verse) + "\n\n" +
                           FormatMessage(kStrReimportAdvice),
                       kCaptionNotice, platform::MB_ICONEXCLAMATION);
}

void MainWindow::TitleSurah(int surah, std::string_view title) {
  // Remembered so that FollowCurrentVerse can skip the range for further verses of the same surah.
  titled_surah_ = surah;
  window_->SetTitle(title);
  scroll_bar_->SetRange(1, store::VerseCount(surah));
  SelectSurahBox(surah);
}

// The box's tool tip tells what the surah it names is.
void MainWindow::SelectSurahBox(int surah) {
  // The list counts from 0 and the surahs from 1: surah 114 is item 113.
  surah_box_->SetCurSel(surah - 1);
  surah_box_->setToolTip(platform::ToQString(SurahTip(surah)));
}

void MainWindow::SetScrollBarVerse(int verse) { scroll_bar_->SetPos(verse); }

void MainWindow::StepVerse(int code, int position) {
  state_.hit_browsing = false;
  const Step step = StepTarget(scripture_.current(), code, position);
  if (step.beep) platform::MessageBeep(-1);
  // The current verse moves before the fetch, so the next step of a drag starts from the target,
  // unless VerseMissing has put the old verse back.
  scripture_.current() = step.verse;
  // Set just around ShowVerse, so that a VerseMissing called from within it stores its message
  // instead of opening a box in the middle of the drag.
  tracking_ = code == platform::SB_THUMBTRACK;
  ShowVerse(step.verse.surah, step.verse.verse);
  tracking_ = false;
  // The first other scroll code after the drag releases the stored message. By then tracking_ is
  // false, so VerseMissing shows it rather than storing it again.
  if (code != platform::SB_THUMBTRACK && untold_) {
    const store::VerseRef missing = *untold_;
    untold_.reset();
    VerseMissing(missing);
  }
}

// Works once; later calls return at the first line. verse_box_ is set before ShowVerse is called
// below, since ShowVerse fills the box only if it exists.
void MainWindow::EnsureVerseBox() {
  if (verse_box_) return;
  platform::EditStyle style;
  style.read_only = true;
  style.border = true;
  style.vertical_scroll_bar = true;
  style.no_hide_selection = true;
  // Outside edit mode a click into the box leaves ← and → turning verses.
  style.owner_keys_when_read_only = true;
  verse_box_ = std::make_unique<platform::EditBox>(window_->Client(), kVerseBoxId, this, style);
  verse_box_->SetGeometry(0, kTextAreaTop, ClientWidth(), TextAreaHeight(OuterHeight()));
  verse_box_->LimitText(platform::EditBox::kMaxLimit);
  // Night mode was set in OnCreate, before there was a box to colour.
  if (night_) platform::ShowNightColours(verse_box_->Widget(), true);
  verse_box_->Widget()->setAccessibleName(platform::ToQString(FormatMessage(kStrVerseBoxName)));
  platform::FontFromSettings(
      box_font_, false, {state_.settings_path, platform::kBoxFontSuffix, platform::kBoxFontHeight},
      window_->Widget(), kDlgFont);
  verse_box_->SetFont(box_font_);
  verse_box_->Widget()->show();
  // The constructor gave the status bar the resumed verse to show in the meantime; from here on a
  // real verse takes its place.
  status_bar_.SetWaitingPlace(std::nullopt);
  // A place the data file lacks has said so; the reader then starts at 1:1.
  if (state_.resume_verse) ShowVerse(state_.resume_verse->surah, state_.resume_verse->verse);
  if (!shown_any_) ShowVerse(1, 1);
}

// Sets one state for the whole group. The save item is not in it, because that follows edit mode
// in SetEditMode.
void MainWindow::EnableMenus(unsigned state) {
  for (int id : {kCmdGoToVerse, kCmdWordSearch, kCmdEditMode, kCmdThemes, kCmdRecitation,
                 kCmdSurahTable, kCmdGoToPage})
    window_->Menu()->EnableMenuItem(id, state);
}

// The flag, the save item, the menu text and the box's read-only state change together here;
// writing state_.edit_mode alone would leave the others behind.
void MainWindow::SetEditMode(bool on) {
  platform::MenuBar& menu = *window_->Menu();
  menu.EnableMenuItem(kCmdSaveChanges, on ? platform::MF_ENABLED : platform::MF_GRAYED);
  state_.edit_mode = on;
  // The item names what choosing it next does.
  menu.SetMenuItemText(kCmdEditMode, on ? "&Edit ayat OFF" : "&Edit ayat ON");
  if (verse_box_) verse_box_->SetReadOnly(!on);
}

void MainWindow::DrawToolbar() { window_->Dc().BlitBitmap(0, 0, "BMP_BUT"); }

// More than a query: when it returns true it has already shown the message, so the caller just
// returns. Asking twice in one action would show the message twice.
bool MainWindow::DataFileBusy() {
  if (scripture_.data_file() != nullptr) return false;
  ShowMessage(kStrEditorHoldsData, kCaptionNotice, platform::MB_ICONHAND);
  DrawToolbar();
  status_bar_.Draw();
  return true;
}

void MainWindow::BeginBusy() {
  // Painting still due is done first, as it could otherwise cover the picture, which is drawn
  // straight onto the window's surface. BeginSave keeps the same order.
  window_->UpdateWindow();
  platform::SetCursor(platform::Cursor::kWait);
  window_->Dc().BlitBitmap(100, 100, "BMP_FRISCH");
}

void MainWindow::EndBusy() { platform::SetCursor(platform::Cursor::kArrow); }

void MainWindow::IndexRebuilt() {
  EnableMenus(platform::MF_ENABLED);
  // Has the window painted again, so that OnPaint redraws the toolbar and status bar; EndBusy
  // gives back just the cursor.
  window_->Invalidate(false);
}

void MainWindow::ShowError(int message_id) {
  ShowMessage(message_id, kCaptionError, platform::MB_OK);
}

void MainWindow::BeginSave() {
  window_->UpdateWindow();
  platform::SetCursor(platform::Cursor::kWait);
  window_->Dc().BlitBitmap(100, 100, "BMP_SIMPAN");
}

void MainWindow::EndSave() { platform::SetCursor(platform::Cursor::kArrow); }

void MainWindow::ReportSaveProblem(const store::SaveProblem& problem) {
  ShowSaveProblem(*this, problem);
}

void MainWindow::ReportLayoutProblem(const store::LayoutProblem& problem) {
  using Kind = store::LayoutProblem::Kind;
  std::string text;
  switch (problem.kind) {
    case Kind::kWrongVerseCount: {
      const std::string name(store::SurahNameText(problem.surah));
      // The string made by substr lives until the whole statement is done, so its c_str() holds
      // for the FormatMessage call. A pointer kept beyond the statement would dangle.
      text =
          FormatMessage(kStrLayoutVerseCount, problem.surah,
                        name.substr(name.rfind(' ') + 1).c_str(), problem.found, problem.expected);
      break;
    }
    case Kind::kLineTooLong:
      text = FormatMessage(kStrLayoutLineTooLong, problem.surah, problem.verse, problem.found,
                           problem.expected);
      break;
    case Kind::kWrongSurahCount:
      text = FormatMessage(kStrLayoutSurahCount, problem.found, problem.expected);
      break;
    case Kind::kNoHeaderFirst: text = FormatMessage(kStrLayoutNoHeader); break;
  }
  platform::MessageBox(window_->Widget(), text + "\n\n" + FormatMessage(kStrReimportAdvice),
                       kCaptionNotice, platform::MB_ICONEXCLAMATION);
}

}  // namespace reader
