#pragma once
// Matching Arabic without its vowel signs: the text of ARAB.DAT and a
// pattern are both folded into symbols, one byte per letter, and the pattern
// becomes a row of tokens, each a set of symbols it takes, matched by a
// bit-parallel automaton (one bit per token).
//
// Folding drops the vowel and reading signs U+064B-U+065F, the Qur'anic
// annotation signs U+06D6-U+06ED (the end-of-verse mark U+06DD among them,
// so its digits stand alone) and the tatweel U+0640. Every other character
// keeps a symbol of its own; the pattern's tokens say which count as one:
//   alef forms آ أ إ ٱ = ا;  ى = ي;  ة = ه;  ؤ = و;  ئ = ي
// The superscript alef U+0670 of the Uthmani script stands for an alef of the
// common spelling, or for nothing: in the text it matches an alef of the
// pattern or is passed over, and a waw carrying it (وٰ) matches an alef.
// An alef of the pattern matches only an alef or these. An occurrence
// starts on a letter, never on the superscript alef.
//   الرحمن finds ٱلرَّحۡمَٰنِ   الصلاة finds ٱلصَّلَوٰةَ   هذا finds هَٰذَا
//   قل does not find قَالَ
//
// A word is a run of letters between blanks, digits, marks or line ends.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reader {

// Symbols: ASCII stays itself; U+0600-U+067F is 0x80 + (code - 0x600); other
// letters of the Arabic block are kOtherLetter, everything else kOtherSign.
inline constexpr uint8_t SymbolFor(char32_t code) {
  return code < 0x80 ? static_cast<uint8_t>(code) : static_cast<uint8_t>(0x80 + (code - 0x600));
}
inline constexpr uint8_t kSuperscriptAlef = SymbolFor(0x0670);
inline constexpr uint8_t kWaw = SymbolFor(0x0648);
inline constexpr uint8_t kOtherLetter = 0xFE;
inline constexpr uint8_t kOtherSign = 0xFF;
inline constexpr uint8_t kBlank = ' ';

// True for the symbols that make up words (the superscript alef included).
bool IsWordSymbol(uint8_t symbol);

// A line folded: one symbol per kept character and where it starts in the
// line's bytes; starts holds one more entry, the end of the line's text
// (its CR LF left out).
struct FoldedText {
  std::string symbols;
  std::vector<uint32_t> starts;
};
// Without `with_starts` only the symbols are made (starts is left empty),
// for a line that is only scanned.
void FoldArabic(std::string_view utf8, FoldedText& out, bool with_starts = true);

// A set of symbols, looked up by symbol and listed in the order added.
class SymbolSet {
 public:
  void Add(uint8_t symbol);
  bool Has(uint8_t symbol) const { return has_[symbol]; }
  const std::string& symbols() const { return symbols_; }

 private:
  std::array<bool, 256> has_{};
  std::string symbols_;
};

// A row of at most kMaxTokens tokens. Token i takes the symbols whose
// accepts[symbol] has bit i; an optional token may also match nothing, and a
// waw-alef token also takes a waw followed by the superscript alef as one.
inline constexpr int kMaxTokens = 63;
struct ArabicPattern {
  std::array<uint64_t, 256> accepts{};
  uint64_t optional = 0;
  uint64_t waw_alef = 0;
  int tokens = 0;
  // The pattern as folded (UTF-8): what the result list names and whose
  // length in bytes the hit file keeps.
  std::string folded;

  // Adds a token taking `symbols`; false when the row is full.
  bool Add(std::string_view symbols, bool is_optional = false, bool takes_waw_alef = false);
  bool empty() const { return tokens == 0; }

  // After the last Add, Seal works out the symbols an occurrence may start
  // with, and the anchor: the token, neither optional nor taking a waw with
  // the superscript alef, whose symbols are the least common in the text.
  // Every occurrence holds one of them; the search looks for those and
  // tries the starts just before each.
  SymbolSet can_start;
  int anchor = -1;
  SymbolSet anchor_symbols;
  // The symbols of the token before the anchor, when that token must take
  // one other than the superscript alef (it is neither optional, nor a
  // waw-alef, nor takes the superscript alef): the nearest symbol before
  // the anchor that is not a superscript alef must be one of them.
  bool anchor_has_before = false;
  SymbolSet before_anchor;
  // Those and the superscript alef: one of them stands just before the
  // anchor of every occurrence, when anchor_has_before.
  SymbolSet anchor_follows;
  void Seal();
};

// The symbols an alef of the pattern takes.
std::string AlefSymbols();

// The tokens of an Arabic pattern (UTF-8, with or without signs): blanks
// between words match one blank, blanks around it are dropped; a pattern
// longer than kMaxTokens is cut. Empty when it has no letter.
ArabicPattern CompileArabicPattern(std::string_view utf8);

// True when `text` holds a letter of the Arabic block.
bool HasArabicLetter(std::string_view utf8);

// An occurrence: symbols [start, end) of a folded line.
struct Occurrence {
  size_t start = 0;
  size_t end = 0;
};

// The first occurrence that starts at symbol `from` or later, the longest at
// its start; with `whole_words` only one that is a whole word (or words).
bool FindOccurrence(const ArabicPattern& pattern, std::string_view symbols, size_t from,
                    bool whole_words, Occurrence& found);
inline bool FindOccurrence(const ArabicPattern& pattern, const FoldedText& text, size_t from,
                           bool whole_words, Occurrence& found) {
  return FindOccurrence(pattern, text.symbols, from, whole_words, found);
}

// The occurrence that starts at byte `offset` of the folded line, as browsing
// finds a hit again; false when none starts there.
bool OccurrenceAt(const ArabicPattern& pattern, const FoldedText& text, uint32_t offset,
                  bool whole_words, Occurrence& found);

// The UTF-8 forms of the letters of which a line must hold at least one to
// hold an occurrence: those of the pattern's least common letter that it
// cannot do without, each two bytes long. Empty when no such letter stands
// out.
std::vector<std::string> RequiredLetters(const ArabicPattern& pattern);

// Code points of a UTF-8 text; a byte that starts no character is taken as
// U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(char32_t code, std::string& out);

}  // namespace reader
