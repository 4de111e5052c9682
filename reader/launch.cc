/*
 * Starts the programs that the reader hands work to and connects its help. Both start functions
 * show a message through the host when StartProgram fails. InstallHelpViewer supplies the window
 * and its texts for help, and ShowHelpContents asks for the index of the help file.
 */
#include "reader/launch.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/gui/help_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/resources/help_topics.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"

namespace reader {

void StartCalendar(ReaderHost& host) {
  if (!platform::StartProgram("almanu.exe", "")) {
    host.ShowMessage(kStrCalendarMissing, "", platform::MB_OK | platform::MB_ICONHAND);
  }
}

void StartOtherProgram(ReaderHost& host) {
  std::string program =
      platform::GetPrivateProfileString(kDesktopSection, kOtherProgramKey, kOtherProgramDefault,
                                        kMessageBufferSize, host.state().settings_path);
  // The folder is the part before the last separator ("\" as the old
  // desktop wrote it, or "/"); a relative one is taken from the working
  // directory, for the name and for the folder alike.
  const size_t separator = program.find_last_of("\\/");
  std::string directory = separator == std::string::npos ? "" : program.substr(0, separator);
  // A leading separator or a colon anywhere marks the path as not relative, and a bare name has no
  // folder to complete. From /home/u, "bin/tool" becomes "/home/u/bin/tool" with the folder
  // "/home/u/bin".
  if (!directory.empty() && program[0] != '/' && program[0] != '\\' &&
      program.find(':') == std::string::npos) {
    std::error_code error;
    const std::string here = std::filesystem::current_path(error).string();
    // If the working directory cannot be read, name and folder both stay relative, so they still
    // belong together.
    if (!error) {
      program = here + "/" + program;
      directory = here + "/" + directory;
    }
  }
  if (!platform::StartProgram(program, "", directory)) {
    host.ShowMessage(kStrProgramMissing, kCaptionNotice, platform::MB_ICONHAND);
  }
}

void ShowHelpContents(ReaderHost& host) {
  platform::ShowHelp(host.owner(), kHelpFile, platform::HELP_INDEX, 0);
}

void InstallHelpViewer() {
  // The texts are loaded once, when the viewer is installed, not each time help opens.
  const auto text = [](int id) {
    return platform::LoadString(ReaderStrings(), id, kMessageBufferSize);
  };
  platform::SetHelpViewer(
      platform::HelpWindowViewer({text(kStrHelpTitle), kCaptionError, text(kStrHelpFileGone),
                                  text(kStrHelpTopicMissing), text(kStrHelpFileUnreadable)}));
}

}  // namespace reader
