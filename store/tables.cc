/*
 * Holds the verse counts, juz starts and surah names as constant arrays and answers lookups in
 * them by one-based number. Each of the three functions checks the number against its range first
 * and only then reads its array at one less than the number, so no caller's number can reach
 * outside an array. A number out of range gives a value that no real entry has: 0 verses, verse
 * 0:0 or an empty name. Nothing here changes at run time, so calls need no order and no setup. The
 * two arrays declared extern can also be read directly, but the verse counts are complete only
 * through VerseCount.
 */
#include "store/tables.h"

namespace store {

// Nineteen surahs to a row, so the rows begin with surahs 1, 20, 39, 58, 77 and 96. The largest
// count that fits as it stands is surah 26's 227; any count above 255 would need its own case in
// VerseCount, as surah 2 has. The bytes add up to 5978, and the 256 missing from surah 2 brings
// that to 6234, which is kVerseTotal. An edit here has to keep that sum equal to the constant.
// Surah 80 has 40 because the data files keep its verses 40 to 42 on one line.
const uint8_t kVerseCountTable[kSurahCount] = {
    7,   30,  200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98,
    135, 112, 78,  118, 64,  77,  227, 93, 88,  69,  60,  34,  30, 73, 54, 45,  83,  182, 88,
    75,  85,  54,  53,  89,  59,  37,  35, 38,  29,  18,  45,  60, 49, 62, 55,  78,  96,  29,
    22,  24,  13,  14,  11,  11,  18,  12, 12,  30,  52,  52,  44, 28, 28, 20,  56,  40,  31,
    50,  40,  46,  40,  29,  19,  36,  25, 22,  17,  19,  26,  30, 20, 15, 21,  11,  8,   8,
    19,  5,   8,   8,   11,  11,  8,   3,  9,   5,   4,   7,   3,  6,  3,  5,   4,   5,   6};

// Pairs of surah and verse in reading order. No end is stored: a juz runs up to the verse before
// the next entry, and the last one to the end of surah 114. Juz 2 is therefore 2:142 to 2:252.
// Where the next entry starts a surah, the end is the last verse of the surah before it: juz 13
// starts at 12:53 and juz 14 at 15:1, so juz 13 ends at 14:52, as surah 14 has 52 verses. Each
// verse number here must lie within its surah's VerseCount.
const VerseRef kJuzTable[kJuzCount] = {{1, 1},   {2, 142}, {2, 253}, {3, 92},  {4, 24},  {4, 148},
                                       {5, 82},  {6, 111}, {7, 88},  {8, 41},  {9, 93},  {11, 6},
                                       {12, 53}, {15, 1},  {17, 1},  {18, 75}, {21, 1},  {23, 1},
                                       {25, 21}, {27, 56}, {29, 46}, {33, 31}, {36, 28}, {39, 32},
                                       {41, 47}, {46, 1},  {51, 31}, {58, 1},  {67, 1},  {78, 1}};

namespace {

// The entry at index n - 1 must begin with the number n, since the number is part of the text and
// nothing compares it with the position. A name left out by mistake would still compile: the later
// names would move up by one and the last element would become an empty view. The views point at
// string literals, which live as long as the program, so SurahNameText can hand them out without
// copying. The numbers are not padded, so the name itself starts at the third, fourth or fifth
// character, counted from zero.
constexpr std::string_view kSurahNames[kSurahCount] = {"1. Al-Faatihah",
                                                       "2. Al-Baqarah",
                                                       "3. Ali-'Imran",
                                                       "4. An-Nisaa'",
                                                       "5. Al-Maaidah",
                                                       "6. Al-An'aam",
                                                       "7. Al-A'raaf",
                                                       "8. Al-Anfaal",
                                                       "9. At-Taubah",
                                                       "10. Yuunus",
                                                       "11. Huud",
                                                       "12. Yuusuf",
                                                       "13. Ar-Ra'd",
                                                       "14. Ibraahiim",
                                                       "15. Al-Hijr",
                                                       "16. An-Nahl",
                                                       "17. Al-Israa'",
                                                       "18. Al-Kahfi",
                                                       "19. Maryam",
                                                       "20. Thaahaa",
                                                       "21. Al-Anbiyaa'",
                                                       "22. Al-Hajj",
                                                       "23. Al-Mu'minuun",
                                                       "24. An-Nuur",
                                                       "25. Al-Furqaan",
                                                       "26. Asy-Syu'araa'",
                                                       "27. An-Naml",
                                                       "28. Al-Qashash",
                                                       "29. Al-'Ankabuut",
                                                       "30. Ar-Ruum",
                                                       "31. Luqmaan",
                                                       "32. As-Sajdah",
                                                       "33. Al-Ahzaab",
                                                       "34. Sabaa'",
                                                       "35. Faathir",
                                                       "36. Yaasiin",
                                                       "37. Ash-Shaaffaat",
                                                       "38. Shaad",
                                                       "39. Az-Zumar",
                                                       "40. Al-Mu'min",
                                                       "41. Fushshilat",
                                                       "42. Asy-Syuura",
                                                       "43. Az-Zukhruf",
                                                       "44. Ad-Dukhaan",
                                                       "45. Al-Jaatsiyah",
                                                       "46. Al-Ahqaaf",
                                                       "47. Muhammad",
                                                       "48. Al-Fath",
                                                       "49. Al-Hujuraat",
                                                       "50. Qaaf",
                                                       "51. Adz-Dzaariyaat",
                                                       "52. Ath-Thuur",
                                                       "53. An-Najm",
                                                       "54. Al-Qamar",
                                                       "55. Ar-Rahmaan",
                                                       "56. Al-Waaqi'ah",
                                                       "57. Al-Hadiid",
                                                       "58. Al-Mujaadilah",
                                                       "59. Al-Hasyr",
                                                       "60. Al-Mumtahanah",
                                                       "61. Ash-Shaaff",
                                                       "62. Al-Jumu'ah",
                                                       "63. Al-Munaafiquun",
                                                       "64. At-Taghaabun",
                                                       "65. Ath-Thalaaq",
                                                       "66. At-Tahriim",
                                                       "67. Al-Mulk",
                                                       "68. Al-Qalam",
                                                       "69. Al-Haaqqah",
                                                       "70. Al-Ma'aarij",
                                                       "71. Nuh",
                                                       "72. Al-Jin",
                                                       "73. Al-Muzzammil",
                                                       "74. Al-Muddatstsir",
                                                       "75. Al-Qiyaamah",
                                                       "76. Al-Insaan",
                                                       "77. Al-Mursalaat",
                                                       "78. An-Naba'",
                                                       "79. An-Naazi'aat",
                                                       "80. 'Abasa",
                                                       "81. At-Takwiir",
                                                       "82. Al-Infithaar",
                                                       "83. Al-Muthaffifiin",
                                                       "84. Al-Insyiqaaq",
                                                       "85. Al-Buruuj",
                                                       "86. Ath-Thaariq",
                                                       "87. Al-A'laa",
                                                       "88. Al-Ghasyiyah",
                                                       "89. Al-Fajr",
                                                       "90. Al-Balad",
                                                       "91. Asy-Syams",
                                                       "92. Al-Lail",
                                                       "93. Adh-Dhuhaa",
                                                       "94. Alam Nasyrah",
                                                       "95. At-Tiin",
                                                       "96. Al-'Alaq",
                                                       "97. Al-Qadr",
                                                       "98. Al-Bayyinah",
                                                       "99. Al-Zalzalah",
                                                       "100. Al-'Aadiyat",
                                                       "101. Al-Qaari'ah",
                                                       "102. At-Takaatsur",
                                                       "103. Al-'Ashr",
                                                       "104. Al-Humazah",
                                                       "105. Al-Fiil",
                                                       "106. Al-Quraisy",
                                                       "107. Al-Maa'uun",
                                                       "108. Al-Kautsar",
                                                       "109. Al-Kaafiruun",
                                                       "110. An-Nashr",
                                                       "111. Al-Lahab",
                                                       "112. Al-Ikhlaash",
                                                       "113. Al-Falaq",
                                                       "114. An-Naas"};

}  // namespace

// Returns 16 bits, wider than the table's bytes, because 286 needs them.
uint16_t VerseCount(int surah) {
  // Zero and negative numbers stop here too, before the subtraction below could form an index
  // under 0. The result 0 makes a loop from verse 1 to the count run no times.
  if (surah < 1 || surah > kSurahCount) return 0;
  // Has to come before the table read, which would give 30 for this surah and hide its verses 31
  // to 286.
  if (surah == 2) return 286;
  // Surah 3 reads index 2 and gives 200; surah 114 reads index 113, the last one, and gives 6.
  return kVerseCountTable[surah - 1];
}

VerseRef JuzStart(int n) {
  // The zeros are written out because an empty pair of braces would take VerseRef's default
  // members and give 1:1, which is a real verse and the true start of juz 1.
  if (n < 1 || n > kJuzCount) return {0, 0};
  // Juz 30 reads index 29 and gives 78:1.
  return kJuzTable[n - 1];
}

std::string_view SurahNameText(int surah) {
  // The empty view has a null data pointer, so a caller should test empty() or use the size before
  // passing the pointer on as a C string.
  if (surah < 1 || surah > kSurahCount) return {};
  return kSurahNames[surah - 1];
}

}  // namespace store
