#include "platform/gui/session.h"

#include <QGuiApplication>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace platform {
namespace {

std::string program_name;
QtMessageHandler previous_handler = nullptr;
// What Qt said while the application was being made; the first line is the
// reason a display could not be opened.
QList<std::pair<QtMsgType, QString>> held_messages;

const char* EnvValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

bool PlatformChosen(int argc, char** argv) {
  if (EnvValue("QT_QPA_PLATFORM") != nullptr) return true;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0 ||
        std::strncmp(arg, "-platform=", 10) == 0 || std::strncmp(arg, "--platform=", 11) == 0) {
      return true;
    }
  }
  return false;
}

std::string BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// Held while the application is made. Qt's fatal message there means that no
// platform could be opened: one line, and the program ends without a core.
void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    held_messages.append({type, message});
    return;
  }
  const char* wayland = EnvValue("WAYLAND_DISPLAY");
  const char* display = wayland != nullptr ? wayland : EnvValue("DISPLAY");
  bool no_wayland_plugin = false;
  for (const auto& held : held_messages)
    no_wayland_plugin |=
        held.second.contains(QStringLiteral("find the Qt platform plugin \"wayland\""));
  std::string line;
  if (wayland != nullptr && no_wayland_plugin) {
    // A Wayland session without Qt's part for it: the package names it. (A
    // plugin that is there but cannot reach the compositor is "found".)
    line = program_name + ": sesi desktop Wayland " + wayland +
           " ada, tetapi plugin Qt \"wayland\" tidak terpasang; pasang paket qt6-wayland "
           "(sudo apt install qt6-wayland)";
  } else {
    line = program_name + ": layar grafis " + (display ? display : "") +
           " tidak dapat dibuka; jalankan dari sesi desktop";
    if (!held_messages.isEmpty())
      line += " (" + held_messages.front().second.section('\n', 0, 0).toStdString() + ")";
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const char* desktop_id) {
  program_name = BaseName(argc > 0 && argv[0] != nullptr ? argv[0] : "kalimora");
  const bool chosen = PlatformChosen(argc, argv);
  if (!chosen && EnvValue("DISPLAY") == nullptr && EnvValue("WAYLAND_DISPLAY") == nullptr) {
    std::fprintf(stderr,
                 "%s: tidak ada sesi grafis (DISPLAY dan WAYLAND_DISPLAY kosong); "
                 "jalankan dari sesi desktop\n",
                 program_name.c_str());
    return nullptr;
  }
  QGuiApplication::setDesktopFileName(QString::fromUtf8(desktop_id));
  if (chosen) return std::make_unique<QApplication>(argc, argv);

  held_messages.clear();
  previous_handler = qInstallMessageHandler(HoldMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous_handler);
  // The application is there: what Qt said on the way goes out as usual.
  const QMessageLogContext context;
  for (const auto& [type, message] : held_messages) {
    if (previous_handler != nullptr) {
      previous_handler(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
  }
  held_messages.clear();
  return app;
}

}  // namespace platform
