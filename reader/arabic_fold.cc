#include "reader/arabic_fold.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace reader {
namespace {

constexpr uint8_t kDropped = 0;

constexpr uint8_t Classify(char32_t c) {
  if (c < 0x80) return c == 0 ? kDropped : static_cast<uint8_t>(c);
  if (c == 0x0640 || (c >= 0x064B && c <= 0x065F) || (c >= 0x06D6 && c <= 0x06ED)) return kDropped;
  if (c >= 0x0600 && c <= 0x067F) return SymbolFor(c);
  if ((c >= 0x0680 && c <= 0x06D3) || c == 0x06D5 || c == 0x06EE || c == 0x06EF ||
      (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF || (c >= 0x0750 && c <= 0x077F))
    return kOtherLetter;
  return kOtherSign;
}

// The symbols of the two-byte characters, by lead byte 0xC0-0xDF and the
// continuation's low six bits.
struct TwoByteTable {
  std::array<uint8_t, 32 * 64> symbols{};
  constexpr TwoByteTable() {
    for (int lead = 0; lead < 32; ++lead)
      for (int low = 0; low < 64; ++low)
        symbols[lead * 64 + low] = Classify(static_cast<char32_t>((lead << 6) | low));
  }
};
constexpr TwoByteTable kTwoByte;

// The symbol of the character that starts at a byte, by that byte and the
// next, for first bytes below 0xE0: a continuation byte gives the dropped
// symbol, so each byte can be looked up on its own. Made by the compiler, so
// that a program that folds a few bytes reads only the pages it touches.
struct PairTable {
  std::array<uint8_t, 0xE0 * 256> symbols{};
  constexpr PairTable() {
    for (unsigned first = 0; first < 0xE0; ++first) {
      for (unsigned second = 0; second < 256; ++second) {
        uint8_t symbol = kOtherSign;
        if (first < 0x80)
          symbol = Classify(first);
        else if (first < 0xC0)
          symbol = kDropped;
        else if (first >= 0xC2 && (second & 0xC0) == 0x80)
          symbol = kTwoByte.symbols[(first - 0xC0) * 64 + (second & 0x3F)];
        symbols[(first << 8) | second] = symbol;
      }
    }
  }
};
constexpr PairTable kPairs;

struct WordTable {
  std::array<bool, 256> word{};
  constexpr WordTable() {
    for (char32_t c = 0x0621; c <= 0x064A; ++c) word[SymbolFor(c)] = c != 0x0640;
    for (char32_t c = 0x066E; c <= 0x067F; ++c) word[SymbolFor(c)] = true;
    word[kOtherLetter] = true;
  }
};
constexpr WordTable kWords;

// The character at `at`: its code and its length in bytes (1 for a byte that
// starts no character, taken as U+FFFD).
char32_t DecodeAt(std::string_view s, size_t at, size_t& length) {
  const auto b = static_cast<unsigned char>(s[at]);
  const auto cont = [&](size_t k) {
    return at + k < s.size() && (static_cast<unsigned char>(s[at + k]) & 0xC0) == 0x80;
  };
  const auto low = [&](size_t k) { return static_cast<char32_t>(s[at + k] & 0x3F); };
  length = 1;
  if (b < 0x80) return b;
  if (b >= 0xC2 && b < 0xE0 && cont(1)) {
    length = 2;
    return (static_cast<char32_t>(b & 0x1F) << 6) | low(1);
  }
  if (b >= 0xE0 && b < 0xF0 && cont(1) && cont(2)) {
    const char32_t c = (static_cast<char32_t>(b & 0x0F) << 12) | (low(1) << 6) | low(2);
    if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
      length = 3;
      return c;
    }
  }
  if (b >= 0xF0 && b < 0xF5 && cont(1) && cont(2) && cont(3)) {
    const char32_t c =
        (static_cast<char32_t>(b & 0x07) << 18) | (low(1) << 12) | (low(2) << 6) | low(3);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      length = 4;
      return c;
    }
  }
  return 0xFFFD;
}

uint64_t Closure(uint64_t states, uint64_t optional) {
  if ((states & optional) == 0) return states;
  for (;;) {
    const uint64_t more = states | ((states & optional) << 1);
    if (more == states) return states;
    states = more;
  }
}

// The end of the longest occurrence that starts at symbol `start`, or 0.
size_t MatchFrom(const ArabicPattern& p, std::string_view t, size_t start, bool whole_words) {
  const size_t n = t.size();
  const uint64_t accept = uint64_t{1} << p.tokens;
  uint64_t states = Closure(1, p.optional);
  uint64_t pending = 0;  // waw-alef tokens halfway, after a waw
  size_t best = 0;
  for (size_t at = start; at < n; ++at) {
    const auto symbol = static_cast<uint8_t>(t[at]);
    uint64_t next = (states & p.accepts[symbol]) << 1;
    if (symbol == kSuperscriptAlef) {
      next |= pending << 1;
      if (at > start) next |= states;  // passed over, but never as the first
    }
    pending = symbol == kWaw ? states & p.waw_alef : 0;
    next = Closure(next, p.optional);
    if (next == 0 && pending == 0) break;
    states = next;
    if ((states & accept) != 0 &&
        (!whole_words || at + 1 == n || !IsWordSymbol(static_cast<uint8_t>(t[at + 1]))))
      best = at + 1;
  }
  return best;
}

// An occurrence starts on a letter, never on the superscript alef, which
// is a sign above the letter before it.
bool CanStart(const ArabicPattern& p, uint64_t first, uint8_t symbol) {
  if (symbol == kSuperscriptAlef) return false;
  return (p.accepts[symbol] & first) != 0 || (symbol == kWaw && (p.waw_alef & first) != 0);
}

// One pass over the bytes, each looked up by itself and its successor (no
// byte waits for the length of the character before it), with or without
// the places of the symbols.
template <bool kStarts>
size_t FoldBytes(std::string_view utf8, size_t n, char* symbols, uint32_t* starts) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::array<uint8_t, 0xE0 * 256>& pairs = kPairs.symbols;
  size_t kept = 0;
  const auto put = [&](uint8_t symbol, size_t at) {
    symbols[kept] = static_cast<char>(symbol);
    if constexpr (kStarts) starts[kept] = static_cast<uint32_t>(at);
    kept += symbol != kDropped;
  };
  const auto slow = [&](size_t at) {
    size_t length;
    return Classify(DecodeAt(utf8.substr(0, n), at, length));
  };
  size_t at = 0;
  for (; at + 1 < n; ++at) {
    const unsigned b = bytes[at];
    put(b < 0xE0 ? pairs[(b << 8) | bytes[at + 1]] : slow(at), at);
  }
  if (at < n) put(bytes[at] < 0xE0 ? pairs[static_cast<unsigned>(bytes[at]) << 8] : slow(at), at);
  return kept;
}

// How often a symbol stands in the text, in symbols per thousand (the
// Qur'an's letter counts, rounded); a blank counts 200, any other symbol not
// listed 10.
int Share(uint8_t symbol) {
  static constexpr std::pair<char32_t, int> kShare[] = {
      {0x0627, 110}, {0x0671, 40}, {0x0644, 120}, {0x0646, 80}, {0x0645, 75}, {0x0648, 65},
      {0x064A, 60},  {0x0647, 50}, {0x0631, 35},  {0x0628, 35}, {0x062A, 35}, {0x0643, 30},
      {0x0639, 25},  {0x0641, 20}, {0x0642, 20},  {0x0629, 15}, {0x0649, 15}, {0x0623, 15},
      {0x0633, 15},  {0x062F, 15}, {0x0630, 12},  {0x062D, 12}, {0x0670, 20}, {0x0621, 8},
      {0x062C, 9},   {0x062E, 6},  {0x0634, 5},   {0x0635, 5},  {0x0636, 5},  {0x0632, 4},
      {0x062B, 4},   {0x0637, 3},  {0x063A, 3},   {0x0638, 2},  {0x0625, 8},  {0x0624, 2},
      {0x0626, 3},   {0x0622, 2}};
  if (symbol == kBlank) return 200;
  for (const auto& [letter, per_mille] : kShare)
    if (SymbolFor(letter) == symbol) return per_mille;
  return 10;
}

}  // namespace

void SymbolSet::Add(uint8_t symbol) {
  if (has_[symbol]) return;
  has_[symbol] = true;
  symbols_ += static_cast<char>(symbol);
}

namespace {

constexpr size_t kBlock = 16;
constexpr size_t kMostCompared = 8;
using Block = uint8_t __attribute__((vector_size(kBlock)));
using Mask = int8_t __attribute__((vector_size(kBlock)));

// A set's symbols, each repeated over a block, to compare a block of text
// with all of them at once.
class Spread {
 public:
  void Of(const std::string& symbols) {
    count_ = symbols.size();
    for (size_t k = 0; k < count_; ++k) each_[k] = Block{} + static_cast<uint8_t>(symbols[k]);
  }
  // The bytes of the block at `text` that hold one of the symbols.
  Mask In(const char* text) const {
    Block block;
    std::memcpy(&block, text, kBlock);
    Mask found = block == each_[0];
    for (size_t k = 1; k < count_; ++k) found |= block == each_[k];
    return found;
  }

 private:
  Block each_[kMostCompared];
  size_t count_ = 0;
};

// The places in a text, from `at` on, of the symbols of `set`: with
// `after`, only those just after one of its symbols (a filter; the caller
// still checks every place it is given). A single symbol is sought with
// memchr; sets of up to eight are compared sixteen places at a time; more
// are looked up one by one.
class Places {
 public:
  Places(std::string_view t, size_t at, const SymbolSet& set, const SymbolSet* after)
      : t_(t), at_(at), set_(set), after_(after) {
    const size_t most = std::max(set.symbols().size(), after ? after->symbols().size() : 0);
    if (set.symbols().size() == 1) {
      way_ = Way::kMemchr;
    } else if (std::endian::native == std::endian::little && most <= kMostCompared &&
               !set.symbols().empty() && (after == nullptr || !after->symbols().empty())) {
      way_ = Way::kBlocks;
      if (after_ != nullptr && at_ == 0) at_ = 1;  // nothing stands before the first place
    }
  }

  size_t Next() {
    if (way_ == Way::kMemchr) {
      const void* hit = at_ < t_.size()
                            ? std::memchr(t_.data() + at_, set_.symbols()[0], t_.size() - at_)
                            : nullptr;
      if (hit == nullptr) return std::string_view::npos;
      const auto place = static_cast<size_t>(static_cast<const char*>(hit) - t_.data());
      at_ = place + 1;
      return place;
    }
    if (way_ == Way::kBlocks) {
      for (;;) {
        for (size_t half = 0; half < 2; ++half) {
          if (pending_[half] == 0) continue;
          const size_t place =
              base_ + half * 8 + static_cast<size_t>(std::countr_zero(pending_[half])) / 8;
          pending_[half] &= pending_[half] - 1;
          return place;
        }
        if (!NextBlock()) break;
      }
    }
    for (; at_ < t_.size(); ++at_) {
      if (set_.Has(static_cast<uint8_t>(t_[at_])) &&
          (after_ == nullptr || (at_ > 0 && after_->Has(static_cast<uint8_t>(t_[at_ - 1])))))
        return at_++;
    }
    return std::string_view::npos;
  }

 private:
  // Finds the next block with a place in it; false at the text's last
  // sixteen places, which are looked at one by one.
  bool NextBlock() {
    if (!spread_) {
      set_spread_.Of(set_.symbols());
      if (after_ != nullptr) after_spread_.Of(after_->symbols());
      spread_ = true;
    }
    for (; at_ + kBlock <= t_.size(); at_ += kBlock) {
      Mask found = set_spread_.In(t_.data() + at_);
      if (after_ != nullptr) found &= after_spread_.In(t_.data() + at_ - 1);
      std::memcpy(pending_, &found, kBlock);
      if ((pending_[0] | pending_[1]) == 0) continue;
      // One bit a place, the lowest of its byte.
      for (uint64_t& half : pending_) half &= 0x0101010101010101u;
      base_ = at_;
      at_ += kBlock;
      return true;
    }
    return false;
  }

  enum class Way { kMemchr, kBlocks, kOneByOne };
  std::string_view t_;
  size_t at_;
  const SymbolSet& set_;
  const SymbolSet* after_;
  Way way_ = Way::kOneByOne;
  bool spread_ = false;
  Spread set_spread_;
  Spread after_spread_;
  uint64_t pending_[2] = {0, 0};  // the places found in the block at base_
  size_t base_ = 0;
};

}  // namespace

void ArabicPattern::Seal() {
  const uint64_t first = Closure(1, optional);
  can_start = {};
  for (int symbol = 0; symbol < 256; ++symbol) {
    if (CanStart(*this, first, static_cast<uint8_t>(symbol)))
      can_start.Add(static_cast<uint8_t>(symbol));
  }
  anchor = -1;
  anchor_symbols = {};
  // An anchor pays where its symbols are clearly rarer than those that may
  // start an occurrence, each of which the plain scan tries.
  int starting = 0;
  for (int symbol = 1; symbol < 256; ++symbol)
    starting +=
        can_start.Has(static_cast<uint8_t>(symbol)) ? Share(static_cast<uint8_t>(symbol)) : 0;
  int best = starting / 2;
  for (int token = 0; token < tokens; ++token) {
    const uint64_t bit = uint64_t{1} << token;
    if (((optional | waw_alef) & bit) != 0) continue;
    SymbolSet symbols;
    int share = 0;
    for (int symbol = 1; symbol < 256; ++symbol) {
      if ((accepts[symbol] & bit) == 0) continue;
      symbols.Add(static_cast<uint8_t>(symbol));
      share += Share(static_cast<uint8_t>(symbol));
    }
    if (!symbols.symbols().empty() && share < best) {
      best = share;
      anchor = token;
      anchor_symbols = symbols;
    }
  }
  before_anchor = {};
  anchor_follows = {};
  anchor_has_before = false;
  if (anchor > 0) {
    const uint64_t bit = uint64_t{1} << (anchor - 1);
    anchor_has_before =
        ((optional | waw_alef) & bit) == 0 && (accepts[kSuperscriptAlef] & bit) == 0;
    for (int symbol = 1; symbol < 256 && anchor_has_before; ++symbol) {
      if ((accepts[symbol] & bit) != 0) before_anchor.Add(static_cast<uint8_t>(symbol));
    }
    anchor_follows = before_anchor;
    anchor_follows.Add(kSuperscriptAlef);
  }
}

bool IsWordSymbol(uint8_t symbol) { return kWords.word[symbol]; }

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string codes;
  for (size_t at = 0, length = 0; at < utf8.size(); at += length)
    codes += DecodeAt(utf8, at, length);
  return codes;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void FoldArabic(std::string_view utf8, FoldedText& out, bool with_starts) {
  size_t n = utf8.size();
  while (n > 0 && (utf8[n - 1] == '\n' || utf8[n - 1] == '\r')) --n;
  out.symbols.resize(n);
  if (!with_starts) {
    out.starts.clear();
    out.symbols.resize(FoldBytes<false>(utf8, n, out.symbols.data(), nullptr));
    return;
  }
  out.starts.resize(n + 1);
  const size_t kept = FoldBytes<true>(utf8, n, out.symbols.data(), out.starts.data());
  out.symbols.resize(kept);
  out.starts[kept] = static_cast<uint32_t>(n);
  out.starts.resize(kept + 1);
}

std::vector<std::string> RequiredLetters(const ArabicPattern& pattern) {
  std::vector<std::string> best;
  int best_score = 1 << 30;
  for (int token = 0; token < pattern.tokens; ++token) {
    const uint64_t bit = uint64_t{1} << token;
    if ((pattern.optional & bit) != 0 || (pattern.waw_alef & bit) != 0) continue;
    std::vector<std::string> letters;
    int score = 0;
    bool usable = true;
    for (int symbol = 0; symbol < 256 && usable; ++symbol) {
      if ((pattern.accepts[symbol] & bit) == 0) continue;
      if (symbol < 0x80 || symbol >= kOtherLetter) {
        usable = false;
        break;
      }
      const char32_t code = 0x0600 + static_cast<char32_t>(symbol - 0x80);
      score += Share(static_cast<uint8_t>(symbol));
      std::string utf8;
      AppendUtf8(code, utf8);
      letters.push_back(utf8);
    }
    if (usable && !letters.empty() && score < best_score) {
      best_score = score;
      best = letters;
    }
  }
  // A letter in more than about every tenth word skips few lines.
  return best_score <= 40 ? best : std::vector<std::string>{};
}

bool ArabicPattern::Add(std::string_view symbols, bool is_optional, bool takes_waw_alef) {
  if (tokens >= kMaxTokens) return false;
  const uint64_t bit = uint64_t{1} << tokens;
  for (const char s : symbols) accepts[static_cast<uint8_t>(s)] |= bit;
  if (is_optional) optional |= bit;
  if (takes_waw_alef) waw_alef |= bit;
  ++tokens;
  return true;
}

std::string AlefSymbols() {
  std::string alefs;
  for (const char32_t c : {0x0627, 0x0622, 0x0623, 0x0625, 0x0671, 0x0670})
    alefs += static_cast<char>(SymbolFor(c));
  return alefs;
}

bool HasArabicLetter(std::string_view utf8) {
  for (const char32_t c : DecodeUtf8(utf8)) {
    if (c >= 0x0600 && c <= 0x06FF && IsWordSymbol(Classify(c))) return true;
  }
  return false;
}

ArabicPattern CompileArabicPattern(std::string_view utf8) {
  FoldedText f;
  FoldArabic(utf8, f);
  ArabicPattern p;
  const auto sym = [](char32_t c) { return static_cast<char>(SymbolFor(c)); };
  const std::string alefs = AlefSymbols();
  const std::string yeh = {sym(0x064A), sym(0x0649), sym(0x0626)};
  const std::string heh = {sym(0x0647), sym(0x0629)};
  const std::string waw = {sym(0x0648), sym(0x0624)};
  bool blank = false;
  for (size_t i = 0; i < f.symbols.size(); ++i) {
    const auto s = static_cast<uint8_t>(f.symbols[i]);
    if (s == ' ' || s == '\t') {
      blank = !p.empty();
      continue;
    }
    if (blank) {
      if (!p.Add(" ")) break;
      p.folded += ' ';
      blank = false;
    }
    bool added;
    size_t last = i;
    if (s == kSuperscriptAlef) {
      added = p.Add(alefs, true, true);
    } else if (alefs.find(static_cast<char>(s)) != std::string::npos) {
      added = p.Add(alefs, false, true);
    } else if (s == kWaw && i + 1 < f.symbols.size() &&
               static_cast<uint8_t>(f.symbols[i + 1]) == kSuperscriptAlef) {
      added = p.Add(alefs + waw, false, true);
      last = i + 1;
    } else if (yeh.find(static_cast<char>(s)) != std::string::npos) {
      added = p.Add(yeh);
    } else if (heh.find(static_cast<char>(s)) != std::string::npos) {
      added = p.Add(heh);
    } else if (waw.find(static_cast<char>(s)) != std::string::npos) {
      added = p.Add(waw);
    } else {
      added = p.Add(std::string(1, static_cast<char>(s)));
    }
    if (!added) break;
    // The folded pattern keeps the characters, not the signs after them.
    for (size_t k = i; k <= last; ++k) {
      size_t length = 0;
      DecodeAt(utf8, f.starts[k], length);
      p.folded.append(utf8.substr(f.starts[k], length));
    }
    i = last;
  }
  p.Seal();
  return p;
}

namespace {

// The first occurrence that starts in [from, to).
bool FindBetween(const ArabicPattern& pattern, std::string_view t, size_t from, size_t to,
                 bool whole_words, Occurrence& found) {
  Places starts(t.substr(0, to), from, pattern.can_start, nullptr);
  for (size_t at; (at = starts.Next()) != std::string_view::npos;) {
    if (whole_words && at > 0 && IsWordSymbol(static_cast<uint8_t>(t[at - 1]))) continue;
    if (const size_t end = MatchFrom(pattern, t, at, whole_words); end != 0) {
      found = {at, end};
      return true;
    }
  }
  return false;
}

}  // namespace

bool FindOccurrence(const ArabicPattern& pattern, std::string_view t, size_t from, bool whole_words,
                    Occurrence& found) {
  if (pattern.empty()) return false;
  if (pattern.anchor < 0) return FindBetween(pattern, t, from, t.size(), whole_words, found);
  // Each token before the anchor takes at most one symbol other than the
  // superscript alef (a waw with it is one), and an occurrence never starts
  // on one: so an occurrence whose anchor stands at `at` starts at most
  // `anchor` such symbols before it.
  Places anchors(t, from, pattern.anchor_symbols,
                 pattern.anchor_has_before ? &pattern.anchor_follows : nullptr);
  size_t tried = from;  // every start below it was tried
  for (;;) {
    const size_t at = anchors.Next();
    if (at == std::string_view::npos) return false;
    // The token before the anchor, when it must take a symbol, took the
    // nearest one before it that is not a superscript alef passed over.
    if (pattern.anchor_has_before) {
      size_t before = at;
      while (before > tried && static_cast<uint8_t>(t[before - 1]) == kSuperscriptAlef) --before;
      if (before == tried || !pattern.before_anchor.Has(static_cast<uint8_t>(t[before - 1]))) {
        tried = at + 1;
        continue;
      }
    }
    size_t first = at;
    for (int before = 0; first > tried && before < pattern.anchor;) {
      --first;
      before += static_cast<uint8_t>(t[first]) != kSuperscriptAlef;
    }
    if (FindBetween(pattern, t, first, at + 1, whole_words, found)) return true;
    tried = at + 1;
  }
}

bool OccurrenceAt(const ArabicPattern& pattern, const FoldedText& text, uint32_t offset,
                  bool whole_words, Occurrence& found) {
  for (size_t at = 0; at < text.symbols.size(); ++at) {
    if (text.starts[at] < offset) continue;
    if (text.starts[at] > offset) return false;
    return FindOccurrence(pattern, text, at, whole_words, found) && found.start == at;
  }
  return false;
}

}  // namespace reader
