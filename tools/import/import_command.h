#pragma once
// The command kalimora-import: builds QURAN.DAT from a published
// translation.
//
//   kalimora-import --json quran_id.json --output QURAN.DAT [--arabic ARAB.DAT]
//                   [--latin LATIN.DAT] [--list verses.lst]
//   kalimora-import --table verses.txt   --output QURAN.DAT [--cp1252]
//
// A JSON source that carries the Arabic of the verses also gives ARAB.DAT,
// beside the output unless --arabic names another place, and the Latin
// reading made from it, LATIN.DAT beside ARAB.DAT unless --latin names
// another place (latin_file.h); the files are checked alike, and a fault in
// any of them leaves all as they were. Signs of the Arabic that the Latin
// reading does not know are named on `out`.
//
// The source is UTF-8 (a byte-order mark at its start is skipped); --cp1252
// reads it as Windows-1252 instead. The output is written under a name of
// its own beside its final name and checked against the reader's verse
// table before it replaces anything; on any fault the command says what is
// wrong on `err` and returns 1, leaving no file behind. --list writes one
// line per verse, "surah:verse<TAB>line", for checking. The footnote
// markers the source's verses carry are dropped and counted on `out`.

#include <ostream>
#include <string>
#include <vector>

namespace importer {

// `args` without the program name; the exit status.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace importer
