/*
 * Loads a translation from JSON or from a verse table into a Source, and builds the translation
 * and Arabic data files from it. The loaders stop at the first fault and make sure that the verses
 * of a surah run 1, 2, 3 without a gap, so a verse's place in its vector gives its number. The
 * builders compare the surahs with the reader's tables and collect errors as they go, so that one
 * run can report many. Their bytes may be used only when the error list is empty. Texts are
 * checked before they are converted, since the conversion would hide what it cannot express.
 */
#include "tools/import/translation.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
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
  // Cleaning never makes a text longer, so the result is written into a string of the full size
  // and cut at the end. "a", CR, LF, blank, "b" becomes "a b".
  std::string out(utf8.size(), '\0');
  size_t length = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    if (c == '\r' || c == '\n' || c == '\t') {
      c = ' ';
    } else if (c == '\xC2' && i + 1 < utf8.size() && utf8[i + 1] == '\xAD') {
      ++i;
      continue;
    }
    // Drops a blank at the start or behind another blank. A soft hyphen between two blanks is
    // already gone here, so those blanks become one as well.
    if (c == ' ' && (length == 0 || out[length - 1] == ' ')) continue;
    out[length++] = c;
  }
  while (length > 0 && out[length - 1] == ' ') --length;
  out.resize(length);
  return out;
}

// The whole number `value` holds. False for a missing value or one that is
// no number; `error` says why a number was refused.
bool ToInt(const JsonValue* value, int& out, std::string& error) {
  // Callers use one error string for many values, so an old message must not remain.
  error.clear();
  if (value == nullptr || value->number() == nullptr) return false;
  const double number = *value->number();
  // Checked before the cast, because casting a double that does not fit an int is undefined.
  // Infinity, which "1e999" gives, and fractions such as 2.5 are refused here.
  if (!std::isfinite(number) || number < INT_MIN || number > INT_MAX ||
      number != std::trunc(number)) {
    char text[40];
    std::snprintf(text, sizeof text, "%g", number);
    error = std::string("\"id\" ") + text + " is not a whole number in range";
    return false;
  }
  out = static_cast<int>(number);
  return true;
}

// A surah or verse number of the verse table: decimal digits only.
bool ToNumber(std::string_view field, long& out) {
  // from_chars would take a leading minus, so the first character must be a digit.
  if (field.empty() || field.front() < '0' || field.front() > '9') return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
  // The whole field must be used up: "12a" fails, and so does a number too large for a long.
  return error == std::errc() && end == field.data() + field.size();
}

// Where `text` stops being UTF-8, as "line L, byte B" (both from 1, the byte
// counted within its line); empty when it is UTF-8 throughout.
std::string Utf8Error(std::string_view text) {
  const std::optional<size_t> at = platform::FindIllFormedUtf8(text);
  if (!at) return {};
  const std::string_view before = text.substr(0, *at);
  // With the fault at offset 10 and the last line break before it at 7, the line starts at 8 and
  // the fault is its byte 3.
  const size_t line_start =
      before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
  return "line " + std::to_string(line) + ", byte " + std::to_string(*at - line_start + 1) +
         ": not valid UTF-8";
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "U+0634" for a character.
std::string CodeName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// The first control character other than tab, CR and LF (which become
// blanks) in a text of the source: C0, DEL and C1.
std::optional<char32_t> ControlCharacter(std::string_view utf8) {
  // Expects well-formed UTF-8, which both callers check first.
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return c;
    if (c == 0xC2 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      // For C2 80 to C2 9F the second byte equals the code point: C2 85 is U+0085.
      if (next >= 0x80 && next <= 0x9F) return next;
    }
  }
  return std::nullopt;
}

// Why a text of the source cannot go into the data file as it is: a control
// character, or letters that would become "?"; empty when it can.
std::string TextError(std::string_view utf8) {
  // Comes first because the checks below read the text as UTF-8.
  if (platform::FindIllFormedUtf8(utf8)) return "is not valid UTF-8";
  if (const std::optional<char32_t> c = ControlCharacter(utf8)) {
    return "holds the control character " + CodeName(*c);
  }
  const std::u32string missing = platform::WithoutCp1252Form(utf8);
  if (missing.empty()) return {};
  std::string names;
  // Names at most three characters and marks the rest with dots, so that a text in another script
  // does not flood the message.
  for (size_t i = 0; i < missing.size() && i < 3; ++i) {
    names += (i == 0 ? "" : ", ") + CodeName(missing[i]);
  }
  if (missing.size() > 3) names += ", ...";
  return "has " + std::to_string(missing.size()) + (missing.size() == 1 ? " letter" : " letters") +
         " with no Windows-1252 or plain form (" + names + ")";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// A letter of any script or a digit: a byte of a UTF-8 sequence counts as one.
bool IsWordByte(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         static_cast<unsigned char>(c) >= 0x80;
}
// Marks behind which digits cannot belong to the words before them.
bool IsSentenceMark(char c) { return c != '\0' && std::strchr(".,;:!?\"'`", c) != nullptr; }

// Whether the digits at `text[start]`, followed by ")", are a footnote
// marker: glued to what stands before them, and no part of a number
// ("1.000)", "2:255)") nor closing a "(" of the same word ("(ke-2)").
bool IsFootnoteMarker(std::string_view text, size_t start) {
  if (start == 0) return false;
  const char before = text[start - 1];
  // Digits behind a blank or an opening bracket stand on their own, as in "(2)" or "ayat 5)", and
  // are part of the text.
  if (IsBlank(before) || before == '(' || before == '[') return false;
  // In "1.000)" the digits "000" follow a dot that follows a digit, so they continue a number. In
  // "kafir,8)" a letter stands before the comma and the test goes on.
  if (!IsWordByte(before) && start >= 2 && IsDigit(text[start - 2])) return false;
  // A sentence mark settles it, without the search for an opening bracket below.
  if (IsSentenceMark(before)) return true;
  int open = 0;
  // Walks back through the word and counts brackets. "(ke-2)" meets a "(" that is still open, so
  // its ")" belongs to the text. In "(a)b2)" the inner pair cancels out and the 2 is a marker.
  for (size_t i = start; i > 0 && !IsBlank(text[i - 1]); --i) {
    if (text[i - 1] == ')') --open;
    if (text[i - 1] == '(' && ++open > 0) return false;
  }
  return true;
}

// Gives "2:255" for one verse and "80:40-42" for a range.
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

// The source holds the 114 surahs; otherwise says so in `errors`.
bool HasEverySurah(const Source& source, std::vector<std::string>& errors) {
  if (source.surahs.size() == store::kSurahCount) return true;
  errors.push_back("the source has " + std::to_string(source.surahs.size()) + " surahs, not " +
                   std::to_string(store::kSurahCount));
  return false;
}

// Whether surah `s` stands in its place with all its verses, said in `errors`
// when it does not: a missing surah ends the build, a short one is skipped.
enum class SurahShape { kWhole, kMissing, kShort };
// More verses than the table counts still make a whole surah; the builders put the surplus on the
// line of its last verse.
SurahShape CheckSurahShape(const SourceSurah& surah, int s, std::vector<std::string>& errors) {
  // The number is compared with the place in the list, so surahs out of order are reported as
  // missing too.
  if (surah.number != s) {
    errors.push_back("surah " + std::to_string(s) + " is missing");
    return SurahShape::kMissing;
  }
  const int due = store::VerseCount(s);
  const int given = static_cast<int>(surah.verses.size());
  if (given < due) {
    errors.push_back("surah " + std::to_string(s) + " has " + std::to_string(given) +
                     " verses, not " + std::to_string(due));
    return SurahShape::kShort;
  }
  return SurahShape::kWhole;
}

}  // namespace

// Copies the text and leaves out each run of digits that IsFootnoteMarker accepts, together with
// its ")": "kafir,8) dan" becomes "kafir, dan". `dropped` is added to and not reset, so a caller
// can sum over several verses.
std::string DropFootnoteMarkers(std::string_view utf8, int& dropped) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    if (!IsDigit(utf8[i]) || (i > 0 && IsDigit(utf8[i - 1]))) {
      out += utf8[i++];
      continue;
    }
    size_t end = i;
    while (end < utf8.size() && IsDigit(utf8[end])) ++end;
    // The digits are judged as one run, from its first digit. A run that is no marker is copied
    // whole, and its ")" follows as ordinary text.
    if (end == utf8.size() || utf8[end] != ')' || !IsFootnoteMarker(utf8, i)) {
      out.append(utf8.substr(i, end - i));
      i = end;
      continue;
    }
    ++dropped;
    i = end + 1;
    // "sedekah.107)Allah": the words on either side stay apart.
    if (i < utf8.size() && IsWordByte(utf8[i])) out += ' ';
  }
  return out;
}

// Expects an array of surahs, each with "id" and "verses", and each verse with "id" and
// "translation". Names and Arabic are optional here, and the surah numbers are compared with their
// places only in the builders.
LoadResult LoadQuranJson(std::string_view json) {
  // Bytes are counted in the file as it is, its byte-order mark included.
  if (std::string error = Utf8Error(json); !error.empty()) return {std::nullopt, error};
  // The JSON reader does not count the byte-order mark as a blank and would refuse it.
  if (json.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    json.remove_prefix(kByteOrderMark.size());
  }
  JsonResult parsed = ParseJson(json);
  if (!parsed.value) return {std::nullopt, "not valid JSON (" + parsed.error + ")"};
  const JsonArray* surahs = parsed.value->array();
  if (surahs == nullptr) return {std::nullopt, "the document is not an array of surahs"};
  Source source;
  for (const JsonValue& entry : *surahs) {
    SourceSurah surah;
    const JsonValue* verses = entry.Member("verses");
    std::string number_error;
    // Member gives null for an entry that is no object, so such an entry also ends in this
    // message. ToInt runs first and leaves its reason in number_error if the number was refused.
    if (!ToInt(entry.Member("id"), surah.number, number_error) || verses == nullptr ||
        verses->array() == nullptr) {
      return {std::nullopt,
              "surah " + std::to_string(source.surahs.size() + 1) + ": " +
                  (number_error.empty() ? "no \"id\" or no \"verses\"" : number_error)};
    }
    if (const JsonValue* name = entry.Member("transliteration"); name && name->string()) {
      surah.name = *name->string();
      // Only latin_name is cleaned here. `name` keeps its raw form, because BuildDataFile looks
      // for control characters in it before cleaning.
      surah.latin_name = CleanText(surah.name);
    }
    if (const JsonValue* meaning = entry.Member("translation"); meaning && meaning->string()) {
      // Joined as "Al-Baqarah (The Cow)"; without a transliteration the meaning stands alone in
      // its brackets.
      surah.name += (surah.name.empty() ? "" : " ") + ("(" + *meaning->string() + ")");
    }
    if (const JsonValue* name = entry.Member("name"); name && name->string()) {
      surah.arabic_name = *name->string();
    }
    for (const JsonValue& verse : *verses->array()) {
      int id = 0;
      const JsonValue* text = verse.Member("translation");
      if (!ToInt(verse.Member("id"), id, number_error) || text == nullptr ||
          text->string() == nullptr) {
        return {std::nullopt,
                "surah " + std::to_string(surah.number) + ", verse " +
                    std::to_string(surah.verses.size() + 1) + ": " +
                    (number_error.empty() ? "no \"id\" or no \"translation\"" : number_error)};
      }
      // The verse has not been added yet, so its id must be the current size plus one. Gaps,
      // repeats and a changed order all fail here.
      if (id != static_cast<int>(surah.verses.size()) + 1) {
        return {std::nullopt, "surah " + std::to_string(surah.number) + ": verse " +
                                  std::to_string(id) + " out of order"};
      }
      surah.verses.push_back(*text->string());
      // The Arabic is taken where the source has it; BuildArabicFile says
      // which verse lacks it.
      if (const JsonValue* arabic = verse.Member("text"); arabic && arabic->string()) {
        // Fills the gaps so that an Arabic verse keeps the index of its translation. If verse 3 is
        // the first with Arabic, two empty strings go before it. Verses without Arabic at the end
        // leave the vector shorter than `verses`.
        surah.arabic.resize(surah.verses.size() - 1);
        surah.arabic.push_back(*arabic->string());
      }
    }
    source.surahs.push_back(std::move(surah));
  }
  return {std::move(source), {}};
}

LoadResult LoadVerseTable(std::string_view text) {
  if (std::string error = Utf8Error(text); !error.empty()) return {std::nullopt, error};
  // Sorted by surah and verse, so the lines of the table may come in any order.
  std::map<int, std::map<int, std::string>> verses;
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its line break; then all that is left is removed and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Removed before the test for "#", so that a comment on the first line is still seen as one.
    if (line_number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (line.empty() || line[0] == '#') continue;  // blank lines and comments

    // Only the first two separators count; a "|" or a tab further on belongs to the verse text.
    const size_t first = line.find_first_of("|\t");
    const size_t second =
        first == std::string_view::npos ? first : line.find_first_of("|\t", first + 1);
    if (second == std::string_view::npos) {
      return {std::nullopt, "line " + std::to_string(line_number) + ": expected surah|verse|text"};
    }
    long surah = 0;
    long verse = 0;
    // In "2|255|text" the separators are at 1 and 5, so the verse number is the 3 characters from
    // 2. The limits are loose and keep the casts to int in range; the builders check the exact
    // counts.
    if (!ToNumber(line.substr(0, first), surah) ||
        !ToNumber(line.substr(first + 1, second - first - 1), verse) || surah < 1 || surah > 1000 ||
        verse < 1 || verse > 10000) {
      return {std::nullopt, "line " + std::to_string(line_number) + ": bad surah or verse number"};
    }
    auto [it, inserted] = verses[static_cast<int>(surah)].emplace(
        static_cast<int>(verse), std::string(line.substr(second + 1)));
    // emplace keeps the text that is already there, so a repeated verse is reported and does not
    // replace the first one.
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
      // The map is sorted, so the first gap shows as a jump: with verses 1, 2 and 4 the size is 2
      // when 4 comes up, and verse 3 is reported.
      if (verse != static_cast<int>(surah.verses.size()) + 1) {
        return {std::nullopt, "surah " + std::to_string(number) + ": verse " +
                                  std::to_string(surah.verses.size() + 1) + " is missing"};
      }
      surah.verses.push_back(std::move(verse_text));
    }
    // A surah that is absent from the table leaves no empty entry; it shows later, when the surahs
    // are counted.
    source.surahs.push_back(std::move(surah));
  }
  return {std::move(source), {}};
}

DataFile BuildDataFile(const Source& source) {
  DataFile out;
  if (!HasEverySurah(source, out.errors)) return out;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    const SourceSurah& surah = source.surahs[s - 1];
    const SurahShape shape = CheckSurahShape(surah, s, out.errors);
    // After a missing surah the later ones would stand in the wrong places and be reported too, so
    // the build ends here. A short surah disturbs no other and is only skipped.
    if (shape == SurahShape::kMissing) return out;
    if (shape == SurahShape::kShort) continue;
    const int due = store::VerseCount(s);
    const int given = static_cast<int>(surah.verses.size());
    std::string header = "#" + std::to_string(s);
    // Looks at the name as loaded, since after the conversion a letter without a Windows-1252 form
    // could no longer be told from a real "?".
    if (const std::string error = TextError(surah.name); !error.empty()) {
      out.errors.push_back("the name of surah " + std::to_string(s) + " " + error);
    }
    if (!surah.name.empty()) header += " " + platform::ToCp1252Nearest(CleanText(surah.name));
    // The search starts at 1 to pass over the header's own "#". Another one in the file would be
    // taken for the start of a surah.
    if (header.find('#', 1) != std::string::npos) {
      out.errors.push_back("the name of surah " + std::to_string(s) + " holds a '#'");
    }
    out.bytes += header + "\r\n";
    for (int v = 1; v <= due; ++v) {
      // The verses the table does not count go with its last verse.
      const int last = v == due ? given : v;
      std::string text;
      // Counted afresh for each line, so that verses_with_markers rises by one however many
      // markers the line held.
      int markers = 0;
      for (int k = v; k <= last; ++k) {
        if (const std::string error = TextError(surah.verses[k - 1]); !error.empty()) {
          out.errors.push_back("verse " + Ref(s, k, k) + " " + error);
        }
        if (!text.empty()) text += ' ';
        // The markers go first, so that the cleaning also joins blanks that a dropped marker
        // leaves side by side.
        text += CleanText(DropFootnoteMarkers(surah.verses[k - 1], markers));
      }
      if (markers > 0) {
        if (out.first_marked_verse.empty()) out.first_marked_verse = Ref(s, v, last);
        out.markers_dropped += markers;
        ++out.verses_with_markers;
      }
      // Folded verses share one reference: when the source gives 42 verses and the table counts
      // 40, the last line ends with the range 40-42.
      std::string line = platform::ToCp1252Nearest(text) + " (QS. " + Ref(s, v, last) + ")";
      if (line.find('#') != std::string::npos) {
        out.errors.push_back("verse " + Ref(s, v, last) +
                             " holds a '#', which marks the start of a surah");
      }
      // Measured after the conversion, in the bytes that are written; the 2 stands for CR LF,
      // which counts towards the limit.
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

// One surah with Arabic is enough for true. The verses that lack it become errors in
// BuildArabicFile and are not passed over in silence.
bool HasArabic(const Source& source) {
  return std::any_of(source.surahs.begin(), source.surahs.end(),
                     [](const SourceSurah& surah) { return !surah.arabic.empty(); });
}

// Follows BuildDataFile line for line, but the text stays UTF-8. Line lengths are not checked
// here; RunImport checks them when it reads the file back.
DataFile BuildArabicFile(const Source& source) {
  DataFile out;
  if (!HasEverySurah(source, out.errors)) return out;
  // Why an Arabic text cannot go into the file as it is; empty when it can.
  const auto arabic_error = [](std::string_view utf8) -> std::string {
    // Unlike TextError this asks for no Windows-1252 form, and it looks for "#" itself because
    // names and verses both pass through it.
    if (platform::FindIllFormedUtf8(utf8)) return "is not valid UTF-8";
    if (const std::optional<char32_t> c = ControlCharacter(utf8)) {
      return "holds the control character " + CodeName(*c);
    }
    if (utf8.find('#') != std::string_view::npos) return "holds a '#', which marks a surah";
    return {};
  };
  for (int s = 1; s <= store::kSurahCount; ++s) {
    const SourceSurah& surah = source.surahs[s - 1];
    const SurahShape shape = CheckSurahShape(surah, s, out.errors);
    if (shape == SurahShape::kMissing) return out;
    if (shape == SurahShape::kShort) continue;
    const int due = store::VerseCount(s);
    // Counted from the translation and not from the Arabic, so that Arabic missing at the end of a
    // surah is noticed.
    const int given = static_cast<int>(surah.verses.size());
    if (surah.arabic.empty()) {
      out.errors.push_back("surah " + std::to_string(s) + " has no Arabic text");
      continue;
    }
    if (const std::string error = arabic_error(surah.arabic_name); !error.empty()) {
      out.errors.push_back("the Arabic name of surah " + std::to_string(s) + " " + error);
    }
    const std::string name = CleanText(surah.arabic_name);
    out.bytes += "#" + std::to_string(s) + (name.empty() ? "" : " " + name) + "\r\n";
    for (int v = 1; v <= due; ++v) {
      const int last = v == due ? given : v;
      std::string line;
      for (int k = v; k <= last; ++k) {
        const size_t index = static_cast<size_t>(k - 1);
        // The Arabic may be shorter than the translation; an index past its end counts as an empty
        // text and is reported as such. A text of blanks alone also ends up empty.
        const std::string text = index < surah.arabic.size() ? CleanText(surah.arabic[index]) : "";
        if (text.empty()) {
          out.errors.push_back("verse " + Ref(s, k, k) + " has no Arabic text");
        } else if (const std::string error = arabic_error(text); !error.empty()) {
          out.errors.push_back("the Arabic of verse " + Ref(s, k, k) + " " + error);
        }
        if (!line.empty()) line += ' ';
        // Each folded verse gets the mark of its own number, so the verses stay distinct on their
        // shared line.
        line += text + " " + store::EndOfVerseMark(k);
      }
      out.bytes += line + "\r\n";
      // Moved only after the line has gone into `bytes`, since the move leaves it without a
      // defined content.
      out.verse_lines.push_back(std::move(line));
    }
  }
  return out;
}

}  // namespace importer
