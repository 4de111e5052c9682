#pragma once
// The history of corrections DLG_KOREKSI, run modally by command 46 (menu
// "Riwayat &koreksi..."): the records of KOREKSI.LOG newest first, one row
// each (correction_history.h), a row marked "*" when its verse no longer
// holds the line the record put there; the chosen record's old and new line
// below the list.
//
//   1303 Lihat, a double click on a row ⇒ ShowVerse(the record's verse)
//   kRevertId "Kembalikan"   ⇒ the old line saved back (after a question) as
//                              a save of its own, with its own record; a row
//                              whose verse holds another line is refused (1333)
//   kExportId "Ekspor"       ⇒ the history written to koreksi.txt (1335 / 1336)
//   1302 Info ⇒ help topic 1303 (its part on the history);   1309 Selesai, Esc ⇒ closes

#include <vector>

#include "platform/gui/dialog.h"
#include "reader/correction_history.h"
#include "reader/reader_host.h"

namespace reader {

inline constexpr int kHistoryListId = 500;
inline constexpr int kHistoryDetailId = 501;
inline constexpr int kRevertId = 502;
inline constexpr int kExportId = 503;

class CorrectionHistoryDialog : public platform::DialogProcedure {
 public:
  explicit CorrectionHistoryDialog(ReaderHost& host) : host_(host) {}

  bool OnInitDialog() override;
  bool OnCommand(int id, int notification) override;

 private:
  bool Fill(int select);
  void ShowDetail();
  const HistoryRow* Chosen() const;
  void ShowChosen();
  void Revert();
  void Export();
  void Tell(const std::string& text, unsigned icon);

  ReaderHost& host_;
  std::vector<HistoryRow> rows_;
};

// Runs the dialog; false, after message 1331, when KOREKSI.LOG cannot be read.
bool RunCorrectionHistoryDialog(ReaderHost& host);

}  // namespace reader
