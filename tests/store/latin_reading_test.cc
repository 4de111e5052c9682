// The Latin reading, rule by rule with the examples the Indonesian rules
// give (written in the signs of the Uthmani text), and whole verses read by
// hand. Each case is read as a verse of its own, so its last word is read at
// the pause.
#include "store/latin_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace store {
namespace {

struct Case {
  const char* arabic;
  const char* latin;
};

void ExpectReadings(std::initializer_list<Case> cases, LatinRule rule) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arabic);
    LatinReport report;
    EXPECT_EQ(LatinReading(c.arabic, &report), c.latin);
    EXPECT_TRUE(report.Used(rule)) << LatinRuleName(rule);
    EXPECT_TRUE(report.unknown.empty());
  }
}

TEST(LatinReadingTest, EveryConsonantWithTheShortVowels) {
  // Each letter with a, then بَ (read b at the pause).
  const Case cases[] = {
      {"\u0628\u064E \u0628\u064E", "ba b"},      {"\u062A\u064E \u0628\u064E", "ta b"},
      {"\u062B\u064E \u0628\u064E", "\u1E61a b"}, {"\u062C\u064E \u0628\u064E", "ja b"},
      {"\u062D\u064E \u0628\u064E", "\u1E25a b"}, {"\u062E\u064E \u0628\u064E", "kha b"},
      {"\u062F\u064E \u0628\u064E", "da b"},      {"\u0630\u064E \u0628\u064E", "\u017Ca b"},
      {"\u0631\u064E \u0628\u064E", "ra b"},      {"\u0632\u064E \u0628\u064E", "za b"},
      {"\u0633\u064E \u0628\u064E", "sa b"},      {"\u0634\u064E \u0628\u064E", "sya b"},
      {"\u0635\u064E \u0628\u064E", "\u1E63a b"}, {"\u0636\u064E \u0628\u064E", "\u1E0Da b"},
      {"\u0637\u064E \u0628\u064E", "\u1E6Da b"}, {"\u0638\u064E \u0628\u064E", "\u1E93a b"},
      {"\u0639\u064E \u0628\u064E", "\u2018a b"}, {"\u063A\u064E \u0628\u064E", "ga b"},
      {"\u0641\u064E \u0628\u064E", "fa b"},      {"\u0642\u064E \u0628\u064E", "qa b"},
      {"\u0643\u064E \u0628\u064E", "ka b"},      {"\u0644\u064E \u0628\u064E", "la b"},
      {"\u0645\u064E \u0628\u064E", "ma b"},      {"\u0646\u064E \u0628\u064E", "na b"},
      {"\u0648\u064E \u0628\u064E", "wa b"},      {"\u0647\u064E \u0628\u064E", "ha b"},
      {"\u064A\u064E \u0628\u064E", "ya b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latin);
    EXPECT_EQ(LatinReading(c.arabic), c.latin);
  }
  // كَتَبَ فَعَلَ ذُكِرَ يَذۡهَبُ سُئِلَ: the hamza inside a word is ’.
  EXPECT_EQ(LatinReading("كَتَبَ فَعَلَ ذُكِرَ يَذۡهَبُ سُئِلَ"),
            "kataba fa\u2018ala \u017Cukira ya\u017Chabu su\u2019il");
}

TEST(LatinReadingTest, TheHamzaIsNotWrittenAtTheStartOfAWord) {
  // تَأۡخُذُونَ شَيۡءٌ إِنَّ أُمِرۡتُ أَكَلَ
  EXPECT_EQ(LatinReading("تَأۡخُذُونَ شَيۡءٌ إِنَّ أُمِرۡتُ أَكَلَ"),
            "ta\u2019khu\u017C\u016Bna syai\u2019un inna umirtu akal");
  // وَ and فَ before a hamza with its vowel stand as words of their own; before
  // a hamza without one they are part of the word.
  EXPECT_EQ(LatinReading("وَإِنَّ فَأَوۡفُواْ فَأۡتُواْ"), "wa inna fa auf\u016B fa\u2019t\u016B");
  // But a root's own letter is not a conjunction: فَآءُو.
  EXPECT_EQ(LatinReading("فَآءُو قَالَ"), "f\u0101\u2019\u016B q\u0101l");
  // The hamza on a tatweel and on a small alef: شَيۡـٔٗا, فَٱدَّـٰرَ ٰٔتُمۡ.
  EXPECT_EQ(LatinReading("شَيۡـٔٗا قَالَ"), "syai\u2019an q\u0101l");
  EXPECT_EQ(LatinReading("فَٱدَّـٰرَ\u2009ٰٔتُمۡ"), "fadd\u0101ra\u2019tum");
}

TEST(LatinReadingTest, LongVowels) {
  ExpectReadings(
      {
          {"قَالَ رَمَىٰ قِيلَ يَقُولُ", "q\u0101la ram\u0101 q\u012Bla yaq\u016Bl"},
          // The superscript alef, the small waw and the small yeh.
          {"ذَٰلِكَ لَهُۥ بِهِۦ قَالَ", "\u017C\u0101lika lah\u016B bih\u012B q\u0101l"},
          {"إِبۡرَٰهِـۧمَ قَالَ", "ibr\u0101h\u012Bma q\u0101l"},
          // ءَا at the start of a word, and أٓ.
          {"ءَامَنُواْ بِٱلۡأٓخِرَةِ", "\u0101man\u016B bil-\u0101khirah"},
      },
      LatinRule::kLongVowel);
}

TEST(LatinReadingTest, Diphthongs) {
  ExpectReadings({{"كَيۡفَ هَوۡلَ", "kaifa haul"}, {"عَلَيۡهِمۡ يَوۡمَ", "\u2018alaihim yaum"}},
                 LatinRule::kDiphthong);
}

TEST(LatinReadingTest, TheShaddaDoublesItsLetter) {
  ExpectReadings({{"رَبَّنَا نَزَّلَ نُعِّمَ", "rabban\u0101 nazzala nu\u2018\u2018im"},
                  {"إِيَّاكَ عَدُوّٞ", "iyy\u0101ka \u2018aduww"}},
                 LatinRule::kShadda);
}

TEST(LatinReadingTest, TanwinInItsPlainFormsAndTheFormsThatRunOn) {
  ExpectReadings({{"كِتَٰبٌ كِتَٰبٍ كِتَٰبًا قَالَ", "kit\u0101bun kit\u0101bin kit\u0101ban q\u0101l"},
                  {"خَيۡرٞ شَيۡءٖ كَثِيرٗا قَالَ", "khairun syai\u2019in ka\u1E61\u012Bran q\u0101l"},
                  // The tanwin before ٱ takes an i.
                  {"مِصۡبَاحٌۖ ٱلۡمِصۡبَاحُ", "mi\u1E63b\u0101\u1E25unil-mi\u1E63b\u0101\u1E25"}},
                 LatinRule::kTanwin);
}

TEST(LatinReadingTest, TheArticle) {
  ExpectReadings({{"ٱلۡقَلَمُ", "al-qalam"},
                  {"وَٱلۡقَمَرِ بِٱلۡحَقِّ لِلۡمُتَّقِينَ", "wal-qamari bil-\u1E25aqqi lil-muttaq\u012Bn"},
                  // The hamza after the article begins a word.
                  {"فِي ٱلۡأَرۡضِ", "fil-ar\u1E0D"}},
                 LatinRule::kMoonArticle);
  ExpectReadings({{"ٱلرَّجُلُ", "ar-rajul"},
                  {"ٱلشَّمۡسُ", "asy-syams"},
                  {"ٱلنَّاسُ", "an-n\u0101s"},
                  {"وَٱلشَّمۡسِ لِلنَّاسِ", "wasy-syamsi lin-n\u0101s"},
                  // The article run into the lam of ٱلَّذِينَ, written once.
                  {"ٱلَّذِينَ لِّلَّذِينَ", "al-la\u017C\u012Bna lil-la\u017C\u012Bn"}},
                 LatinRule::kSunArticle);
}

TEST(LatinReadingTest, HamzatAlWasl) {
  ExpectReadings({{"بِسۡمِ ٱللَّهِ", "bismill\u0101h"},
                  {"هُوَ ٱللَّهُ", "huwall\u0101h"},
                  {"رَبِّ ٱلۡعَٰلَمِينَ", "rabbil-\u2018\u0101lam\u012Bn"},
                  // A long vowel before it is read short.
                  {"وَلَا ٱلضَّآلِّينَ", "wala\u1E0D-\u1E0D\u0101ll\u012Bn"},
                  {"قَالُواْ ٱتَّخَذَ", "q\u0101luttakha\u017C"}},
                 LatinRule::kWaslJoined);
  // At the start of a verse: a before the article, else the vowel of the
  // verb's third letter (a shadda counts two), and i in the nouns.
  ExpectReadings({{"ٱهۡدِنَا", "ihdin\u0101"},
                  {"ٱدۡخُلُواْ", "udkhul\u016B"},
                  {"ٱتَّقُواْ", "ittaq\u016B"},
                  {"ٱنظُرُواْ", "un\u1E93ur\u016B"},
                  {"ٱسۡمُ رَبِّكَ", "ismu rabbik"},
                  {"ٱلۡحَمۡدُ", "al-\u1E25amd"}},
                 LatinRule::kWaslStart);
}

TEST(LatinReadingTest, ALetterWithoutSukunIsReadIntoTheShaddaAfterIt) {
  ExpectReadings({{"يَكُن لَّهُۥ مَا", "yakul lah\u016B m\u0101"},
                  {"مِّن رَّبِّهِمۡ", "mir rabbihim"},
                  {"غَفُورٞ رَّحِيمٞ", "gaf\u016Brur ra\u1E25\u012Bm"},
                  {"قَد تَّبَيَّنَ", "qat tabayyan"},
                  {"هُدٗى لِّلۡمُتَّقِينَ", "hudal lil-muttaq\u012Bn"},
                  // Inside a word the letter is written once more, not twice.
                  {"عَٰهَدتُّم", "\u2018\u0101hattum"}},
                 LatinRule::kAssimilation);
  // Without a shadda after it, the letter is read as it is.
  EXPECT_EQ(LatinReading("مَن يَقُولُ"), "man yaq\u016Bl");
}

TEST(LatinReadingTest, TheSmallMeemIsReadM) {
  ExpectReadings({{"مِنۢ بَعۡدِ", "mim ba\u2018d"},
                  {"سَمِيعُۢ بَصِيرٌ", "sam\u012B\u2018um ba\u1E63\u012Br"},
                  {"ءَايَٰتِۭ بَيِّنَٰتٖ", "\u0101y\u0101tim bayyin\u0101t"},
                  {"أَنۢبَآءِ قَالَ", "amb\u0101\u2019i q\u0101l"}},
                 LatinRule::kIqlab);
}

TEST(LatinReadingTest, TheUthmaniSpellingIsReadAsItIsRecited) {
  ExpectReadings({{"ٱللَّهُ", "All\u0101h"},
                  {"لِلَّهِ وَٱللَّهُ تَٱللَّهِ", "lill\u0101hi wall\u0101hu tall\u0101h"},
                  {"ٱللَّهُمَّ", "All\u0101humm"}},
                 LatinRule::kTheName);
  // Not the Name: the pronoun after a lam, and ٱللَّهۡو.
  EXPECT_EQ(LatinReading("لَّهُۥ مَا"), "lah\u016B m\u0101");
  EXPECT_EQ(LatinReading("ٱللَّهۡوِ"), "al-lahw");
  ExpectReadings(
      {{"أَقِيمُواْ ٱلصَّلَوٰةَ وَءَاتُواْ ٱلزَّكَوٰةَ", "aq\u012Bmu\u1E63-\u1E63al\u0101ta wa \u0101tuz-zak\u0101h"},
       {"عَلَىٰ قَالَ", "\u2018al\u0101 q\u0101l"}},
      LatinRule::kUthmaniLong);
  ExpectReadings({{"قَالُواْ", "q\u0101l\u016B"},
                  {"أُوْلَـٰٓئِكَ هُمُ", "ul\u0101\u2019ika hum"},
                  // The alef under the upright zero is read only at the pause.
                  {"أَنَا۠ نَذِيرٞ", "ana na\u017C\u012Br"}},
                 LatinRule::kSilentLetter);
  // The vocative stands as a word of its own: its noun's hamza is not written.
  EXPECT_EQ(LatinReading("يَـٰٓأَيُّهَا ٱلنَّاسُ"), "y\u0101 ayyuhan-n\u0101s");
  EXPECT_EQ(LatinReading("يَٰقَوۡمِ"), "y\u0101 qaum");
  // The imala under the dot: مَجۡرٜىٰهَا.
  EXPECT_EQ(LatinReading("مَجۡرٜىٰهَا وَمُرۡسَىٰهَا"), "majr\u0113h\u0101 wamurs\u0101h\u0101");
}

TEST(LatinReadingTest, TheLastWordIsReadAtThePause) {
  ExpectReadings({{"ٱلرَّحِيمِ", "ar-ra\u1E25\u012Bm"},
                  {"أَحَدٌ", "a\u1E25ad"},
                  {"أَحَدُۢ", "a\u1E25ad"},
                  {"عَلِيمٗا", "\u2018al\u012Bm\u0101"},
                  {"مَآءٗ", "m\u0101\u2019\u0101"},
                  {"هُدٗى", "hud\u0101"},
                  {"رَحۡمَةٗ", "ra\u1E25mah"},
                  {"ٱلۡجَنَّةَ", "al-jannah"},
                  {"ٱلۡحَقِّ", "al-\u1E25aqq"},
                  {"يَرَهُۥ", "yarah"},
                  {"ٱلظُّنُونَا۠", "a\u1E93-\u1E93un\u016Bn\u0101"}},
                 LatinRule::kPause);
  // Before the pause the same words keep their endings.
  EXPECT_EQ(LatinReading("رَحۡمَةٗ عَلِيمٗا قَالَ"), "ra\u1E25matan \u2018al\u012Bman q\u0101l");
}

TEST(LatinReadingTest, TheSeparateLettersAreReadByTheirNames) {
  ExpectReadings({{"الٓمٓ", "alif l\u0101m m\u012Bm"},
                  {"طه", "\u1E6D\u0101 h\u0101"},
                  {"كٓهيعٓصٓ", "k\u0101f h\u0101 y\u0101 \u2018ain \u1E63\u0101d"},
                  {"نٓۚ وَٱلۡقَلَمِ", "n\u016Bn wal-qalam"}},
                 LatinRule::kSeparateLetters);
}

TEST(LatinReadingTest, SignsOfRecitationAreLeftOutAndUnknownSignsAreReported) {
  // The rub el hizb, pause marks, the maddah, the place of sajdah and the
  // end-of-verse mark with its digits.
  ExpectReadings({{"۞إِنَّ ٱللَّهَۚ يَسۡجُدُونَۤ۩ \u06DD\u0661\u0662", "innall\u0101ha yasjud\u016Bn"}},
                 LatinRule::kDroppedSign);
  LatinReport report;
  EXPECT_EQ(LatinReading("قَالَ\u06DF x قَالَ", &report), "q\u0101la q\u0101l");
  EXPECT_EQ(report.unknown, U"\u06DFx");
}

TEST(LatinReadingTest, WholeVersesReadByHand) {
  const Case verses[] = {
      {"بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", "bismill\u0101hir-ra\u1E25m\u0101nir-ra\u1E25\u012Bm"},
      {"ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ", "al-\u1E25amdu lill\u0101hi rabbil-\u2018\u0101lam\u012Bn"},
      {"ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", "ar-ra\u1E25m\u0101nir-ra\u1E25\u012Bm"},
      {"مَٰلِكِ يَوۡمِ ٱلدِّينِ", "m\u0101liki yaumid-d\u012Bn"},
      {"إِيَّاكَ نَعۡبُدُ وَإِيَّاكَ نَسۡتَعِينُ", "iyy\u0101ka na\u2018budu wa iyy\u0101ka nasta\u2018\u012Bn"},
      {"ٱهۡدِنَا ٱلصِّرَٰطَ ٱلۡمُسۡتَقِيمَ", "ihdina\u1E63-\u1E63ir\u0101\u1E6Dal-mustaq\u012Bm"},
      {"صِرَٰطَ ٱلَّذِينَ أَنۡعَمۡتَ عَلَيۡهِمۡ غَيۡرِ ٱلۡمَغۡضُوبِ عَلَيۡهِمۡ وَلَا ٱلضَّآلِّينَ",
       "\u1E63ir\u0101\u1E6Dal-la\u017C\u012Bna an\u2018amta \u2018alaihim "
       "gairil-mag\u1E0D\u016Bbi "
       "\u2018alaihim wala\u1E0D-\u1E0D\u0101ll\u012Bn"},
      {"قُلۡ هُوَ ٱللَّهُ أَحَدٌ", "qul huwall\u0101hu a\u1E25ad"},
      {"ٱللَّهُ ٱلصَّمَدُ", "All\u0101hu\u1E63-\u1E63amad"},
      {"لَمۡ يَلِدۡ وَلَمۡ يُولَدۡ", "lam yalid walam y\u016Blad"},
      {"وَلَمۡ يَكُن لَّهُۥ كُفُوًا أَحَدُۢ", "walam yakul lah\u016B kufuwan a\u1E25ad"},
      {"ذَٰلِكَ ٱلۡكِتَٰبُ لَا رَيۡبَۛ فِيهِۛ هُدٗى لِّلۡمُتَّقِينَ",
       "\u017C\u0101likal-kit\u0101bu l\u0101 raiba f\u012Bhi hudal lil-muttaq\u012Bn"},
  };
  for (const Case& c : verses) {
    SCOPED_TRACE(c.latin);
    LatinReport report;
    EXPECT_EQ(LatinReading(c.arabic, &report), c.latin);
    EXPECT_TRUE(report.unknown.empty());
  }
}

}  // namespace
}  // namespace store
