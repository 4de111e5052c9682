#pragma once
// The recitation dialog DLG_TILAWAH, procedure TILAWAH: a surah and a range
// of its verses for the recitation view (recitation_command.h).
//
//   opened                ⇒ the current surah, range 1..its verse count,
//                           "&window lebar" ticked as WindowTilawahMax says,
//                           "&teks Arab" as TilawahArab says (grayed without
//                           ARAB.DAT); with LATIN.DAT a row more holds
//                           "teks &Latin" as TilawahLatin says
//   56, 57                ⇒ the Arabic and the Latin view, one at a time
//   70, any notification  ⇒ range 1..verse count of the surah in the list
//   1301 (OK)             ⇒ WindowTilawahMax and TilawahArab stored; the
//                           view in Arabic when ticked; a range that names no
//                           verse or runs backwards is refused with a message
//                           and the dialog stays; otherwise it closes and the
//                           view is built, ending at the surah's last verse
//                           (with a message) when the range runs past it
//   1300 (Batal), Esc     ⇒ closes; nothing is shown
//   1302 (Info)           ⇒ help topic 1308

#include <string>

#include "platform/gui/dialog.h"
#include "reader/reader_host.h"

namespace reader {

inline constexpr int kRecitationSurahList = 70;
inline constexpr int kRecitationFirstBox = 100;
inline constexpr int kRecitationLastBox = 101;
inline constexpr int kRecitationWideCheck = 55;
inline constexpr int kRecitationArabicCheck = 56;
inline constexpr int kRecitationLatinCheck = 57;

class RecitationDialog : public platform::DialogProcedure {
 public:
  explicit RecitationDialog(ReaderHost& host) : host_(host) {}

  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;

 private:
  void Refuse(const std::string& text);
  void Build();

  ReaderHost& host_;
};

// 1 when the view was built, else 0 (or -1 when the dialog went away).
int RunRecitationDialog(ReaderHost& host);

}  // namespace reader
