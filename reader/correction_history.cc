/*
 * Turns correction records into rows for a list and a text for export. HistoryRows reverses the
 * records and settles `holds` for each; RowText and HistoryText only format that result, the first
 * with shortened lines, the second with whole ones. The present text of a verse comes through the
 * caller's verse_line, asked once per record.
 */
#include "reader/correction_history.h"

#include <algorithm>

#include "reader/resources/strings.h"

namespace reader {
namespace {

constexpr size_t kRowWords = 30;
constexpr char kNotHeldMark[] = "* ";
constexpr char kHeldMark[] = "   ";

}  // namespace

std::vector<HistoryRow> HistoryRows(const std::vector<store::Correction>& records,
                                    const VerseLineReader& verse_line) {
  std::vector<HistoryRow> rows;
  rows.reserve(records.size());
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    const std::optional<std::string> now = verse_line(record->verse);
    // An unreadable verse counts as not held. The comparison is exact, so a line end left on
    // either side would make it fail.
    rows.push_back({*record, now.has_value() && *now == record->new_line});
  }
  return rows;
}

// With "Hai orang-orang yang beriman" and 19 the cut falls inside "yang", so the head goes back to
// the blank at 15; with 20 a blank follows and "yang" stays. A first word longer than the limit is
// cut inside. The added " ..." is not counted in `max_chars`.
std::string FirstWords(std::string_view line, size_t max_chars) {
  if (line.size() <= max_chars) return std::string(line);
  constexpr std::string_view kMore = " ...";
  std::string_view head = line.substr(0, max_chars);
  // Cut before the word that did not fit whole.
  if (line[max_chars] != ' ') {
    const size_t blank = head.rfind(' ');
    if (blank != std::string_view::npos && blank > 0) head = head.substr(0, blank);
  }
  while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
  return std::string(head) + std::string(kMore);
}

std::string VerseText(store::VerseRef verse) {
  return std::to_string(verse.surah) + ":" + std::to_string(verse.verse);
}

std::string RowText(const HistoryRow& row) {
  std::string verse = VerseText(row.record.verse);
  // Pads "2:153" to seven characters; the max keeps a longer text from being cut.
  verse.resize(std::max<size_t>(verse.size(), 7), ' ');
  // The time to the minute: "2027-01-01 08:30".
  return std::string(row.holds ? kHeldMark : kNotHeldMark) + verse + "   " +
         row.record.when.substr(0, 16) + "   " + FirstWords(row.record.old_line, kRowWords) +
         " | " + FirstWords(row.record.new_line, kRowWords);
}

std::string HistoryText(const std::vector<HistoryRow>& rows) {
  std::string text = FormatMessage(kMsgHistoryHeading) + " (" + store::kCorrectionLogName + ")\r\n";
  // Less 2 for the CR LF, so the underline is as long as the heading.
  text += std::string(text.size() - 2, '=') + "\r\n\r\n";
  for (const HistoryRow& row : rows) {
    text += "QS. " + VerseText(row.record.verse) + ", " + row.record.when + "\r\n";
    text += "  lama: " + row.record.old_line + "\r\n";
    text += "  baru: " + row.record.new_line + "\r\n";
    if (!row.holds) text += "  " + FormatMessage(kMsgRecordNotHeld) + "\r\n";
    text += "\r\n";
  }
  return text;
}

}  // namespace reader
