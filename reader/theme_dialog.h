#pragma once
// The theme dialog DLG_TEMA (procedure LISTTEMA), modeless: the themes of
// the theme file in the theme list (406) and the references of the theme
// named in its field in the reference list (300), both sorted. Every change
// goes to the file at once; the dialog keeps no other copy.
//
//   401 "+" by the themes     ⇒ a new theme in the list, no references yet
//   400 "-" by the themes     ⇒ DLG_DELTEMA asks; OK drops the theme's section
//   404 "+" by the references ⇒ the typed reference under the next key
//   405 Copy                  ⇒ the verse the main window shows, likewise
//   403 "-" by the references ⇒ the reference removed, the rest renumbered
//   1303 Lihat, Enter, a double click in 300 ⇒ the reference's verse shown
//   406 CBN_SELCHANGE         ⇒ that theme's references
//   1302 Info ⇒ help topic 1306;   1309 Selesai, Esc ⇒ the dialog hidden
//
// The reference list always belongs to the theme in the theme field when a
// reference is added or removed: a theme typed into the field is loaded (or,
// when new, added to the list) first, so a reference never lands under the
// key count of another theme.

#include <memory>
#include <string>

#include "platform/gui/dialog.h"
#include "reader/reader_state.h"
#include "reader/theme_file.h"
#include "store/scripture.h"

namespace reader {

class MainWindow;

inline constexpr int kThemeListId = 406;
inline constexpr int kReferenceListId = 300;
inline constexpr int kDeleteThemeId = 400;
inline constexpr int kAddThemeId = 401;
inline constexpr int kRemoveReferenceId = 403;
inline constexpr int kAddReferenceId = 404;
inline constexpr int kCopyVerseId = 405;
// The reader's bitmap buttons these dialogs have.
inline constexpr int kButtonBatal = 1300;
inline constexpr int kButtonOk = 1301;
inline constexpr int kButtonInfo = 1302;
inline constexpr int kButtonLihat = 1303;
inline constexpr int kButtonSelesai = 1309;
inline constexpr int kHelpTopicThemes = 1306;

class ThemeDialog : public platform::DialogProcedure, public ThemeHost {
 public:
  ThemeDialog(MainWindow& main_window, store::Scripture& scripture, ReaderState& state);

  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;
  void ShowThemeMessage(int message_id, const std::string& argument) override;

 private:
  std::string ThemeField() const;
  void FillReferences(const std::string& theme);
  bool LoadThemeOfField(bool add_when_new);
  void AddTheme();
  void DeleteTheme();
  void AddReference(std::string reference);
  void RemoveReference();
  void TakeOutGoneTheme();
  void ThemeChosen();
  void ShowReference();
  void Tell(int message_id, const std::string& argument = {},
            const std::string& second_argument = {});

  MainWindow& main_window_;
  store::Scripture& scripture_;
  ReaderState& state_;
  ThemeFiles files_;
  std::string loaded_theme_;  // whose references the reference list holds
};

// Creates the theme dialog, owned by the main window; not yet shown.
std::unique_ptr<platform::Dialog> CreateThemeDialog(MainWindow& main_window,
                                                    store::Scripture& scripture,
                                                    ReaderState& state);

}  // namespace reader
