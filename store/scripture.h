#pragma once
// The scripture store: the open data file QURAN.DAT, its verse offset index
// WOSRT.LST, the current verse and the verse buffer.
//
// QURAN.DAT holds, for each surah in order, one header line beginning with
// "#" and then one line per verse, every line ending with CR LF. WOSRT.LST has
// one line per surah: the absolute offset T1 of verse 1, then for every later
// line of the surah's block the offset of its end relative to T1, each number
// followed by a comma. For the data file
//   "#1\r\nX\r\nYY\r\n#2\r\nZ\r\n"
// the index is "4,3,7,\r\n15,3," and VerseOffset(1, 2) ⇒ 4 + 3 = 7.
//
// Files are opened by relative name in the working directory.
//
// The same code keeps a second text beside the translation: ARAB.DAT, the
// Arabic of every verse in UTF-8, in the same layout (80:40-42 on one line)
// with lines of any length, each verse followed by its end-of-verse mark,
// and its index ARAB.LST, and a third: LATIN.DAT, the Latin reading of
// every verse, in that layout too, with its index LATIN.LST. A store is made
// for one of them (TextFiles).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_names.h"
#include "platform/streams.h"
#include "store/tables.h"

namespace store {

// Messages the store asks its host to show (string-table numbers).
inline constexpr int kMsgDataFileMissing = 1202;   // "File: QURAN.DAT\ntidak ketemu!..."
inline constexpr int kMsgIndexFileMissing = 1203;  // "File: WOSRT.LST\ntidak ketemu!..."

// The longest line, its CR LF included, that one read takes; the verse buffer
// holds it with its terminating zero and one byte to spare.
inline constexpr int kMaxLineBytes = 1727;
inline constexpr int kVerseBufferSize = 1729;

// Messages about the Arabic text's files.
inline constexpr int kMsgArabicFileMissing = 1262;   // "File: ARAB.DAT\ntidak bisa dibaca..."
inline constexpr int kMsgArabicIndexMissing = 1263;  // "File: ARAB.LST\ntidak bisa ditulis..."

// The largest data file indexed: more than ten times either real text. A
// larger file is no text of ours; reading it would take the time and the
// disk of a file without end.
inline constexpr int64_t kMaxDataFileBytes = 16 << 20;
inline constexpr int kMsgDataFileTooLarge = 1275;    // "File QURAN.DAT terlalu besar..."
inline constexpr int kMsgArabicFileTooLarge = 1276;  // "File ARAB.DAT terlalu besar..."

// The files a store keeps one text in, and how it reads them.
struct TextFiles {
  const char* data_name;     // opened by this relative name
  const char* data_mode;     // the data file's open mode
  const char* index_name;    // its index, beside it
  const char* stamp_key;     // section Data: the data file's time when indexed
  int max_line_bytes;        // the longest line the layout allows; 0: no limit
  int data_missing_message;  // shown when the data file cannot be opened
  int index_missing_message;
  int too_large_message;  // shown for a data file over kMaxDataFileBytes
};
// QURAN.DAT, the translation, which the reader also writes.
inline constexpr TextFiles kTranslationFiles = {"quran.dat",          "r+b",
                                                "wosrt.lst",          "FileLastUpdate",
                                                kMaxLineBytes,        kMsgDataFileMissing,
                                                kMsgIndexFileMissing, kMsgDataFileTooLarge};
// ARAB.DAT, the Arabic text, only read.
inline constexpr TextFiles kArabicFiles = {"arab.dat",
                                           "rb",
                                           "arab.lst",
                                           "FileArabLastUpdate",
                                           0,
                                           kMsgArabicFileMissing,
                                           kMsgArabicIndexMissing,
                                           kMsgArabicFileTooLarge};

// LATIN.DAT, the Latin reading made from the Arabic, only read; its
// messages are the reader's.
inline constexpr int kMsgLatinFileMissing = 1310;   // "File: LATIN.DAT\ntidak bisa dibaca..."
inline constexpr int kMsgLatinIndexMissing = 1311;  // "File: LATIN.LST\ntidak bisa ditulis..."
inline constexpr int kMsgLatinFileTooLarge = 1295;  // "File LATIN.DAT terlalu besar..."
inline constexpr TextFiles kLatinFiles = {"latin.dat",
                                          "rb",
                                          "latin.lst",
                                          "FileLatinLastUpdate",
                                          0,
                                          kMsgLatinFileMissing,
                                          kMsgLatinIndexMissing,
                                          kMsgLatinFileTooLarge};

// The mark that ends a verse in ARAB.DAT: U+06DD and the number in
// Arabic-Indic digits, in UTF-8. EndOfVerseMark(255) ⇒ "\u06DD\u0662\u0665\u0665".
std::string EndOfVerseMark(int verse);

// The first place where a data file leaves the layout the reader relies on.
// Verses behind it would be shown under the wrong number.
struct LayoutProblem {
  enum class Kind {
    kNoHeaderFirst,    // the file does not begin with "#"
    kWrongVerseCount,  // surah's block has `found` verse lines, `expected` due
    kLineTooLong,      // verse `verse` of surah is `found` bytes long
    kWrongSurahCount,  // the file has `found` headers, `expected` due
  };
  Kind kind;
  int surah = 0;
  int verse = 0;
  int expected = 0;
  int found = 0;
  friend bool operator==(const LayoutProblem&, const LayoutProblem&) = default;
};

// Why a save of an edited verse wrote nothing. `error` is the errno value of
// the failed call where there was one.
struct SaveProblem {
  enum class Kind {
    kVerseNotFound,  // the data file has no line for the current verse
    kReadFailed,     // QURAN.DAT could not be read to its end
    kWriteFailed,    // the new text could not be written (a full disk, a read-only folder)
    kBackupFailed,   // the old text could not be kept as quran.bak
    kReplaceFailed,  // the new text could not take the name QURAN.DAT
    kReopenFailed,   // saved, but QURAN.DAT could not be opened again
    kRecordFailed,   // the correction's record could not be written to KOREKSI.LOG
  };
  Kind kind;
  int error = 0;
  friend bool operator==(const SaveProblem&, const SaveProblem&) = default;
};

// What a save shows on screen; the reader's main window implements it.
class SaveHost {
 public:
  virtual ~SaveHost() = default;
  // The window brought up to date, the wait cursor, the busy picture.
  virtual void BeginSave() = 0;
  // The normal cursor again.
  virtual void EndSave() = 0;
  virtual void ReportSaveProblem(const SaveProblem& problem) = 0;
};

// What a rebuild shows on screen; the reader's main window implements it.
class IndexHost {
 public:
  virtual ~IndexHost() = default;
  // The window brought up to date, the wait cursor, the busy picture.
  virtual void BeginBusy() = 0;
  // The normal cursor again.
  virtual void EndBusy() = 0;
  // The navigation commands enabled and the window repainted.
  virtual void IndexRebuilt() = 0;
  // A message box with the string-table text `message_id`, caption "Salah".
  virtual void ShowError(int message_id) = 0;
  // Told once per rebuild, when the data file breaks the layout.
  virtual void ReportLayoutProblem(const LayoutProblem& problem) = 0;
};

class Scripture {
 public:
  // `settings_path` is the reader's settings file, which keeps the data
  // file's time stamp.
  explicit Scripture(std::string settings_path, const TextFiles& files = kTranslationFiles);

  // Opens the data file ("quran.dat" for reading and writing) in binary mode.
  bool OpenDataFile();
  // Opens the index ("wosrt.lst") for reading in text mode with `mode` ("r+"
  // or "r").
  bool OpenIndexFile(const char* mode);
  void CloseDataFile() { data_file_.reset(); }
  void CloseIndexFile() { index_file_.reset(); }
  platform::Stream* data_file() { return data_file_.get(); }
  platform::Stream* index_file() { return index_file_.get(); }

  // The offset of the verse's line in QURAN.DAT, or -1 when the index has no
  // line for the surah or no field for the verse.
  int32_t VerseOffset(int surah, int verse);

  // Reads the verse's line, CR LF kept, into the verse buffer and makes it
  // the current verse. False, with nothing changed, for a verse outside the
  // scripture, a closed data file, or a verse the index or file lacks.
  bool FetchVerse(int surah, int verse);

  // The verse's whole line, CR LF kept, however long, into `line`; the
  // current verse and the verse buffer stay as they are. False, with `line`
  // unchanged, where FetchVerse would fail.
  bool ReadVerse(int surah, int verse, std::string& line);

  // Builds the index (WOSRT.LST from QURAN.DAT) and reopens both. False after a message,
  // also for a data file over kMaxDataFileBytes, which is not read.
  // The old index stays whole until the new one is written; a rebuild that
  // did not finish leaves the stored stamp empty, so IndexIsStale asks for
  // the rebuild again.
  bool RebuildIndex(IndexHost& host);

  // True when the index can be read but some verse cannot be looked up in
  // it: it has no line for one of the 114 surahs (or more lines than that),
  // or a line has fewer whole fields than its surah has verses. A file left
  // cut by a kill or a full disk is taken for stale this way.
  bool IndexLacksVerses();

  // Writes `line` (one verse line ending with CR LF, see VerseLineFromBox) in
  // place of the current verse's line of QURAN.DAT, keeping the previous
  // text as quran.bak when `backup` is set, and reopens the data file. The
  // new file is written whole before it takes the old one's name, so QURAN.DAT
  // holds the old text or the new one at every moment. Before the name
  // changes, the correction's record is in KOREKSI.LOG (correction_log.h);
  // a save whose record cannot be written writes nothing else. False, with nothing
  // written and nothing shown, while the data file is closed or for an empty
  // line; false after a problem report when the save failed (the old text
  // and the open data file are kept) or the data file could not be reopened.
  // The index is stale after a successful save: the caller rebuilds it.
  bool SaveEditedVerse(std::string_view line, bool backup, SaveHost& host);

  // True when the index must be rebuilt because `data` was written at a time
  // of day other than the one stored, or because it is too large to index.
  // When the index is current it stores the file's time; a stale answer
  // leaves the stored time for RebuildIndex to replace once the new index is
  // in place.
  bool IndexIsStale(const platform::Stream& data);

  VerseRef& current() { return current_; }
  const char* verse_buffer() const { return verse_buffer_; }
  char* mutable_verse_buffer() { return verse_buffer_; }
  const std::string& settings_path() const { return settings_path_; }
  const TextFiles& files() const { return files_; }

 private:
  // Stores the last-write time of `data` as the one the index was built for.
  void StoreStamp(const platform::Stream& data);

  std::string settings_path_;
  TextFiles files_;
  std::unique_ptr<platform::Stream> data_file_;
  std::unique_ptr<platform::Stream> index_file_;
  VerseRef current_;
  char verse_buffer_[kVerseBufferSize] = {};
  std::string index_line_;
};

// The index of a data file read from `in` and written to `out`, both binary,
// with the first layout problem found; a line longer than `max_line_bytes`
// is one (0: none is). False when a write failed.
struct IndexScan {
  bool written = false;
  std::optional<LayoutProblem> problem;
};
IndexScan WriteIndex(platform::Stream& in, platform::Stream& out,
                     int max_line_bytes = kMaxLineBytes);
// The same scan without an index: `written` is false when `in` could not be
// read to its end.
IndexScan CheckLayout(platform::Stream& in, int max_line_bytes = kMaxLineBytes);

// The time stamp as kept in the settings file: "9:5:6".
std::string FormatStamp(platform::DosTime time);

}  // namespace store
