#pragma once
// The Arabic searched by the Latin sound: a word spelled as it is written in
// Latin in Indonesia (the Indonesian transliteration standard read
// backwards, or plain ASCII) becomes a row of tokens (arabic_fold.h) over
// the consonants of the Arabic; the short vowels, which the folded text no
// longer has, are matched by nothing.
//
//   "sabar"    ⇒ s{س ص ث} a b{ب} a r{ر}          finds صَبۡرٗا, صَابِرٗا
//   "rahman"   ⇒ r h{ه ح ة} m a n                finds ٱلرَّحۡمَٰنِ (not whole)
//   "'alamin"  ⇒ '{ع ء أ إ ؤ ئ} a l a m i{ي} n   finds ٱلۡعَٰلَمِينَ (not whole)
//
// The consonants: b t ts j h kh d dz r z s sy sh ṣ ḍ ṭ ẓ ṡ ż ḥ f q k l m n w y
// g gh, with the loose ASCII spellings h = ه ح, s = س ص ث, t = ت ط ة,
// d = د ض, z = ز ذ ظ, k = ك ق, and an apostrophe (' ‘ ’ `) for ‘ain or
// hamza. A doubled consonant (the shadda) is written once or twice. A word
// that begins with a and a doubled sun letter (arrahman, an-nas) may have
// the article's lam in place of the first.
//
// Each vowel a i u (e for i, o for u; ā ī ū and doubled vowels alike) may
// stand for nothing, for its long letter (a: an alef or the superscript
// alef; i: ي; u: و), and for an ‘ain or hamza that the spelling leaves out
// before it. A word's first vowel stands for a letter: its alef (islam ⇒
// إسلام), its ‘ain or hamza, or its long letter; a hamza's seat must agree
// with it (أ for a and u, إ for i: allah does not find إله). A word's last a may also be
// its teh marbuta (rahma ⇒ رحمة).
//
// Hyphens and other signs are left out; a blank matches a blank.

#include <string_view>

#include "reader/arabic_fold.h"

namespace reader {

// Empty when `latin` holds no letter. The folded pattern is the spelling in
// lower case without its hyphens.
ArabicPattern CompileLatinSound(std::string_view latin);

}  // namespace reader
