#include "store/latin_reading.h"

#include <cstddef>
#include <optional>

namespace store {
namespace {

// Letters.
constexpr char32_t kHamza = 0x0621, kAlefMadda = 0x0622, kAlefHamza = 0x0623, kWawHamza = 0x0624,
                   kAlefHamzaBelow = 0x0625, kYehHamza = 0x0626, kAlef = 0x0627,
                   kTehMarbuta = 0x0629, kLam = 0x0644, kHeh = 0x0647, kNoon = 0x0646,
                   kWaw = 0x0648, kAlefMaqsura = 0x0649, kYeh = 0x064A, kWasl = 0x0671,
                   kTatweel = 0x0640, kSmallWaw = 0x06E5, kSmallYeh = 0x06E6, kFeh = 0x0641,
                   kBeh = 0x0628, kMeem = 0x0645, kTheh = 0x062B, kSeen = 0x0633, kReh = 0x0631;
// Signs.
constexpr char32_t kFathatan = 0x064B, kDammatan = 0x064C, kKasratan = 0x064D, kFatha = 0x064E,
                   kDamma = 0x064F, kKasra = 0x0650, kShadda = 0x0651, kRoundZero = 0x0652,
                   kMaddah = 0x0653, kHamzaAbove = 0x0654, kHamzaBelow = 0x0655,
                   kKasratanRunOn = 0x0656, kFathatanRunOn = 0x0657, kImala = 0x065C,
                   kDammatanRunOn = 0x065E, kSuperscriptAlef = 0x0670, kPauseZero = 0x06E0,
                   kSukun = 0x06E1, kSmallHighMeem = 0x06E2, kSmallHighYeh = 0x06E7,
                   kSmallHighNoon = 0x06E8, kSmallLowMeem = 0x06ED, kEndOfVerse = 0x06DD;

constexpr char kHamzaLatin[] = "\u2019";

// The Latin of a consonant; empty for a letter that is no consonant.
std::string_view ConsonantLatin(char32_t c) {
  switch (c) {
    case kHamza:
    case kAlefHamza:
    case kAlefHamzaBelow:
    case kWawHamza:
    case kYehHamza: return kHamzaLatin;
    case 0x0628: return "b";
    case 0x062A: return "t";
    case kTehMarbuta: return "t";
    case 0x062B: return "\u1E61";  // ṡ
    case 0x062C: return "j";
    case 0x062D: return "\u1E25";  // ḥ
    case 0x062E: return "kh";
    case 0x062F: return "d";
    case 0x0630: return "\u017C";  // ż
    case 0x0631: return "r";
    case 0x0632: return "z";
    case 0x0633: return "s";
    case 0x0634: return "sy";
    case 0x0635: return "\u1E63";  // ṣ
    case 0x0636: return "\u1E0D";  // ḍ
    case 0x0637: return "\u1E6D";  // ṭ
    case 0x0638: return "\u1E93";  // ẓ
    case 0x0639: return "\u2018";  // ‘
    case 0x063A: return "g";
    case kFeh: return "f";
    case 0x0642: return "q";
    case 0x0643: return "k";
    case kLam: return "l";
    case kMeem: return "m";
    case kNoon: return "n";
    case kHeh: return "h";
    case kWaw: return "w";
    case kYeh: return "y";
    default: return {};
  }
}

bool IsHamza(char32_t c) {
  return c == kHamza || c == kAlefHamza || c == kAlefHamzaBelow || c == kWawHamza || c == kYehHamza;
}

// The names the separate letters are read by.
std::string_view LetterName(char32_t c) {
  switch (c) {
    case kAlef: return "alif";
    case kLam: return "l\u0101m";
    case kMeem: return "m\u012Bm";
    case 0x0631: return "r\u0101";
    case 0x0635: return "\u1E63\u0101d";
    case 0x0643: return "k\u0101f";
    case kHeh: return "h\u0101";
    case kYeh: return "y\u0101";
    case 0x0639: return "\u2018ain";
    case 0x0637: return "\u1E6D\u0101";
    case kSeen: return "s\u012Bn";
    case 0x062D: return "\u1E25\u0101";
    case 0x0642: return "q\u0101f";
    case kNoon: return "n\u016Bn";
    default: return {};
  }
}

bool IsBaseLetter(char32_t c) {
  return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == kWasl ||
         c == kTatweel || c == kSmallWaw || c == kSmallYeh;
}

// Signs that tell how to recite, not what is read.
bool IsDroppedSign(char32_t c) {
  return c == 0x06E4 || (c >= 0x06D6 && c <= 0x06DC) || c == 0x06EC || c == 0x06DE || c == 0x06E9 ||
         c == kEndOfVerse || (c >= 0x0660 && c <= 0x0669);
}

bool IsKnownMark(char32_t c) {
  return (c >= kFathatan && c <= kHamzaBelow) || c == kKasratanRunOn || c == kFathatanRunOn ||
         c == kImala || c == kDammatanRunOn || c == kSuperscriptAlef || c == kPauseZero ||
         c == kSukun || c == kSmallHighMeem || c == kSmallHighYeh || c == kSmallHighNoon ||
         c == kSmallLowMeem || c == kMaddah;
}

// One letter with its signs.
struct Unit {
  char32_t base = 0;
  char vowel = 0;  // 'a', 'i', 'u', 'e' (the imala) or none
  bool tanwin = false, shadda = false, sukun = false, silent = false, pause_alef = false,
       dagger = false, small_meem = false, hamza = false, small_high_yeh = false,
       small_high_noon = false, maddah = false, small_alef = false;
  int word = 0;
  bool Bare() const { return vowel == 0 && !tanwin && !shadda && !sukun && !dagger; }
};

void Mark(Unit& unit, char32_t c) {
  switch (c) {
    case kFatha: unit.vowel = 'a'; break;
    case kKasra: unit.vowel = 'i'; break;
    case kDamma: unit.vowel = 'u'; break;
    case kImala: unit.vowel = 'e'; break;
    case kFathatan:
    case kFathatanRunOn: unit.vowel = 'a', unit.tanwin = true; break;
    case kKasratan:
    case kKasratanRunOn: unit.vowel = 'i', unit.tanwin = true; break;
    case kDammatan:
    case kDammatanRunOn: unit.vowel = 'u', unit.tanwin = true; break;
    case kShadda: unit.shadda = true; break;
    case kSukun: unit.sukun = true; break;
    case kRoundZero: unit.silent = true; break;
    case kPauseZero: unit.pause_alef = true; break;
    case kSuperscriptAlef: unit.dagger = true; break;
    case kSmallHighMeem:
    case kSmallLowMeem: unit.small_meem = true; break;
    case kHamzaAbove:
    case kHamzaBelow: unit.hamza = true; break;
    case kSmallHighYeh: unit.small_high_yeh = true; break;
    case kSmallHighNoon: unit.small_high_noon = true; break;
    case kMaddah: unit.maddah = true; break;
    default: break;
  }
}

// The next code point of `text` from `at`, moving `at`; U+FFFD for a broken
// sequence.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length > text.size()) length = 1;
  char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (int k = 1; k < length; ++k) c = (c << 6) | (byte(at + k) & 0x3F);
  at += length;
  return c;
}

void AppendUtf8(std::u32string& out, char32_t c) {
  if (out.find(c) == std::u32string::npos) out += c;
}

// The units of a verse, word by word; the count of words in `words`.
std::vector<Unit> Units(std::string_view arabic, int& words, LatinReport& report) {
  std::vector<Unit> units;
  words = 0;
  bool in_word = false;
  bool bare_signs = false;
  for (size_t at = 0; at < arabic.size();) {
    char32_t c = NextCodePoint(arabic, at);
    // آ is an alef with the maddah.
    const bool alef_madda = c == kAlefMadda;
    if (alef_madda) c = kAlef;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      in_word = false;
      continue;
    }
    if (c == 0x2009) {  // a thin space inside one word: the signs after it stand alone
      bare_signs = true;
      continue;
    }
    if (IsDroppedSign(c)) {
      report.used[static_cast<size_t>(LatinRule::kDroppedSign)] = true;
      continue;
    }
    const bool base = IsBaseLetter(c);
    if (!base && !IsKnownMark(c)) {
      AppendUtf8(report.unknown, c);
      continue;
    }
    if (!in_word) {
      in_word = true;
      ++words;
    }
    if (base || bare_signs || units.empty() || units.back().word != words - 1) {
      bare_signs = false;
      units.push_back({});
      units.back().base = base ? c : 0;
      units.back().word = words - 1;
      if (alef_madda) units.back().maddah = true;
      if (base) continue;
    }
    Mark(units.back(), c);
  }
  // Seats and carriers read as what they carry.
  for (Unit& unit : units) {
    if (unit.hamza && unit.base != kWasl) {
      if (unit.base == 0) unit.dagger = false;  // ٰٔ: the hamza on a small alef
      unit.base = kHamza;
    } else if (unit.base == 0 || unit.base == kTatweel) {
      if (unit.small_high_noon) {
        unit.base = kNoon, unit.sukun = true;
      } else if (unit.small_high_yeh) {
        unit.base = unit.vowel || unit.shadda ? kYeh : kSmallYeh;
      } else if (unit.dagger) {
        unit.base = kAlef, unit.dagger = false, unit.small_alef = true;
      }
    }
  }
  // The vocative يَٰ stands before its noun as a word of its own: "yā ayyuhā".
  // So do the conjunctions before a hamza.
  std::vector<int> original(units.size());
  for (size_t k = 0; k < units.size(); ++k) original[k] = units[k].word;
  int shift = 0;
  for (size_t k = 0; k < units.size(); ++k) {
    units[k].word = original[k] + shift;
    const bool word_start = k == 0 || original[k - 1] != original[k];
    if (!word_start || units[k].vowel != 'a') continue;
    // وَ and فَ before a word that begins with a hamza are words of their
    // own, so the hamza begins its word: "wa iyyāka", "fa in".
    if ((units[k].base == kWaw || units[k].base == kFeh) && k + 1 < units.size() &&
        original[k + 1] == original[k] &&
        (units[k + 1].base == kAlefHamza || units[k + 1].base == kAlefHamzaBelow ||
         units[k + 1].base == kHamza) &&
        (units[k + 1].vowel || units[k + 1].maddah)) {
      ++shift;
      continue;
    }
    if (units[k].base != kYeh) continue;
    size_t end = k + 1;
    if (!units[k].dagger) {
      if (end >= units.size() || original[end] != original[k] || !units[end].small_alef) continue;
      ++end;
    }
    if (end >= units.size() || original[end] != original[k]) continue;
    for (size_t j = k + 1; j < end; ++j) units[j].word = original[j] + shift;
    ++shift;
    k = end - 1;
  }
  words += shift;
  return units;
}

// Whether unit `k` is a lengthener: a bare ا, ى, و or ي after a vowel.
bool IsSeat(char32_t c) { return c == kAlef || c == kAlefMaqsura || c == kWaw || c == kYeh; }

class VerseReader {
 public:
  VerseReader(std::vector<Unit> units, int words, LatinReport& report)
      : units_(std::move(units)), words_(words), report_(report) {}

 private:
  void Use(LatinRule rule) { report_.used[static_cast<size_t>(rule)] = true; }
  bool Bare(size_t k) const {
    for (size_t j = k; j < units_.size() && units_[j].word == units_[k].word; ++j) {
      if (!units_[j].Bare() || units_[j].base == kWasl) return false;
    }
    return true;
  }
  bool FirstInWord(size_t k) const { return k == 0 || units_[k - 1].word != units_[k].word; }
  bool SameWord(size_t k, size_t j) const {
    return j < units_.size() && units_[j].word == units_[k].word;
  }

  // The separate letters of the first word, by their names; the unit after.
  size_t SeparateLetters() {
    Use(LatinRule::kSeparateLetters);
    size_t k = 0;
    for (; k < units_.size() && units_[k].word == 0; ++k) {
      const std::string_view name = LetterName(units_[k].base);
      if (name.empty()) {
        AppendUtf8(report_.unknown, units_[k].base);
        continue;
      }
      if (k > 0) out_ += ' ';
      out_ += name;
    }
    return k;
  }

  // The last unit the pause acts on: the verse's last letter that is read,
  // the seat of a fathatan and the small waw or yeh after a pronoun aside.
  void FindPauseUnit() {
    for (size_t k = units_.size(); k-- > 0;) {
      const Unit& u = units_[k];
      if (u.word != words_ - 1) break;
      if (u.silent || u.base == kSmallWaw || u.base == kSmallYeh) continue;
      if ((u.base == kAlef || u.base == kAlefMaqsura) && u.Bare() && !u.pause_alef && k > 0 &&
          units_[k - 1].tanwin)
        continue;
      pause_ = k;
      return;
    }
  }

  // The next unit that is read after `k`, skipping seats and silent letters.
  std::optional<size_t> NextRead(size_t k) const {
    for (size_t j = k + 1; j < units_.size(); ++j) {
      const Unit& u = units_[j];
      if (u.silent || (u.pause_alef && j != pause_)) continue;
      if (IsSeat(u.base) && u.Bare() && units_[j - 1].tanwin && units_[j - 1].word == u.word)
        continue;
      return j;
    }
    return std::nullopt;
  }

  // Whether unit `k` is the article's lam, after ٱ or after a word's first
  // لِ or لَ (itself after a و or ف): read with a sukun (the moon
  // letters) or run into the shadda after it (the sun letters).
  bool IsArticleLam(size_t k) const {
    const Unit& u = units_[k];
    if (u.base != kLam || k == 0 || !SameWord(k - 1, k)) return false;
    if (!AfterArticlePrefix(k)) return false;
    if (u.sukun) return true;
    return u.Bare() && SameWord(k, k + 1) && units_[k + 1].shadda;
  }

  // Whether unit `k` stands where the article's lam does.
  bool AfterArticlePrefix(size_t k) const {
    if (k == 0 || !SameWord(k - 1, k)) return false;
    const Unit& before = units_[k - 1];
    if (before.base == kWasl) return true;
    if (before.base != kLam || (before.vowel != 'i' && before.vowel != 'a')) return false;
    const size_t p = k - 1;
    return FirstInWord(p) || (p >= 1 && FirstInWord(p - 1) &&
                              (units_[p - 1].base == kWaw || units_[p - 1].base == kFeh) &&
                              units_[p - 1].vowel == 'a');
  }

  // Whether the lam at `k` with shadda and fatha begins the Name: a heh read
  // after it.
  bool IsTheName(size_t k) const {
    const Unit& u = units_[k];
    return u.base == kLam && u.shadda && u.vowel == 'a' && SameWord(k, k + 1) &&
           units_[k + 1].base == kHeh && !units_[k + 1].sukun && k > 0 && SameWord(k - 1, k) &&
           units_[k - 1].base == kLam;
  }

  // The vowel of a ٱ that begins the verse.
  std::string WaslVowel(size_t k) const {
    if (SameWord(k, k + 1) && units_[k + 1].base == kLam) return "a";
    if (SameWord(k, k + 2)) {
      const char32_t second = units_[k + 1].base, third = units_[k + 2].base;
      if ((second == kBeh && third == kNoon) || (second == kMeem && third == kReh) ||
          (second == kTheh && third == kNoon) || (second == kSeen && third == kMeem))
        return "i";  // ٱبۡن, ٱمۡرُؤ, ٱثۡنَ, ٱسۡم
    }
    // A verb: u when its third letter has u; a shadda counts two letters.
    int letters = 1;
    for (size_t j = k + 1; SameWord(k, j); ++j) {
      letters += units_[j].shadda ? 2 : 1;
      if (letters >= 3) return units_[j].vowel == 'u' ? "u" : "i";
    }
    return "i";
  }

  // Turns the short vowel just written into its long form.
  bool Lengthen() {
    if (vowel_at_ == std::string::npos) return false;
    const char v = out_[vowel_at_];
    const char* const longer = v == 'a' ? "\u0101" : v == 'i' ? "\u012B" : v == 'u' ? "\u016B" : "";
    if (*longer == '\0') return false;
    out_.replace(vowel_at_, 1, longer);
    vowel_at_ = std::string::npos;
    Use(LatinRule::kLongVowel);
    return true;
  }

  // A long vowel at the end of what was written made short, before a ٱ.
  void ShortenEnd() {
    for (const auto& [longer, shorter] :
         {std::pair{"\u0101", "a"}, std::pair{"\u012B", "i"}, std::pair{"\u016B", "u"}}) {
      const std::string_view l = longer;
      if (out_.size() >= l.size() && out_.compare(out_.size() - l.size(), l.size(), l) == 0) {
        out_.replace(out_.size() - l.size(), l.size(), shorter);
        return;
      }
    }
  }

  void ReadUnit(size_t k) {
    const Unit& u = units_[k];
    const bool at_pause = k == pause_;
    const bool past_pause = pause_ && k > *pause_;
    if (u.silent) {
      Use(LatinRule::kSilentLetter);
      return;
    }
    if (u.pause_alef && !at_pause) {
      Use(LatinRule::kSilentLetter);
      return;
    }
    if (u.base == kWasl) {
      if (k == 0) {
        out_ += WaslVowel(k);
        Use(LatinRule::kWaslStart);
        capital_name_ = true;
      } else {
        if (FirstInWord(k)) {
          if (!out_.empty() && out_.back() == ' ') out_.pop_back();
          ShortenEnd();
          // A tanwin before ٱ is read with i: "miṣbāḥunil-miṣbāḥu".
          if (tanwin_end_) out_ += 'i';
        }
        Use(LatinRule::kWaslJoined);
      }
      return;
    }
    // Long vowels and diphthongs.
    const char last_vowel = last_vowel_;
    if (u.base == kSmallWaw || u.base == kSmallYeh) {
      if (!past_pause && !Lengthen()) out_ += u.base == kSmallWaw ? "\u016B" : "\u012B";
      last_vowel_ = 0;
      return;
    }
    if (IsSeat(u.base) && !FirstInWord(k) && !u.vowel && !u.shadda && !u.tanwin) {
      if (u.dagger && (u.base == kWaw || u.base == kAlefMaqsura)) {
        if (last_vowel != 'e' && !Lengthen()) out_ += "\u0101";
        Use(LatinRule::kUthmaniLong);
        last_vowel_ = 0;
        return;
      }
      const bool after_tanwin = units_[k - 1].tanwin;
      if (u.base == kAlef || u.base == kAlefMaqsura) {
        if (after_tanwin) {  // the seat of a fathatan
          last_vowel_ = 0;
          return;
        }
        if (last_vowel == 'a' || last_vowel == 'e') Lengthen();
        if (u.pause_alef) Use(LatinRule::kPause);
        last_vowel_ = 0;
        return;
      }
      if (u.sukun && last_vowel == 'a') {
        out_ += u.base == kYeh ? "i" : "u";
        Use(LatinRule::kDiphthong);
        last_vowel_ = 0;
        return;
      }
      if (!u.sukun && !after_tanwin &&
          ((u.base == kYeh && (last_vowel == 'i' || last_vowel == 'e')) ||
           (u.base == kWaw && last_vowel == 'u'))) {
        Lengthen();
        last_vowel_ = 0;
        return;
      }
      if (!u.sukun && last_vowel == 'a') {
        out_ += u.base == kYeh ? "i" : "u";
        Use(LatinRule::kDiphthong);
        last_vowel_ = 0;
        return;
      }
    }
    // The article.
    if (IsArticleLam(k)) {
      if (u.sukun) {
        out_ += "l-";
        Use(LatinRule::kMoonArticle);
      } else if (!IsTheName(k + 1)) {
        out_ += ConsonantLatin(units_[k + 1].base);
        out_ += '-';
        sun_doubled_ = true;
        Use(LatinRule::kSunArticle);
      }
      vowel_at_ = std::string::npos;
      last_vowel_ = 0;
      return;
    }
    if (u.base == kLam && u.shadda && AfterArticlePrefix(k) && !IsTheName(k)) {
      out_ += "l-";  // ٱلَّذِي: the article run into its own lam
      sun_doubled_ = true;
      Use(LatinRule::kSunArticle);
    }
    // A consonant.
    std::string_view latin = ConsonantLatin(u.base);
    if (latin.empty()) {
      if (u.base != 0 && u.base != kTatweel && u.base != kAlef && u.base != kAlefMaqsura)
        AppendUtf8(report_.unknown, u.base);
      if (u.base == kAlef && FirstInWord(k)) {
        // A bare alef that begins a word carries the vowel on it; آ is ā.
        if (u.maddah && !u.vowel) {
          out_ += "\u0101";
          Use(LatinRule::kLongVowel);
        } else {
          WriteVowel(u, at_pause);
        }
      }
      last_vowel_ = u.vowel;
      return;
    }
    const bool word_start =
        FirstInWord(k) || (k > 0 && (units_[k - 1].base == kWasl || IsArticleLam(k - 1)));
    std::string consonant(latin);
    if (u.base == kTehMarbuta && at_pause) consonant = "h";
    if (IsHamza(u.base) && word_start) consonant.clear();
    if (u.base == kNoon && u.small_meem && !u.vowel) {
      consonant = "m";
      Use(LatinRule::kIqlab);
    }
    // A letter without sukun before a shadda is read as that letter.
    bool assimilated = false;
    if (u.Bare() && !u.small_meem && !past_pause) {
      if (const std::optional<size_t> next = NextRead(k);
          next && units_[*next].shadda && !ConsonantLatin(units_[*next].base).empty()) {
        consonant = ConsonantLatin(units_[*next].base);
        Use(LatinRule::kAssimilation);
        assimilated = true;
      }
    }
    bool doubled = u.shadda && !FirstInWord(k);
    if (sun_doubled_) {
      doubled = false;
      sun_doubled_ = false;
    }
    // The shadda's letter after is the one just written.
    if (assimilated) sun_doubled_ = true;
    if (u.shadda) Use(LatinRule::kShadda);
    if (IsTheName(k)) {
      Use(LatinRule::kTheName);
      const bool capital = capital_name_ && out_ == "a";
      if (capital) out_ = "A";
      out_ += "ll\u0101";
      vowel_at_ = std::string::npos;
      last_vowel_ = 0;
      capital_name_ = false;
      return;
    }
    capital_name_ = false;
    out_ += consonant;
    if (doubled && !consonant.empty()) out_ += consonant;
    if (u.base == kAlefHamza && u.vowel == 0 && u.maddah) {
      out_ += "\u0101";  // أٓ: the hamza with its long a
      Use(LatinRule::kLongVowel);
      last_vowel_ = 0;
      vowel_at_ = std::string::npos;
      return;
    }
    WriteVowel(u, at_pause);
  }

  // The vowel, tanwin and superscript alef of `u`.
  void WriteVowel(const Unit& u, bool at_pause) {
    last_vowel_ = u.vowel;
    vowel_at_ = std::string::npos;
    if (at_pause && !u.dagger) {
      Use(LatinRule::kPause);
      if (u.tanwin) Use(LatinRule::kTanwin);
      // A fathatan is read ā at the pause, on any letter but ة.
      if (u.tanwin && u.vowel == 'a' && u.base != kTehMarbuta) out_ += "\u0101";
      if (u.vowel == 'e') out_ += "\u0113";
      return;
    }
    if (u.vowel == 'e') {
      out_ += "\u0113";
      return;
    }
    if (u.dagger) {
      out_ += "\u0101";
      Use(LatinRule::kLongVowel);
      last_vowel_ = 0;
      return;
    }
    if (!u.vowel) return;
    vowel_at_ = out_.size();
    out_ += u.vowel;
    if (u.tanwin) {
      Use(LatinRule::kTanwin);
      vowel_at_ = std::string::npos;
      std::string n = "n";
      if (u.small_meem) {
        n = "m";
        Use(LatinRule::kIqlab);
      } else if (const std::optional<size_t> k = NextReadAfterTanwin();
                 k && units_[*k].shadda && !ConsonantLatin(units_[*k].base).empty()) {
        n = ConsonantLatin(units_[*k].base);
        Use(LatinRule::kAssimilation);
      }
      out_ += n;
    } else if (u.small_meem) {
      // A vowel with the small meem is the tanwin read m.
      vowel_at_ = std::string::npos;
      out_ += 'm';
      Use(LatinRule::kTanwin);
      Use(LatinRule::kIqlab);
    }
  }

  std::optional<size_t> NextReadAfterTanwin() const { return NextRead(current_); }

 public:
  // Reads the whole verse; `current_` is the unit being read.
  std::string ReadAll() {
    FindPauseUnit();
    for (current_ = 0; current_ < units_.size(); ++current_) {
      const size_t k = current_;
      if (units_[k].word != word_) {
        word_ = units_[k].word;
        out_ += ' ';
        vowel_at_ = std::string::npos;
      }
      if (k == 0 && Bare(0)) {
        current_ = SeparateLetters() - 1;
        continue;
      }
      ReadUnit(k);
      if (!units_[k].silent && !(units_[k].pause_alef && k != pause_) &&
          !(IsSeat(units_[k].base) && units_[k].Bare() && k > 0 && units_[k - 1].tanwin))
        tanwin_end_ = units_[k].tanwin;
    }
    return out_;
  }

 private:
  std::vector<Unit> units_;
  int words_ = 0;
  LatinReport& report_;
  std::optional<size_t> pause_;
  std::string out_;
  int word_ = 0;
  size_t current_ = 0;
  size_t vowel_at_ = std::string::npos;
  char last_vowel_ = 0;
  bool sun_doubled_ = false;
  // The last word written ends in a tanwin.
  bool tanwin_end_ = false;
  bool capital_name_ = false;
};

}  // namespace

std::string_view LatinRuleName(LatinRule rule) {
  switch (rule) {
    case LatinRule::kLongVowel: return "long vowels";
    case LatinRule::kDiphthong: return "diphthongs";
    case LatinRule::kShadda: return "shadda";
    case LatinRule::kTanwin: return "tanwin";
    case LatinRule::kMoonArticle: return "the article before moon letters";
    case LatinRule::kSunArticle: return "the article before sun letters";
    case LatinRule::kWaslJoined: return "hamzat al-wasl read into the word before";
    case LatinRule::kWaslStart: return "hamzat al-wasl at the start of a verse";
    case LatinRule::kAssimilation: return "assimilation before a shadda";
    case LatinRule::kIqlab: return "iqlab (the small meem)";
    case LatinRule::kTheName: return "the Name (Allah)";
    case LatinRule::kUthmaniLong: return "waw or alef maqsura with the superscript alef";
    case LatinRule::kSilentLetter: return "silent letters";
    case LatinRule::kPause: return "the pause at the end of the verse";
    case LatinRule::kSeparateLetters: return "the separate letters";
    case LatinRule::kDroppedSign: return "pause marks and other signs left out";
    case LatinRule::kCount: break;
  }
  return {};
}

std::string LatinReading(std::string_view arabic, LatinReport* report) {
  LatinReport scratch;
  LatinReport& into = report ? *report : scratch;
  int words = 0;
  std::vector<Unit> units = Units(arabic, words, into);
  VerseReader reader(std::move(units), words, into);
  return reader.ReadAll();
}

}  // namespace store
