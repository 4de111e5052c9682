// zukel: the Arabic keyboard. Keeps its font in zudpad.ini in the current
// directory.
#include <QApplication>
#include <QGuiApplication>

#include "keyboard/keyboard_window.h"
#include "platform/gui/gdi.h"
#include "platform/gui/session.h"
#include "platform/gui/window.h"

int main(int argc, char** argv) {
  const auto app = platform::StartApplication(argc, argv, "org.kalimora.Zukel");
  if (!app) return 1;
  platform::UseDesktopFont();
  // The platform name is known only once the application object exists.
  const QString platform_name = QGuiApplication::platformName();
  keyboard::KeyboardOptions options;
  options.xkb_key_codes = platform_name == "xcb" || platform_name == "wayland";
  // Declared after app, so it is destroyed first, while the application its widgets depend on
  // still exists.
  keyboard::KeyboardWindow keyboard_window(options);
  keyboard_window.window().Show();
  return QApplication::exec();
}
