// The settings file's fixed costs in process: what the reader's start-up
// does with kalimo.ini (its two font records read and written back as they
// stand, and single values read), and what a search in list mode does (its
// options written back as they stand, its total and position read). The
// file is made once and left to settle, as a user's settings file is when a
// program starts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "platform/font_record.h"
#include "platform/profile.h"

namespace {

// Section "Data" as the reader keeps it; the first four are the search's
// options.
constexpr std::pair<const char*, const char*> kData[] = {
    {"CariKodeSurat", "0"},       {"CariKataSaja", "0"},       {"CariHurufKecil", "0"},
    {"KataYangDicari", "sabar"},  {"FileLastUpdate", "9:0:0"}, {"CariTextTotal", "102"},
    {"SedangLihatNomer", "-111"}, {"AyatTerakhir", "2:153"}};
constexpr int kSearchOptions = 4;

class Settings {
 public:
  Settings()
      : dir_(std::filesystem::temp_directory_path() /
             ("kalimora-profile-bench-" + std::to_string(::getpid()))),
        ini_((dir_ / "kalimo.ini").string()),
        desk_{ini_, platform::kDeskFontSuffix, platform::kDeskFontHeight},
        box_{ini_, platform::kBoxFontSuffix, platform::kBoxFontHeight} {
    std::filesystem::create_directories(dir_);
    platform::WriteFontRecord(desk_, platform::ReadFontRecord(desk_));
    platform::WriteFontRecord(box_, platform::ReadFontRecord(box_));
    for (const auto& [key, value] : kData) {
      platform::WritePrivateProfileString("Data", key, value, ini_);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  }
  ~Settings() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  const std::string& ini() const { return ini_; }
  const platform::FontKeys& desk() const { return desk_; }
  const platform::FontKeys& box() const { return box_; }

 private:
  std::filesystem::path dir_;
  std::string ini_;
  platform::FontKeys desk_;
  platform::FontKeys box_;
};

const Settings& TheSettings() {
  static const Settings settings;
  return settings;
}

void BM_StartUpSettings(benchmark::State& state) {
  const Settings& settings = TheSettings();
  for (auto _ : state) {
    for (const platform::FontKeys* keys : {&settings.desk(), &settings.box()}) {
      platform::WriteFontRecord(*keys, platform::ReadFontRecord(*keys));
    }
    for (const auto& [key, value] : kData) {
      benchmark::DoNotOptimize(
          platform::GetPrivateProfileString("Data", key, "", 200, settings.ini()));
    }
  }
}
BENCHMARK(BM_StartUpSettings)->Unit(benchmark::kMicrosecond);

void BM_SearchSettings(benchmark::State& state) {
  const Settings& settings = TheSettings();
  for (auto _ : state) {
    for (int i = 0; i < kSearchOptions; ++i) {
      platform::WritePrivateProfileString("Data", kData[i].first, kData[i].second, settings.ini());
    }
    benchmark::DoNotOptimize(
        platform::GetPrivateProfileInt("Data", "CariTextTotal", 0, settings.ini()));
    benchmark::DoNotOptimize(
        platform::GetPrivateProfileInt("Data", "SedangLihatNomer", 0, settings.ini()));
  }
}
BENCHMARK(BM_SearchSettings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
