// ARAB.DAT and its index on any file. The Arabic text opens exactly when the
// file keeps the layout (114 headers, each surah with its number of verse
// lines; lines of any length), and then every verse is its whole line at
// the offset that a plain recount of the bytes gives, without its line end
// (and the CRs before it);
// a recitation is its verses joined by blanks.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "reader/arabic_text.h"
#include "store/tables.h"

namespace {

class QuietHost : public store::IndexHost {
 public:
  void BeginBusy() override {}
  void EndBusy() override {}
  void IndexRebuilt() override {}
  void ShowError(int) override {}
  void ReportLayoutProblem(const store::LayoutProblem&) override {}
};

// The lines of each surah, as the file holds them: a line with a "#" starts
// the next surah.
struct Recount {
  std::vector<std::vector<std::string>> surahs;
  bool well_formed = false;
};

Recount Count(const std::string& data) {
  Recount recount;
  bool first_is_header = !data.empty() && data[0] == '#';
  bool one_hash_a_line = true;
  size_t begin = 0;
  while (begin < data.size()) {
    const size_t lf = data.find('\n', begin);
    const size_t end = lf == std::string::npos ? data.size() : lf + 1;
    const std::string line = data.substr(begin, end - begin);
    const size_t hash = line.find('#');
    if (hash != std::string::npos) {
      if (line.find('#', hash + 1) != std::string::npos) one_hash_a_line = false;
      recount.surahs.emplace_back();
    } else if (!recount.surahs.empty()) {
      recount.surahs.back().push_back(line);
    }
    begin = end;
  }
  bool counts = recount.surahs.size() == store::kSurahCount;
  for (size_t s = 0; counts && s < recount.surahs.size(); ++s)
    counts =
        static_cast<int>(recount.surahs[s].size()) == store::VerseCount(static_cast<int>(s) + 1);
  recount.well_formed = (data.empty() || first_is_header) && one_hash_a_line && counts;
  return recount;
}

// A verse is shown without its line end and without CRs left before it.
std::string WithoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  fuzz::EnterScratchFolder();
  const std::string data(fuzz::Bytes(bytes, size));
  std::remove("fuzz.ini");
  std::remove("arab.lst");
  std::ofstream("ARAB.DAT", std::ios::binary | std::ios::trunc) << data;
  const Recount recount = Count(data);
  reader::ArabicText arabic("fuzz.ini");
  QuietHost host;
  const bool opened = arabic.Open(host);
  FUZZ_CHECK(opened == recount.well_formed);
  if (!opened) {
    FUZZ_CHECK(arabic.Verse(1, 1).empty());
    return 0;
  }
  for (int s = 1; s <= store::kSurahCount; ++s) {
    const std::vector<std::string>& lines = recount.surahs[static_cast<size_t>(s) - 1];
    const int count = store::VerseCount(s);
    for (const int v : {1, 2, count}) {
      if (v > count) continue;
      FUZZ_CHECK(arabic.Verse(s, v) == WithoutLineEnd(lines[static_cast<size_t>(v) - 1]));
    }
    FUZZ_CHECK(arabic.Verse(s, count + 1).empty());
  }
  std::string recited;
  for (int v = 1; v <= 7; ++v) {
    if (v > 1) recited += ' ';
    const std::string verse = arabic.Verse(1, v);
    recited += verse.empty() ? store::EndOfVerseMark(v) : verse;
  }
  FUZZ_CHECK(arabic.Recitation(1, 1, 7) == recited);
  return 0;
}
