#pragma once
// The menu "&Info": the program information DLG_INFO (PROGRAMINFO), the
// set-parameter dialog DLG_SETUP (SETUP) and its open-file dialog.
//
// PROGRAMINFO: controls 1, 2, 3 show the free memory in bytes and the free
// system and user resources in percent, taken when it opens; 1309 (also
// Enter) ends it, 1302 opens help topic 1304; Esc and the close button do
// nothing.
//
// SETUP: fields 1001, 1002, 1003 hold NamaFileEditor, NamaFileExe and
// NamaFileTema of section Desktop; the radio button 10, 11 or 12 follows the
// field last worked in and tells Cari (1308) which field and file type to
// browse for; Simpan (1305, also Enter) writes all three, Batal and Esc
// write nothing, 1302 opens help topic 1307.

#include <QFont>
#include <optional>
#include <string>

#include "platform/gui/dialog.h"

namespace reader {

class MainWindow;

inline constexpr int kHelpProgramInfo = 1304;
inline constexpr int kHelpSetup = 1307;

class ProgramInfoDialog : public platform::DialogProcedure {
 public:
  explicit ProgramInfoDialog(QFont font) : font_(std::move(font)) {}
  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;

 private:
  QFont font_;
};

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

void RunProgramInfoDialog(MainWindow& window);
void RunSetupDialog(MainWindow& window);

}  // namespace reader
