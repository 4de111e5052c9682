#pragma once
// The history of corrections as the history dialog lists it and exports it:
// the records of KOREKSI.LOG (store/correction_log.h) newest first, each with
// whether its verse still holds the line the record put there. A record of a
// save that a kill stopped, a verse corrected again later and a text imported
// anew all leave the verse with another line; the row says so.
//
//   HistoryRows(records, verse_line)  ⇒ newest first, `holds` from verse_line
//   RowText({{"2027-01-01 08:30:00", {2, 153}, "Hai orang-orang yang beriman",
//             "Wahai orang-orang yang beriman"}, false})
//     ⇒ "* 2:153   2027-01-01 08:30   Hai orang-orang yang ... | Wahai orang-orang yang ..."
//   HistoryText(rows) ⇒ the readable export: a heading, then each record
//                       with its old and new line whole (Windows-1252, CR LF)

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/correction_log.h"

namespace reader {

// Messages of the history (string-table numbers).
inline constexpr int kMsgHistoryUnreadable = 1331;
inline constexpr int kMsgRecordNotHeld = 1332;  // the note of a row that no longer holds
inline constexpr int kMsgRevertRefused = 1333;  // "%s": the verse
inline constexpr int kMsgRevertAsk = 1334;      // "%s": the verse
inline constexpr int kMsgExportWritten = 1335;  // "%s": the file or files
inline constexpr int kMsgExportFailed = 1336;   // "%s", "%s": the file, why
inline constexpr int kMsgHistoryHeading = 1338;

// The file the history is exported to, in the working directory.
inline constexpr char kHistoryExportName[] = "koreksi.txt";

struct HistoryRow {
  store::Correction record;
  bool holds = false;  // the verse's line now is the record's new line
};

// The verse's line now, without its line end; nothing when it cannot be read.
using VerseLineReader = std::function<std::optional<std::string>(store::VerseRef verse)>;

std::vector<HistoryRow> HistoryRows(const std::vector<store::Correction>& records,
                                    const VerseLineReader& verse_line);

// The first words of `line`, up to `max_chars` and cut between words, with
// " ..." when something was left off.
//   FirstWords("Hai orang-orang yang beriman", 19) ⇒ "Hai orang-orang ..."
std::string FirstWords(std::string_view line, size_t max_chars);

// The verse as a record shows it: "2:153".
std::string VerseText(store::VerseRef verse);

std::string RowText(const HistoryRow& row);

std::string HistoryText(const std::vector<HistoryRow>& rows);

}  // namespace reader
