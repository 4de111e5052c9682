#include "reader/surah_table_dialog.h"

#include "platform/gui/shell.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"
#include "reader/resources/strings.h"
#include "reader/surah_table.h"
#include "store/tables.h"

namespace reader {
namespace {

// Room for the longest surah-name text, "83. Al-Muthaffifiin", and its end.
constexpr int kNameLimit = 20;

std::string Name(int surah) {
  return platform::LoadString(ReaderStrings(), 1000 + surah, kNameLimit);
}

}  // namespace

bool SurahTableDialog::OnInitDialog() {
  ItemList(kSurahTableList)->SetCollation(SurahTableOrder);
  NumericListing();
  SetItemFont(kSurahTableList, host_.desk_font());
  return true;
}

bool SurahTableDialog::OnCommand(int id, int notification) {
  switch (id) {
    case kButtonNomor: NumericListing(); return true;
    case kButtonAbjad: AlphabeticListing(); return true;
    case kSurahTableList:
      if (notification == platform::LBN_DBLCLK) Go();
      return true;
    case kButtonOk: Go(); return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(0); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpSurahTable);
      return true;
    default: return false;
  }
}

void SurahTableDialog::NumericListing() {
  ListResetContent(kSurahTableList);
  for (int n = 1; n <= store::kSurahCount; ++n) ListInsertString(kSurahTableList, n - 1, Name(n));
  ListSetCurSel(kSurahTableList, 0);
}

void SurahTableDialog::AlphabeticListing() {
  ListResetContent(kSurahTableList);
  for (int n = 1; n <= store::kSurahCount; ++n)
    ListAddString(kSurahTableList, AlphabeticEntry(Name(n), n));
  ListSetCurSel(kSurahTableList, 0);
}

void SurahTableDialog::Go() {
  std::string entry;
  const int selection = ListGetCurSel(kSurahTableList);
  if (selection >= 0) ListGetText(kSurahTableList, selection, entry);
  const int surah = SurahOfEntry(entry);
  if (surah != 0) host_.ShowVerse(surah, 1);
  EndDialog(1);
}

int RunSurahTableDialog(ReaderHost& host) {
  SurahTableDialog dialog(host);
  return platform::RunModalDialog(kDlgLnSurat, host.owner(), dialog) == 1 ? 1 : 0;
}

}  // namespace reader
