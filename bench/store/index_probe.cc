// index_probe DIR: rebuilds the verse index of DIR's QURAN.DAT as a whole
// process, to be timed from outside beside `wc -l QURAN.DAT`
// (scripts/bench_table.sh). Prints the size of the index it wrote.
#include <cstdio>
#include <filesystem>
#include <string>

#include "store/scripture.h"

namespace {

class NoScreen : public store::IndexHost {
 public:
  void BeginBusy() override {}
  void EndBusy() override {}
  void IndexRebuilt() override {}
  void ShowError(int) override {}
  void ReportLayoutProblem(const store::LayoutProblem&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: index_probe DIR\n");
    return 2;
  }
  std::filesystem::current_path(argv[1]);
  store::Scripture scripture((std::filesystem::current_path() / "kalimo.ini").string());
  NoScreen screen;
  if (!scripture.RebuildIndex(screen)) {
    std::fprintf(stderr, "no index made in %s\n", argv[1]);
    return 1;
  }
  std::printf("%ju\n", static_cast<uintmax_t>(std::filesystem::file_size("wosrt.lst")));
  return 0;
}
