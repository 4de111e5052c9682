#include "tools/import/translation.h"

#include <cstdlib>
#include <map>

#include "platform/cp1252.h"
#include "store/scripture.h"
#include "store/tables.h"
#include "tools/import/json_reader.h"

namespace importer {
namespace {

// Blanks for line breaks and tabs, nothing for soft hyphens, runs of blanks
// made one, no blanks at the ends.
std::string CleanText(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    if (utf8.substr(i, 2) == "\xC2\xAD") {
      ++i;
      continue;
    }
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool ToInt(const JsonValue* value, int& out) {
  if (value == nullptr || value->number() == nullptr) return false;
  out = static_cast<int>(*value->number());
  return out == *value->number();
}

std::string Ref(int surah, int first, int last) {
  std::string ref = std::to_string(surah);
  ref += ':';
  ref += std::to_string(first);
  if (last != first) {
    ref += '-';
    ref += std::to_string(last);
  }
  return ref;
}

}  // namespace

LoadResult LoadQuranJson(std::string_view json) {
  JsonResult parsed = ParseJson(json);
  if (!parsed.value) return {std::nullopt, "not valid JSON (" + parsed.error + ")"};
  const JsonArray* surahs = parsed.value->array();
  if (surahs == nullptr) return {std::nullopt, "the document is not an array of surahs"};
  Source source;
  for (const JsonValue& entry : *surahs) {
    SourceSurah surah;
    const JsonValue* verses = entry.Member("verses");
    if (!ToInt(entry.Member("id"), surah.number) || verses == nullptr ||
        verses->array() == nullptr) {
      return {std::nullopt,
              "surah " + std::to_string(source.surahs.size() + 1) + ": no \"id\" or no \"verses\""};
    }
    if (const JsonValue* name = entry.Member("transliteration"); name && name->string()) {
      surah.name = *name->string();
    }
    if (const JsonValue* meaning = entry.Member("translation"); meaning && meaning->string()) {
      surah.name += (surah.name.empty() ? "" : " ") + ("(" + *meaning->string() + ")");
    }
    for (const JsonValue& verse : *verses->array()) {
      int id = 0;
      const JsonValue* text = verse.Member("translation");
      if (!ToInt(verse.Member("id"), id) || text == nullptr || text->string() == nullptr) {
        return {std::nullopt, "surah " + std::to_string(surah.number) + ", verse " +
                                  std::to_string(surah.verses.size() + 1) +
                                  ": no \"id\" or no \"translation\""};
      }
      if (id != static_cast<int>(surah.verses.size()) + 1) {
        return {std::nullopt, "surah " + std::to_string(surah.number) + ": verse " +
                                  std::to_string(id) + " out of order"};
      }
      surah.verses.push_back(*text->string());
    }
    source.surahs.push_back(std::move(surah));
  }
  return {std::move(source), {}};
}

LoadResult LoadVerseTable(std::string_view text) {
  std::map<int, std::map<int, std::string>> verses;
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line_number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (line.empty() || line[0] == '#') continue;  // blank lines and comments

    const size_t first = line.find_first_of("|\t");
    const size_t second =
        first == std::string_view::npos ? first : line.find_first_of("|\t", first + 1);
    if (second == std::string_view::npos) {
      return {std::nullopt, "line " + std::to_string(line_number) + ": expected surah|verse|text"};
    }
    const std::string surah_field(line.substr(0, first));
    const std::string verse_field(line.substr(first + 1, second - first - 1));
    char* surah_end = nullptr;
    char* verse_end = nullptr;
    const long surah = std::strtol(surah_field.c_str(), &surah_end, 10);
    const long verse = std::strtol(verse_field.c_str(), &verse_end, 10);
    if (surah_field.empty() || verse_field.empty() || *surah_end != '\0' || *verse_end != '\0' ||
        surah < 1 || surah > 1000 || verse < 1 || verse > 10000) {
      return {std::nullopt, "line " + std::to_string(line_number) + ": bad surah or verse number"};
    }
    auto [it, inserted] = verses[static_cast<int>(surah)].emplace(
        static_cast<int>(verse), std::string(line.substr(second + 1)));
    if (!inserted) {
      return {std::nullopt,
              "line " + std::to_string(line_number) + ": verse " +
                  Ref(static_cast<int>(surah), static_cast<int>(verse), static_cast<int>(verse)) +
                  " given twice"};
    }
  }
  Source source;
  for (auto& [number, texts] : verses) {
    SourceSurah surah;
    surah.number = number;
    for (auto& [verse, verse_text] : texts) {
      if (verse != static_cast<int>(surah.verses.size()) + 1) {
        return {std::nullopt, "surah " + std::to_string(number) + ": verse " +
                                  std::to_string(surah.verses.size() + 1) + " is missing"};
      }
      surah.verses.push_back(std::move(verse_text));
    }
    source.surahs.push_back(std::move(surah));
  }
  return {std::move(source), {}};
}

DataFile BuildDataFile(const Source& source) {
  DataFile out;
  if (source.surahs.size() != store::kSurahCount) {
    out.errors.push_back("the source has " + std::to_string(source.surahs.size()) +
                         " surahs, not " + std::to_string(store::kSurahCount));
    return out;
  }
  for (int s = 1; s <= store::kSurahCount; ++s) {
    const SourceSurah& surah = source.surahs[s - 1];
    const int due = store::VerseCount(s);
    const int given = static_cast<int>(surah.verses.size());
    if (surah.number != s) {
      out.errors.push_back("surah " + std::to_string(s) + " is missing");
      return out;
    }
    if (given < due) {
      out.errors.push_back("surah " + std::to_string(s) + " has " + std::to_string(given) +
                           " verses, not " + std::to_string(due));
      continue;
    }
    std::string header = "#" + std::to_string(s);
    if (!surah.name.empty()) header += " " + platform::ToCp1252Nearest(CleanText(surah.name));
    if (header.find('#', 1) != std::string::npos) {
      out.errors.push_back("the name of surah " + std::to_string(s) + " holds a '#'");
    }
    out.bytes += header + "\r\n";
    for (int v = 1; v <= due; ++v) {
      // The verses the table does not count go with its last verse.
      const int last = v == due ? given : v;
      std::string text;
      for (int k = v; k <= last; ++k) {
        if (!text.empty()) text += ' ';
        text += CleanText(surah.verses[k - 1]);
      }
      std::string line = platform::ToCp1252Nearest(text) + " (QS. " + Ref(s, v, last) + ")";
      if (line.find('#') != std::string::npos) {
        out.errors.push_back("verse " + Ref(s, v, last) +
                             " holds a '#', which marks the start of a surah");
      }
      if (line.size() + 2 > static_cast<size_t>(store::kMaxLineBytes)) {
        out.errors.push_back("verse " + Ref(s, v, last) + " is " + std::to_string(line.size() + 2) +
                             " bytes long, more than " + std::to_string(store::kMaxLineBytes));
      }
      out.bytes += line + "\r\n";
      out.verse_lines.push_back(std::move(line));
    }
  }
  return out;
}

}  // namespace importer
