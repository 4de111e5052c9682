#pragma once
// A working directory for the search benchmarks: QURAN.DAT (the real
// translation from KALIMORA_REAL_TEXT when it is there, else a synthetic
// text of the same shape), its index and the settings file, and a screen
// that shows nothing.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "reader/word_search.h"
#include "store/scripture.h"
#include "store/tables.h"

namespace bench_support {

class NoIndexScreen : public store::IndexHost {
 public:
  void BeginBusy() override {}
  void EndBusy() override {}
  void IndexRebuilt() override {}
  void ShowError(int) override {}
  void ReportLayoutProblem(const store::LayoutProblem&) override {}
};

// Takes what list mode shows and drops it.
class NoSearchScreen : public reader::SearchScreen {
 public:
  void BeginSearch() override {}
  void ClearList() override {}
  void AppendToList(std::string_view text) override { shown += text.size(); }
  void ShowListSoFar(std::string_view) override {}
  void ShowProgress(const char*) override {}
  void SelectSurah(int) override {}
  void ShowVerse(int, int) override {}
  void SelectInVerse(int, int) override {}
  reader::ContinueAnswer AskContinue() override { return reader::ContinueAnswer::kGoOn; }
  void EndSearch(bool) override {}
  void ShowError(int) override {}
  size_t shown = 0;
};

// Makes `dir` a reader's working directory: QURAN.DAT, WOSRT.LST, kalimo.hlp.
inline void PrepareTextFolder(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const char* real = std::getenv("KALIMORA_REAL_TEXT");
  if (real != nullptr && std::filesystem::exists(std::string(real) + "/QURAN.DAT")) {
    std::filesystem::copy_file(std::string(real) + "/QURAN.DAT", dir / "QURAN.DAT",
                               std::filesystem::copy_options::overwrite_existing);
  } else {
    std::ofstream out(dir / "QURAN.DAT", std::ios::binary);
    for (int s = 1; s <= store::kSurahCount; ++s) {
      out << "#" << s << " Surat\r\n";
      for (int v = 1; v <= store::VerseCount(s); ++v) {
        out << "Dan Allah yang Maha Mengetahui apa yang mereka kerjakan, sesungguhnya Allah "
               "Maha Pengampun lagi Maha Penyayang; maka ingatlah nikmat-nikmat Tuhanmu "
            << "(QS. " << s << ":" << v << ")\r\n";
      }
    }
  }
  std::ofstream(dir / "kalimo.hlp") << "[0]\r\n";
}

inline void StoreSearch(const std::string& ini, const std::string& pattern, bool fold, bool whole) {
  reader::WriteSearchOptions({.pattern = pattern, .whole_words = whole, .fold_case = fold}, ini);
}

}  // namespace bench_support
