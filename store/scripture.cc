#include "store/scripture.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/file_names.h"
#include "platform/profile.h"
#include "platform/replace_file.h"

namespace store {
namespace {

constexpr size_t kIndexOutputBuffer = 2560;
constexpr size_t kScanBlock = 64 * 1024;

// A decimal string-to-long conversion: leading blanks skipped, an optional
// sign, digits up to the first other character; 0 when there are none.
int32_t LeadingNumber(const char* text, const char* end) {
  while (text < end && (*text == ' ' || *text == '\t')) ++text;
  bool negative = false;
  if (text < end && (*text == '-' || *text == '+')) negative = *text++ == '-';
  uint32_t value = 0;
  for (; text < end && *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + static_cast<uint32_t>(*text - '0');
  }
  return static_cast<int32_t>(negative ? 0u - value : value);
}

// The index scan keeps to one pass over fixed buffers, whatever the size of
// the data file.
class IndexWriter {
 public:
  // Writes to `out`, or only checks the layout when it is null.
  IndexWriter(platform::Stream* out, int max_line_bytes)
      : out_(out), max_line_bytes_(max_line_bytes) {}

  // A "#" whose byte after it is at offset `p`.
  void OnHash(int64_t p) {
    if (p > 1) Put("\n");
    if (p == 1) first_byte_is_hash_ = true;
    FinishSurah();
    ++surah_;
    verse_lines_ = 0;
    header_pending_ = true;
  }

  // A line feed whose byte after it is at offset `p`.
  void OnLineFeed(int64_t p) {
    if (header_pending_) {
      PutNumber(p);
      t1_ = p;
      header_pending_ = false;
    } else {
      PutNumber(p - t1_);
      ++verse_lines_;
      NoteLength(p - line_start_);
    }
    line_start_ = p;
  }

  IndexScan Finish(int64_t size) {
    if (size > line_start_ && !header_pending_) {  // a last line without its line end
      ++verse_lines_;
      NoteLength(size - line_start_);
    }
    FinishSurah();
    if (size > 0 && !first_byte_is_hash_) {
      problem_ = LayoutProblem{LayoutProblem::Kind::kNoHeaderFirst, 0, 0, 0, 0};
    } else if (surah_ != kSurahCount) {
      Note({LayoutProblem::Kind::kWrongSurahCount, 0, 0, kSurahCount, surah_});
    }
    return {ok_, problem_};
  }

 private:
  void FinishSurah() {
    if (surah_ >= 1 && surah_ <= kSurahCount && verse_lines_ != VerseCount(surah_)) {
      Note({LayoutProblem::Kind::kWrongVerseCount, surah_, 0, VerseCount(surah_), verse_lines_});
    }
  }

  void NoteLength(int64_t length) {
    if (max_line_bytes_ > 0 && length > max_line_bytes_) {
      Note({LayoutProblem::Kind::kLineTooLong, surah_, verse_lines_, max_line_bytes_,
            static_cast<int>(length)});
    }
  }

  void Note(const LayoutProblem& problem) {
    if (!problem_) problem_ = problem;
  }

  void Put(std::string_view text) {
    if (out_ != nullptr) ok_ = out_->Write(text) && ok_;
  }

  void PutNumber(int64_t value) {
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits - 1, value);
    *end++ = ',';
    Put(std::string_view(digits, static_cast<size_t>(end - digits)));
  }

  platform::Stream* out_;
  int max_line_bytes_;
  bool ok_ = true;
  bool header_pending_ = false;
  bool first_byte_is_hash_ = false;
  int64_t t1_ = 0;
  int64_t line_start_ = 0;
  int surah_ = 0;
  int verse_lines_ = 0;
  std::optional<LayoutProblem> problem_;
};

IndexScan Scan(platform::Stream& in, platform::Stream* out, int max_line_bytes) {
  IndexWriter writer(out, max_line_bytes);
  auto block = std::make_unique_for_overwrite<char[]>(kScanBlock);
  int64_t base = 0;
  size_t n;
  while ((n = in.Read(block.get(), kScanBlock)) > 0) {
    const char* const start = block.get();
    const char* const end = start + n;
    const char* line = start;
    while (line < end) {
      const char* lf = static_cast<const char*>(std::memchr(line, '\n', end - line));
      const char* stop = lf != nullptr ? lf : end;
      for (const char* hash = static_cast<const char*>(std::memchr(line, '#', stop - line));
           hash != nullptr;
           hash = static_cast<const char*>(std::memchr(hash + 1, '#', stop - hash - 1))) {
        writer.OnHash(base + (hash - start) + 1);
      }
      if (lf == nullptr) break;
      writer.OnLineFeed(base + (lf - start) + 1);
      line = lf + 1;
    }
    base += static_cast<int64_t>(n);
  }
  IndexScan scan = writer.Finish(base);
  if (in.Failed()) scan.written = false;
  return scan;
}

}  // namespace

IndexScan WriteIndex(platform::Stream& in, platform::Stream& out, int max_line_bytes) {
  return Scan(in, &out, max_line_bytes);
}

IndexScan CheckLayout(platform::Stream& in, int max_line_bytes) {
  return Scan(in, nullptr, max_line_bytes);
}

std::string EndOfVerseMark(int verse) {
  std::string mark = "\xDB\x9D";  // U+06DD
  for (const char digit : std::to_string(verse)) {
    // U+0660 + d is D9 A0 + d in UTF-8.
    mark += '\xD9';
    mark += static_cast<char>(0xA0 + (digit - '0'));
  }
  return mark;
}

std::string FormatStamp(platform::DosTime time) {
  return std::to_string(time.hour()) + ":" + std::to_string(time.minute()) + ":" +
         std::to_string(time.second());
}

Scripture::Scripture(std::string settings_path, const TextFiles& files)
    : settings_path_(std::move(settings_path)), files_(files) {}

bool Scripture::OpenDataFile() {
  data_file_ = platform::OpenStream(files_.data_name, files_.data_mode);
  return data_file_ != nullptr;
}

bool Scripture::OpenIndexFile(const char* mode) {
  index_file_ = platform::OpenStream(files_.index_name, mode);
  return index_file_ != nullptr;
}

int32_t Scripture::VerseOffset(int surah, int verse) {
  if (index_file_ == nullptr || surah < 1 || verse < 1 || !index_file_->Rewind()) return -1;
  for (int line = 1; line <= surah; ++line) {
    if (!index_file_->GetLine(index_line_)) return -1;
  }
  // Fields are numbers each followed by a comma; a run of commas is one
  // separator.
  const char* p = index_line_.data();
  const char* const end = p + index_line_.size();
  int32_t t1 = 0;
  for (int field = 1;; ++field) {
    while (p < end && *p == ',') ++p;
    if (p == end || *p == '\n') return -1;
    const char* comma = static_cast<const char*>(std::memchr(p, ',', end - p));
    const char* field_end = comma != nullptr ? comma : end;
    const int32_t value = LeadingNumber(p, field_end);
    if (field == 1) {
      t1 = value;
      if (verse == 1) return t1;
    } else if (field == verse) {
      return static_cast<int32_t>(static_cast<uint32_t>(t1) + static_cast<uint32_t>(value));
    }
    p = field_end;
  }
}

bool Scripture::FetchVerse(int surah, int verse) {
  if (surah < 1 || surah > kSurahCount || verse < 1 || verse > VerseCount(surah)) return false;
  if (data_file_ == nullptr) return false;
  const int32_t offset = VerseOffset(surah, verse);
  if (offset < 0 || !data_file_->Seek(offset)) return false;
  if (!data_file_->GetLine(verse_buffer_, kMaxLineBytes + 1)) return false;
  current_ = {static_cast<uint16_t>(surah), static_cast<uint16_t>(verse)};
  return true;
}

bool Scripture::ReadVerse(int surah, int verse, std::string& line) {
  if (surah < 1 || surah > kSurahCount || verse < 1 || verse > VerseCount(surah)) return false;
  if (data_file_ == nullptr) return false;
  const int32_t offset = VerseOffset(surah, verse);
  if (offset < 0 || !data_file_->Seek(offset)) return false;
  std::string read;
  if (!data_file_->GetLine(read)) return false;
  line = std::move(read);
  return true;
}

bool Scripture::RebuildIndex(IndexHost& host) {
  data_file_.reset();
  index_file_.reset();

  auto in = platform::OpenStream(files_.data_name, files_.data_mode);
  if (in == nullptr) {
    host.ShowError(files_.data_missing_message);
    return false;
  }
  if (platform::FileSize(*in).value_or(0) > kMaxDataFileBytes) {
    host.ShowError(files_.too_large_message);
    return false;
  }
  // Until the new index is in place the stored stamp matches no data file,
  // so that a rebuild cut short is done again at the next start.
  platform::WritePrivateProfileString("Data", files_.stamp_key, "", settings_path_);
  // The new index is written whole under a name of its own and only then
  // takes the place of the old one, which a kill or a full disk leaves as
  // it was. It is not flushed to the disk: an index that a power cut took
  // or cut short lacks verses at the next start and is made again.
  bool busy = false;
  IndexScan scan;
  const bool written = platform::ReplaceFile(
      platform::ResolveName(files_.index_name),
      [&](platform::Stream& out) {
        host.BeginBusy();
        busy = true;
        out.SetBuffer(kIndexOutputBuffer);
        scan = WriteIndex(*in, out, files_.max_line_bytes);
        return scan.written;
      },
      true, {}, nullptr, platform::Flush::kRenameOnly);
  in.reset();

  if (written) index_file_ = platform::OpenStream(files_.index_name, "r");
  if (index_file_ == nullptr) {
    if (busy) host.EndBusy();
    host.ShowError(files_.index_missing_message);
    return false;
  }
  if (!OpenDataFile()) {
    host.EndBusy();
    host.ShowError(files_.data_missing_message);
    return false;
  }
  StoreStamp(*data_file_);
  host.IndexRebuilt();
  host.EndBusy();
  if (scan.problem) host.ReportLayoutProblem(*scan.problem);
  return true;
}

bool Scripture::IndexLacksVerses() {
  auto index = platform::OpenStream(files_.index_name, "r");
  if (index == nullptr) return false;
  int surah = 0;
  for (std::string line; index->GetLine(line);) {
    if (++surah > kSurahCount) return true;
    // Only a number followed by its comma is whole: a file cut inside a
    // number leaves its first digits.
    int fields = 0;
    bool in_number = false;
    for (const char c : line) {
      if (c == ',') {
        fields += in_number ? 1 : 0;
        in_number = false;
      } else if (c != '\n') {
        in_number = true;
      }
    }
    if (fields < VerseCount(surah)) return true;
  }
  return surah != kSurahCount;
}

void Scripture::StoreStamp(const platform::Stream& data) {
  if (const std::optional<platform::DosTime> time = platform::LastWriteTime(data)) {
    platform::WritePrivateProfileString("Data", files_.stamp_key, FormatStamp(*time),
                                        settings_path_);
  }
}

bool Scripture::IndexIsStale(const platform::Stream& data) {
  const std::optional<platform::DosTime> time = platform::LastWriteTime(data);
  // A file too large to index is refused by the rebuild, whatever its time.
  if (!time || platform::FileSize(data).value_or(0) > kMaxDataFileBytes) return true;
  const std::string stored =
      platform::GetPrivateProfileString("Data", files_.stamp_key, "x", 201, settings_path_);
  const std::string stamp = FormatStamp(*time);
  const bool stale = !(!stored.empty() && stored[0] == 'x') && stored != stamp;
  // A stale index keeps the old stamp until a rebuild has put the new index
  // in place and stores it; a rebuild that never finished is asked for again.
  if (!stale) platform::WritePrivateProfileString("Data", files_.stamp_key, stamp, settings_path_);
  return stale;
}

}  // namespace store
