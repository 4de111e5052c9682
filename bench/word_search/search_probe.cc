// word_search_probe DIR PATTERN [iw]: one search in list mode over DIR's
// QURAN.DAT as a whole process, to be timed from outside beside
// `LC_ALL=C grep -F -o -b PATTERN QURAN.DAT` (scripts/bench_search.sh).
// "i" folds case, "w" takes whole words only. Prints the number of hits.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/word_search/search_text.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: word_search_probe DIR PATTERN [iw]\n");
    return 2;
  }
  std::filesystem::current_path(argv[1]);
  const std::string flags = argc > 3 ? argv[3] : "";
  reader::ReaderState state;
  state.settings_path = (std::filesystem::current_path() / "kalimo.ini").string();
  bench_support::StoreSearch(state.settings_path, argv[2], flags.find('i') != std::string::npos,
                             flags.find('w') != std::string::npos);
  store::Scripture scripture(state.settings_path);
  bench_support::NoIndexScreen index_screen;
  if (!scripture.OpenDataFile() ||
      (!scripture.OpenIndexFile("r") && !scripture.RebuildIndex(index_screen))) {
    std::fprintf(stderr, "no QURAN.DAT in %s\n", argv[1]);
    return 1;
  }
  bench_support::NoSearchScreen screen;
  const reader::SearchResult result = reader::RunWordSearch(true, scripture, state, screen);
  std::printf("%d\n", result.hits);
  return result.end == reader::SearchResult::End::kFinished ? 0 : 1;
}
