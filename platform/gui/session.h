#pragma once
// The program's QApplication, made only where there is a screen to show it on.
//
//   auto app = platform::StartApplication(argc, argv, "org.kalimora.Kalimora");
//   if (!app) return 1;
//
// Qt aborts a program that finds no display to open. Started outside a
// graphical session (neither DISPLAY nor WAYLAND_DISPLAY set, or the display
// named there cannot be opened), StartApplication writes one line to standard
// error instead, "kalimora: ...", and returns null; in a Wayland session
// whose platform plugin Qt lacks, the line names the package that brings it
// (qt6-wayland). A platform chosen on
// purpose (QT_QPA_PLATFORM, -platform) is left to Qt as it is.
//
// desktop_id names the program's desktop entry, without ".desktop", so that
// the window system can match the windows to the entry in the menu.

#include <QApplication>
#include <memory>

namespace platform {

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const char* desktop_id);

}  // namespace platform
