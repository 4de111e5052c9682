/*
 * Shows the surah names in a list box in one of two orders and opens the first verse of the chosen
 * one. Either listing clears and refills the same box. Go needs no record of which one is showing,
 * since SurahOfEntry reads both kinds of entry.
 */
#include "reader/surah_table_dialog.h"

#include <string>

#include "platform/gui/shell.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/strings.h"
#include "reader/surah_table.h"
#include "store/tables.h"

namespace reader {
namespace {

constexpr int kTable = 300;
// Room for the longest surah-name text, "83. Al-Muthaffifiin", and its end.
constexpr int kNameLimit = 20;

class ListNamaSurat : public platform::DialogProcedure {
 public:
  explicit ListNamaSurat(MainWindow& main) : main_(main) {}

  bool OnInitDialog() override {
    // The order has to be in place before entries are added by ListAddString, which leaves the
    // position to the list.
    ItemList(kTable)->SetCollation(SurahTableOrder);
    NumericListing();
    SetItemFont(kTable, main_.desk_font());
    return true;
  }

  bool OnCommand(int id, int notification) override {
    switch (id) {
      case 1307: NumericListing(); return true;
      case 1306: AlphabeticListing(); return true;
      case kTable:
        if (notification == platform::LBN_DBLCLK) Go();
        return true;
      case 1301: Go(); return true;
      case 1300:
      case platform::IDCANCEL: EndDialog(0); return true;
      case 1302:
        platform::ShowHelp(Window(), "kalimo.hlp", platform::HELP_CONTEXT, 1309);
        return true;
      default: return false;
    }
  }

 private:
  static std::string Name(int surah) {
    return platform::LoadString(ReaderStrings(), 1000 + surah, kNameLimit);
  }

  void NumericListing() {
    ListResetContent(kTable);
    // Each name goes to a fixed index, surah 1 to index 0, so the collation does not disturb the
    // number order.
    for (int n = 1; n <= store::kSurahCount; ++n) ListInsertString(kTable, n - 1, Name(n));
    ListSetCurSel(kTable, 0);
  }

  void AlphabeticListing() {
    ListResetContent(kTable);
    for (int n = 1; n <= store::kSurahCount; ++n)
      ListAddString(kTable, AlphabeticEntry(Name(n), n));
    ListSetCurSel(kTable, 0);
  }

  // Without a selection the entry stays empty and its surah is 0, so the dialog closes and the
  // verse on screen stays.
  void Go() {
    std::string entry;
    const int selection = ListGetCurSel(kTable);
    if (selection >= 0) ListGetText(kTable, selection, entry);
    const int surah = SurahOfEntry(entry);
    if (surah != 0) main_.ShowVerse(surah, 1);
    EndDialog(1);
  }

  MainWindow& main_;
};

}  // namespace

void RunSurahTable(MainWindow& main) {
  ListNamaSurat procedure(main);
  platform::RunModalDialog(kDlgLnSurat, main.window().Widget(), procedure);
}

}  // namespace reader
