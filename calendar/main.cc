// almanu: the calendar. Keeps its settings in almanu.ini in the directory
// current at start-up.
#include <QApplication>
#include <filesystem>
#include <system_error>

#include "calendar/calendar_window.h"
#include "calendar/settings.h"
#include "platform/gui/gdi.h"
#include "platform/gui/session.h"

int main(int argc, char** argv) {
  const auto app = platform::StartApplication(argc, argv, "org.kalimora.Almanu");
  if (!app) return 1;
  platform::UseDesktopFont();
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  calendar::CalendarWindow window(calendar::SettingsPathIn(error ? "." : here.string()));
  window.Show();
  return window.Run();
}
