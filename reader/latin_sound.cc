/*
 * Compiles a Latin spelling into a row of tokens, each a set of Arabic letters that may stand at
 * that place. Normal first reduces the characters to a small alphabet, Units then groups them into
 * consonants, vowels, apostrophes and blanks, and CompileLatinSound turns each unit into tokens by
 * looking at its neighbours and its place in the word. The folded text is built separately from
 * the normalised characters, and Seal closes the pattern once both are complete.
 */
#include "reader/latin_sound.h"

#include <string>
#include <vector>

namespace reader {
namespace {

// The symbols of some letters of the U+06xx block.
std::string Letters(std::u32string_view codes) {
  // One byte for each letter, so a set of letters is simply a string.
  std::string symbols;
  for (const char32_t c : codes) symbols += static_cast<char>(SymbolFor(c));
  return symbols;
}

const std::string& AinHamza() {
  static const std::string s = Letters(U"\u0639\u0621\u0623\u0625\u0624\u0626");
  return s;
}

// `spelling` has to be in the form Normal produces, or it is never found. `letters` holds every
// Arabic letter the spelling may mean, and `sun` marks those before which the article's lam may be
// heard as the consonant itself.
struct Consonant {
  std::u32string_view spelling;
  std::u32string_view letters;
  bool sun;
};

// Longer spellings first: "sy" before "s".
constexpr Consonant kConsonants[] = {
    {U"sy", U"\u0634", true},
    {U"sh", U"\u0634\u0635", true},
    {U"ts", U"\u062B", true},
    {U"th", U"\u062B\u0637", true},
    {U"kh", U"\u062E", false},
    {U"dz", U"\u0630", true},
    {U"dh", U"\u0636\u0630", true},
    {U"zh", U"\u0638", true},
    {U"gh", U"\u063A", false},
    {U"b", U"\u0628", false},
    {U"t", U"\u062A\u0637\u0629", true},
    {U"\u1E6D", U"\u0637", true},  // ṭ
    {U"\u1E61", U"\u062B", true},  // ṡ
    {U"j", U"\u062C", false},
    {U"h", U"\u0647\u062D\u0629", false},
    {U"\u1E25", U"\u062D", false},  // ḥ
    {U"d", U"\u062F\u0636", true},
    {U"\u1E0D", U"\u0636", true},  // ḍ
    {U"\u017C", U"\u0630", true},  // ż
    {U"r", U"\u0631", true},
    {U"z", U"\u0632\u0630\u0638", true},
    {U"\u1E93", U"\u0638", true},  // ẓ
    {U"s", U"\u0633\u0635\u062B", true},
    {U"\u1E63", U"\u0635", true},  // ṣ
    {U"f", U"\u0641", false},
    {U"q", U"\u0642", false},
    {U"k", U"\u0643\u0642", false},
    {U"l", U"\u0644", true},
    {U"m", U"\u0645", false},
    {U"n", U"\u0646", true},
    {U"w", U"\u0648\u0624", false},
    {U"y", U"\u064A\u0649\u0626", false},
    {U"g", U"\u063A", false},
};

// Lower case, and the vowels a, i, u for their other spellings; 0 for a
// character that is left out.
char32_t Normal(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  switch (c) {
    case U'\u0100':
    case U'\u0101':
    case U'\u00C2':
    case U'\u00E2':
    case U'\u00C1':
    case U'\u00E1': return 'a';
    case U'\u012A':
    case U'\u012B':
    case U'\u00CE':
    case U'\u00EE':
    case U'\u00CD':
    case U'\u00ED':
    case 'e':
    case U'\u00E9':
    case U'\u00C9': return 'i';
    case U'\u016A':
    case U'\u016B':
    case U'\u00DB':
    case U'\u00FB':
    case U'\u00DA':
    case U'\u00FA':
    case 'o': return 'u';
    case U'\u1E24':
    case U'\u1E62':
    case U'\u1E0C':
    case U'\u1E6C':
    case U'\u1E92':
    // In these pairs the small letter directly follows its capital: U+1E24 gives U+1E25.
    case U'\u1E60': return c + 1;
    case U'\u017B': return U'\u017C';
    case U'\u2018':
    case U'\u2019':
    case U'\u02BF':
    case U'\u02BE':
    case U'\u02BC':
    case '`': return '\'';
    case '\t': return ' ';
    default: break;
  }
  if ((c >= 'a' && c <= 'z') || c == '\'' || c == ' ') return c;
  if (c == U'\u1E25' || c == U'\u1E63' || c == U'\u1E0D' || c == U'\u1E6D' || c == U'\u1E93' ||
      c == U'\u1E61' || c == U'\u017C')
    return c;
  // A hyphen ends here, so "an-nas" is read as "annas" and its two n's become neighbours.
  return 0;
}

// `consonant` points into kConsonants and is null for the other kinds; `vowel` is set only for
// kVowel.
struct Unit {
  enum class Kind { kConsonant, kVowel, kApostrophe, kBlank, kUnknown } kind;
  const Consonant* consonant = nullptr;
  char32_t vowel = 0;
};

std::vector<Unit> Units(const std::u32string& s) {
  std::vector<Unit> units;
  for (size_t at = 0; at < s.size();) {
    const char32_t c = s[at];
    if (c == ' ') {
      // Leading and repeated blanks are dropped, so a blank unit has a word before it.
      if (!units.empty() && units.back().kind != Unit::Kind::kBlank)
        units.push_back({Unit::Kind::kBlank});
      ++at;
    } else if (c == '\'') {
      units.push_back({Unit::Kind::kApostrophe});
      ++at;
    } else if (c == 'a' || c == 'i' || c == 'u') {
      // A long vowel written twice is one.
      if (units.empty() || units.back().kind != Unit::Kind::kVowel || units.back().vowel != c)
        units.push_back({Unit::Kind::kVowel, nullptr, c});
      ++at;
    } else {
      const Consonant* found = nullptr;
      for (const Consonant& k : kConsonants) {
        // The first row that fits wins, so "kh" is taken whole before "k" is tried. Near the end
        // substr returns fewer characters, which cannot equal a longer spelling.
        if (std::u32string_view(s).substr(at, k.spelling.size()) == k.spelling) {
          found = &k;
          break;
        }
      }
      units.push_back({found ? Unit::Kind::kConsonant : Unit::Kind::kUnknown, found});
      // An unknown character still moves on by one, or the loop would not end.
      at += found ? found->spelling.size() : 1;
    }
  }
  while (!units.empty() && units.back().kind == Unit::Kind::kBlank) units.pop_back();
  return units;
}

}  // namespace

ArabicPattern CompileLatinSound(std::string_view latin) {
  std::u32string normal;
  ArabicPattern p;
  for (const char32_t c : DecodeUtf8(latin)) {
    if (const char32_t n = Normal(c); n != 0 && !(n == ' ' && normal.empty())) {
      normal += n;
    }
  }
  const std::vector<Unit> units = Units(normal);
  bool letters = false;
  for (const Unit& u : units) letters |= u.kind != Unit::Kind::kBlank;
  // An apostrophe or an unknown sign is enough to go on; input of blanks and dropped signs gives
  // the empty pattern, which is not sealed.
  if (!letters) return p;

  const std::string teh_marbuta = Letters(U"\u0629");
  const std::string lam = Letters(U"\u0644");
  // Index of the unit that begins the current word; a blank moves it to the unit after itself.
  size_t word_start = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    const Unit& u = units[i];
    const bool starts_word = i == word_start;
    const bool ends_word = i + 1 == units.size() || units[i + 1].kind == Unit::Kind::kBlank;
    bool added = true;
    switch (u.kind) {
      case Unit::Kind::kBlank:
        added = p.Add(" ");
        word_start = i + 1;
        break;
      case Unit::Kind::kApostrophe: added = p.Add(AinHamza()); break;
      case Unit::Kind::kUnknown:
        added = p.Add(std::string(1, static_cast<char>(kOtherSign)));
        break;
      case Unit::Kind::kVowel: {
        std::string long_letters = u.vowel == 'a'   ? Letters(U"\u0627\u0622\u0670\u0649")
                                   : u.vowel == 'i' ? Letters(U"\u064A\u0649\u0625\u0626")
                                                    : Letters(U"\u0648\u0624\u0623");
        // A word that begins with i or u may also be written with a plain alef before its long
        // letter.
        if (starts_word && u.vowel != 'a') long_letters += Letters(U"\u0627\u0671");
        if (u.vowel == 'a' && ends_word) long_letters += teh_marbuta;
        // A word's first vowel is written: on its alef, its ‘ain or hamza, or
        // as its long letter; within the word it may be nothing.
        if (starts_word) {
          // The hamza's seat says the vowel: أ for a and u, إ for i.
          std::string first = Letters(U"\u0639\u0621\u0627\u0671\u0622") +
                              Letters(u.vowel == 'i' ? U"\u0625\u0626" : U"\u0623\u0624");
          // The first token must match a letter and the second may match nothing. In "islam" the
          // first takes the hamza below the alef, and the second is there for a long letter after
          // it.
          added = p.Add(first + long_letters, false, u.vowel == 'a') &&
                  p.Add(long_letters, true, u.vowel == 'a');
        } else {
          // Both tokens may match nothing, so a short vowel needs no letter. The ‘ain or hamza
          // comes first because it stands before the vowel's long letter.
          added = p.Add(AinHamza(), true) && p.Add(long_letters, true, u.vowel == 'a');
        }
        break;
      }
      case Unit::Kind::kConsonant: {
        const Consonant& k = *u.consonant;
        std::string letters_of = Letters(k.letters);
        // Comparing pointers asks for the same table row: "ss" is doubled, but "s" before "sy" is
        // not.
        const bool doubled = i > 0 && units[i - 1].kind == Unit::Kind::kConsonant &&
                             units[i - 1].consonant == u.consonant;
        if (doubled) {
          // The repeat may be absent, so "rabbi" matches whether the Arabic has one b or two.
          added = p.Add(letters_of, true);
          break;
        }
        // The next unit's pointer is null unless it is a consonant, so a vowel or blank cannot
        // pass for a repeat.
        const bool doubles = i + 1 < units.size() && units[i + 1].consonant == u.consonant;
        // In "arrahman" the first r is unit 1 of the word and the next unit repeats it, so it may
        // match r or lam; the second r then matches the r after the article's lam.
        if (k.sun && doubles && i == word_start + 1 &&
            units[word_start].kind == Unit::Kind::kVowel && units[word_start].vowel == 'a')
          letters_of += lam;
        added = p.Add(letters_of);
        break;
      }
    }
    // A false from Add ends the row of tokens here, while the folded text below still takes the
    // whole spelling.
    if (!added) break;
  }
  // Taken from the characters and not the units, so a vowel written twice stays double here
  // although it made one unit.
  for (const char32_t c : normal) AppendUtf8(c, p.folded);
  while (!p.folded.empty() && p.folded.back() == ' ') p.folded.pop_back();
  p.Seal();
  return p;
}

}  // namespace reader
