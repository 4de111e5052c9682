/*
 * Builds the Latin file from the Arabic verses of a source. The verses of all surahs are first
 * laid out in one flat list and read on a few threads; then a single pass over the surahs takes
 * the readings back in the same order, writes headers and lines, and gathers rule counts, unknown
 * signs and errors. Errors are collected beside the bytes, so the bytes are fit for writing only
 * when there are none.
 */
#include "tools/import/latin_file.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include "store/tables.h"

namespace importer {

namespace {

struct Reading {
  std::string latin;
  store::LatinReport report;
};

// The reading of each of `verses`, made on a few threads at once: each
// verse is read on its own, so only the order of the results matters.
std::vector<Reading> ReadAll(const std::vector<const std::string*>& verses) {
  // Sized before the threads start: each writes only its own elements and the vector never moves,
  // so no lock is needed.
  std::vector<Reading> readings(verses.size());
  // hardware_concurrency() may return 0 when the number is not known, and the lower bound keeps
  // the division below valid.
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
  // Rounded up so that no verse is left over: 10 verses on 4 threads give a share of 3 and parts
  // of 3, 3, 3 and 1.
  const size_t share = (verses.size() + threads - 1) / threads;
  std::vector<std::future<void>> parts;
  for (size_t from = 0; from < verses.size(); from += share) {
    const size_t to = std::min(verses.size(), from + share);
    // `from` and `to` are copied, since the loop changes them while the thread runs.
    parts.push_back(std::async(std::launch::async, [&, from, to] {
      for (size_t i = from; i < to; ++i)
        readings[i].latin = store::LatinReading(*verses[i], &readings[i].report);
    }));
  }
  // get() also passes on an exception thrown in a thread.
  for (std::future<void>& part : parts) part.get();
  return readings;
}

}  // namespace

LatinFile BuildLatinFile(const Source& source) {
  LatinFile out;
  if (source.surahs.size() != static_cast<size_t>(store::kSurahCount)) {
    out.data.errors.push_back("the source has " + std::to_string(source.surahs.size()) +
                              " surahs, not " + std::to_string(store::kSurahCount));
    return out;
  }
  // Pointers into `source`, which must not change until the readings are done.
  std::vector<const std::string*> verses;
  for (const SourceSurah& surah : source.surahs) {
    for (const std::string& arabic : surah.arabic) verses.push_back(&arabic);
  }
  const std::vector<Reading> readings = ReadAll(verses);
  size_t next = 0;  // the reading of the surah's first verse
  for (int s = 1; s <= store::kSurahCount; ++s) {
    const SourceSurah& surah = source.surahs[static_cast<size_t>(s - 1)];
    const size_t first = next;
    // Moved on before the checks, so that a skipped surah does not shift the readings of the
    // surahs after it.
    next += surah.arabic.size();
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
        const Reading& reading = readings[first + static_cast<size_t>(k - 1)];
        const store::LatinReport& report = reading.report;
        const std::string& latin = reading.latin;
        const std::string ref = std::to_string(s) + ":" + std::to_string(k);
        if (latin.empty()) out.data.errors.push_back("verse " + ref + " has no Latin reading");
        for (size_t rule = 0; rule < report.used.size(); ++rule) {
          // Counts verses of the source and not lines, so folded verses count one by one.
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
