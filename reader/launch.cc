#include "reader/launch.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/gui/help_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/main_window.h"
#include "reader/resources/strings.h"

namespace reader {

void StartCalendar(MainWindow& window) {
  if (!platform::StartProgram("almanu.exe", "")) {
    window.ShowMessage(kStrCalendarMissing, "", platform::MB_OK | platform::MB_ICONHAND);
  }
}

void StartOtherProgram(MainWindow& window) {
  std::string program = platform::GetPrivateProfileString(
      "Desktop", "NamaFileExe", "tidak ada", kMessageBufferSize, window.state().settings_path);
  // The folder is the part before the last separator ("\" as the old
  // desktop wrote it, or "/"); a relative one is taken from the working
  // directory, for the name and for the folder alike.
  const size_t separator = program.find_last_of("\\/");
  std::string directory = separator == std::string::npos ? "" : program.substr(0, separator);
  if (!directory.empty() && program[0] != '/' && program[0] != '\\' &&
      program.find(':') == std::string::npos) {
    std::error_code error;
    const std::string here = std::filesystem::current_path(error).string();
    if (!error) {
      program = here + "/" + program;
      directory = here + "/" + directory;
    }
  }
  if (!platform::StartProgram(program, "", directory)) {
    window.ShowMessage(kStrProgramMissing, kCaptionNotice, platform::MB_ICONHAND);
  }
}

void ShowHelpContents(MainWindow& window) {
  platform::ShowHelp(window.window().Widget(), "kalimo.hlp", platform::HELP_INDEX, 0);
}

void InstallHelpViewer() {
  const auto text = [](int id) {
    return platform::LoadString(ReaderStrings(), id, kMessageBufferSize);
  };
  platform::SetHelpViewer(platform::HelpWindowViewer(
      {text(kStrHelpTitle), kCaptionError, text(kStrHelpFileGone), text(kStrHelpTopicMissing)}));
}

}  // namespace reader
