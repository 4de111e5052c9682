#include "reader/word_search_dialog.h"

#include <cstdlib>

#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/combo_lists.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"
#include "reader/settings_keys.h"
#include "reader/word_search.h"
#include "store/tables.h"

namespace reader {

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
  if (pattern.size() > kStoredPatternBytes) pattern.resize(kStoredPatternBytes);
  return pattern;
}

// The box shows the stored pattern whole and the radio any stored surah,
// where the search itself takes at most its own length and 1..114 only.
bool WordSearchDialog::OnInitDialog() {
  for (int id : {kSearchPatternBox, kSearchWholeText, kSearchOneSurah, kSearchFoldCase,
                 kSearchWholeWords, kSearchSurahList})
    SetItemFont(id, desk_font_);
  if (platform::GetPrivateProfileInt(kDataSection, kWholeWordsKey, 0, settings_path_) != 0)
    CheckButton(kSearchWholeWords, platform::BST_CHECKED);
  if (platform::GetPrivateProfileInt(kDataSection, kFoldCaseKey, 0, settings_path_) != 0)
    CheckButton(kSearchFoldCase, platform::BST_CHECKED);
  const bool one_surah =
      platform::GetPrivateProfileInt(kDataSection, kSearchSurahKey, 0, settings_path_) != 0;
  CheckRadio(kSearchWholeText, kSearchOneSurah, one_surah ? kSearchOneSurah : kSearchWholeText);
  FillNumberCombo(*ItemList(kSearchSurahList), store::kSurahCount, current_surah_);
  SetItemText(kSearchPatternBox, platform::GetPrivateProfileString(kDataSection, kSearchPatternKey,
                                                                   "", 201, settings_path_));
  return true;
}

bool WordSearchDialog::OnCommand(int id, int /*notification*/) {
  switch (id) {
    case kSearchSurahList:
      CheckRadio(kSearchWholeText, kSearchOneSurah, kSearchOneSurah);
      return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpWordSearch);
      return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(kButtonBatal); return true;
    case kButtonOk:
    case kButtonTabel:
      Store();
      EndDialog(id);
      return true;
    default: return false;
  }
}

void WordSearchDialog::Store() {
  SearchOptions options;
  if (IsChecked(kSearchWholeText) != platform::BST_CHECKED) {
    std::string selected;
    if (GetComboSelText(*ItemList(kSearchSurahList), selected))
      options.surah = std::atoi(selected.c_str());
  }
  options.whole_words = IsChecked(kSearchWholeWords) == platform::BST_CHECKED;
  options.fold_case = IsChecked(kSearchFoldCase) == platform::BST_CHECKED;
  options.pattern = StoredPattern(ItemText(kSearchPatternBox));
  WriteSearchOptions(options, settings_path_);
}

int RunWordSearchDialog(QWidget* owner, const std::string& settings_path, const QFont& desk_font,
                        int current_surah) {
  WordSearchDialog dialog(settings_path, desk_font, current_surah);
  return platform::RunModalDialog(kDlgCariKata, owner, dialog);
}

}  // namespace reader
