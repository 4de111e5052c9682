// kalimora-mushaf-screenshots DIR OUT: starts the reader in DIR (which holds
// QURAN.DAT, ARAB.DAT and kalimo.hlp) and saves into OUT the page dialog
// beside the main window, verse 7:206 with the Arabic pane (its sajdah mark,
// the word in the status bar and the place in the title), and the surah
// table with what each surah is, in the order of revelation. On a desktop
// the pictures hold the window frames with their titles.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <memory>
#include <variant>
#include <vector>

#include "platform/gui/dialog.h"
#include "reader/go_to_page_dialog.h"
#include "reader/resources/buttons.h"
#include "reader/resources/commands.h"
#include "reader/start_up.h"

namespace {

void Settle() {
  QEventLoop settle;
  QTimer::singleShot(500, &settle, &QEventLoop::quit);
  settle.exec();
}

// The widgets as they stand on the screen, in one picture.
void SaveTogether(const std::vector<QWidget*>& widgets, const QString& path) {
  Settle();
  QRect area;
  for (QWidget* widget : widgets) area |= widget->frameGeometry();
  if (QGuiApplication::platformName() == "xcb") {
    // The frames the window manager draws may reach past what Qt knows.
    area.adjust(0, 0, 24, 8);
    widgets[0]->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    return;
  }
  QImage picture(area.size(), QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  for (QWidget* widget : widgets) {
    painter.drawPixmap(widget->geometry().topLeft() - area.topLeft(), widget->grab());
  }
  painter.end();
  picture.save(path);
}

platform::Dialog* VisibleDialog(std::string_view name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = dynamic_cast<platform::Dialog*>(widget);
    if (dialog != nullptr && dialog->isVisible() && dialog->dialog_template().name == name) {
      return dialog;
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kalimora-mushaf-screenshots DIR OUT\n";
    return 2;
  }
  QApplication app(argc, argv);
  const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  std::filesystem::current_path(argv[1]);
  auto started = reader::Reader::Start();
  if (const int* code = std::get_if<int>(&started)) return *code;
  auto& reader = *std::get<std::unique_ptr<reader::Reader>>(started);
  reader::MainWindow& window = reader.main_window();
  QWidget* frame = window.window().Widget();
  const auto command = [&window](int id) {
    window.window().Send(platform::Message::Command(id, platform::kFromMenu));
  };
  QApplication::processEvents();
  window.window().Send(platform::Message::Mouse(platform::WM_LBUTTONDOWN, {200, 120}));

  window.ShowVerse(3, 1);
  command(reader::kCmdGoToPage);
  if (platform::Dialog* pages = VisibleDialog("DLG_HALAMAN")) {
    pages->move(frame->frameGeometry().left() + 60, frame->frameGeometry().top() + 120);
    SaveTogether({frame, pages}, out + "/kalimora-page-dialog.png");
    pages->hide();
  }

  // A taller window, so that the Arabic pane holds the whole verse.
  frame->resize(frame->width(), frame->height() + 120);
  command(reader::kCmdArabicPane);
  window.ShowVerse(7, 206);
  SaveTogether({frame}, out + "/kalimora-sajdah-7-206.png");
  command(reader::kCmdArabicPane);

  QTimer::singleShot(300, [&out] {
    auto* table = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
    if (table == nullptr) {
      std::cerr << "no surah table\n";
      return;
    }
    SaveTogether({table}, out + "/kalimora-surah-table-facts.png");
    table->SendCommand(reader::kButtonTurun, platform::BN_CLICKED);
    SaveTogether({table}, out + "/kalimora-surah-table-revelation.png");
    table->SendCommand(reader::kButtonBatal, platform::BN_CLICKED);
  });
  command(reader::kCmdSurahTable);
  return 0;
}
