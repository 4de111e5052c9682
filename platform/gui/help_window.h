#pragma once
// The help viewer behind ShowHelp (shell.h): one window of the program's,
// showing a topic of a help file (help_file.h) in a text browser whose links
// lead to other topics. Every request reads the file afresh, so the window
// shows the file as it is on disk.
//
//   SetHelpViewer(HelpWindowViewer({.title = "Petunjuk KALIMORA", ...}));
//   ShowHelp(owner, "kalimo.hlp", HELP_CONTEXT, 1303)  ⇒ topic 1303 shown, true
//   ShowHelp(owner, "kalimo.hlp", HELP_INDEX, 0)       ⇒ topic 0, the contents
//   ShowHelp(owner, "kalimo.hlp", HELP_QUIT, 0)        ⇒ the window closed
//
// A missing file, or a topic the file lacks, is reported in a message box
// owned by the asking window (the contents are shown for a missing topic).

#include <string>

#include "platform/gui/shell.h"

class QTextBrowser;

namespace platform {

struct HelpWindowOptions {
  std::string title;               // Windows-1252, the window's caption
  std::string caption;             // of the message boxes
  std::string missing_file_text;   // "%s" stands for the file's name
  std::string missing_topic_text;  // "%d" stands for the topic
  // For a help file that is no regular file or is over 4 MB; "%s" stands
  // for the file's name.
  std::string unreadable_file_text;
};

HelpViewer HelpWindowViewer(HelpWindowOptions options);

// For tests: the open help window's browser and the topic it shows, or null
// and -1 while none is open.
QTextBrowser* HelpBrowser();
int HelpTopicShown();

}  // namespace platform
