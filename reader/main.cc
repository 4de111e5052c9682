// kalimora: the verse reader. Works in the current directory.
#include <QApplication>
#include <memory>
#include <variant>

#include "platform/gui/session.h"
#include "reader/start_up.h"

int main(int argc, char** argv) {
  const auto app = platform::StartApplication(argc, argv, "org.kalimora.Kalimora");
  if (!app) return 1;
  auto started = reader::Reader::Start();
  if (const int* code = std::get_if<int>(&started)) return *code;
  return std::get<std::unique_ptr<reader::Reader>>(started)->Run();
}
