// The theme file of a user with many themes of 20 references each: listing
// the names, reading one theme, adding a reference, and the rewrite that
// removes one (backup and replacement, each flushed to the disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reader/theme_file.h"

namespace {

constexpr int kReferencesPerTheme = 20;

class NoScreen : public reader::ThemeHost {
 public:
  void ShowThemeMessage(int, const std::string&) override {}
};

// A working directory with a theme file of `themes` themes.
struct Fixture {
  explicit Fixture(int themes) {
    dir = std::filesystem::temp_directory_path() /
          ("kalimora-theme-bench-" + std::to_string(::getpid()) + "-" + std::to_string(themes));
    std::filesystem::create_directories(dir);
    files = {(dir / "kalimo.ini").string(), dir.string()};
    std::ofstream out(dir / "tema.tma", std::ios::binary);
    for (int t = 0; t < themes; ++t) {
      out << "[Tema nomor " << t << "]\r\n";
      for (int k = 1; k <= kReferencesPerTheme; ++k) {
        out << k << "=" << (t + k) % 114 + 1 << ":" << k * 3 << "\r\n";
      }
      out << "\r\n";
    }
    out.close();
    bytes = static_cast<int64_t>(std::filesystem::file_size(dir / "tema.tma"));
    theme = "Tema nomor " + std::to_string(themes / 2);
  }
  ~Fixture() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  reader::ThemeFiles files;
  NoScreen host;
  int64_t bytes = 0;
  std::string theme;
};

void BM_ReadThemeNames(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(reader::ReadThemeNames(f.files, f.host));
  state.counters["file_kb"] = static_cast<double>(f.bytes) / 1024;
}
BENCHMARK(BM_ReadThemeNames)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ReadThemeReferences(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(reader::ReadThemeReferences(f.files, f.theme));
  state.counters["file_kb"] = static_cast<double>(f.bytes) / 1024;
}
BENCHMARK(BM_ReadThemeReferences)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Removing one reference: the rest written back, the theme moved to the end.
void BM_RemoveReference(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  const std::vector<std::string> kept = reader::ReadThemeReferences(f.files, f.theme);
  for (auto _ : state) {
    benchmark::DoNotOptimize(reader::RewriteThemeSection(f.files, f.host, f.theme, false, kept));
  }
  state.counters["file_kb"] = static_cast<double>(f.bytes) / 1024;
}
BENCHMARK(BM_RemoveReference)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WriteThemeReference(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;  // a value that differs from the one in the file
    benchmark::DoNotOptimize(reader::WriteThemeReference(f.files, f.theme, kReferencesPerTheme + 1,
                                                         odd ? "2:255" : "2:256"));
  }
  state.counters["file_kb"] = static_cast<double>(f.bytes) / 1024;
}
BENCHMARK(BM_WriteThemeReference)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
