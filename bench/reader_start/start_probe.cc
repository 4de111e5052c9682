// reader_start_probe bare|reader: starts either a bare Qt window with the
// reader's widgets (menu bar, combo box, scroll bar, text box) or the reader
// itself in the current directory, and quits once the window has painted.
// Timed from outside (hyperfine, /usr/bin/time -v) to compare the two.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <cstring>
#include <memory>
#include <variant>

#include "reader/start_up.h"

namespace {

// Quits the application after the first paint of the watched widget.
class QuitAfterPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuitAfterPaint quit;
  if (argc == 2 && std::strcmp(argv[1], "bare") == 0) {
    QMainWindow window;
    window.menuBar()->addMenu("&Fungsi")->addAction("Mencari &ayat");
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    client->setFixedSize(421, 246);
    auto* combo = new QComboBox(client);
    for (int n = 1; n <= 114; ++n) combo->addItem(QString::number(n));
    combo->setGeometry(367, 4, 50, 22);
    (new QScrollBar(Qt::Horizontal, client))->setGeometry(0, 167, 421, 17);
    (new QPlainTextEdit(client))->setGeometry(0, 33, 421, 135);
    client->installEventFilter(&quit);
    window.show();
    return QApplication::exec();
  }
  auto started = reader::Reader::Start();
  if (const int* code = std::get_if<int>(&started)) return *code;
  auto& reader = *std::get<std::unique_ptr<reader::Reader>>(started);
  reader.main_window().window().Client()->installEventFilter(&quit);
  return QApplication::exec();
}
