// Opening the theme dialog (command 23) on a theme file of many themes of 20
// references each: the names read and sorted into the theme list, the first
// theme's references into the other.
//
//   theme_dialog_bench     (runs on the offscreen platform unless told otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "platform/messages.h"
#include "reader/start_up.h"
#include "tests/store/data_file.h"

namespace reader {
namespace {

void BM_OpenThemeDialog(benchmark::State& run) {
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::ofstream(folder / "QURAN.DAT", std::ios::binary) << testing_support::MakeDataFile();
  std::ofstream(folder / "kalimo.hlp", std::ios::binary) << "[0]\r\n";
  {
    std::ofstream themes(folder / "tema.tma", std::ios::binary);
    for (int t = 0; t < run.range(0); ++t) {
      themes << "[Tema nomor " << t << "]\r\n";
      for (int k = 1; k <= 20; ++k) themes << k << "=" << (t + k) % 114 + 1 << ":" << k << "\r\n";
      themes << "\r\n";
    }
  }
  auto started = Reader::Start();
  if (!std::holds_alternative<std::unique_ptr<Reader>>(started)) {
    run.SkipWithError("the reader did not start");
    return;
  }
  auto reader = std::move(std::get<std::unique_ptr<Reader>>(started));
  for (auto _ : run) {
    reader->main_window().window().Send(platform::Message::Command(23, platform::kFromMenu));
    QApplication::processEvents();
  }
  reader.reset();
  std::filesystem::current_path(before);
}
BENCHMARK(BM_OpenThemeDialog)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reader

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
