#pragma once
// The entries of the surah name table. Both listings are made from the
// surah-name texts ("2. Al-Baqarah": number, point, blank, name). The
// alphabetic one puts the main word of a name first, so that the list
// sorts by it rather than by the article:
//
//   AlphabeticEntry("2. Al-Baqarah", 2)      ⇒ "Baqarah,al   2"
//   AlphabeticEntry("3. Ali-'Imran", 3)      ⇒ "'Imran,ali   3"
//   AlphabeticEntry("94. Alam Nasyrah", 94)  ⇒ "Alam Nasyrah   94"
//
// The part after the name's last hyphen, a comma, the part before it with
// A..Z folded to a..z, three blanks and the number; a name without a hyphen
// stands whole before the blanks. The numeric listing shows the texts
// themselves.
//
//   SurahOfEntry("2. Al-Baqarah")   ⇒ 2   (the number before the point)
//   SurahOfEntry("Naas,an   114")   ⇒ 114 (the number after the last blank)
//   SurahOfEntry("")                ⇒ 0   (no surah)
//
// Beside each entry stand, in columns apart by tabs, what the surah is
// (store/mushaf.h):
//   FactsColumns(2) ⇒ "Madaniyah\t286 ayat\tSapi Betina"
// and the surah box's tool tip says the same with the order of revelation:
//   SurahTip(96) ⇒ "Al-'Alaq (Segumpal Darah)\nMakkiyah, 19 ayat\nurutan turun ke-1"
// The third listing is in the order of revelation: RevealedSurah(1) ⇒ 96,
// RevealedSurah(114) ⇒ 110.

#include <string>
#include <string_view>

namespace reader {

std::string AlphabeticEntry(std::string_view name_text, int surah);
int SurahOfEntry(std::string_view entry);

std::string FactsColumns(int surah);  // "" outside 1..114
std::string SurahTip(int surah);      // "" outside 1..114
// The surah revealed `n`-th, n in 1..114; 0 otherwise.
int RevealedSurah(int n);

// The order of the alphabetic listing, as strcmp answers: letters compare
// without regard to case, and apostrophes are passed over, so that a name
// whose transliteration begins with one (the Arabic letters 'ain and hamza)
// stands among the names of its first letter:
//   "'Aadiyat,al   100" < "'Abasa   80" < "A'laa,al   87" < "Alam Nasyrah   94"
// Entries that differ only in apostrophes or case keep byte order among them.
int SurahTableOrder(std::string_view a, std::string_view b);

}  // namespace reader
