#include "tools/import/latin_file.h"

#include "store/tables.h"

namespace importer {

LatinFile BuildLatinFile(const Source& source) {
  LatinFile out;
  if (source.surahs.size() != static_cast<size_t>(store::kSurahCount)) {
    out.data.errors.push_back("the source has " + std::to_string(source.surahs.size()) +
                              " surahs, not " + std::to_string(store::kSurahCount));
    return out;
  }
  for (int s = 1; s <= store::kSurahCount; ++s) {
    const SourceSurah& surah = source.surahs[static_cast<size_t>(s - 1)];
    const int due = store::VerseCount(s);
    const int given = static_cast<int>(surah.arabic.size());
    if (surah.number != s || given < due) {
      out.data.errors.push_back("surah " + std::to_string(s) + " lacks the Arabic of its verses");
      continue;
    }
    out.data.bytes.append("#").append(std::to_string(s));
    if (!surah.latin_name.empty()) out.data.bytes.append(" ").append(surah.latin_name);
    out.data.bytes.append("\r\n");
    for (int v = 1; v <= due; ++v) {
      const int last = v == due ? given : v;
      std::string line;
      for (int k = v; k <= last; ++k) {
        store::LatinReport report;
        const std::string latin =
            store::LatinReading(surah.arabic[static_cast<size_t>(k - 1)], &report);
        const std::string ref = std::to_string(s) + ":" + std::to_string(k);
        if (latin.empty()) out.data.errors.push_back("verse " + ref + " has no Latin reading");
        for (size_t rule = 0; rule < report.used.size(); ++rule) {
          out.verses_by_rule[rule] += report.used[rule] ? 1 : 0;
        }
        for (const char32_t c : report.unknown) {
          if (out.unknown.find(c) == std::u32string::npos) out.unknown += c;
        }
        if (!report.unknown.empty() && out.first_unknown_verse.empty())
          out.first_unknown_verse = ref;
        if (!line.empty()) line += ' ';
        line += latin + " (" + std::to_string(k) + ")";
      }
      out.data.bytes += line + "\r\n";
      out.data.verse_lines.push_back(std::move(line));
    }
  }
  return out;
}

}  // namespace importer
