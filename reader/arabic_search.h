#pragma once
// The search of the Arabic, RunArabicSearch: one pass over ARAB.DAT from
// verse 1 of the start surah to the end of the text, or to the end of that
// one surah, with the scan, whole-word and one-surah rules of the
// translation's search (word_search.h), for a pattern folded as
// arabic_fold.h says. A pattern with an Arabic letter is Arabic, pasted or
// typed on the Arabic keys; any other is a Latin spelling matched by its
// sound (latin_sound.h).
//
//   [Data] KataArabYangDicari=الرحمن  CariTeksArab=1  CariKataSaja=0
//   ⇒ fundarab.lst "12\r\n1,1,18\r\n1,3,0\r\n..." and tabelarab.lst
//
// Its files stand beside the translation's and never mix with them:
//   fundarab.lst   the folded pattern's length in bytes, then one record per
//                  hit, "surah,verse,offset", the offset in bytes of the
//                  occurrence in the verse's line of ARAB.DAT (UTF-8)
//   tabelarab.lst  the result list in the layout of tabel.lst, in UTF-8,
//                  its header naming the folded pattern
// and its hit total is CariArabTotal. A hit is shown in the Arabic pane with
// the occurrence selected, signs included; what a run shows goes through
// SearchScreen, whose texts are UTF-8 here and whose selection is in bytes
// of the Arabic line.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "reader/arabic_fold.h"
#include "reader/hit_files.h"
#include "reader/reader_state.h"
#include "reader/word_search.h"
#include "store/scripture.h"

namespace reader {

inline constexpr char kArabicHitFileName[] = "fundarab.lst";
inline constexpr char kArabicListFileName[] = "tabelarab.lst";
inline const HitFileNames kArabicHitFiles = {kArabicHitFileName, kArabicListFileName};

// The longest Arabic pattern kept, in bytes (cut before a whole character).
inline constexpr int kMaxArabicPatternBytes = 200;

struct ArabicSearchOptions {
  std::string pattern;       // KataArabYangDicari (UTF-8)
  bool whole_words = false;  // CariKataSaja
  int surah = 0;             // CariKodeSurat
};
ArabicSearchOptions ReadArabicSearchOptions(const std::string& settings_path);

// `pattern` cut to at most `max_bytes` before a whole UTF-8 character.
std::string CutUtf8(std::string_view pattern, size_t max_bytes);

// The tokens of a stored pattern: Arabic when it has an Arabic letter, else
// the Latin sound.
ArabicPattern CompileSearchPattern(std::string_view pattern);

// CariTeksArab: the last search was of the Arabic.
bool ArabicSearchChosen(const std::string& settings_path);

// Runs the search stored in `state.settings_path` over `arabic`, the store
// of ARAB.DAT, and, when it finishes, makes its count the Arabic hit total
// of `state` (stored at once as CariArabTotal).
SearchResult RunArabicSearch(bool list_mode, store::Scripture& arabic, ReaderState& state,
                             SearchScreen& screen, const HitFileNames& files = kArabicHitFiles);

// The bytes [start, end) of the hit at `offset` of `line` (a verse line of
// ARAB.DAT) as browsing selects it: the occurrence of `pattern` that starts
// there, signs included, or `length` bytes when none does.
std::pair<int, int> HitExtent(std::string_view line, const ArabicPattern& pattern, int offset,
                              int length, bool whole_words);

}  // namespace reader
