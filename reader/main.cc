// kalimora: the verse reader. Works in the current directory.
#include <QApplication>
#include <memory>
#include <variant>

#include "platform/gui/font_chooser.h"
#include "reader/fonts.h"
#include "reader/resources/dialogs.h"
#include "reader/start_up.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  reader::SetFontChooser([](QWidget* owner, platform::LogFont& record) {
    return platform::ChooseFont(owner, record, reader::kDlgFont);
  });
  auto started = reader::Reader::Start();
  if (const int* code = std::get_if<int>(&started)) return *code;
  return std::get<std::unique_ptr<reader::Reader>>(started)->Run();
}
