// The import of the real translation's JSON in process, as kalimora-import
// runs it: QURAN.DAT, ARAB.DAT and the verse list written into a folder of
// its own. KALIMORA_QURAN_JSON names the unpacked package (scripts/real_text.sh
// sets it); without it the benchmark says so and skips.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/import/import_command.h"

namespace {

void BM_ImportJson(benchmark::State& state) {
  const char* package = std::getenv("KALIMORA_QURAN_JSON");
  const std::string json = package != nullptr ? std::string(package) + "/dist/quran_id.json" : "";
  if (json.empty() || !std::filesystem::exists(json)) {
    state.SkipWithError("KALIMORA_QURAN_JSON names no package");
    return;
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("kalimora-import-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::vector<std::string> args = {"--json",   json,
                                         "--output", (dir / "QURAN.DAT").string(),
                                         "--list",   (dir / "verses.lst").string()};
  for (auto _ : state) {
    std::ostringstream out, err;
    if (importer::RunImport(args, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(json)));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ImportJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
