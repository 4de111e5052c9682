// The recitation view of surah 2, verses 1 to 286, against reading those
// lines with the store's FetchVerse: the text alone, the whole view in a
// shown reader window (progress pictures, one fill of the verse box, the
// status bar), and the two in turn with the view's time over the fetches'. KALIMORA_REAL_TEXT names
// the folder with the imported QURAN.DAT; without it a synthetic file of the same shape is used.
//
//   recitation_bench (runs on the offscreen platform unless told otherwise)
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
#include "reader/recitation.h"
#include "reader/recitation_command.h"
#include "reader/start_up.h"

namespace reader {
namespace {

// Files of the real ones' shape, for a run without KALIMORA_REAL_TEXT.
void WriteShapedFiles(const std::filesystem::path& dir) {
  std::ofstream out(dir / "QURAN.DAT", std::ios::binary);
  for (int s = 1; s <= store::kSurahCount; ++s) {
    out << "#" << s << " Surat\r\n";
    for (int v = 1; v <= store::VerseCount(s); ++v)
      out << std::string(280, 'a') << " (QS. " << s << ":" << v << ")\r\n";
  }
}

// A started reader in a working directory of its own, for the whole run.
struct Fixture : bench_support::StartedReader {
  Fixture() : StartedReader("recitation", {"QURAN.DAT"}, WriteShapedFiles) {
    if (reader) {
      reader->main_window().EnsureVerseBox();
      reader->main_window().window().UpdateWindow();
    }
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_FetchSurah2(benchmark::State& state) {
  store::Scripture& scripture = Shared().reader->scripture();
  for (auto _ : state) {
    for (int v = 1; v <= 286; ++v) benchmark::DoNotOptimize(scripture.FetchVerse(2, v));
  }
}
BENCHMARK(BM_FetchSurah2)->Unit(benchmark::kMillisecond);

void BM_RecitationTextSurah2(benchmark::State& state) {
  store::Scripture& scripture = Shared().reader->scripture();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = RecitationText(scripture, 2, 1, 286, nullptr);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecitationTextSurah2)->Unit(benchmark::kMillisecond);

void BM_RecitationViewSurah2(benchmark::State& state) {
  Reader& reader = *Shared().reader;
  MainWindow& window = reader.main_window();
  for (auto _ : state) ShowRecitation(window, 2, "Al-Baqarah", 1, 286);
  state.counters["box_chars"] = window.verse_box().TextLength();
}
BENCHMARK(BM_RecitationViewSurah2)->Unit(benchmark::kMillisecond);

// Both in turn in every iteration, so that the machine's load weighs on them
// alike: the counter "ratio" is the view's time over the fetches' time.
void BM_ViewOverFetch(benchmark::State& state) {
  Reader& reader = *Shared().reader;
  using Clock = std::chrono::steady_clock;
  Clock::duration fetch{}, view{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (int v = 1; v <= 286; ++v) benchmark::DoNotOptimize(reader.scripture().FetchVerse(2, v));
    const Clock::time_point middle = Clock::now();
    ShowRecitation(reader.main_window(), 2, "Al-Baqarah", 1, 286);
    view += Clock::now() - middle;
    fetch += middle - start;
  }
  state.counters["ratio"] = std::chrono::duration<double>(view) / fetch;
}
BENCHMARK(BM_ViewOverFetch)->Unit(benchmark::kMillisecond);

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
