// Command 21 in list mode through the reader's window (the search dialog
// answered with Tabel, the result list growing in the verse box) beside the
// engine alone on the same text, for a common word and for "a", and the
// search dialog alone, opened and cancelled.
// KALIMORA_REAL_TEXT names the folder with the imported QURAN.DAT.
//
//   word_search_gui_bench     (runs on the offscreen platform unless told otherwise)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <variant>

#include "bench/word_search/search_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit_box.h"
#include "platform/gui/message_box.h"
#include "reader/resources/commands.h"
#include "reader/start_up.h"

namespace {

struct Fixture {
  Fixture() {
    dir = std::filesystem::temp_directory_path() /
          ("kalimora-command-bench-" + std::to_string(::getpid()));
    bench_support::PrepareTextFolder(dir);
    std::filesystem::current_path(dir);
    auto started = reader::Reader::Start();
    if (std::holds_alternative<int>(started)) std::abort();
    reader = std::move(std::get<std::unique_ptr<reader::Reader>>(started));
    // The verse box, as after the first click.
    reader->main_window().window().Send(
        platform::Message::Mouse(platform::WM_LBUTTONDOWN, {200, 120}));
    QApplication::processEvents();
  }
  ~Fixture() {
    reader.reset();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  platform::MessageBoxRecorder boxes;
  std::unique_ptr<reader::Reader> reader;
};

// Made on first use and gone before the application is.
std::unique_ptr<Fixture>& Slot() {
  static std::unique_ptr<Fixture> fixture;
  return fixture;
}
Fixture& Shared() {
  if (!Slot()) Slot() = std::make_unique<Fixture>();
  return *Slot();
}

void BM_Command21ListMode(benchmark::State& run, const char* pattern) {
  Fixture& f = Shared();
  bench_support::StoreSearch(f.reader->state().settings_path, pattern, false, false);
  reader::MainWindow& window = f.reader->main_window();
  for (auto _ : run) {
    QTimer::singleShot(0, [] {
      if (auto* d = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget()))
        d->SendCommand(1304, platform::BN_CLICKED);
    });
    window.OnMessage(platform::Message::Command(reader::kCmdWordSearch, platform::kFromMenu));
  }
  run.counters["hits"] = f.reader->state().hit_total;
  run.counters["box_chars"] = window.verse_box().TextLength();
}
// The dialog alone: built, shown, cancelled, and the window painted again.
void BM_DialogCancel(benchmark::State& run) {
  Fixture& f = Shared();
  reader::MainWindow& window = f.reader->main_window();
  for (auto _ : run) {
    QTimer::singleShot(0, [] {
      if (auto* d = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget()))
        d->SendCommand(1300, platform::BN_CLICKED);
    });
    window.OnMessage(platform::Message::Command(reader::kCmdWordSearch, platform::kFromMenu));
  }
}
BENCHMARK(BM_DialogCancel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command21ListMode, yang, "yang")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command21ListMode, a, "a")->Unit(benchmark::kMillisecond);

void BM_EngineAlone(benchmark::State& run, const char* pattern) {
  Fixture& f = Shared();
  bench_support::StoreSearch(f.reader->state().settings_path, pattern, false, false);
  for (auto _ : run) {
    bench_support::NoSearchScreen screen;
    reader::RunWordSearch(true, f.reader->scripture(), f.reader->state(), screen);
  }
}
BENCHMARK_CAPTURE(BM_EngineAlone, yang, "yang")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EngineAlone, a, "a")->Unit(benchmark::kMillisecond);

// Short pieces at the end of one growing paragraph of a verse box, as a
// result list grows: appended (collected and put in together) and, for
// comparison, one replacement of the selection after another.
void BM_PiecesAtTheEnd(benchmark::State& run, bool append) {
  QWidget parent;
  parent.resize(425, 260);
  platform::EditBox box(&parent, 0, nullptr, {.read_only = true, .vertical_scroll_bar = true});
  box.SetGeometry(0, 33, 421, 150);
  parent.show();
  const int pieces = static_cast<int>(run.range(0));
  for (auto _ : run) {
    box.SetText("[ mencari kata: \"a\" ]\r\r\n\r\r\n(2) Al-Baqarah: ");
    for (int n = 1; n <= pieces; ++n) {
      const QString piece = QString::number(n) + QStringLiteral(", ");
      if (append) {
        box.AppendText(piece);
      } else {
        box.SetSel(box.TextLength(), box.TextLength());
        box.ReplaceSel(piece);
      }
    }
    benchmark::DoNotOptimize(box.TextLength());
  }
}
BENCHMARK_CAPTURE(BM_PiecesAtTheEnd, Append, true)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PiecesAtTheEnd, ReplaceSelOneByOne, false)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Slot().reset();
  return 0;
}
