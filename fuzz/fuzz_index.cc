// The index rebuild and the verse lookup on any data file. The index
// written must be the one a plain recount of the bytes gives; every verse
// looked up must be the line at the recounted offset, at most 1727 bytes;
// a data file reported as well-formed must be one; and an index is taken as
// lacking verses exactly when its recount lacks a line or a field.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "store/scripture.h"

namespace {

class QuietHost : public store::IndexHost {
 public:
  void BeginBusy() override {}
  void EndBusy() override {}
  void IndexRebuilt() override {}
  void ShowError(int) override { failed = true; }
  void ReportLayoutProblem(const store::LayoutProblem& p) override { problem = p; }
  bool failed = false;
  std::optional<store::LayoutProblem> problem;
};

// The recount, byte by byte: each "#" after the first byte starts a new line
// of fields; the LF that ends a header gives the surah's offset T1, every
// other LF its offset less T1.
std::vector<std::vector<long>> Recount(const std::string& data) {
  std::vector<std::vector<long>> lines(1);
  bool header = false;
  long t1 = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const long p = static_cast<long>(i) + 1;
    if (data[i] == '#') {
      if (p > 1) lines.emplace_back();
      header = true;
    } else if (data[i] == '\n' && header) {
      lines.back().push_back(p);
      t1 = p;
      header = false;
    } else if (data[i] == '\n') {
      lines.back().push_back(p - t1);
    }
  }
  return lines;
}

std::string IndexText(const std::vector<std::vector<long>>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    for (const long field : lines[i]) text += std::to_string(field) + ",";
  }
  return text;
}

std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  fuzz::EnterScratchFolder();
  const std::string data(fuzz::Bytes(bytes, size));
  std::ofstream("QURAN.DAT", std::ios::binary | std::ios::trunc) << data;
  store::Scripture scripture("fuzz.ini");
  QuietHost host;
  FUZZ_CHECK(scripture.RebuildIndex(host));
  FUZZ_CHECK(!host.failed);

  const std::vector<std::vector<long>> lines = Recount(data);
  const std::string index = ReadAll("wosrt.lst");
  FUZZ_CHECK(index == IndexText(lines));

  bool whole = lines.size() == store::kSurahCount;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    const std::vector<long>* line = s <= static_cast<int>(lines.size()) ? &lines[s - 1] : nullptr;
    const int verses = store::VerseCount(s);
    if (line == nullptr || static_cast<int>(line->size()) < verses) whole = false;
    // The first, the second and the last verse of each surah.
    for (const int v : {1, 2, verses}) {
      const bool fetched = scripture.FetchVerse(s, v);
      if (line == nullptr || static_cast<int>(line->size()) < v) {
        FUZZ_CHECK(!fetched);
        continue;
      }
      const long offset = v == 1 ? (*line)[0] : (*line)[0] + (*line)[v - 1];
      if (offset >= static_cast<long>(data.size())) {
        FUZZ_CHECK(!fetched);
        continue;
      }
      FUZZ_CHECK(fetched);
      const size_t lf = data.find('\n', static_cast<size_t>(offset));
      const size_t length =
          std::min<size_t>(store::kMaxLineBytes, (lf == std::string::npos ? data.size() : lf + 1) -
                                                     static_cast<size_t>(offset));
      const std::string expected = data.substr(static_cast<size_t>(offset), length);
      // The buffer ends at the first NUL of the line.
      FUZZ_CHECK(std::string(scripture.verse_buffer()) == expected.substr(0, expected.find('\0')));
    }
  }
  FUZZ_CHECK(scripture.IndexLacksVerses() == !whole);

  if (!host.problem) {
    // A file with no layout problem: 114 headers with their verse lines,
    // none longer than a read takes.
    FUZZ_CHECK(data.empty() || data[0] == '#');
    FUZZ_CHECK(lines.size() == store::kSurahCount);
    size_t begin = 0;
    int surah = 0;
    int verse_lines = 0;
    while (begin < data.size()) {
      const size_t lf = data.find('\n', begin);
      const size_t end = lf == std::string::npos ? data.size() : lf + 1;
      const std::string_view line(data.data() + begin, end - begin);
      if (line.find('#') != std::string_view::npos) {
        FUZZ_CHECK(line.find('#', line.find('#') + 1) == std::string_view::npos);
        if (surah > 0) FUZZ_CHECK(verse_lines == store::VerseCount(surah));
        ++surah;
        verse_lines = 0;
      } else {
        FUZZ_CHECK(line.size() <= store::kMaxLineBytes);
        ++verse_lines;
      }
      begin = end;
    }
    FUZZ_CHECK(surah == store::kSurahCount && verse_lines == store::VerseCount(surah));
  }
  return 0;
}
