#pragma once
// The recitation view: verses first..last of one surah together in the
// verse box, each after its number and without its reference tag, so that
// the passage can be read aloud without paging.
//
//   RecitationPiece(5, "Alif laam miim. (QS. 2:1)\r\n") ⇒ "(5) Alif laam miim. \r\r\n\r\r\n"
//   RecitationPiece(6, "no tag\r\n")                     ⇒ "(6) no tag\r\r\n\r\r\n"
//
// The tag begins with "(QS."; it and everything after it (the line end too)
// are left out. "\r\r\n\r\r\n" is two line breaks of the verse box.
//
// The recitation dialog's surah list holds the surah-name texts:
//   SurahOfListText("36. Yaasiin") ⇒ 36    NameOfListText("36. Yaasiin") ⇒ "Yaasiin"
//
// A range is checked before anything is shown:
//   CheckRange(1, 1, 300) ⇒ {kCorrected, 7}   CheckRange(1, 5, 3) ⇒ {kBackwards}
//   CheckRange(1, 0, 3)   ⇒ {kNoVerse}         (also an empty or non-number box, read as 0,
//   CheckRange(1, 8, 9)   ⇒ {kNoVerse}          and a start beyond the surah's last verse)

#include <functional>
#include <string>
#include <string_view>

#include "store/scripture.h"

namespace reader {

// Shown, titled "Informasi", when the end box names a verse beyond the
// surah's last; the view then ends at the last verse.
inline constexpr char kEndCorrection[] = "Batas akhir Surat\ntadi seharusnya %d";

int SurahOfListText(std::string_view text);
std::string_view NameOfListText(std::string_view text);

std::string RecitationPiece(int verse, std::string_view line);

struct RecitationRange {
  enum Verdict {
    kShow,       // first..last as given
    kCorrected,  // last was beyond the surah; `last` is its last verse
    kBackwards,  // first > last
    kNoVerse,    // first or last is 0, or first lies beyond the surah
  };
  Verdict verdict = kShow;
  int last = 0;
  friend bool operator==(const RecitationRange&, const RecitationRange&) = default;
};
RecitationRange CheckRange(int surah, int first, int last);

// The picture that shows the view being built, by the verse's parity.
inline const char* ProgressPicture(int verse) { return verse % 2 != 0 ? "BMP_CARI0" : "BMP_CARI1"; }

// The text of the view, built in one piece: `progress` is told each verse
// before it is read, and the last verse read becomes the current verse.
// Each verse gets the line FetchVerse would give it, read in one pass over
// the surah's lines. A verse the store cannot read shows its number alone,
// never the text of another.
std::string RecitationText(store::Scripture& scripture, int surah, int first, int last,
                           const std::function<void(int verse)>& progress);

}  // namespace reader
