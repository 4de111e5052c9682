/*
 * Turns command-line arguments into data files: the source is read and parsed, the output paths
 * are settled, the translation, Arabic and Latin bytes are built in memory, and only a build
 * without errors goes on to the disk. Writing is nested: the check of the translation calls the
 * Arabic write, which calls the Latin write, which calls the list. The inner files therefore take
 * their names before the outer ones, and a false from an inner step stops the outer replacement.
 * The callbacks share one `problem` string, which carries the reason for a failure back to the end
 * of the run.
 */
#include "tools/import/import_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/replace_file.h"
#include "platform/streams.h"
#include "store/scripture.h"
#include "tools/import/latin_file.h"
#include "tools/import/translation.h"

namespace importer {
namespace {

constexpr char kUsage[] =
    "usage: kalimora-import (--json FILE | --table FILE) --output QURAN.DAT [--arabic ARAB.DAT] "
    "[--latin LATIN.DAT] [--list FILE] [--cp1252]";
// More errors than this are counted, not listed.
constexpr size_t kErrorsShown = 50;

// Reads in binary mode so that CR LF and the byte offsets in later error messages stay as they are
// in the file.
bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // In large reads, not a character at a time.
  bytes.clear();
  char block[64 * 1024];
  // The last read is usually short and sets the fail bit, so gcount() decides whether its bytes
  // are still taken. A file of 70000 bytes gives 65536, then 4464, then 0, which ends the loop.
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes.append(block, static_cast<size_t>(in.gcount()));
  }
  // End of file also sets the fail bit, so only the bad bit, a real read error, counts as failure
  // here.
  return !in.bad();
}

// What `found` counts depends on the kind: verse lines, bytes or surahs. The switch has no
// default, and the return after it covers a value that is none of the enumerators.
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

// Needs a DataFile built without errors: the index runs on across surahs and is not checked, and a
// surah skipped for an error adds no lines. Surah 1 has 7 verses, so 2:1 takes verse_lines[7].
std::string VerseList(const DataFile& data) {
  std::string list;
  size_t line = 0;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    for (int v = 1; v <= store::VerseCount(s); ++v) {
      list += std::to_string(s) + ":" + std::to_string(v) + "\t" + data.verse_lines[line++] + "\n";
    }
  }
  return list;
}

// True when the two paths name one file, whether or not it exists yet.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  const std::filesystem::path first = std::filesystem::weakly_canonical(a, error);
  // A path that cannot be resolved is compared as it was typed.
  if (error) return a == b;
  const std::filesystem::path second = std::filesystem::weakly_canonical(b, error);
  return error ? a == b : first == second;
}

// Writes `bytes` in place of `path` after reading them back the way the
// reader indexes them, with lines up to `max_line_bytes`; `then` runs before
// the file takes its name, and a false from it leaves the old file.
bool WriteChecked(const std::string& path, const std::string& bytes, int max_line_bytes,
                  std::string& problem, const std::function<bool()>& then) {
  return platform::ReplaceFile(
      path,
      [&](platform::Stream& file) {
        // The bytes are flushed and the stream set back to its start because the layout check
        // reads from this same stream.
        if (!file.Write(bytes) || !file.Flush() || !file.Rewind()) {
          problem = "cannot write " + path;
          return false;
        }
        const store::IndexScan scan = store::CheckLayout(file, max_line_bytes);
        if (!scan.written || scan.problem) {
          // `written` false means the check could not read the file through; otherwise `problem`
          // says which layout rule the built bytes break.
          problem = scan.written ? "the file built does not keep the reader's layout: " +
                                       Describe(*scan.problem)
                                 : "cannot read back " + path;
          return false;
        }
        // Reached only once this file has passed its own check, so nothing further in is written
        // on behalf of a bad outer file.
        return then();
      },
      false);
}

}  // namespace

int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Returns the exit status, so that a fault can be reported and the command left in one
  // statement.
  const auto fail = [&](const std::string& message) {
    err << "kalimora-import: " << message << "\n";
    return 1;
  };
  std::string json_path, table_path, output_path, list_path, arabic_path, latin_path;
  bool cp1252 = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option that stands last without its value matches none of the branches that need one and
    // ends in the usage message. If an option is repeated, the last value wins.
    const bool has_value = i + 1 < args.size();
    if (arg == "--json" && has_value)
      json_path = args[++i];
    else if (arg == "--table" && has_value)
      table_path = args[++i];
    else if (arg == "--output" && has_value)
      output_path = args[++i];
    else if (arg == "--list" && has_value)
      list_path = args[++i];
    else if (arg == "--arabic" && has_value)
      arabic_path = args[++i];
    else if (arg == "--latin" && has_value)
      latin_path = args[++i];
    else if (arg == "--cp1252")
      cp1252 = true;
    else
      return fail(kUsage);
  }
  // The two empty() results are equal when both sources are given or when neither is, so this
  // demands exactly one.
  if (output_path.empty() || json_path.empty() == table_path.empty()) return fail(kUsage);
  if (!arabic_path.empty() && json_path.empty()) {
    return fail("--arabic needs a JSON source, which carries the Arabic text");
  }

  const std::string& source_path = json_path.empty() ? table_path : json_path;
  std::string text;
  if (!ReadFile(source_path, text)) return fail("cannot read " + source_path);
  // Converted before parsing, since both loaders refuse text that is not UTF-8.
  if (cp1252) text = platform::Cp1252ToUtf8(text);
  const LoadResult loaded = json_path.empty() ? LoadVerseTable(text) : LoadQuranJson(text);
  if (!loaded.source) {
    // The hint about --cp1252 is given only when the bytes really are not UTF-8 and the option was
    // not used; a plain syntax error gets no such advice.
    const bool not_utf8 = !cp1252 && platform::FindIllFormedUtf8(text).has_value();
    return fail(source_path + ": " + loaded.error +
                (not_utf8 ? " (a Windows-1252 file is read with --cp1252)" : ""));
  }

  // The Arabic goes beside the translation unless told otherwise.
  const bool arabic_asked = !arabic_path.empty();
  // With --output out/QURAN.DAT this gives out/ARAB.DAT. A JSON source without Arabic leaves the
  // path empty, and an empty path switches off the Arabic and Latin steps below.
  if (!arabic_asked && !json_path.empty() && HasArabic(*loaded.source)) {
    arabic_path = (std::filesystem::path(output_path).parent_path() / "ARAB.DAT").string();
  }
  if (arabic_asked && !HasArabic(*loaded.source)) {
    return fail(source_path + ": the source has no Arabic text (\"text\")");
  }
  // Two outputs with one name would replace each other in turn, and only the one written last
  // would remain.
  if (!arabic_path.empty() && SameFile(arabic_path, output_path)) {
    return fail("the translation and the Arabic text would both be " + output_path);
  }
  // The Latin reading is made from the Arabic and goes beside it.
  if (!latin_path.empty() && arabic_path.empty()) {
    return fail("--latin needs the Arabic text, which the Latin reading is made from");
  }
  if (latin_path.empty() && !arabic_path.empty()) {
    latin_path = (std::filesystem::path(arabic_path).parent_path() / "LATIN.DAT").string();
  }
  if (!latin_path.empty() &&
      (SameFile(latin_path, output_path) || SameFile(latin_path, arabic_path))) {
    return fail("the Latin reading would be written over " + latin_path);
  }

  // The three files are made at once, each on a thread of its own; the
  // Latin reading is kept only when the Arabic it is made from is sound.
  std::future<LatinFile> latin_made;
  if (!latin_path.empty()) {
    // The threads only read the source, which they hold by reference. `loaded` is declared before
    // the futures and so outlives them, and a future from std::async waits for its thread when it
    // is destroyed.
    latin_made = std::async(std::launch::async, [&] { return BuildLatinFile(*loaded.source); });
  }
  std::future<DataFile> arabic_made;
  if (!arabic_path.empty()) {
    arabic_made = std::async(std::launch::async, [&] { return BuildArabicFile(*loaded.source); });
  }
  const DataFile data = BuildDataFile(*loaded.source);
  DataFile arabic;
  if (arabic_made.valid()) arabic = arabic_made.get();
  LatinFile latin;
  if (latin_made.valid()) {
    LatinFile made = latin_made.get();
    // When the Arabic has errors, `latin` stays empty and adds none of its own, so one gap in the
    // Arabic is not listed twice.
    if (arabic.errors.empty()) latin = std::move(made);
  }
  std::vector<std::string> errors = data.errors;
  errors.insert(errors.end(), arabic.errors.begin(), arabic.errors.end());
  errors.insert(errors.end(), latin.data.errors.begin(), latin.data.errors.end());
  if (!errors.empty()) {
    // With 53 errors the first 50 are printed, followed by "and 3 more".
    for (size_t i = 0; i < errors.size() && i < kErrorsShown; ++i) {
      err << "kalimora-import: " << errors[i] << "\n";
    }
    if (errors.size() > kErrorsShown) {
      err << "kalimora-import: and " << errors.size() - kErrorsShown << " more\n";
    }
    return 1;
  }

  // Each file is read back the way the reader indexes it before it takes its
  // name; the Arabic text and the list go out before the translation does,
  // so that a fault leaves none of them.
  std::string problem;
  const auto list = [&] {
    if (!list_path.empty() && !platform::ReplaceFile(list_path, VerseList(data))) {
      problem = "cannot write " + list_path;
      return false;
    }
    return true;
  };
  const auto latin_then_list = [&] {
    // A false from here stops the Arabic file, and through it the translation, from taking its
    // name.
    if (latin_path.empty()) return list();
    if (WriteChecked(latin_path, latin.data.bytes, store::kLatinFiles.max_line_bytes, problem,
                     list))
      return true;
    // The innermost step that failed has already said why; the general message is used only when
    // nobody did.
    if (problem.empty()) problem = "cannot write " + latin_path;
    return false;
  };
  const bool written = WriteChecked(output_path, data.bytes, store::kMaxLineBytes, problem, [&] {
    // Going straight to the list skips no Latin file, because latin_path is set only when
    // arabic_path is.
    if (arabic_path.empty()) return list();
    if (WriteChecked(arabic_path, arabic.bytes, store::kArabicFiles.max_line_bytes, problem,
                     latin_then_list))
      return true;
    if (problem.empty()) problem = "cannot write " + arabic_path;
    return false;
  });
  if (!written) return fail(problem.empty() ? "cannot write " + output_path : problem);
  out << "kalimora-import: wrote " << output_path << " (" << store::kSurahCount << " surahs, "
      << data.verse_lines.size() << " verses, " << data.bytes.size() << " bytes)\n";
  if (data.markers_dropped > 0) {
    out << "kalimora-import: dropped " << data.markers_dropped
        << " footnote markers (digits and \")\" glued to a word, as in \"kafir,8)\") in "
        << data.verses_with_markers << (data.verses_with_markers == 1 ? " verse" : " verses")
        << ", the first in " << data.first_marked_verse
        << "; the notes they point to are not in the source\n";
  }
  if (!arabic_path.empty()) {
    out << "kalimora-import: wrote " << arabic_path << " (the Arabic text, "
        << arabic.verse_lines.size() << " verses, " << arabic.bytes.size() << " bytes)\n";
  }
  if (!latin_path.empty()) {
    out << "kalimora-import: wrote " << latin_path << " (the Latin reading, "
        << latin.data.verse_lines.size() << " verses, " << latin.data.bytes.size() << " bytes)\n";
    // Unknown signs are a notice and no error: the file is already written and the exit status
    // stays 0.
    if (!latin.unknown.empty()) {
      std::string names;
      for (const char32_t c : latin.unknown) {
        // The longest text, ", U+10FFFF", takes 10 characters and the closing zero, so 16 are
        // enough.
        char name[16];
        std::snprintf(name, sizeof name, "%sU+%04X", names.empty() ? "" : ", ",
                      static_cast<unsigned>(c));
        names += name;
      }
      out << "kalimora-import: the Latin reading left out signs it does not know (" << names
          << "), the first in " << latin.first_unknown_verse << "\n";
    }
  }
  return 0;
}

}  // namespace importer
