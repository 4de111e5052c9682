/*
 * Edits three Desktop settings through one table that ties each field to its radio button, key and
 * default. Opening fills the fields from the settings file, and Simpan writes them back. In
 * between, Cari uses the chosen radio to pick both the file type and the field that receives the
 * path. BrowseForFile checks that path first, so a refused one leaves the field as it was.
 */
#include "reader/setup_dialog.h"

#include <QDir>
#include <string>

#include "platform/cp1252.h"
#include "platform/file_names.h"
#include "platform/gui/file_chooser.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"

namespace reader {
namespace {

// Longest value in Windows-1252 bytes, used alike for reading, saving and refusing a chosen path.
constexpr int kValueChars = 200;

struct Field {
  int edit;
  int radio;
  const char* key;
  const char* default_value;
};
// The order matters: a row's position plus one is the type index that BrowseForFile takes, and the
// radio ids must run from the first row to the last.
constexpr Field kFields[] = {
    {kSetupEditorField, kSetupEditorRadio, kEditorKey, kEditorDefault},
    {kSetupProgramField, kSetupProgramRadio, kOtherProgramKey, kOtherProgramDefault},
    {kSetupThemeField, kSetupThemeRadio, kThemeFileKey, kThemeFileDefault},
};

}  // namespace

bool SetupDialog::OnInitDialog() {
  for (const Field& field : kFields) {
    SetItemText(field.edit,
                platform::GetPrivateProfileString(kDesktopSection, field.key, field.default_value,
                                                  kValueChars + 1, settings_path_));
  }
  // Comes after the fields are filled, so a notification raised by filling them cannot leave
  // another radio chosen.
  CheckRadio(kSetupEditorRadio, kSetupThemeRadio, kSetupEditorRadio);
  return true;
}

bool SetupDialog::OnCommand(int id, int) {
  for (const Field& field : kFields) {
    if (id == field.edit) {
      CheckRadio(kSetupEditorRadio, kSetupThemeRadio, field.radio);
      return true;
    }
  }
  switch (id) {
    case kButtonCari: {
      // Counts from 1 and stops at 3 without testing the last radio: with radio 12 chosen it goes
      // 1, 2, 3 and the path lands in kFields[2].
      int index = 1;
      while (index < 3 && IsChecked(kFields[index - 1].radio) != platform::BST_CHECKED) ++index;
      if (const std::optional<std::string> path = BrowseForFile(Window(), index))
        SetItemText(kFields[index - 1].edit, *path);
      return true;
    }
    case kButtonSimpan:
      for (const Field& field : kFields) {
        platform::WritePrivateProfileString(kDesktopSection, field.key,
                                            ItemText(field.edit, kValueChars), settings_path_);
      }
      EndDialog(1);
      return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(0); return true;
    case kButtonInfo:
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
  // Tested before the conversion, while the path is still UTF-8 and a character without a
  // Windows-1252 code can be told.
  if (!platform::IsCp1252Representable(path)) {
    platform::MessageBox(owner, FormatMessage(kStrPathNotInCodePage), kCaptionNotice,
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return std::nullopt;
  }
  const std::string text = platform::Utf8ToCp1252(path);
  // Measured after the conversion, where each character is one byte: an "é" takes two in UTF-8 but
  // counts once here. 200 bytes pass, 201 are refused.
  if (text.size() > kValueChars) {
    platform::MessageBox(owner,
                         FormatMessage(kStrPathTooLong, static_cast<int>(text.size()), kValueChars),
                         kCaptionNotice, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return std::nullopt;
  }
  return text;
}

bool RunSetupDialog(QWidget* owner, const std::string& settings_path) {
  SetupDialog dialog(settings_path);
  return platform::RunModalDialog(kDlgSetup, owner, dialog) == 1;
}

}  // namespace reader
