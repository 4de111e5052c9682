/*
 * Runs the modal table of surah names in three listings that share one list box. Each listing
 * empties the box, fills it, has FitColumns add and align the facts, and selects the first row. No
 * row-to-surah table is kept: FitColumns and Go both get the surah back from the row's own text.
 */
#include "reader/surah_table_dialog.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/gui/list_controls.h"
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

// The name texts are strings 1001 to 1114, so surah 2 is string 1002.
std::string Name(int surah) {
  return platform::LoadString(ReaderStrings(), 1000 + surah, kNameLimit);
}

}  // namespace

// The collation has to be in place before AlphabeticListing adds rows, and the font before
// FitColumns measures them, so both are set ahead of the first listing.
bool SurahTableDialog::OnInitDialog() {
  ItemList(kSurahTableList)->SetCollation(SurahTableOrder);
  SetItemFont(kSurahTableList, host_.desk_font());
  NumericListing();
  return true;
}

bool SurahTableDialog::OnCommand(int id, int notification) {
  switch (id) {
    case kButtonNomor: NumericListing(); return true;
    case kButtonAbjad: AlphabeticListing(); return true;
    case kButtonTurun: RevelationListing(); return true;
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
  for (int n = 1; n <= store::kSurahCount; ++n) {
    // Inserting at an index keeps the number order; the alphabetic listing uses ListAddString
    // instead and leaves the place to the collation.
    ListInsertString(kSurahTableList, n - 1, Name(n));
  }
  FitColumns();
  ListSetCurSel(kSurahTableList, 0);
}

void SurahTableDialog::AlphabeticListing() {
  ListResetContent(kSurahTableList);
  for (int n = 1; n <= store::kSurahCount; ++n)
    ListAddString(kSurahTableList, AlphabeticEntry(Name(n), n));
  FitColumns();
  ListSetCurSel(kSurahTableList, 0);
}

void SurahTableDialog::RevelationListing() {
  ListResetContent(kSurahTableList);
  for (int k = 1; k <= store::kSurahCount; ++k) {
    const int n = RevealedSurah(k);
    ListInsertString(kSurahTableList, k - 1, Name(n));
  }
  FitColumns();
  ListSetCurSel(kSurahTableList, 0);
}

// Gives each row its facts, then takes the widest text of every column and sums the widths into
// tab stops. Widths of 100, 60 and 80 with a gap of 10 give stops at 110 and 180; the last column
// needs none. It measures the rows present, so it must run after the list is filled.
void SurahTableDialog::FitColumns() {
  auto* list = dynamic_cast<platform::ListBoxControl*>(ItemControl(kSurahTableList));
  if (list == nullptr) return;
  const QFontMetrics metrics(list->font());
  std::vector<int> widths;
  for (int i = 0; i < ListGetCount(kSurahTableList); ++i) {
    std::string entry;
    ListGetText(kSurahTableList, i, entry);
    list->SetItemColumns(i, FactsColumns(SurahOfEntry(entry)));
    const QStringList fields = list->ShownRow(i).split(QLatin1Char('\t'));
    // Grows with the row that has the most fields, so rows with fewer columns are no trouble.
    if (widths.size() < static_cast<size_t>(fields.size())) widths.resize(fields.size(), 0);
    for (qsizetype f = 0; f < fields.size(); ++f)
      widths[f] = std::max(widths[f], metrics.horizontalAdvance(fields[f]));
  }
  // A gap of two average characters between the columns.
  const int gap = 2 * metrics.averageCharWidth();
  std::vector<int> stops;
  int left = 0;
  for (size_t f = 0; f + 1 < widths.size(); ++f) stops.push_back(left += widths[f] + gap);
  list->SetTabStops(std::move(stops));
}

// With nothing selected the entry stays empty and SurahOfEntry gives 0: no verse is shown, but the
// dialog still closes with 1.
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
