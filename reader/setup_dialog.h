#pragma once
// The set-parameter dialog DLG_SETUP, procedure SETUP, and its open-file
// dialog: the outside editor, the other program and the theme file of
// section Desktop.
//
//   opened           ⇒ fields 1001, 1002, 1003 hold NamaFileEditor,
//                      NamaFileExe and NamaFileTema; radio 10 chosen
//   a field's notification ⇒ its radio button (10, 11 or 12) chosen
//   1308 (Cari)      ⇒ the open-file dialog for the chosen radio's field and
//                      file type; the path chosen goes into that field
//   1305 (Simpan), Enter ⇒ all three written; closes
//   1300 (Batal), Esc ⇒ nothing written; closes
//   1302 (Info)      ⇒ help topic 1307

#include <QWidget>
#include <optional>
#include <string>

#include "platform/gui/dialog.h"

namespace reader {

inline constexpr int kSetupEditorField = 1001;
inline constexpr int kSetupProgramField = 1002;
inline constexpr int kSetupThemeField = 1003;
inline constexpr int kSetupEditorRadio = 10;
inline constexpr int kSetupProgramRadio = 11;
inline constexpr int kSetupThemeRadio = 12;

class SetupDialog : public platform::DialogProcedure {
 public:
  explicit SetupDialog(std::string settings_path) : settings_path_(std::move(settings_path)) {}
  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;

 private:
  std::string settings_path_;
};

// The open-file dialog for file type 1 (editor), 2 (other program) or 3
// (theme file): the chosen path lower-cased (LowerCasedPath) in Windows-1252,
// or nothing when cancelled or after a message that a setting cannot hold
// the path.
std::optional<std::string> BrowseForFile(QWidget* owner, int type_index);

// True when the settings were written.
bool RunSetupDialog(QWidget* owner, const std::string& settings_path);

}  // namespace reader
