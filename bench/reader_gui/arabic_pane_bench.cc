// Moving one verse with the Arabic pane on against moving with it off: the
// reader's StepVerse through the 286 verses of surah 2, alone and with the
// whole window painted after each step (where the Arabic is shaped and laid
// out), and the two in turn with the pane's time over the plain time; and
// the recitation view of surah 2 in Arabic beside the translation's.
// KALIMORA_REAL_TEXT names the folder with the imported QURAN.DAT and
// ARAB.DAT; without it synthetic files of the same shape are used.
//
//   arabic_pane_bench (runs on the offscreen platform unless told otherwise)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "bench/reader_gui/started_reader.h"
#include "platform/messages.h"
#include "reader/arabic_pane.h"
#include "reader/recitation_command.h"
#include "reader/start_up.h"

namespace reader {
namespace {

// Files of the real ones' shape, for a run without KALIMORA_REAL_TEXT.
void WriteShapedFiles(const std::filesystem::path& dir) {
  std::ofstream quran(dir / "QURAN.DAT", std::ios::binary);
  std::ofstream arabic(dir / "ARAB.DAT", std::ios::binary);
  for (int s = 1; s <= store::kSurahCount; ++s) {
    quran << "#" << s << " Surat\r\n";
    arabic << "#" << s << "\r\n";
    for (int v = 1; v <= store::VerseCount(s); ++v) {
      quran << std::string(180, 'a') << " (QS. " << s << ":" << v << ")\r\n";
      std::string words;
      for (int w = 0; w < 20; ++w) words += "\xD9\x82\xD9\x8F\xD9\x84\xDB\xA1 ";  // قُلۡ
      arabic << words << store::EndOfVerseMark(v) << "\r\n";
    }
  }
}

// A started reader in a working directory of its own, for the whole run.
struct Fixture : bench_support::StartedReader {
  Fixture() : StartedReader("arabic", {"QURAN.DAT", "ARAB.DAT"}, WriteShapedFiles) {
    if (reader) {
      MainWindow& window = reader->main_window();
      window.window().Show();
      window.EnsureVerseBox();
      window.ShowVerse(2, 1);
      window.window().UpdateWindow();
    }
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void SetPane(bool on) {
  MainWindow& window = Shared().reader->main_window();
  if (window.arabic_pane().on() != on) window.arabic_pane().Toggle();
}

// Surah 2 verse by verse, as the right arrow key goes; with `paint` the
// window is painted after each step.
void StepThroughSurah2(bool paint) {
  MainWindow& window = Shared().reader->main_window();
  window.ShowVerse(2, 1);
  for (int v = 2; v <= 286; ++v) {
    window.StepVerse(platform::SB_LINEDOWN, 0);
    // The turn of the event loop after a key press: every box painted.
    if (paint) QApplication::processEvents();
  }
}

void BM_StepSurah2(benchmark::State& state) {
  const bool pane = state.range(0) != 0;
  const bool paint = state.range(1) != 0;
  SetPane(pane);
  for (auto _ : state) StepThroughSurah2(paint);
  state.SetItemsProcessed(state.iterations() * 285);  // verses stepped to
  SetPane(false);
}
BENCHMARK(BM_StepSurah2)
    ->ArgNames({"pane", "paint"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// Both in turn in every iteration, so that the machine's load weighs on them
// alike: the counter "ratio" is the time with the pane over the time
// without it, each step painted.
void BM_PaneOverPlain(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration plain{}, pane{};
  for (auto _ : state) {
    SetPane(false);
    const Clock::time_point start = Clock::now();
    StepThroughSurah2(true);
    const Clock::time_point middle = Clock::now();
    SetPane(true);
    const Clock::time_point again = Clock::now();
    StepThroughSurah2(true);
    pane += Clock::now() - again;
    plain += middle - start;
  }
  SetPane(false);
  state.counters["ratio"] = std::chrono::duration<double>(pane) / plain;
}
BENCHMARK(BM_PaneOverPlain)->Unit(benchmark::kMillisecond);

// The recitation view of the whole of surah 2 in Arabic, one paragraph of
// some 106 KB, painted, beside the translation's view: arabic 1 until its
// first screen is painted (the pane lays out what it shows), arabic 2 until
// the rest is laid out too, as the pane does a frame later whenever the
// program is idle.
void BM_RecitationSurah2(benchmark::State& state) {
  Reader& reader = *Shared().reader;
  const bool arabic = state.range(0) != 0;
  for (auto _ : state) {
    ShowRecitation(reader.main_window(), 2, "Al-Baqarah", 1, 286, arabic);
    // The turn of the event loop that paints it (and may begin to lay out
    // the rest of the Arabic).
    QApplication::processEvents();
    platform::TextView* pane = reader.main_window().arabic_pane().box();
    // The rest of the Arabic, laid out while the program is idle: timed for
    // arabic 2, and out of the next run's way for arabic 1.
    if (state.range(0) == 1) state.PauseTiming();
    while (arabic && pane != nullptr && !pane->LaidOutWhole()) QApplication::processEvents();
    if (state.range(0) == 1) state.ResumeTiming();
  }
  reader.main_window().ShowVerse(2, 1);
}
BENCHMARK(BM_RecitationSurah2)
    ->ArgName("arabic")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reader

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (!reader::Shared().reader) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The windows go before the application does.
  reader::Shared().reader.reset();
  return 0;
}
