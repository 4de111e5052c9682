// The importer's readers and the data file it builds. The first byte picks
// the reader: the JSON of a translation, a verse table, or a full source
// whose first verses are the input's lines. Whatever is accepted must give
// a data file the reader indexes without a layout problem, in Windows-1252
// with no control characters but CR LF, no "#" but the headers', and no "?"
// that the source did not have.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/replace_file.h"
#include "platform/streams.h"
#include "store/scripture.h"
#include "tools/import/json_reader.h"
#include "tools/import/translation.h"

namespace {

using importer::DataFile;
using importer::Source;

void CheckDataFile(const Source& source) {
  const DataFile data = importer::BuildDataFile(source);
  if (!data.errors.empty()) return;
  FUZZ_CHECK(data.verse_lines.size() == static_cast<size_t>(store::kVerseTotal));
  size_t marks = 0;
  for (const auto& surah : source.surahs) {
    marks += std::count(surah.name.begin(), surah.name.end(), '?');
    for (const auto& verse : surah.verses) marks += std::count(verse.begin(), verse.end(), '?');
    // Full-width question marks have "?" as their plain form.
    for (const auto& verse : surah.verses) {
      for (size_t at = verse.find("\xEF\xBC\x9F"); at != std::string::npos;
           at = verse.find("\xEF\xBC\x9F", at + 1)) {
        ++marks;
      }
    }
    for (size_t at = surah.name.find("\xEF\xBC\x9F"); at != std::string::npos;
         at = surah.name.find("\xEF\xBC\x9F", at + 1)) {
      ++marks;
    }
  }
  FUZZ_CHECK(static_cast<size_t>(std::count(data.bytes.begin(), data.bytes.end(), '?')) <= marks);
  FUZZ_CHECK(static_cast<size_t>(std::count(data.bytes.begin(), data.bytes.end(), '#')) ==
             static_cast<size_t>(store::kSurahCount));
  for (size_t i = 0; i < data.bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(data.bytes[i]);
    if (c == '\r') FUZZ_CHECK(i + 1 < data.bytes.size() && data.bytes[i + 1] == '\n');
    if (c == '\n') FUZZ_CHECK(i > 0 && data.bytes[i - 1] == '\r');
    FUZZ_CHECK(c >= 0x20 || c == '\r' || c == '\n');
    FUZZ_CHECK(c != 0x7F);
  }
  fuzz::EnterScratchFolder();
  FUZZ_CHECK(platform::ReplaceFile("QURAN.DAT", data.bytes));
  auto in = platform::OpenStream("QURAN.DAT", "rb");
  const store::IndexScan scan = store::CheckLayout(*in);
  FUZZ_CHECK(scan.written && !scan.problem);
}

// A source with every verse, verse k of surah 1..3 taken from line k of the
// input in turn.
Source FullSource(std::string_view lines) {
  Source source;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    importer::SourceSurah surah{s, "Surat " + std::to_string(s), {}, {}, {}};
    for (int v = 1; v <= store::VerseCount(s); ++v) surah.verses.push_back("ayat");
    source.surahs.push_back(std::move(surah));
  }
  int s = 0;
  for (size_t v = 0; !lines.empty(); ++v) {
    const size_t end = lines.find('\n');
    std::string line(lines.substr(0, end));
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    if (v == 0) {
      source.surahs[0].name = line;
      continue;
    }
    auto& verses = source.surahs[s].verses;
    verses[(v - 1) % verses.size()] = std::move(line);
    s = (s + 1) % 3;
  }
  return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input = fuzz::Bytes(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      importer::ParseJson(input);
      const importer::LoadResult loaded = importer::LoadQuranJson(input);
      if (loaded.source) CheckDataFile(*loaded.source);
      FUZZ_CHECK(loaded.source.has_value() == loaded.error.empty());
      break;
    }
    case 1: {
      const importer::LoadResult loaded = importer::LoadVerseTable(input);
      if (loaded.source) CheckDataFile(*loaded.source);
      FUZZ_CHECK(loaded.source.has_value() == loaded.error.empty());
      break;
    }
    default: CheckDataFile(FullSource(input)); break;
  }
  return 0;
}
