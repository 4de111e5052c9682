// arabic_search_probe DIR PATTERN [w]: one search of the Arabic in list mode
// over DIR's ARAB.DAT as a whole process, to be timed from outside beside
// `grep -o -b` of the folded pattern over a folded copy of the file
// (scripts/bench_arabic_search.sh). "w" takes whole words only. Prints the
// number of hits.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/arabic_search/arabic_folder.h"
#include "reader/arabic_search.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: arabic_search_probe DIR PATTERN [w]\n");
    return 2;
  }
  std::filesystem::current_path(argv[1]);
  const std::string flags = argc > 3 ? argv[3] : "";
  reader::ReaderState state;
  state.settings_path = (std::filesystem::current_path() / "kalimo.ini").string();
  bench_support::StoreArabicSearch(state.settings_path, argv[2],
                                   flags.find('w') != std::string::npos);
  store::Scripture arabic(state.settings_path, store::kArabicFiles);
  bench_support::NoIndexScreen index_host;
  if (!arabic.OpenDataFile() ||
      (arabic.IndexIsStale(*arabic.data_file()) && !arabic.RebuildIndex(index_host)) ||
      (!arabic.OpenIndexFile("r") && !arabic.RebuildIndex(index_host))) {
    std::fprintf(stderr, "no ARAB.DAT in %s\n", argv[1]);
    return 1;
  }
  bench_support::NoSearchScreen screen;
  const reader::SearchResult result = reader::RunArabicSearch(true, arabic, state, screen);
  std::printf("%d\n", result.hits);
  return result.end == reader::SearchResult::End::kFinished ? 0 : 1;
}
