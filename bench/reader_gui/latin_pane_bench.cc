// Moving one verse with both panes on, the Arabic and the Latin, against
// moving with both off: the reader's StepVerse through the 286 verses of
// surah 2, the whole window painted after each step, the two in turn in every
// iteration with the counter "ratio", both panes' time over the plain time;
// and the recitation view of surah 2 in Latin. KALIMORA_REAL_TEXT names the
// folder with the imported QURAN.DAT, ARAB.DAT and LATIN.DAT; without it
// synthetic files of the same shape are used.
//
//   latin_pane_bench (runs on the offscreen platform unless told otherwise)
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
#include "reader/latin_pane.h"
#include "reader/recitation_command.h"
#include "reader/start_up.h"

namespace reader {
namespace {

// Files of the real ones' shape, for a run without KALIMORA_REAL_TEXT.
void WriteShapedFiles(const std::filesystem::path& dir) {
  std::ofstream quran(dir / "QURAN.DAT", std::ios::binary);
  std::ofstream arabic(dir / "ARAB.DAT", std::ios::binary);
  std::ofstream latin(dir / "LATIN.DAT", std::ios::binary);
  for (int s = 1; s <= store::kSurahCount; ++s) {
    quran << "#" << s << " Surat\r\n";
    arabic << "#" << s << "\r\n";
    latin << "#" << s << "\r\n";
    for (int v = 1; v <= store::VerseCount(s); ++v) {
      quran << std::string(180, 'a') << " (QS. " << s << ":" << v << ")\r\n";
      std::string words, latin_words;
      for (int w = 0; w < 20; ++w) {
        words += "\xD9\x82\xD9\x8F\xD9\x84\xDB\xA1 ";  // قُلۡ
        latin_words += "q\xC5\xABl ";                  // qūl
      }
      arabic << words << store::EndOfVerseMark(v) << "\r\n";
      latin << latin_words << "(" << v << ")\r\n";
    }
  }
}

// A started reader in a working directory of its own, for the whole run.
struct Fixture : bench_support::StartedReader {
  Fixture() : StartedReader("latin", {"QURAN.DAT", "ARAB.DAT", "LATIN.DAT"}, WriteShapedFiles) {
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

void SetPanes(bool on) {
  MainWindow& window = Shared().reader->main_window();
  if (window.arabic_pane().on() != on) window.arabic_pane().Toggle();
  if (window.latin_pane().on() != on) window.latin_pane().Toggle();
}

// Surah 2 verse by verse, as the right arrow key goes, the window painted
// after each step.
void StepThroughSurah2() {
  MainWindow& window = Shared().reader->main_window();
  window.ShowVerse(2, 1);
  for (int v = 2; v <= 286; ++v) {
    window.StepVerse(platform::SB_LINEDOWN, 0);
    QApplication::processEvents();
  }
}

void BM_StepSurah2(benchmark::State& state) {
  SetPanes(state.range(0) != 0);
  for (auto _ : state) StepThroughSurah2();
  state.SetItemsProcessed(state.iterations() * 285);  // verses stepped to
  SetPanes(false);
}
BENCHMARK(BM_StepSurah2)->ArgName("panes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PanesOverPlain(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration plain{}, panes{};
  for (auto _ : state) {
    SetPanes(false);
    const Clock::time_point start = Clock::now();
    StepThroughSurah2();
    const Clock::time_point middle = Clock::now();
    SetPanes(true);
    const Clock::time_point again = Clock::now();
    StepThroughSurah2();
    panes += Clock::now() - again;
    plain += middle - start;
  }
  SetPanes(false);
  state.counters["ratio"] = std::chrono::duration<double>(panes) / plain;
}
BENCHMARK(BM_PanesOverPlain)->Unit(benchmark::kMillisecond);

// The recitation view of the whole of surah 2 in Latin, painted.
void BM_LatinRecitationSurah2(benchmark::State& state) {
  Reader& reader = *Shared().reader;
  for (auto _ : state) {
    ShowRecitation(reader.main_window(), 2, "Al-Baqarah", 1, 286, false, true);
    QApplication::processEvents();
  }
  reader.main_window().ShowVerse(2, 1);
}
BENCHMARK(BM_LatinRecitationSurah2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reader

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (!reader::Shared().reader) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reader::Shared().reader.reset();
  return 0;
}
