// The search of the Arabic in list mode over the whole of ARAB.DAT, for an
// Arabic pattern as a part of words and as whole words, a pattern with its
// signs, and Latin spellings, with a screen that shows nothing.
// KALIMORA_REAL_TEXT names the folder with the imported ARAB.DAT.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/arabic_search/arabic_folder.h"
#include "reader/arabic_search.h"

namespace {

struct Fixture {
  Fixture() {
    dir = std::filesystem::temp_directory_path() /
          ("kalimora-arabic-bench-" + std::to_string(::getpid()));
    bench_support::PrepareArabicFolder(dir);
    std::filesystem::current_path(dir);
    state.settings_path = (dir / "kalimo.ini").string();
    arabic = std::make_unique<store::Scripture>(state.settings_path, store::kArabicFiles);
    arabic->RebuildIndex(index_host);
  }
  ~Fixture() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  reader::ReaderState state;
  std::unique_ptr<store::Scripture> arabic;
  bench_support::NoIndexScreen index_host;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_ArabicListMode(benchmark::State& run, const char* pattern, bool whole) {
  Fixture& f = Shared();
  bench_support::StoreArabicSearch(f.state.settings_path, pattern, whole);
  int32_t hits = 0;
  for (auto _ : run) {
    bench_support::NoSearchScreen screen;
    hits = reader::RunArabicSearch(true, *f.arabic, f.state, screen).hits;
  }
  run.counters["hits"] = hits;
  run.SetBytesProcessed(run.iterations() *
                        static_cast<int64_t>(std::filesystem::file_size(f.dir / "ARAB.DAT")));
}
BENCHMARK_CAPTURE(BM_ArabicListMode, allah, "الله", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArabicListMode, allah_whole, "الله", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArabicListMode, alef, "ا", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArabicListMode, rahman_signs, "ٱلرَّحۡمَٰنِ", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArabicListMode, rare, "ظظظ", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArabicListMode, latin_sabar, "sabar", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArabicListMode, latin_alamin_whole, "'alamin", true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
