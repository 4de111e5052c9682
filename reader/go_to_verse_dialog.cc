/*
 * Runs the dialog that leads the main window to a chosen verse. The buttons pass the numbers in
 * the two lists to ShowVerse, while the spin works out its verse with SpinTarget, writes it into
 * the verse list and shows it at once. The spin depends on the store's current verse and on
 * spin_surah in the shared reader state, so the dialog keeps no position of its own.
 */
#include "reader/go_to_verse_dialog.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/gui/shell.h"
#include "reader/combo_lists.h"
#include "reader/go_to_verse.h"
#include "reader/resources/dialogs.h"

namespace reader {
namespace {

constexpr int kSurahList = 70;
constexpr int kVerseList = 71;
constexpr int kSpin = 99;

class CariAyat : public platform::DialogProcedure {
 public:
  CariAyat(MainWindow& main, store::Scripture& scripture, ReaderState& state)
      : main_(main), scripture_(scripture), state_(state) {}

  bool OnInitDialog() override {
    const store::VerseRef current = scripture_.current();
    FillNumberCombo(*ItemList(kSurahList), store::kSurahCount, current.surah);
    FillNumberCombo(*ItemList(kVerseList), store::VerseCount(current.surah), current.verse);
    SetItemFont(kVerseList, main_.desk_font());
    SetItemFont(kSurahList, main_.desk_font());
    return true;
  }

  bool OnCommand(int id, int notification) override {
    switch (id) {
      case kSurahList:
        if (notification == platform::CBN_SELCHANGE) {
          // In Windows a combo box's edit field still holds the old text when CBN_SELCHANGE
          // arrives, so the surah is taken from the chosen item.
          std::string text;
          if (GetComboSelText(*ItemList(kSurahList), text)) {
            FillNumberCombo(*ItemList(kVerseList), store::VerseCount(std::atoi(text.c_str())), 1);
          }
        }
        return true;
      case 1301:
      case 1303:
        main_.ShowVerse(ItemInt(kSurahList), ItemInt(kVerseList));
        if (id == 1301) EndDialog(1);
        return true;
      case 1300:
      case platform::IDCANCEL: EndDialog(0); return true;
      case 1302:
        platform::ShowHelp(Window(), "kalimo.hlp", platform::HELP_CONTEXT, 1302);
        return true;
      default: return false;
    }
  }

  bool OnScroll(int id, int code, int /*position*/) override {
    if (id != kSpin) return false;
    const std::optional<store::VerseRef> verse =
        SpinTarget(ItemInt(kSurahList), code, scripture_.current(), state_.spin_surah);
    // No surah from 1 to 114 is named: the scroll counts as handled, and the spin surah and both
    // lists stay as they are.
    if (!verse) return true;
    // Remembering the surah lets the next step go on from the verse being read. With 2 in the list
    // and spin surah 1, SB_LINEDOWN gives 2:2; once that is current, the next gives 2:3.
    state_.spin_surah = static_cast<uint8_t>(verse->surah);
    SetItemInt(kVerseList, verse->verse);
    main_.ShowVerse(verse->surah, verse->verse);
    return true;
  }

 private:
  // The dialog is modeless and lives on after OpenGoToVerse returns, so the window, the store and
  // the state must outlive it.
  MainWindow& main_;
  store::Scripture& scripture_;
  ReaderState& state_;
};

}  // namespace

std::unique_ptr<platform::Dialog> OpenGoToVerse(MainWindow& main, store::Scripture& scripture,
                                                ReaderState& state) {
  return platform::CreateModelessDialog(kDlgCariAyat, main.window().Widget(),
                                        std::make_unique<CariAyat>(main, scripture, state));
}

}  // namespace reader
