#pragma once
// The surah name table DLG_LNSURAT, procedure LISTNAMASURAT, run modally by
// command 25: the 114 surah names in number order, by their main word or in
// the order of revelation (surah_table.h), each with what the surah is in
// columns beside it, to go to the first verse of the one chosen.
//
//   opened, 1307 (Nomor)  ⇒ the numeric listing, "1. Al-Faatihah" selected
//   1306 (Abjad)          ⇒ the alphabetic listing, its first entry selected
//   1310 (Turun)          ⇒ the order of revelation, "96. Al-'Alaq" selected
//   1301 (OK), a double click on an entry
//                         ⇒ ShowVerse(surah of the entry, 1), closes
//   1300 (Batal), Esc     ⇒ closes
//   1302 (Info)           ⇒ help topic 1309

#include <string>

#include "platform/gui/dialog.h"
#include "reader/reader_host.h"

namespace reader {

inline constexpr int kSurahTableList = 300;

class SurahTableDialog : public platform::DialogProcedure {
 public:
  explicit SurahTableDialog(ReaderHost& host) : host_(host) {}

  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;

 private:
  void NumericListing();
  void AlphabeticListing();
  void RevelationListing();
  // The columns as wide as their widest entry in the list's font.
  void FitColumns();
  void Go();

  ReaderHost& host_;
};

// 1 after OK or a double click (the entry's surah shown), else 0.
int RunSurahTableDialog(ReaderHost& host);

}  // namespace reader
