#pragma once
// The outside editor: a graphical program started on one file and watched
// until it ends.
//
//   StartTextEditor("write.exe", "/home/ani/kalimora/QURAN.DAT", ended)
//     ⇒ "Text Editor" where the desktop's default for plain text is a
//       graphical one of that name; ⇒ "xedit" where the default runs in a
//       terminal (vim) and xedit is the first known editor installed
//   StartTextEditor("/opt/bin/notepad", path, ended) ⇒ "notepad"
//   StartTextEditor("tidak-ada", path, ended)        ⇒ nothing
//
// "write.exe", the old desktop's own editor, stands for this desktop's
// editor of plain text, unless a program of exactly that name is found: the
// default of mimeapps.list (then the associations of mimeinfo.cache) when
// its desktop entry is not meant for a terminal, else the first of
// KnownTextEditors() that is installed. Any other name is found as
// StartProgram finds it (shell.h). The file goes to the program as one
// argument, never through a shell, and the editor is not ended with the
// program. `ended` is called once, on this thread, within a quarter second
// after the started process ended; an editor that hands the file to one that
// already runs and exits at once ends at once. The answer is the editor's
// name as the desktop shows it (its entry's Name, or the program's file
// name), or nothing when no editor could be started.
//
// Under a ProgramStartRecorder nothing is started: the call is recorded as
// a start, the answer is the program's name (nothing after SetResult(false)),
// and EndEditor() ends the editor last "started".

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextEditorCommand {
  std::string program;             // the path to run
  std::vector<std::string> fixed;  // arguments before the file
  std::string name;                // as the desktop shows it
  friend bool operator==(const TextEditorCommand&, const TextEditorCommand&) = default;
};

// The graphical editors looked for, in this order, each with the arguments
// that make it a process of its own that lasts as long as its window.
const std::vector<TextEditorCommand>& KnownTextEditors();

// What StartTextEditor would run for `program`, or nothing.
std::optional<TextEditorCommand> FindTextEditor(std::string_view program);

std::optional<std::string> StartTextEditor(std::string_view program, std::string_view file,
                                           std::function<void()> ended);

}  // namespace platform
