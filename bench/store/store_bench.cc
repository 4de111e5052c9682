// The store on the real translation: the index rebuild, the worst lookup, a
// fetch, and saving an edited verse (with and without backup, and with the
// rebuild that follows it, which is what the user waits for). KALIMORA_REAL_TEXT names the folder
// with the imported QURAN.DAT; without it a synthetic file of the same shape is used.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/scripture.h"

namespace {

class NoScreen : public store::IndexHost, public store::SaveHost {
 public:
  void BeginBusy() override {}
  void EndBusy() override {}
  void IndexRebuilt() override {}
  void ShowError(int) override {}
  void ReportLayoutProblem(const store::LayoutProblem&) override {}
  void BeginSave() override {}
  void EndSave() override {}
  void ReportSaveProblem(const store::SaveProblem&) override {}
};

// A working directory with QURAN.DAT and a built index, for the whole run.
struct Fixture {
  Fixture() {
    dir = std::filesystem::temp_directory_path() / ("kalimora-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const char* real = std::getenv("KALIMORA_REAL_TEXT");
    if (real != nullptr && std::filesystem::exists(std::string(real) + "/QURAN.DAT")) {
      std::filesystem::copy_file(std::string(real) + "/QURAN.DAT", dir / "QURAN.DAT");
    } else {
      std::ofstream out(dir / "QURAN.DAT", std::ios::binary);
      for (int s = 1; s <= store::kSurahCount; ++s) {
        out << "#" << s << " Surat\r\n";
        for (int v = 1; v <= store::VerseCount(s); ++v) {
          out << std::string(180, 'a') << " (QS. " << s << ":" << v << ")\r\n";
        }
      }
    }
    std::filesystem::current_path(dir);
    scripture.RebuildIndex(host);
  }
  ~Fixture() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  NoScreen host;
  store::Scripture scripture{
      (std::filesystem::temp_directory_path() / "kalimora-bench.ini").string()};
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_RebuildIndex(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(f.scripture.RebuildIndex(f.host));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(f.dir / "QURAN.DAT")));
}
BENCHMARK(BM_RebuildIndex)->Unit(benchmark::kMillisecond);

void BM_VerseOffsetWorst(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(f.scripture.VerseOffset(114, 6));
}
BENCHMARK(BM_VerseOffsetWorst)->Unit(benchmark::kMicrosecond);

void BM_FetchVerse(benchmark::State& state) {
  Fixture& f = Shared();
  int surah = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.scripture.FetchVerse(surah, 1));
    surah = surah % store::kSurahCount + 1;
  }
}
BENCHMARK(BM_FetchVerse)->Unit(benchmark::kMicrosecond);

// Saves verse 2:255 (near the middle of the file) with its own text, so the
// file stays the same from one iteration to the next.
void BM_SaveEditedVerse(benchmark::State& state) {
  Fixture& f = Shared();
  const bool backup = state.range(0) != 0;
  const bool rebuild = state.range(1) != 0;
  f.scripture.FetchVerse(2, 255);
  const std::string line = f.scripture.verse_buffer();
  for (auto _ : state) {
    if (!f.scripture.SaveEditedVerse(line, backup, f.host)) state.SkipWithError("save failed");
    if (rebuild) f.scripture.RebuildIndex(f.host);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(f.dir / "QURAN.DAT")));
}
BENCHMARK(BM_SaveEditedVerse)
    ->ArgNames({"backup", "rebuild"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
