#pragma once
// Starting other programs and opening the help viewer, each with a seam.
//
//   StartProgram("almanu.exe", "")            ⇒ true when the calendar started
//   StartProgram("write.exe", "quran.dat")    ⇒ false where there is no such program
//
// A program named without a directory is looked for beside the running
// program and then along PATH, with or without its ".exe" (case-blind); a
// name with a directory is taken relative to `directory` (or the current
// directory). The argument is passed as one argument, exactly as given:
// never through a shell, so blanks, quotes and ";" in it stay text. The
// program is not waited for. An empty `directory` means the current one.
// "write.exe", the old desktop's own editor, stands for this desktop's
// unless a program of exactly that name is found: the argument is then
// opened with the desktop's default application for it (xdg-open, as a path
// from `directory`).
//
//   ProgramStartRecorder starts;            // from here on nothing is started
//   starts.SetResult(false);                // the next starts fail
//   StartProgram("almanu.exe", "")          ⇒ false, starts.Calls()[0].program == "almanu.exe"
//
// Help: ShowHelp(owner, "kalimo.hlp", HELP_CONTEXT, 1303) asks the installed
// help viewer for topic 1303 of that help file; HELP_INDEX opens its contents.
// Until a viewer is installed with SetHelpViewer, ShowHelp answers false.
//
//   HelpRecorder help;  ShowHelp(w, "kalimo.hlp", HELP_CONTEXT, 1303);
//   ⇒ help.Calls()[0].topic == 1303

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform {

// Names of texts are Windows-1252.
bool StartProgram(std::string_view program, std::string_view argument,
                  std::string_view directory = {});

// The path StartProgram would run for `program` (in the file system's
// encoding), or "" when there is none.
std::string FindProgram(std::string_view program, std::string_view directory = {});

namespace shell_detail {
// Under a ProgramStartRecorder: the editor's start recorded, `ended` kept
// for EndEditor, and the recorder's answer; without one, nothing.
std::optional<bool> RecordEditorStart(std::string_view program, std::string_view file,
                                      std::function<void()>& ended);
}  // namespace shell_detail

struct ProgramStart {
  std::string program;
  std::string argument;
  std::string directory;
};

class ProgramStartRecorder {
 public:
  ProgramStartRecorder();
  ~ProgramStartRecorder();
  ProgramStartRecorder(const ProgramStartRecorder&) = delete;
  ProgramStartRecorder& operator=(const ProgramStartRecorder&) = delete;

  void SetResult(bool started) { result_ = started; }
  const std::vector<ProgramStart>& Calls() const { return calls_; }
  // Ends the outside editor last started (text_editor.h), if it still runs.
  void EndEditor();

 private:
  friend bool StartProgram(std::string_view, std::string_view, std::string_view);
  friend std::optional<bool> shell_detail::RecordEditorStart(std::string_view, std::string_view,
                                                             std::function<void()>&);
  ProgramStartRecorder* previous_;
  bool result_ = true;
  std::vector<ProgramStart> calls_;
  std::function<void()> editor_ended_;
};

inline constexpr int HELP_CONTEXT = 0x0001;
inline constexpr int HELP_QUIT = 0x0002;
inline constexpr int HELP_INDEX = 0x0003;
inline constexpr int HELP_CONTENTS = HELP_INDEX;

struct HelpRequest {
  std::string file;  // as the program names it, "kalimo.hlp"
  int command = 0;   // HELP_CONTEXT, HELP_INDEX, HELP_QUIT
  int topic = 0;     // HELP_CONTEXT: the topic number; else 0
  bool owned = false;
};

using HelpViewer = std::function<bool(QWidget* owner, const HelpRequest& request)>;

bool ShowHelp(QWidget* owner, std::string_view file, int command, int topic);
// Installs the viewer ShowHelp hands requests to; an empty function removes it.
void SetHelpViewer(HelpViewer viewer);

class HelpRecorder {
 public:
  HelpRecorder();
  ~HelpRecorder();
  HelpRecorder(const HelpRecorder&) = delete;
  HelpRecorder& operator=(const HelpRecorder&) = delete;

  void SetResult(bool shown) { result_ = shown; }
  const std::vector<HelpRequest>& Calls() const { return calls_; }

 private:
  friend bool ShowHelp(QWidget*, std::string_view, int, int);
  HelpRecorder* previous_;
  bool result_ = true;
  std::vector<HelpRequest> calls_;
};

}  // namespace platform
