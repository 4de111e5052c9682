#pragma once
// The word search's two dialogs.
//
// DLG_CARIKATA, procedure CARIKATA: the pattern box (50), the range (radio
// 51 the whole text, 52 one surah chosen in the list 70) and the options
// (check 53 upper case = lower case, 54 whole words), all read from and
// stored in section "Data" of the settings file:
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
// DLG_CARITERUS, procedure CARITERUS: asked after each hit shown; ends only
// with 1301 (go on, the default and the first focus), 1304 (list the rest)
// or 1309 (stop); Esc does nothing.

#include <QFont>
#include <string>

#include "platform/gui/dialog.h"

namespace reader {

// The most bytes of the pattern box that are stored.
inline constexpr int kStoredPatternBytes = 44;

class SearchDialog : public platform::DialogProcedure {
 public:
  SearchDialog(std::string settings_path, const QFont& desk_font, int current_surah)
      : settings_path_(std::move(settings_path)),
        desk_font_(desk_font),
        current_surah_(current_surah) {}

  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;

 private:
  void Store();

  std::string settings_path_;
  QFont desk_font_;
  int current_surah_;
};

class ContinueDialog : public platform::DialogProcedure {
 public:
  // The focus starts on 1301, so Enter goes on to the next hit.
  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;
};

// The pattern as it is stored: each CR LF, CR or LF one blank, then at most
// kStoredPatternBytes bytes.  "yang\r\nAllah" ⇒ "yang Allah"
std::string StoredPattern(std::string_view text);

}  // namespace reader
