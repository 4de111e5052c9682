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
#include "tools/screenshots/shots.h"

// The frames the window manager draws may reach past what Qt knows.
const QMargins kFrames(0, 0, 24, 8);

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
  if (platform::Dialog* pages = shots::VisibleDialog("DLG_HALAMAN")) {
    pages->move(frame->frameGeometry().left() + 60, frame->frameGeometry().top() + 120);
    shots::SaveTogether({frame, pages}, out + "/kalimora-page-dialog.png", kFrames);
    pages->hide();
  }

  // A taller window, so that the Arabic pane holds the whole verse.
  frame->resize(frame->width(), frame->height() + 120);
  command(reader::kCmdArabicPane);
  window.ShowVerse(7, 206);
  shots::SaveTogether({frame}, out + "/kalimora-sajdah-7-206.png", kFrames);
  command(reader::kCmdArabicPane);

  QTimer::singleShot(300, [&out] {
    auto* table = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
    if (table == nullptr) {
      std::cerr << "no surah table\n";
      return;
    }
    shots::SaveTogether({table}, out + "/kalimora-surah-table-facts.png", kFrames);
    table->SendCommand(reader::kButtonTurun, platform::BN_CLICKED);
    shots::SaveTogether({table}, out + "/kalimora-surah-table-revelation.png", kFrames);
    table->SendCommand(reader::kButtonBatal, platform::BN_CLICKED);
  });
  command(reader::kCmdSurahTable);
  return 0;
}
