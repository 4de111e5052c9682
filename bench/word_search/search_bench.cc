// The search engine in list mode over the whole text, for a short pattern
// with some 200,000 hits ("a"), a common word and a name, each as typed,
// folded, and as a whole word, with a screen that shows nothing.
// KALIMORA_REAL_TEXT names the folder with the imported QURAN.DAT.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/word_search/search_text.h"

namespace {

struct Fixture {
  Fixture() {
    dir = std::filesystem::temp_directory_path() /
          ("kalimora-search-bench-" + std::to_string(::getpid()));
    bench_support::PrepareTextFolder(dir);
    std::filesystem::current_path(dir);
    state.settings_path = (dir / "kalimo.ini").string();
    scripture = std::make_unique<store::Scripture>(state.settings_path);
    scripture->RebuildIndex(index_screen);
  }
  ~Fixture() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  reader::ReaderState state;
  std::unique_ptr<store::Scripture> scripture;
  bench_support::NoIndexScreen index_screen;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_ListMode(benchmark::State& run, const char* pattern, bool fold, bool whole) {
  Fixture& f = Shared();
  bench_support::StoreSearch(f.state.settings_path, pattern, fold, whole);
  int32_t hits = 0;
  for (auto _ : run) {
    bench_support::NoSearchScreen screen;
    hits = reader::RunWordSearch(true, *f.scripture, f.state, screen).hits;
  }
  run.counters["hits"] = hits;
  run.SetBytesProcessed(run.iterations() *
                        static_cast<int64_t>(std::filesystem::file_size(f.dir / "QURAN.DAT")));
}
BENCHMARK_CAPTURE(BM_ListMode, a, "a", false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMode, a_folded, "a", true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMode, a_whole, "a", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMode, yang, "yang", false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMode, yang_folded_whole, "yang", true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMode, Allah, "Allah", false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListMode, Allah_folded_whole, "Allah", true, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
