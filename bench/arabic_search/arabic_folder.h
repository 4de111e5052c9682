#pragma once
// What the Arabic search's benchmarks share: a folder with ARAB.DAT (the
// real one from KALIMORA_REAL_TEXT, else verses made up of the Uthmani
// words of 1:1-1:7 in the real layout) and the search stored in its
// settings. The index host and the screen that show nothing are the
// translation's search's (search_text.h).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/word_search/search_text.h"
#include "platform/profile.h"
#include "reader/word_search.h"
#include "store/scripture.h"
#include "store/tables.h"

namespace bench_support {

// ARAB.DAT is dated an hour back, so that the first search makes the folded
// copy (none is made of a file changed just now) and the runs measure a
// search that has it.
inline void PrepareArabicFolder(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  struct Backdate {
    std::filesystem::path file;
    ~Backdate() {
      std::filesystem::last_write_time(
          file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    }
  } backdate{dir / "ARAB.DAT"};
  const char* real = std::getenv("KALIMORA_REAL_TEXT");
  if (real != nullptr && std::filesystem::exists(std::filesystem::path(real) / "ARAB.DAT")) {
    std::filesystem::copy_file(std::filesystem::path(real) / "ARAB.DAT", dir / "ARAB.DAT",
                               std::filesystem::copy_options::overwrite_existing);
    return;
  }
  static const char* const kWords[] = {"بِسۡمِ",   "ٱللَّهِ",  "ٱلرَّحۡمَٰنِ",   "ٱلرَّحِيمِ", "ٱلۡحَمۡدُ",
                                       "لِلَّهِ",   "رَبِّ",    "ٱلۡعَٰلَمِينَ",  "مَٰلِكِ",    "يَوۡمِ",
                                       "ٱلدِّينِ", "إِيَّاكَ",  "نَعۡبُدُ",     "وَإِيَّاكَ",  "نَسۡتَعِينُ",
                                       "ٱهۡدِنَا", "ٱلصِّرَٰطَ", "ٱلۡمُسۡتَقِيمَ", "صَبۡرٗا",   "ٱلصَّلَوٰةَ"};
  std::ofstream out(dir / "ARAB.DAT", std::ios::binary);
  int word = 0;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    out << "#" << s << "\r\n";
    for (int v = 1; v <= store::VerseCount(s); ++v) {
      for (int w = 0; w < 12; ++w) out << kWords[word++ % 20] << ' ';
      out << store::EndOfVerseMark(v) << "\r\n";
    }
  }
}

// As the search dialog stores an Arabic search: the translation's pattern
// stays as it was.
inline void StoreArabicSearch(const std::string& ini, const std::string& pattern, bool whole) {
  reader::SearchOptions options;
  options.whole_words = whole;
  options.pattern = platform::GetPrivateProfileString("Data", "KataYangDicari", "", 201, ini);
  reader::WriteSearchOptions(options, ini,
                             {{"KataArabYangDicari", pattern}, {"CariTeksArab", "1"}});
}

}  // namespace bench_support
