// Saving an edited verse: QURAN.DAT copied line by line into a new file with
// the current verse's line replaced, the record of the correction appended
// to KOREKSI.LOG and forced to the disk, the new file then renamed over the
// old.
#include <cerrno>
#include <string>

#include "platform/file_names.h"
#include "platform/replace_file.h"
#include "platform/streams.h"
#include "store/correction_log.h"
#include "store/scripture.h"

namespace store {
namespace {

constexpr char kBackupFileName[] = "quran.bak";

SaveProblem ProblemOf(const platform::ReplaceError& error) {
  using Step = platform::ReplaceError::Step;
  switch (error.step) {
    case Step::kBackup: return {SaveProblem::Kind::kBackupFailed, error.code};
    case Step::kRename: return {SaveProblem::Kind::kReplaceFailed, error.code};
    case Step::kNone:
    case Step::kCreate:
    case Step::kWrite: break;
  }
  return {SaveProblem::Kind::kWriteFailed, error.code};
}

}  // namespace

bool Scripture::SaveEditedVerse(std::string_view line, bool backup, SaveHost& host) {
  if (data_file_ == nullptr || line.empty()) return false;
  host.BeginSave();
  platform::Stream& in = *data_file_;
  const VerseRef verse = current_;
  bool found = false;
  bool read_failed = false;
  bool record_failed = false;
  int record_error = 0;
  std::string old_line;
  std::string text;
  const auto copy = [&](platform::Stream& out) {
    if (!in.Rewind()) {
      read_failed = true;
      return false;
    }
    int s = 0;
    int v = 0;
    while (in.GetLine(text)) {
      if (!found) {
        if (text[0] == '#') {
          ++s;
          v = 0;
        } else {
          ++v;
        }
        if (s == verse.surah && v == verse.verse) {
          found = true;
          old_line = text;
          if (!out.Write(line)) return false;
          continue;
        }
      }
      if (!out.Write(text)) return false;
    }
    if (in.Failed()) read_failed = true;
    if (!found || read_failed) return false;
    // No correction without its record: the log has it before the new text
    // can take the old one's name. The new text is out of the buffer first,
    // so that a full disk stops the save before its record is written.
    if (!out.Flush()) return false;
    errno = 0;
    if (!AppendCorrection({CorrectionTime(), verse, std::string(WithoutLineEnd(old_line)),
                           std::string(WithoutLineEnd(line))})) {
      record_failed = true;
      record_error = errno != 0 ? errno : EIO;
      return false;
    }
    return true;
  };
  platform::ReplaceError error;
  const bool saved = platform::ReplaceFile(
      in.path(), copy, false, backup ? platform::ResolveName(kBackupFileName) : std::string(),
      &error);
  if (!saved) {
    host.EndSave();
    if (record_failed) {
      host.ReportSaveProblem({SaveProblem::Kind::kRecordFailed, record_error});
    } else if (read_failed) {
      host.ReportSaveProblem({SaveProblem::Kind::kReadFailed, EIO});
    } else if (!found && error.code == ECANCELED) {
      host.ReportSaveProblem({SaveProblem::Kind::kVerseNotFound, 0});
    } else {
      host.ReportSaveProblem(ProblemOf(error));
    }
    return false;
  }
  data_file_.reset();
  const bool reopened = OpenDataFile();
  host.EndSave();
  if (!reopened) {
    host.ReportSaveProblem({SaveProblem::Kind::kReopenFailed, errno});
    return false;
  }
  return true;
}

}  // namespace store
