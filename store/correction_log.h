#pragma once
// The history of corrections: KOREKSI.LOG in the working directory, one
// record appended for every save of an edited verse, before the new
// QURAN.DAT takes its name (Scripture::SaveEditedVerse). Windows-1252 as the
// data file, every line ending with CR LF, a record being four lines:
//
//   2027-01-01 08:30:00 QS. 2:153\r\n        when, and the verse
//   lama: Hai orang-orang yang beriman, ...\r\n   its line before the save
//   baru: Wahai orang-orang yang beriman, ...\r\n its line after it
//   \r\n
//
// The two verse lines stand as the data file holds them, without their
// CR LF. A record is written whole and forced to the disk before the save
// goes on; a kill between the two leaves a record whose new line the data
// file does not hold, which the history shows as such.
//
// Reading takes every whole record, its blank line included, in file order
// and passes over what is not one (a record cut by a kill, a line typed by
// hand, a verse line that the data file could not hold: one beginning with
// "#", holding a NUL or too long), so one broken record costs no other; a
// record appended after one cut short begins on a line of its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/streams.h"
#include "store/tables.h"

namespace store {

// The name the log is created under; an existing one is found without regard
// to letter case.
inline constexpr char kCorrectionLogName[] = "KOREKSI.LOG";

struct Correction {
  std::string when;  // "2027-01-01 08:30:00", local time
  VerseRef verse;
  std::string old_line;  // without CR LF
  std::string new_line;
  friend bool operator==(const Correction&, const Correction&) = default;
};

// The record's four lines, CR LF each.
std::string FormatCorrection(const Correction& correction);

// The whole records of a log's bytes, in file order.
//   "2027-01-01 08:30:00 QS. 2:153\r\nlama: a\r\nbaru: b\r\n\r\n"
//     ⇒ {{"2027-01-01 08:30:00", {2, 153}, "a", "b"}}
std::vector<Correction> ParseCorrections(std::string_view bytes);

// The records of the log in the working directory: none when it is missing,
// nothing when it is there but cannot be read.
std::optional<std::vector<Correction>> ReadCorrectionLog();

// Appends the record to the log in the working directory (created when
// missing) and forces it to the disk. False when any byte could not be
// written; errno then says why.
bool AppendCorrection(const Correction& correction);

// A verse line as the log keeps it: its CR LF (or LF) dropped.
std::string_view WithoutLineEnd(std::string_view line);

// The local time as a record's `when`, or while a FixedCorrectionTime lives,
// its time.
std::string CorrectionTime();

// A seam for tests: the time every record takes while it lives.
//   FixedCorrectionTime time("2027-01-01 08:30:00");
class FixedCorrectionTime {
 public:
  explicit FixedCorrectionTime(std::string when);
  ~FixedCorrectionTime();
  FixedCorrectionTime(const FixedCorrectionTime&) = delete;
  FixedCorrectionTime& operator=(const FixedCorrectionTime&) = delete;

 private:
  friend std::string CorrectionTime();
  std::string when_;
  FixedCorrectionTime* previous_;
};

}  // namespace store
