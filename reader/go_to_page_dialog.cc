/*
 * Turns a typed or stepped number into the first verse of a page or hizb quarter and has the host
 * show it. The number field and the radio buttons hold the dialog's whole state, read afresh each
 * time. The label, Lihat, OK and the spin get their number from Number(), so the range rule lives
 * in one place.
 */
#include "reader/go_to_page_dialog.h"

#include <algorithm>
#include <string>

#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "reader/mushaf_place.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"
#include "reader/resources/strings.h"
#include "store/mushaf.h"

namespace reader {

bool GoToPageDialog::OnInitDialog() {
  // The radio button is set before ShowFirstVerse, which reads it to choose between pages and
  // quarters.
  CheckRadio(kPageRadio, kQuarterRadio, kPageRadio);
  LimitText(kPageNumber, 3);
  SetItemInt(kPageNumber, store::PageOf(host_.scripture().current()));
  SetItemFont(kPageNumber, host_.desk_font());
  ShowFirstVerse();
  return true;
}

bool GoToPageDialog::Quarters() const { return IsChecked(kQuarterRadio) == platform::BST_CHECKED; }

int GoToPageDialog::Last() const { return Quarters() ? store::kQuarterCount : store::kPageCount; }

int GoToPageDialog::Number() const {
  bool translated = false;
  const int n = ItemInt(kPageNumber, &translated);
  // 0 can stand for no usable number because both ranges begin at 1. With quarters chosen 241
  // gives 0, while as a page it passes.
  return translated && n >= 1 && n <= Last() ? n : 0;
}

void GoToPageDialog::ShowFirstVerse() {
  const int n = Number();
  std::string text;
  if (n != 0 && Quarters()) {
    const store::VerseRef start = store::QuarterStart(n);
    text = FormatMessage(kStrQuarterFirstVerse, HizbText(n), start.surah, start.verse);
  } else if (n != 0) {
    const store::VerseRef start = store::PageStart(n);
    text = FormatMessage(kStrPageFirstVerse, start.surah, start.verse);
  }
  // Set even when the number is unusable: the text is then empty and clears the verse of the
  // number before.
  SetItemText(kPageFirstVerse, text);
}

void GoToPageDialog::Go(bool close) {
  const int n = Number();
  if (n == 0) {
    platform::MessageBox(
        Window(), FormatMessage(Quarters() ? kStrQuarterOutOfRange : kStrPageOutOfRange, Last()),
        kCaptionNotice, platform::MB_ICONEXCLAMATION);
    Focus(kPageNumber);
    return;
  }
  const store::VerseRef start = Quarters() ? store::QuarterStart(n) : store::PageStart(n);
  host_.ShowVerse(start.surah, start.verse);
  if (close) EndDialog(1);
}

bool GoToPageDialog::OnCommand(int id, int notification) {
  switch (id) {
    case kPageRadio:
    case kQuarterRadio: {
      if (notification != platform::BN_CLICKED) return true;
      const store::VerseRef current = host_.scripture().current();
      // The number is taken anew from the current verse, not kept, since page 604 would lie
      // outside the 240 quarters.
      SetItemInt(kPageNumber, Quarters() ? store::QuarterOf(current) : store::PageOf(current));
      ShowFirstVerse();
      return true;
    }
    case kPageNumber:
      if (notification == platform::EN_CHANGE) ShowFirstVerse();
      return true;
    case kButtonOk:
    case kButtonLihat: Go(id == kButtonOk); return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(0); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpGoToVerse);
      return true;
    default: return false;
  }
}

bool GoToPageDialog::OnScroll(int id, int code, int /*position*/) {
  if (id != kPageSpin) return false;
  if (code != platform::SB_LINEUP && code != platform::SB_LINEDOWN) return true;
  int n = Number();
  if (n == 0) {
    // From an empty or out-of-range field there is nothing to step from, so up starts at 1 and
    // down at the last number: 700 as a page, then down, gives 604.
    n = code == platform::SB_LINEUP ? 1 : Last();
  } else {
    // The ends hold and do not wrap: down at page 604 stays 604.
    n = code == platform::SB_LINEUP ? std::max(1, n - 1) : std::min(Last(), n + 1);
  }
  SetItemInt(kPageNumber, n);
  ShowFirstVerse();
  const store::VerseRef start = Quarters() ? store::QuarterStart(n) : store::PageStart(n);
  host_.ShowVerse(start.surah, start.verse);
  return true;
}

std::unique_ptr<platform::Dialog> OpenGoToPageDialog(ReaderHost& host) {
  return platform::CreateModelessDialog(kDlgHalaman, host.owner(),
                                        std::make_unique<GoToPageDialog>(host));
}

}  // namespace reader
