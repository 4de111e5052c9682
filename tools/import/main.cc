// kalimora-import: builds QURAN.DAT from a published translation.
//
//   kalimora-import --json quran_id.json --output QURAN.DAT [--list verses.lst]
//   kalimora-import --table verses.txt   --output QURAN.DAT
//
// The output is written beside its final name and checked against the
// reader's verse table before it replaces anything; on any fault the tool
// says what is wrong and exits with status 1, leaving no file behind.
// --list writes one line per verse, "surah:verse<TAB>line", for checking.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "store/scripture.h"
#include "tools/import/translation.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "kalimora-import: " << message << "\n";
  return 1;
}

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  return static_cast<bool>(out);
}

std::string Describe(const store::LayoutProblem& problem) {
  using Kind = store::LayoutProblem::Kind;
  switch (problem.kind) {
    case Kind::kNoHeaderFirst: return "the file does not begin with a surah header";
    case Kind::kWrongVerseCount:
      return "surah " + std::to_string(problem.surah) + " has " + std::to_string(problem.found) +
             " verse lines, not " + std::to_string(problem.expected);
    case Kind::kLineTooLong:
      return "verse " + std::to_string(problem.surah) + ":" + std::to_string(problem.verse) +
             " is " + std::to_string(problem.found) + " bytes long";
    case Kind::kWrongSurahCount: return "the file has " + std::to_string(problem.found) + " surahs";
  }
  return "unknown problem";
}

// Reads the written file back the way the reader indexes it.
std::string CheckLayout(const std::string& path) {
  auto in = platform::OpenStream(path, "rb");
  const std::string index_path = path + ".idx";
  auto out = platform::OpenStream(index_path, "w");
  if (in == nullptr || out == nullptr) return "cannot read back " + path;
  const store::IndexScan scan = store::WriteIndex(*in, *out);
  out->Close();
  std::remove(index_path.c_str());
  if (!scan.written) return "cannot read back " + path;
  return scan.problem ? Describe(*scan.problem) : "";
}

}  // namespace

int main(int argc, char** argv) {
  std::string json_path, table_path, output_path, list_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--json" && has_value)
      json_path = argv[++i];
    else if (arg == "--table" && has_value)
      table_path = argv[++i];
    else if (arg == "--output" && has_value)
      output_path = argv[++i];
    else if (arg == "--list" && has_value)
      list_path = argv[++i];
    else
      return Fail(
          "usage: kalimora-import (--json FILE | --table FILE) --output QURAN.DAT [--list FILE]");
  }
  if (output_path.empty() || json_path.empty() == table_path.empty()) {
    return Fail(
        "usage: kalimora-import (--json FILE | --table FILE) --output QURAN.DAT [--list FILE]");
  }

  const std::string& source_path = json_path.empty() ? table_path : json_path;
  std::string text;
  if (!ReadFile(source_path, text)) return Fail("cannot read " + source_path);
  const importer::LoadResult loaded =
      json_path.empty() ? importer::LoadVerseTable(text) : importer::LoadQuranJson(text);
  if (!loaded.source) return Fail(source_path + ": " + loaded.error);

  const importer::DataFile data = importer::BuildDataFile(*loaded.source);
  if (!data.errors.empty()) {
    for (const std::string& error : data.errors) std::cerr << "kalimora-import: " << error << "\n";
    return 1;
  }

  const std::string temporary = output_path + ".new";
  if (!WriteFile(temporary, data.bytes)) {
    std::remove(temporary.c_str());
    return Fail("cannot write " + temporary);
  }
  if (const std::string problem = CheckLayout(temporary); !problem.empty()) {
    std::remove(temporary.c_str());
    return Fail("the file built does not keep the reader's layout: " + problem);
  }
  if (!list_path.empty()) {
    std::string list;
    size_t line = 0;
    for (int s = 1; s <= store::kSurahCount; ++s) {
      for (int v = 1; v <= store::VerseCount(s); ++v) {
        list +=
            std::to_string(s) + ":" + std::to_string(v) + "\t" + data.verse_lines[line++] + "\n";
      }
    }
    if (!WriteFile(list_path, list)) {
      std::remove(temporary.c_str());
      return Fail("cannot write " + list_path);
    }
  }
  if (std::rename(temporary.c_str(), output_path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return Fail("cannot write " + output_path);
  }
  std::cout << "kalimora-import: wrote " << output_path << " (" << store::kSurahCount << " surahs, "
            << data.verse_lines.size() << " verses, " << data.bytes.size() << " bytes)\n";
  return 0;
}
