#pragma once
// LATIN.DAT, the Latin reading of every verse (store/latin_reading.h), made
// from the Arabic of the source in the layout of ARAB.DAT: UTF-8, a header
// "#2 Al-Baqarah" (the surah's name as the source spells it in Latin), then
// one line per verse, its reading followed by a blank and its number in
// brackets, "... raḥīm (1)", the folded verses of 80 one after another on
// the line of 80:40, each line ending with CR LF.

#include <array>
#include <string>

#include "store/latin_reading.h"
#include "tools/import/translation.h"

namespace importer {

struct LatinFile {
  DataFile data;
  // How many verses of the source use each rule (store::LatinRule).
  std::array<int, static_cast<size_t>(store::LatinRule::kCount)> verses_by_rule{};
  // The signs the rules do not know, each once, and the first verse with one.
  std::u32string unknown;
  std::string first_unknown_verse;
};

// Every verse must have its Arabic.
LatinFile BuildLatinFile(const Source& source);

}  // namespace importer
