/*
 * Writes corrections as records of text at the end of a log and reads them back. FormatCorrection
 * and ParseCorrections are two sides of one layout, so a change to the prefixes, the time or the
 * order of lines has to be made in both. Appending forces the record to the disk before it reports
 * success, and reading skips broken records instead of failing. The state kept between calls is
 * fixed_time, which replaces the clock while it is set.
 */
#include "store/correction_log.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/file_names.h"
#include "store/scripture.h"

namespace store {
namespace {

// The blank at the end belongs to the prefix. An empty verse line is logged as "lama: ", and
// without that blank the line is not recognised.
constexpr std::string_view kOldPrefix = "lama: ";
constexpr std::string_view kNewPrefix = "baru: ";
constexpr std::string_view kVersePrefix = " QS. ";

FixedCorrectionTime* fixed_time = nullptr;

// What a verse line of the data file can be, so that putting a record's line
// back never breaks the file's layout: no "#" to begin a surah, no NUL, and
// room for its CR LF.
bool IsVerseLine(std::string_view line) {
  return !line.starts_with('#') && line.find('\0') == std::string_view::npos &&
         line.size() + 2 <= static_cast<size_t>(kMaxLineBytes);
}

// Three digits at most keep the value far from overflow. "007" gives 7, "12a" fails because not
// all of it was used, and "-5" gets through here but fails the range test in ParseHeader.
bool ParseNumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 3) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "2027-01-01 08:30:00 QS. 2:153" ⇒ the time and the verse.
bool ParseHeader(std::string_view line, Correction& record) {
  constexpr size_t kTimeSize = 19;  // "YYYY-MM-DD HH:MM:SS"
  // The 3 is the shortest reference, "1:1", which makes 19 + 5 + 3 = 27 bytes the least a header
  // can have. The substr calls below rely on this test.
  if (line.size() < kTimeSize + kVersePrefix.size() + 3) return false;
  const std::string_view when = line.substr(0, kTimeSize);
  for (size_t i = 0; i < kTimeSize; ++i) {
    const char c = when[i];
    const bool digit = c >= '0' && c <= '9';
    // Marks stand at 4 and 7, 10, 13 and 16, and the other places must hold digits. The shape is
    // tested, not the calendar.
    const char mark = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '\0';
    if (mark != '\0' ? c != mark : !digit) return false;
  }
  if (line.substr(kTimeSize, kVersePrefix.size()) != kVersePrefix) return false;
  const std::string_view ref = line.substr(kTimeSize + kVersePrefix.size());
  const size_t colon = ref.find(':');
  int surah = 0;
  int verse = 0;
  // The order matters: VerseCount is asked after the surah is known to lie in 1..kSurahCount.
  if (colon == std::string_view::npos || !ParseNumber(ref.substr(0, colon), surah) ||
      !ParseNumber(ref.substr(colon + 1), verse) || surah < 1 || surah > kSurahCount || verse < 1 ||
      verse > VerseCount(surah)) {
    return false;
  }
  // The record is filled in after the last test, so a line that is no header leaves it unchanged.
  record.when = std::string(when);
  record.verse = {static_cast<uint16_t>(surah), static_cast<uint16_t>(verse)};
  return true;
}

}  // namespace

std::string FormatCorrection(const Correction& correction) {
  std::string text = correction.when;
  text += kVersePrefix;
  text += std::to_string(correction.verse.surah) + ":" + std::to_string(correction.verse.verse);
  text += "\r\n";
  text += kOldPrefix;
  text += correction.old_line;
  text += "\r\n";
  text += kNewPrefix;
  text += correction.new_line;
  text += "\r\n\r\n";
  return text;
}

std::vector<Correction> ParseCorrections(std::string_view bytes) {
  std::vector<Correction> records;
  Correction record;
  // Names the line expected next; a record counts once its blank line is reached. If a second
  // header stands where "baru: " is expected, the first record is dropped and the second begins at
  // once.
  enum class Next { kHeader, kOld, kNew, kBlank } next = Next::kHeader;
  while (!bytes.empty()) {
    const size_t lf = bytes.find('\n');
    if (lf == std::string_view::npos) break;  // cut short: that record was never finished
    const std::string_view line = WithoutLineEnd(bytes.substr(0, lf + 1));
    bytes.remove_prefix(lf + 1);
    if (next == Next::kOld && line.starts_with(kOldPrefix) &&
        IsVerseLine(line.substr(kOldPrefix.size()))) {
      record.old_line = std::string(line.substr(kOldPrefix.size()));
      next = Next::kNew;
    } else if (next == Next::kNew && line.starts_with(kNewPrefix) &&
               IsVerseLine(line.substr(kNewPrefix.size()))) {
      record.new_line = std::string(line.substr(kNewPrefix.size()));
      next = Next::kBlank;
    } else if (next == Next::kBlank && line.empty()) {
      // `record` is reused without clearing, because a header, an old line and a new line each
      // overwrite their part before the next push.
      records.push_back(record);
      next = Next::kHeader;
    } else {
      // Anything out of place ends the record begun; it may begin the next.
      next = ParseHeader(line, record) ? Next::kOld : Next::kHeader;
    }
  }
  return records;
}

std::optional<std::vector<Correction>> ReadCorrectionLog() {
  const std::string name = platform::ResolveName(kCorrectionLogName);
  if (!platform::FileExists(name)) return std::vector<Correction>{};
  std::unique_ptr<platform::Stream> in = platform::OpenStream(name, "rb");
  if (in == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  for (size_t got; (got = in->Read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  // Read ends the loop with 0 both at the end of the file and on an error. Without this test a log
  // read halfway would pass for a whole one.
  if (in->Failed()) return std::nullopt;
  return ParseCorrections(bytes);
}

bool AppendCorrection(const Correction& correction) {
  const std::string name = platform::ResolveName(kCorrectionLogName);
  // A record cut short by a kill ends without its line end: the new one
  // begins on a line of its own, so that it is read whole.
  bool cut_short = false;
  std::error_code size_error;
  const auto size = std::filesystem::file_size(name, size_error);
  // A missing file gives an error here and an empty one has no last byte to look at; in both cases
  // the record goes in without an extra line end.
  if (!size_error && size > 0) {
    std::unique_ptr<platform::Stream> in = platform::OpenStream(name, "rb");
    char last = '\n';
    cut_short = in != nullptr && in->Seek(static_cast<int64_t>(size) - 1) &&
                in->Read(&last, 1) == 1 && last != '\n';
  }
  std::unique_ptr<platform::Stream> out = platform::OpenStream(name, "ab");
  if (out == nullptr) return false;
  // A torn "baru: Wah" is closed by the extra CR LF. The new header then stands where the blank
  // line is expected, so ParseCorrections drops the torn record and reads the new one.
  const bool written =
      (!cut_short || out->Write("\r\n")) && out->Write(FormatCorrection(correction)) && out->Sync();
  // Kept before Close, which may change errno. After a failed write the saved code is put back, or
  // EIO where none was set, so the caller does not find 0.
  const int code = errno;
  const bool closed = out->Close();
  if (!written) errno = code != 0 ? code : EIO;
  return written && closed;
}

// Drops one LF and then one CR at most, so "a\r\n" and "a\n" both give "a". The result points into
// the caller's bytes and must not outlive them.
std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// The format must keep the 19-character shape that ParseHeader tests, or the records written would
// be skipped on reading.
std::string CorrectionTime() {
  if (fixed_time != nullptr) return fixed_time->when_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// previous_ takes the old pointer before the body replaces it, so these objects can be nested,
// with the innermost giving the time. They have to end in reverse order of creation.
FixedCorrectionTime::FixedCorrectionTime(std::string when)
    : when_(std::move(when)), previous_(fixed_time) {
  fixed_time = this;
}

FixedCorrectionTime::~FixedCorrectionTime() { fixed_time = previous_; }

}  // namespace store
