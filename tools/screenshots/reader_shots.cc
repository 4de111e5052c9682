// kalimora-screenshots DIR OUT: starts the reader in DIR (which holds
// QURAN.DAT and kalimo.hlp) and saves pictures of its windows into OUT:
// the main window before and after the first click, a verse further on, the
// juz menu, the font chooser, the theme dialog beside the main window (with two
// themes of its own in DIR/tema.tma when DIR has no theme file), edit mode,
// the save, re-index, info and set-parameter dialogs with the open-file
// dialog, two help topics, a word search (its dialog, a hit with the
// continue dialog, the result list), with ARAB.DAT in DIR verse 2:255 with
// the Arabic pane in a taller window and in a widened one, the recitation of
// surah 112 in Arabic, with LATIN.DAT too the verses of surahs 1 and 112 with
// the three panes (each surah one picture of its verses side by side), the
// word search in the desktop font DejaVu Sans at 10 and at 20 points bold,
// the themes exported as PDF and HTML (tema-*), the history of three
// corrections, and the message shown while an outside editor holds the text.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/gui/font_chooser.h"
#include "platform/gui/help_window.h"
#include "platform/gui/shell.h"
#include "reader/arabic_pane.h"
#include "reader/latin_pane.h"
#include "reader/launch.h"
#include "reader/recitation_command.h"
#include "reader/resources/buttons.h"
#include "reader/resources/commands.h"
#include "reader/start_up.h"
#include "reader/theme_print.h"
#include "reader/word_search.h"
#include "tools/screenshots/shots.h"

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

// Saves the next dialog of ours that opens, then clicks its button `end`.
void GrabNextDialog(const QString& path, int end) {
  QTimer::singleShot(300, [path, end] {
    auto* dialog = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      std::cerr << "no dialog for " << path.toStdString() << "\n";
      return;
    }
    dialog->grab().save(path);
    dialog->SendCommand(end, platform::BN_CLICKED);
  });
}

void Save(reader::MainWindow& window, const QString& path) {
  QApplication::processEvents();
  window.window().Widget()->grab().save(path);
}

// Lets `then` answer the next modal dialog that opens.
void OnNextModal(std::function<void(platform::Dialog&)> then) {
  QTimer::singleShot(300, [then] {
    auto* dialog = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      std::cerr << "no modal dialog\n";
      return;
    }
    then(*dialog);
  });
}

// A search for "Allah" as a whole word in any case: the dialog, the first
// hit with the question, then Tabel for the rest.
void WordSearch(reader::MainWindow& window, const QString& out) {
  const std::string& ini = window.state().settings_path;
  reader::WriteSearchOptions({.pattern = "Allah", .whole_words = true, .fold_case = true}, ini);
  window.ShowVerse(2, 255);
  QWidget* frame = window.window().Widget();
  OnNextModal([frame, out](platform::Dialog& search) {
    shots::SaveTogether({frame, &search}, out + "/kalimora-search-dialog.png");
    OnNextModal([frame, out](platform::Dialog& question) {
      shots::SaveTogether({frame, &question}, out + "/kalimora-search-hit.png");
      question.SendCommand(1304, platform::BN_CLICKED);
    });
    search.SendCommand(1301, platform::BN_CLICKED);
  });
  window.window().Send(platform::Message::Command(reader::kCmdWordSearch, platform::kFromMenu));
  Save(window, out + "/kalimora-result-list.png");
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

  if (!std::filesystem::exists("tema.tma") && !std::filesystem::exists("TEMA.TMA")) {
    std::ofstream("tema.tma", std::ios::binary)
        << "[Sabar]\r\n1=2:153\r\n2=3:200\r\n3=2:45\r\n4=39:10\r\n5=103:3\r\n\r\n"
           "[Syukur]\r\n1=14:7\r\n2=2:152\r\n3=31:12\r\n";
  }
  window.ShowVerse(2, 153);
  window.window().Send(platform::Message::Command(23, platform::kFromMenu));
  if (platform::Dialog* themes = shots::VisibleDialog("DLG_TEMA")) {
    themes->ComboSetCurSel(300, themes->ComboFindStringExact(300, -1, "2:153"));
    shots::SaveTogether({window.window().Widget(), themes}, out + "/kalimora-themes.png");
    themes->hide();
  }
  // The themes exported: every theme with its contents page, and Sabar alone.
  {
    const reader::ThemeFiles files{"kalimo.ini", std::filesystem::current_path().string()};
    reader::ExportThemeFiles(
        (out + "/tema-semua").toStdString(),
        reader::ThemeSectionsOf(reader.scripture(), files, {"Sabar", "Syukur"}));
    reader::ExportThemeFiles((out + "/tema-sabar").toStdString(),
                             reader::ThemeSectionsOf(reader.scripture(), files, {"Sabar"}));
  }

  const auto command = [&window](int id) {
    window.window().Send(platform::Message::Command(id, platform::kFromMenu));
  };
  window.ShowVerse(1, 1);
  command(reader::kCmdEditMode);
  window.verse_box().SetSel(0, 0);
  window.verse_box().ReplaceSel("Dengan menyebut nama Allah, ");
  Save(window, out + "/kalimora-edit-mode.png");
  GrabNextDialog(out + "/kalimora-save.png", 1300);
  command(reader::kCmdSaveChanges);
  command(reader::kCmdEditMode);
  GrabNextDialog(out + "/kalimora-reindex.png", 1300);
  command(reader::kCmdReindex);
  GrabNextDialog(out + "/kalimora-info.png", 1309);
  command(reader::kCmdProgramInfo);
  // The set-parameter dialog, and the open-file dialog from its Cari.
  QTimer::singleShot(300, [&out] {
    auto* dialog = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    dialog->grab().save(out + "/kalimora-setup.png");
    QTimer::singleShot(600, [&out] {
      QWidget* chooser = QApplication::activeModalWidget();
      if (chooser == nullptr) return;
      chooser->grab().save(out + "/kalimora-browse.png");
      chooser->close();
    });
    dialog->SendCommand(1003, platform::EN_SETFOCUS);
    dialog->SendCommand(1308, platform::BN_CLICKED);
    dialog->SendCommand(1300, platform::BN_CLICKED);
  });
  command(reader::kCmdSetParameter);

  reader::InstallHelpViewer();
  for (const int topic : {0, 1303}) {
    platform::ShowHelp(window.window().Widget(), "kalimo.hlp",
                       topic == 0 ? platform::HELP_INDEX : platform::HELP_CONTEXT, topic);
    QApplication::processEvents();
    platform::HelpBrowser()->window()->grab().save(
        out + (topic == 0 ? "/kalimora-help-contents.png" : "/kalimora-help-1303.png"));
  }
  platform::ShowHelp(nullptr, "kalimo.hlp", platform::HELP_QUIT, 0);

  WordSearch(window, out);

  if (reader::ArabicText::Present()) {
    QWidget* frame = window.window().Widget();
    const QSize before = frame->size();
    frame->resize(before.width(), 720);
    if (!window.arabic_pane().on())
      window.window().Send(platform::Message::Command(reader::kCmdArabicPane, platform::kFromMenu));
    window.ShowVerse(2, 255);
    Save(window, out + "/kalimora-2-255-arab.png");
    frame->resize(760, 560);  // widened by the user
    window.ShowVerse(2, 255);
    Save(window, out + "/kalimora-wide-arab.png");
    frame->resize(before.width(), 420);
    reader::ShowRecitation(window, 112, "Al-Ikhlaash", 1, 4, true);
    reader.state().recitation_mode = true;  // as the recitation command sets it
    Save(window, out + "/kalimora-recitation-112-arab.png");
    window.window().Send(platform::Message::Command(reader::kCmdArabicPane, platform::kFromMenu));
    frame->resize(before);
  }

  if (reader::ArabicText::Present() && reader::LatinPane::Present()) {
    QWidget* frame = window.window().Widget();
    const QSize before = frame->size();
    frame->resize(before.width(), 470);
    if (!window.arabic_pane().on())
      window.window().Send(platform::Message::Command(reader::kCmdArabicPane, platform::kFromMenu));
    if (!window.latin_pane().on())
      window.window().Send(platform::Message::Command(reader::kCmdLatinPane, platform::kFromMenu));
    for (const auto& [surah, verses, name] : {std::tuple{1, 7, "/kalimora-latin-1.png"},
                                              std::tuple{112, 4, "/kalimora-latin-112.png"}}) {
      std::vector<QImage> shots;
      for (int verse = 1; verse <= verses; ++verse) {
        window.ShowVerse(surah, verse);
        QApplication::processEvents();
        shots.push_back(frame->grab().toImage());
      }
      const int columns = 4;
      const int rows = (verses + columns - 1) / columns;
      const QSize cell = shots.front().size();
      QImage sheet(cell.width() * columns + 4 * (columns - 1),
                   cell.height() * rows + 4 * (rows - 1), QImage::Format_RGB32);
      sheet.fill(Qt::white);
      QPainter painter(&sheet);
      for (int i = 0; i < verses; ++i)
        painter.drawImage((i % columns) * (cell.width() + 4), (i / columns) * (cell.height() + 4),
                          shots[static_cast<size_t>(i)]);
      painter.end();
      sheet.save(out + name);
    }
    window.window().Send(platform::Message::Command(reader::kCmdLatinPane, platform::kFromMenu));
    window.window().Send(platform::Message::Command(reader::kCmdArabicPane, platform::kFromMenu));
    frame->resize(before);
  }

  // Three corrections, 2:153 twice (so that its first record is marked), and
  // the history of them.
  const auto correct = [&](int surah, int verse, const std::string& from, const std::string& to) {
    store::Scripture& scripture = reader.scripture();
    std::string line;
    if (!scripture.ReadVerse(surah, verse, line) || line.find(from) == std::string::npos) return;
    line.replace(line.find(from), from.size(), to);
    scripture.current() = {static_cast<uint16_t>(surah), static_cast<uint16_t>(verse)};
    if (scripture.SaveEditedVerse(line, false, window)) scripture.RebuildIndex(window);
  };
  correct(2, 153, "Wahai", "Hai");
  correct(103, 3, "kesabaran", "kesabaran (dalam ketaatan)");
  correct(2, 153, "Hai", "Wahai");
  GrabNextDialog(out + "/kalimora-history.png", reader::kButtonSelesai);
  command(reader::kCmdCorrectionHistory);

  // The word search in larger desktop fonts: the dialog grows with them.
  {
    platform::FontChooserRecorder fonts;
    struct Shot {
      int height;
      int weight;
      const char* file;
    };
    QWidget* frame = window.window().Widget();
    for (const Shot& shot : {Shot{-13, 400, "/kalimora-search-dialog-dejavu-10.png"},
                             Shot{-27, 700, "/kalimora-search-dialog-dejavu-20-bold.png"}}) {
      fonts.SetNextAnswer(platform::IDOK, [shot](platform::LogFont& record) {
        record.face_name = "DejaVu Sans";
        record.height = static_cast<std::int16_t>(shot.height);
        record.weight = static_cast<std::int16_t>(shot.weight);
      });
      command(reader::kCmdDeskFont);
      OnNextModal([frame, out, shot](platform::Dialog& search) {
        shots::SaveTogether({frame, &search}, out + shot.file);
        search.SendCommand(1300, platform::BN_CLICKED);
      });
      command(reader::kCmdWordSearch);
    }
  }

  reader.scripture().CloseDataFile();
  GrabNextModal(out + "/kalimora-1206.png");
  window.window().Send(platform::Message::Mouse(platform::WM_LBUTTONDOWN, {200, 120}));
  return 0;
}
