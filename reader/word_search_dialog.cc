/*
 * Fills the search dialog from section "Data" of the settings file and stores the user's choices
 * there again when 1301 or 1304 ends it. The caller receives just the button id, which picks the
 * search mode; the search itself reads its options from the settings file, so they must be stored
 * before the dialog ends. The second dialog stores nothing and hands back its answer as the id.
 */
#include "reader/word_search_dialog.h"

#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/combo_lists.h"
#include "store/tables.h"

namespace reader {
namespace {

constexpr char kData[] = "Data";
constexpr int kPatternBox = 50;
constexpr int kWholeText = 51;
constexpr int kOneSurah = 52;
constexpr int kFoldCase = 53;
constexpr int kWholeWords = 54;
constexpr int kSurahList = 70;
constexpr int kHelpTopic = 1301;

}  // namespace

std::string StoredPattern(std::string_view text) {
  std::string pattern;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      pattern += ' ';
    } else {
      pattern += text[i];
    }
  }
  // The cut comes after the line breaks are joined, so CR LF costs one byte: 43 letters, CR LF and
  // "ab" make 46 bytes, cut to the letters and the blank.
  if (pattern.size() > kStoredPatternBytes) pattern.resize(kStoredPatternBytes);
  return pattern;
}

bool SearchDialog::OnInitDialog() {
  for (int id : {kPatternBox, kWholeText, kOneSurah, kFoldCase, kWholeWords, kSurahList})
    SetItemFont(id, desk_font_);
  if (platform::GetPrivateProfileInt(kData, "CariKataSaja", 0, settings_path_) != 0)
    CheckButton(kWholeWords, platform::BST_CHECKED);
  if (platform::GetPrivateProfileInt(kData, "CariHurufKecil", 0, settings_path_) != 0)
    CheckButton(kFoldCase, platform::BST_CHECKED);
  // Here the stored surah counts only as zero or not: the list opens on current_surah_, so a
  // stored 5 while surah 2 is being read checks radio 52 and shows 2.
  const bool one_surah =
      platform::GetPrivateProfileInt(kData, "CariKodeSurat", 0, settings_path_) != 0;
  CheckRadio(kWholeText, kOneSurah, one_surah ? kOneSurah : kWholeText);
  FillNumberCombo(*ItemList(kSurahList), store::kSurahCount, current_surah_);
  SetItemText(kPatternBox,
              platform::GetPrivateProfileString(kData, "KataYangDicari", "", 201, settings_path_));
  return true;
}

bool SearchDialog::OnCommand(int id, int /*notification*/) {
  switch (id) {
    case kSurahList: CheckRadio(kWholeText, kOneSurah, kOneSurah); return true;
    case 1302:
      platform::ShowHelp(Window(), "kalimo.hlp", platform::HELP_CONTEXT, kHelpTopic);
      return true;
    case 1300:
    // Esc ends with the same id as button 1300, the one result after which WordSearchCommand
    // leaves the current hit as it was.
    case platform::IDCANCEL: EndDialog(1300); return true;
    case 1301:
    case 1304:
      Store();
      EndDialog(id);
      return true;
    default: return false;
  }
}

void SearchDialog::Store() {
  std::string surah = "0";
  // With radio 52 checked but no selection in the list, "0" stays and the search covers the whole
  // text.
  if (IsChecked(kWholeText) != platform::BST_CHECKED) {
    std::string selected;
    if (GetComboSelText(*ItemList(kSurahList), selected)) surah = selected;
  }
  const auto tick = [this](int id) { return IsChecked(id) == platform::BST_CHECKED ? "1" : "0"; };
  platform::WritePrivateProfileString(kData, "CariKodeSurat", surah, settings_path_);
  platform::WritePrivateProfileString(kData, "CariKataSaja", tick(kWholeWords), settings_path_);
  platform::WritePrivateProfileString(kData, "CariHurufKecil", tick(kFoldCase), settings_path_);
  platform::WritePrivateProfileString(kData, "KataYangDicari", StoredPattern(ItemText(kPatternBox)),
                                      settings_path_);
}

bool ContinueDialog::OnInitDialog() {
  Focus(1301);
  return false;
}

bool ContinueDialog::OnCommand(int id, int /*notification*/) {
  if (id != 1301 && id != 1304 && id != 1309) return false;
  EndDialog(id);
  return true;
}

}  // namespace reader
