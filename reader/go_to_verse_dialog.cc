/*
 * Lets two number lists or a spin name a verse, which the host then shows. Lihat and OK pass on
 * the numbers in the lists unchecked. The spin takes its surah from the list but its starting
 * verse from the host, and its last surah is kept in the host's state, outside this dialog.
 */
#include "reader/go_to_verse_dialog.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/gui/shell.h"
#include "reader/combo_lists.h"
#include "reader/go_to_verse.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"

namespace reader {

bool GoToVerseDialog::OnInitDialog() {
  const store::VerseRef current = host_.scripture().current();
  FillNumberCombo(*ItemList(kGoToSurahList), store::kSurahCount, current.surah);
  FillNumberCombo(*ItemList(kGoToVerseList), store::VerseCount(current.surah), current.verse);
  SetItemFont(kGoToVerseList, host_.desk_font());
  SetItemFont(kGoToSurahList, host_.desk_font());
  return true;
}

bool GoToVerseDialog::OnCommand(int id, int notification) {
  switch (id) {
    case kGoToSurahList:
      if (notification == platform::CBN_SELCHANGE) {
        std::string text;
        if (GetComboSelText(*ItemList(kGoToSurahList), text)) {
          // The verse goes back to 1 because the old number may not exist in the new surah: 286
          // fits surah 2 but not surah 1, which has 7 verses.
          FillNumberCombo(*ItemList(kGoToVerseList), store::VerseCount(std::atoi(text.c_str())), 1);
        }
      }
      return true;
    case kButtonOk:
    case kButtonLihat:
      host_.ShowVerse(ItemInt(kGoToSurahList), ItemInt(kGoToVerseList));
      if (id == kButtonOk) EndDialog(1);
      return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(0); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpGoToVerse);
      return true;
    default: return false;
  }
}

bool GoToVerseDialog::OnScroll(int id, int code, int /*position*/) {
  if (id != kGoToSpin) return false;
  ReaderState& state = host_.state();
  const std::optional<store::VerseRef> verse =
      SpinTarget(ItemInt(kGoToSurahList), code, host_.scripture().current(), state.spin_surah);
  // Leaves before the spin surah is stored, so a number outside 1..114 does not disturb it.
  if (!verse) return true;
  // The next step reads this to go on from the verse being read, not from verse 1. The cast loses
  // nothing, as a surah is at most 114.
  state.spin_surah = static_cast<uint8_t>(verse->surah);
  SetItemInt(kGoToVerseList, verse->verse);
  host_.ShowVerse(verse->surah, verse->verse);
  return true;
}

std::unique_ptr<platform::Dialog> OpenGoToVerseDialog(ReaderHost& host) {
  return platform::CreateModelessDialog(kDlgCariAyat, host.owner(),
                                        std::make_unique<GoToVerseDialog>(host));
}

}  // namespace reader
