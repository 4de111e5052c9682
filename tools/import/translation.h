#pragma once
// Builds the reader's data file QURAN.DAT from a published translation.
//
// Sources: the JSON of the "quran-json" package (an array of surahs, each
// with "id", "transliteration", "translation" and "verses": [{"id",
// "translation"}]), or a plain verse table, one verse a line:
//   "2|255|Allah, tidak ada tuhan selain Dia..."   (a tab may stand for |)
// Both are UTF-8 (a byte-order mark at the start is skipped); a source that
// is not says on which line and byte it breaks. Numbers are whole: a JSON
// "id" within the range of int, a table field of decimal digits only.
//
// Output: for each surah a header line "#2 Al-Baqarah (Sapi Betina)", then
// one line per verse: the translation and its reference, "... (QS. 2:255)",
// in Windows-1252 (a letter outside it in its plain form, "ā" as "a"), each
// line ending with CR LF. A text with a letter that has neither form, or
// with a control character other than tab, CR and LF (which become blanks),
// is refused by verse. Where the source has more
// verses than the reader's table (80 has 42 where the table has 40), the
// extra verses are folded into the table's last verse, "(QS. 80:40-42)", so
// no word is lost.
//
// The footnote markers of a published text are dropped, since the notes
// are not part of it: digits and ")" glued to a word or a punctuation mark
// with no "(" of their own before them.
//   "menginfakkan6) sebagian"  ⇒ "menginfakkan sebagian"
//   "orang kafir,8) sama"      ⇒ "orang kafir, sama"
//   "(Taurat)338) segala"      ⇒ "(Taurat) segala"
//   "sedekah.107)Allah"        ⇒ "sedekah. Allah"
//   "(QS. 2:255)", "(1.000)", "(2)", "(ke-2)", "Dia 3)" stay as they are.
//
// The JSON also carries the Arabic of each verse ("text" beside
// "translation") and of each surah's name ("name"). BuildArabicFile makes
// ARAB.DAT of it in the same layout, in UTF-8 with lines of any length: a
// header "#2 البقرة", then one line per verse, its text followed by a blank
// and its end-of-verse mark (store::EndOfVerseMark), "... ۝٢٥٥", the folded
// verses of 80 one after another with their marks on the line of 80:40.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace importer {

struct SourceSurah {
  int number = 0;
  std::string name;                 // UTF-8, may be empty
  std::vector<std::string> verses;  // UTF-8, verse 1 first
  std::string arabic_name;          // UTF-8, may be empty
  std::vector<std::string> arabic;  // UTF-8, verse 1 first; empty when the source has none
  std::string latin_name = {};      // UTF-8, the name alone in Latin; may be empty
};

struct Source {
  std::vector<SourceSurah> surahs;  // surah 1 first
};

struct LoadResult {
  std::optional<Source> source;
  std::string error;
};

LoadResult LoadQuranJson(std::string_view json);
LoadResult LoadVerseTable(std::string_view text);

struct DataFile {
  std::string bytes;                     // the whole QURAN.DAT
  std::vector<std::string> verse_lines;  // each verse line without CR LF, in order
  std::vector<std::string> errors;       // empty when the file may be written
  int markers_dropped = 0;               // footnote markers left out
  int verses_with_markers = 0;           // verse lines that had them
  std::string first_marked_verse;        // "2:3", empty without markers
};

DataFile BuildDataFile(const Source& source);

// `utf8` without its footnote markers; adds the number dropped to `dropped`.
std::string DropFootnoteMarkers(std::string_view utf8, int& dropped);
//
// True when some surah of the source has its Arabic text.
bool HasArabic(const Source& source);
// ARAB.DAT; every verse must have its Arabic.
DataFile BuildArabicFile(const Source& source);

}  // namespace importer
