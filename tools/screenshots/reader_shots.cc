// kalimora-screenshots DIR OUT: starts the reader in DIR (which holds
// QURAN.DAT and kalimo.hlp) and saves pictures of its windows into OUT:
// the main window before and after the first click, a verse further on, the
// juz menu, the font chooser and the message shown while an outside editor holds the text.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <variant>

#include "reader/start_up.h"

namespace {

// Saves the next modal window that opens, then closes it with Escape.
void GrabNextModal(const QString& path) {
  QTimer::singleShot(300, [path] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      std::cerr << "no modal window for " << path.toStdString() << "\n";
      return;
    }
    modal->grab().save(path);
    modal->close();
  });
}

void Save(reader::MainWindow& window, const QString& path) {
  QApplication::processEvents();
  window.window().Widget()->grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kalimora-screenshots DIR OUT\n";
    return 2;
  }
  QApplication app(argc, argv);
  const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  std::filesystem::current_path(argv[1]);
  auto started = reader::Reader::Start();
  if (const int* code = std::get_if<int>(&started)) return *code;
  auto& reader = *std::get<std::unique_ptr<reader::Reader>>(started);
  reader::MainWindow& window = reader.main_window();
  QApplication::processEvents();

  Save(window, out + "/kalimora-start.png");
  window.window().Send(platform::Message::Mouse(platform::WM_LBUTTONDOWN, {200, 120}));
  Save(window, out + "/kalimora-first-click.png");
  window.ShowVerse(2, 255);
  Save(window, out + "/kalimora-2-255.png");

  for (QMenu* menu : window.window().Widget()->findChildren<QMenu*>()) {
    if (menu->title() != "Buka &Juz ...") continue;
    menu->popup(window.window().Widget()->mapToGlobal(QPoint(60, 40)));
    QApplication::processEvents();
    menu->grab().save(out + "/kalimora-juz-menu.png");
    menu->hide();
  }

  GrabNextModal(out + "/kalimora-font-chooser.png");
  window.window().Send(platform::Message::Command(33, platform::kFromMenu));

  reader.scripture().CloseDataFile();
  GrabNextModal(out + "/kalimora-1206.png");
  window.window().Send(platform::Message::Mouse(platform::WM_LBUTTONDOWN, {200, 120}));
  return 0;
}
