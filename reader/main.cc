// kalimora: the verse reader. Works in the current directory.
#include <QApplication>
#include <csignal>
#include <memory>
#include <variant>

#include "platform/gui/session.h"
#include "reader/launch.h"
#include "reader/start_up.h"

int main(int argc, char** argv) {
  const auto app = platform::StartApplication(argc, argv, "org.kalimora.Kalimora");
  if (!app) return 1;
  // A limit on file sizes makes a write fail, which a save reports, rather
  // than end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  reader::InstallHelpViewer();
  auto started = reader::Reader::Start();
  if (const int* code = std::get_if<int>(&started)) return *code;
  return std::get<std::unique_ptr<reader::Reader>>(started)->Run();
}
