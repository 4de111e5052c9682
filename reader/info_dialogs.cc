/*
 * Runs the two modal dialogs of the info menu and the file chooser behind the second one. The
 * setup dialog is driven by one table that ties an edit field, a radio button and a settings key
 * together, so loading, saving and browsing all walk the same rows. Values travel from the
 * settings file to the fields when the dialog opens and go back only on the save button. A browsed
 * path is lower-cased, converted and measured before it may enter a field.
 */
#include "reader/info_dialogs.h"

#include <QDir>
#include <string>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/gui/file_chooser.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "platform/system_info.h"
#include "reader/main_window.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/strings.h"

namespace reader {
namespace {

constexpr char kHelpFile[] = "kalimo.hlp";
constexpr char kDesktop[] = "Desktop";
// The limit holds both for what is saved from a field and for what BrowseForFile accepts, so a
// browsed path is not cut short on saving.
constexpr int kValueChars = 200;

struct Field {
  int edit;
  int radio;
  const char* key;
  const char* default_value;
};
// Row order is part of the contract: row index + 1 is the type index given to BrowseForFile, so
// the theme row has to stay third.
constexpr Field kFields[] = {
    {1001, 10, "NamaFileEditor", "write.exe"},
    {1002, 11, "NamaFileExe", "tidak ada"},
    {1003, 12, "NamaFileTema", "tema.tma"},
};

}  // namespace

bool ProgramInfoDialog::OnInitDialog() {
  for (int id : {1, 2, 3}) SetItemFont(id, font_);
  SetItemText(1, std::to_string(platform::FreeMemoryBytes()));
  SetItemText(2, std::to_string(platform::FreeSystemResourcesPercent()));
  SetItemText(3, std::to_string(platform::FreeUserResourcesPercent()));
  return true;
}

bool ProgramInfoDialog::OnCommand(int id, int) {
  switch (id) {
    case 1309: EndDialog(1); return true;
    case 1302:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpProgramInfo);
      return true;
    default: return false;  // Esc and the close button among them
  }
}

bool SetupDialog::OnInitDialog() {
  for (const Field& field : kFields) {
    SetItemText(field.edit,
                platform::GetPrivateProfileString(kDesktop, field.key, field.default_value,
                                                  kValueChars + 1, settings_path_));
  }
  CheckRadio(10, 12, 10);
  return true;
}

bool SetupDialog::OnCommand(int id, int) {
  for (const Field& field : kFields) {
    // The notification code is not looked at, so whatever a field reports moves the radio button
    // to it.
    if (id == field.edit) {
      CheckRadio(10, 12, field.radio);
      return true;
    }
  }
  switch (id) {
    case 1308: {
      // Radio buttons 10 and 11 are tested and 12 is what remains, so index stays within 1 to 3.
      // With 11 checked the loop stops at 2, which browses for field 1002.
      int index = 1;
      while (index < 3 && IsChecked(kFields[index - 1].radio) != platform::BST_CHECKED) ++index;
      if (const std::optional<std::string> path = BrowseForFile(Window(), index))
        SetItemText(kFields[index - 1].edit, *path);
      return true;
    }
    case 1305:
      for (const Field& field : kFields) {
        platform::WritePrivateProfileString(kDesktop, field.key, ItemText(field.edit, kValueChars),
                                            settings_path_);
      }
      EndDialog(1);
      return true;
    case 1300:
    case platform::IDCANCEL: EndDialog(0); return true;
    case 1302:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpSetup);
      return true;
    default: return false;
  }
}

std::optional<std::string> BrowseForFile(QWidget* owner, int type_index) {
  platform::OpenFileRequest request;
  request.title = "Cari nama path dan file";
  request.types = {{"Editor (*.exe)", "*.exe"},
                   {"Program lain (*.exe)", "*.exe"},
                   {"Tema (*.tma)", "*.tma"},
                   {"Semua (*.*)", "*.*"}};
  request.type_index = type_index;
  request.initial_dir = QDir::currentPath().toStdString();
  request.default_extension = type_index == 3 ? "tma" : "exe";
  request.name_label = "&Nama Data:";
  request.directory_label = "Di&rectory:";
  request.types_label = "&Format Data:";
  request.ok_text = "&OK";
  request.cancel_text = "&Batal";
  request.missing_path_text = "Path tidak ada.\nPeriksa nama path yang ditulis.";
  const std::optional<std::string> chosen = platform::GetOpenFileName(owner, request);
  if (!chosen) return std::nullopt;
  const std::string path = platform::LowerCasedPath(*chosen);
  if (!platform::IsCp1252Representable(path)) {
    platform::MessageBox(owner, FormatMessage(kStrPathNotInCodePage), kCaptionNotice,
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return std::nullopt;
  }
  // The length is taken after conversion because the limit counts Windows-1252 bytes: an "é" is
  // two bytes in UTF-8 but one here.
  const std::string text = platform::Utf8ToCp1252(path);
  if (text.size() > kValueChars) {
    platform::MessageBox(owner,
                         FormatMessage(kStrPathTooLong, static_cast<int>(text.size()), kValueChars),
                         kCaptionNotice, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return std::nullopt;
  }
  return text;
}

void RunProgramInfoDialog(MainWindow& window) {
  ProgramInfoDialog dialog(window.desk_font());
  platform::RunModalDialog(kDlgInfo, window.window().Widget(), dialog);
}

void RunSetupDialog(MainWindow& window) {
  SetupDialog dialog(window.state().settings_path);
  platform::RunModalDialog(kDlgSetup, window.window().Widget(), dialog);
}

}  // namespace reader
