#pragma once
// The word-search dialog DLG_CARIKATA, procedure CARIKATA: the pattern box
// (50), the range (radio 51 the whole text, 52 one surah chosen in the list
// 70) and the options (check 53 upper case = lower case, 54 whole words),
// all read from and stored in section "Data" of the settings file
// (ReadSearchOptions, WriteSearchOptions in word_search.h):
//   WM_INITDIALOG ⇒ the stored choices, the surah list on the surah being read
//   70, any notification ⇒ radio 52
//   1302 ⇒ help topic 1301
//   1301, 1304 ⇒ CariKodeSurat, CariKataSaja, CariHurufKecil, KataYangDicari
//                stored in this order, then the end with that id
//   1300, Esc ⇒ the end with 1300, nothing stored
// A line break in the pattern is stored as one blank: the settings file
// holds one value per line, and a phrase across a line break is words with
// a gap between them.
//
// The Arabic (check 55 "teks &Arab", grayed without ARAB.DAT): the pattern
// goes to KataArabYangDicari in UTF-8 and CariTeksArab=1, KataYangDicari
// stays. Arabic pasted into the box ticks 55 by itself. With check 56
// "papan &zukel" the keys type the Arabic letters of zukel's layout by
// their place on the keyboard; without it the Latin letters typed are
// searched by their sound. The dialog opens on the stored CariTeksArab and
// its pattern, 56 ticked when that pattern is Arabic. A settings file
// without CariTeksArab gets none from a search of the translation.
//   55 ⇒ 56 enabled or grayed;  50, EN_CHANGE with an Arabic letter ⇒ 55

#include <QFont>
#include <QObject>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/dialog.h"

namespace reader {

inline constexpr int kSearchPatternBox = 50;
inline constexpr int kSearchWholeText = 51;
inline constexpr int kSearchOneSurah = 52;
inline constexpr int kSearchFoldCase = 53;
inline constexpr int kSearchWholeWords = 54;
inline constexpr int kSearchSurahList = 70;
inline constexpr int kSearchArabic = 55;
inline constexpr int kSearchArabicKeys = 56;

// The most bytes of the pattern box that are stored.
inline constexpr int kStoredPatternBytes = 44;

class WordSearchDialog : public platform::DialogProcedure {
 public:
  WordSearchDialog(std::string settings_path, const QFont& desk_font, int current_surah);
  ~WordSearchDialog() override;

  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;

 private:
  class ArabicKeys;
  void Store();
  void FollowArabic();

  std::string settings_path_;
  std::unique_ptr<ArabicKeys> arabic_keys_;
  QFont desk_font_;
  int current_surah_;
};

// The button the dialog ended with: kButtonOk (search, each hit shown),
// kButtonTabel (search into the result list) or kButtonBatal.
int RunWordSearchDialog(QWidget* owner, const std::string& settings_path, const QFont& desk_font,
                        int current_surah);

// The pattern as it is stored: each CR LF, CR or LF one blank, then at most
// kStoredPatternBytes bytes.  "yang\r\nAllah" ⇒ "yang Allah"
std::string StoredPattern(std::string_view text);

}  // namespace reader
