#include "reader/arabic_fold.h"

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
  for (;;) {
    const uint64_t more = states | ((states & optional) << 1);
    if (more == states) return states;
    states = more;
  }
}

// The end of the longest occurrence that starts at symbol `start`, or 0.
size_t MatchFrom(const ArabicPattern& p, const FoldedText& text, size_t start, bool whole_words) {
  const std::string& t = text.symbols;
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

}  // namespace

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

void FoldArabic(std::string_view utf8, FoldedText& out) {
  size_t n = utf8.size();
  while (n > 0 && (utf8[n - 1] == '\n' || utf8[n - 1] == '\r')) --n;
  out.symbols.resize(n);
  out.starts.resize(n + 1);
  char* symbols = out.symbols.data();
  uint32_t* starts = out.starts.data();
  size_t kept = 0;
  for (size_t at = 0; at < n;) {
    const auto b = static_cast<unsigned char>(utf8[at]);
    uint8_t symbol;
    size_t length;
    if (b < 0x80) {
      symbol = b;
      length = 1;
    } else if (b >= 0xC2 && b < 0xE0 && at + 1 < n &&
               (static_cast<unsigned char>(utf8[at + 1]) & 0xC0) == 0x80) {
      symbol = kTwoByte.symbols[(b - 0xC0) * 64 + (utf8[at + 1] & 0x3F)];
      length = 2;
    } else {
      symbol = Classify(DecodeAt(utf8.substr(0, n), at, length));
    }
    if (symbol != kDropped) {
      symbols[kept] = static_cast<char>(symbol);
      starts[kept++] = static_cast<uint32_t>(at);
    }
    at += length;
  }
  out.symbols.resize(kept);
  starts[kept] = static_cast<uint32_t>(n);
  out.starts.resize(kept + 1);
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
  return p;
}

bool FindOccurrence(const ArabicPattern& pattern, const FoldedText& text, size_t from,
                    bool whole_words, Occurrence& found) {
  if (pattern.empty()) return false;
  const std::string& t = text.symbols;
  const uint64_t first = Closure(1, pattern.optional);
  for (size_t at = from; at < t.size(); ++at) {
    if (!CanStart(pattern, first, static_cast<uint8_t>(t[at]))) continue;
    if (whole_words && at > 0 && IsWordSymbol(static_cast<uint8_t>(t[at - 1]))) continue;
    if (const size_t end = MatchFrom(pattern, text, at, whole_words); end != 0) {
      found = {at, end};
      return true;
    }
  }
  return false;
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
