#pragma once
// The theme dialog DLG_TEMA, procedure LISTTEMA, modeless: the themes of
// the theme file in the theme list (406) and the references of the theme
// named in its field in the reference list (300), both sorted. Every change
// goes to the file at once; the dialog keeps no other copy.
//
//   401 "+" by the themes     ⇒ a new theme in the list, no references yet
//   400 "-" by the themes     ⇒ DLG_DELTEMA asks (delete_theme_dialog.h); OK
//                               drops the theme's section
//   404 "+" by the references ⇒ the typed reference under the next key
//   405 Copy                  ⇒ the verse the main window shows, likewise
//   403 "-" by the references ⇒ the reference removed, the rest renumbered
//   1303 Lihat, Enter, a double click in 300 ⇒ the reference's verse shown
//   406 CBN_SELCHANGE         ⇒ that theme's references
//   1302 Info ⇒ help topic 1306;   1309 Selesai, Esc ⇒ the dialog hidden
//   407 "Cetak..."  ⇒ the theme in the field (every theme, with the contents,
//                     when 409 "Semua tema" is ticked) on the desktop's printer
//   408 "Ekspor..." ⇒ the same as NAME.pdf and NAME.html, NAME chosen in the
//                     open-file dialog (theme_print.h)
//
// The reference list always belongs to the theme in the theme field when a
// reference is added or removed: a theme typed into the field is loaded (or,
// when new, added to the list) first, so a reference never lands under the
// key count of another theme.

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/dialog.h"
#include "reader/reader_host.h"
#include "reader/theme_file.h"

namespace reader {

inline constexpr int kThemeListId = 406;
inline constexpr int kReferenceListId = 300;
inline constexpr int kDeleteThemeId = 400;
inline constexpr int kAddThemeId = 401;
inline constexpr int kRemoveReferenceId = 403;
inline constexpr int kAddReferenceId = 404;
// The bitmap button "Copy" of this dialog alone.
inline constexpr int kCopyVerseId = 405;
// Printing and exporting, and whether all themes go.
inline constexpr int kPrintThemesId = 407;
inline constexpr int kExportThemesId = 408;
inline constexpr int kAllThemesId = 409;

class ThemeDialog : public platform::DialogProcedure, public ThemeHost {
 public:
  explicit ThemeDialog(ReaderHost& host);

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
  std::vector<std::string> ChosenThemes();
  void PrintThemes();
  void ExportThemes();
  void Tell(int message_id, const std::string& argument = {},
            const std::string& second_argument = {});

  ReaderHost& host_;
  ReaderState& state_;
  ThemeFiles files_;
  std::string loaded_theme_;  // whose references the reference list holds
};

// The dialog made and shown; its owner keeps it.
std::unique_ptr<platform::Dialog> OpenThemeDialog(ReaderHost& host);

}  // namespace reader
