#pragma once
// The Latin reading of a verse ("teks latin"), made from its vowelled Arabic
// in the Uthmani script by the Indonesian rules for writing Arabic in Latin
// letters, as the verse is recited: its words read together, the verse's
// last word read at the pause.
//
//   بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ       ⇒ "bismillāhir-raḥmānir-raḥīm"
//   ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ      ⇒ "al-ḥamdu lillāhi rabbil-‘ālamīn"
//   ٱهۡدِنَا ٱلصِّرَٰطَ ٱلۡمُسۡتَقِيمَ         ⇒ "ihdinaṣ-ṣirāṭal-mustaqīm"
//   وَلَمۡ يَكُن لَّهُۥ كُفُوًا أَحَدُۢ        ⇒ "walam yakul lahū kufuwan aḥad"
//
// Letters: ب b, ت t, ث ṡ, ج j, ح ḥ, خ kh, د d, ذ ż, ر r, ز z, س s, ش sy,
// ص ṣ, ض ḍ, ط ṭ, ظ ẓ, ع ‘, غ g, ف f, ق q, ك k, ل l, م m, ن n, و w, ه h,
// ي y, and the hamza ’ (in any seat: ء أ إ ؤ ئ, a letter or a tatweel
// carrying U+0654 or U+0655), which is not written at the start of a word.
//
// The words are written as the Arabic writes them, the particles joined to
// the word they begin ("walam yūlad"): whether a word's first وَ or فَ is the
// conjunction the letters do not tell (وَلَدٗا is walad). Only before a
// hamza with its vowel, where the conjunction is plain, does it stand alone,
// so that the hamza begins its word: "wa iyyāka", "fa in". The vocative يَٰ
// stands alone too: "yā ayyuhan-nās".
//
// Signs of this Uthmani text and how they are read:
//   fatha, kasra, damma             a, i, u
//   a, i, u before an unvowelled ا (or ى), ي, و, or a superscript alef
//   (U+0670), small yeh (U+06E6, U+06E7) or small waw (U+06E5)  ā, ī, ū
//   a before ي or و with sukun      ai, au
//   shadda                          the letter doubled
//   tanwin, in its plain forms (U+064B..064D) and the forms that tell the
//   next letter is run into it (U+0656, U+0657, U+065E)   an, in, un
//   sukun (U+06E1)                  the bare letter
//   U+0652 (the round zero)         the letter under it is silent
//   U+06E0 on an alef               silent, but read at the pause
//   small high or low meem          the n of noon or tanwin read m
//   small high noon (U+06E8)        n
//   the dot below (U+065C)          the imala: ē
//   ٱ (hamzat al-wasl)              read only at the start of a verse
// Dropped on purpose, since they tell how to recite and not what is read:
// the maddah (U+0653) and the small high madda (U+06E4), the pause marks
// (U+06D6..U+06DC), the filled high stop (U+06EC), the rub el hizb (U+06DE),
// the place of sajdah (U+06E9), the end-of-verse mark (U+06DD) with its
// digits, and the tatweel where it only carries a sign.
//
// The first word of a verse with no vowel sign at all is one of the
// separate letters that open some surahs (الٓمٓ, حمٓ, طه) and is read by
// the letters' names: "alif lām mīm", "ḥā mīm", "ṭā hā".

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// The rules a reading used, for counting them over the whole text.
enum class LatinRule {
  kLongVowel,        // ā ī ū
  kDiphthong,        // ai au
  kShadda,           // a doubled letter
  kTanwin,           // an in un
  kMoonArticle,      // al-
  kSunArticle,       // ar-, asy-, an-, ...
  kWaslJoined,       // ٱ read into the word before it
  kWaslStart,        // ٱ at the start of the verse
  kAssimilation,     // a letter without sukun run into a shadda
  kIqlab,            // n read m before the small meem
  kTheName,          // Allāh
  kUthmaniLong,      // و or ى with the superscript alef read ā
  kSilentLetter,     // a letter marked silent
  kPause,            // the last word read at the pause
  kSeparateLetters,  // الٓمٓ and the like
  kDroppedSign,      // a pause mark or another sign left out
  kCount
};

struct LatinReport {
  std::array<bool, static_cast<size_t>(LatinRule::kCount)> used{};
  // Characters the rules do not know, each once, in the order met.
  std::u32string unknown;
  bool Used(LatinRule rule) const { return used[static_cast<size_t>(rule)]; }
};

// The rule's name for a report: "long vowels", "the article before sun
// letters", ...
std::string_view LatinRuleName(LatinRule rule);

// The Latin of one verse (UTF-8 in, UTF-8 out). `report`, when given, gains
// the rules used and the characters not known (which are left out).
std::string LatinReading(std::string_view arabic, LatinReport* report = nullptr);

}  // namespace store
