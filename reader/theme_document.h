#pragma once
// Themes as a document to hand out: each theme's name as heading, then each
// reference with its verse's Arabic (when ARAB.DAT is there), its Latin
// reading (when LATIN.DAT is there), its translation and the source line
// "(QS. 2:153)". A reference that names no verse, or a verse the files lack,
// is listed with a note, never dropped. Several themes get a contents page.
//
//   CollectThemes(files, {"Sabar"}, sources)
//     ⇒ {{"Sabar", {{"2:153", found, {2, 153}, arabic, latin, translation}, ...}}}
//   ThemesHtml(sections) ⇒ one UTF-8 HTML page, A4, no verse split across pages
//
// Texts are UTF-8 here; the theme file and QURAN.DAT are Windows-1252 and
// converted on the way in.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reader/theme_file.h"
#include "store/tables.h"

namespace reader {

inline constexpr int kMsgReferenceNoVerse = 1337;
inline constexpr int kMsgContents = 1339;

// The Latin reading beside the Arabic: LATIN.DAT, in ARAB.DAT's layout.
inline constexpr char kLatinFileName[] = "LATIN.DAT";
inline constexpr char kArabicFileName[] = "ARAB.DAT";

struct ThemeVerse {
  std::string reference;  // as the theme file holds it, UTF-8
  bool found = false;     // it names a verse and the translation has it
  store::VerseRef verse;
  std::string arabic;       // empty without ARAB.DAT
  std::string latin;        // empty without LATIN.DAT
  std::string translation;  // without the "(QS. 2:153)" at its end
};

struct ThemeSection {
  std::string name;  // UTF-8
  std::vector<ThemeVerse> verses;
};

// Where the verses come from: the translation's line (Windows-1252, as the
// store reads it) and the lines of the Arabic and Latin files (UTF-8), each
// without its line end; nothing when the verse is not there.
struct VerseSources {
  std::function<std::optional<std::string>(store::VerseRef)> translation;
  std::map<std::pair<int, int>, std::string> arabic;
  std::map<std::pair<int, int>, std::string> latin;
};

// The themes named (Windows-1252, as the theme file spells them), their
// references in key order.
std::vector<ThemeSection> CollectThemes(const ThemeFiles& files,
                                        const std::vector<std::string>& names,
                                        const VerseSources& sources);

// Every verse the sections name, as (surah, verse).
std::set<std::pair<int, int>> WantedVerses(const ThemeFiles& files,
                                           const std::vector<std::string>& names);

// The wanted verses' lines of a file in QURAN.DAT's layout ("#" before each
// surah, one line per verse), UTF-8, read in one pass. Nothing when the file
// is missing, or when it breaks the layout (a verse would stand under
// another's number).
std::map<std::pair<int, int>, std::string> ReadLayoutFile(
    const std::string& name, const std::set<std::pair<int, int>>& wanted);

// "(QS. 2:153)".
std::string SourceLine(store::VerseRef verse);

// The pieces of the document as HTML, shared by the HTML file and the
// printed pages: a theme's heading, one reference's block, the contents.
std::string HeadingHtml(const ThemeSection& section, int number);
std::string VerseHtml(const ThemeVerse& verse);
std::string ContentsHeadingHtml();
std::string ContentsLineHtml(const ThemeSection& section, int number, int page);

// The whole document as one HTML page.
std::string ThemesHtml(const std::vector<ThemeSection>& sections);

// `text` with &, <, > and " escaped.
std::string EscapeHtml(std::string_view text);

}  // namespace reader
