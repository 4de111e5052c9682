#pragma once
// Files as the programs see them: relative names in the working directory
// found without regard to letter case, buffered streams in text mode (CR LF
// on disk, LF in the program) or binary mode, and file times as DOS time
// words.
//
//   OpenStream("quran.dat", "r+b")   opens an existing QURAN.DAT
//   OpenStream("wosrt.lst", "w")     creates wosrt.lst, or truncates an
//                                    existing WOSRT.LST under its own name
//   text-mode read of "a\r\nb"  ⇒ "a\nb";  text-mode write of "a\nb" ⇒ "a\r\nb"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The path under which `name` exists when its last component is compared
// without regard to case; `name` itself when no variant exists (the name a
// new file is created under). An exact match wins over a case variant.
std::string ResolveName(const std::string& name);

// A buffered stream with the C library's open modes: "r", "w", "a", each
// optionally with "+" and/or "b". Without "b" the stream is in text mode.
class Stream {
 public:
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  // The next byte (after text-mode translation), or EOF.
  int GetChar();
  // Reads at most `size` - 1 characters into `buffer`, stopping after the
  // first LF, which is kept; always zero-terminates. False when nothing could
  // be read (end of file or error); the buffer is then unchanged.
  bool GetLine(char* buffer, int size);
  // Reads one whole line of any length, its LF kept. False at end of file.
  bool GetLine(std::string& line);
  // Reads up to `size` bytes (after text-mode translation); fewer only at
  // the end of the file or on an error (see Failed).
  size_t Read(char* buffer, size_t size);

  // Writes all of `text`; in text mode each LF goes out as CR LF. False when
  // any byte could not be written.
  bool Write(std::string_view text);
  bool Flush();

  // Byte offsets from the start of the file (binary streams; in text mode
  // only for offsets obtained from Tell or 0).
  bool Seek(int64_t offset);
  int64_t Tell();
  bool Rewind() { return Seek(0); }

  // Gives the stream a fully buffered buffer of `size` bytes.
  void SetBuffer(size_t size);

  bool AtEnd() const;
  bool Failed() const;
  // Flushes and closes; false when a buffered write failed.
  bool Close();

  bool text_mode() const { return text_mode_; }
  const std::string& path() const { return path_; }

 private:
  friend class StreamAccess;
  Stream(std::FILE* file, int fd, std::string path, bool text_mode);

  std::FILE* file_;
  int fd_;
  std::string path_;
  bool text_mode_;
  std::unique_ptr<char[]> buffer_;
  char* line_buffer_ = nullptr;  // for whole-line reads, grown by getline
  size_t line_capacity_ = 0;
};

// Opens `name` (found by ResolveName) with a C library mode; null on failure.
std::unique_ptr<Stream> OpenStream(const std::string& name, const char* mode);

// The last-write time of a file as the DOS time word: hour in bits 11-15,
// minute in bits 5-10, seconds / 2 in bits 0-4, local time.
struct DosTime {
  uint16_t word;
  unsigned hour() const { return word >> 11; }
  unsigned minute() const { return (word >> 5) & 0x3F; }
  unsigned second() const { return 2 * (word & 0x1F); }
};
std::optional<DosTime> LastWriteTime(const Stream& stream);
std::optional<DosTime> LastWriteTime(const std::string& name);

// Removes or renames files found by ResolveName; false on failure.
bool RemoveFile(const std::string& name);
bool RenameFile(const std::string& from, const std::string& to);
bool FileExists(const std::string& name);

// `path` with the letters A to Z lower-cased, where that still names the
// same file (or, for a new name, the same folder and no other file); `path`
// as it is where the file system tells the two apart. A path whose folder
// does not exist names nothing either way and is lower-cased.
//
//   "/home/ani/DOA.TMA" with /home/ani/DOA.TMA  ⇒ "/home/ani/doa.tma"
//   "/home/Ani/doa.tma" with /home/Ani, no /home/ani ⇒ "/home/Ani/doa.tma"
//   "C:\DATA\DOA.TMA"                         ⇒ "c:\data\doa.tma"
std::string LowerCasedPath(const std::string& path);

// Puts `bytes` into a new file beside `target` (same folder, so the same file
// system), flushes it to the disk and renames it over `target`, keeping the
// old file's owner and permission bits, and flushes the folder. A kill or a
// failure at any moment leaves either the old file or the new one whole,
// never a part; on failure the old file is untouched and false is returned.
//
// `target` is a path, not looked up by ResolveName. A symbolic link is
// followed, so that the link stays a link; a link that leads nowhere, and
// anything but a regular file under the name (a folder, a device, a FIFO),
// is refused. The new file is created under a name of its own,
// "<target>.~<process id>-<n>", that nothing else stands under; the ones a
// process that is gone left behind for the same target are removed first.
bool ReplaceFile(const std::string& target, std::string_view bytes);

// Removes the temporaries that writers of `target` which are gone left
// behind; ReplaceFile does this first.
void RemoveStaleTemporaries(const std::string& target);

// The same with the new content written by `fill` to a stream on the new
// file (text mode when `text_mode`); `fill` returns false to give up, and the
// old file stays. The stream may be read back after Flush and Seek.
bool ReplaceFile(const std::string& target, const std::function<bool(Stream& out)>& fill,
                 bool text_mode);

// Why a ReplaceFile failed: the step, and the errno value of the call that
// failed (ECANCELED when `fill` gave up without a failed write).
struct ReplaceError {
  enum class Step { kNone, kCreate, kWrite, kBackup, kRename };
  Step step = Step::kNone;
  int code = 0;
};

// The same, and with a `backup` path the old file is first kept under that
// name as well (replacing what was there, in one rename, with a second name
// for the old file or else a copy of it), so that afterwards `backup` holds
// the old text and `target` the new one; every moment in between leaves
// `target` whole, old or new. `error`, when given, tells why a replacement
// failed.
//
//   ReplaceFile("QURAN.DAT", [](Stream& out) { return out.Write(...); }, false, "quran.bak")
//     ⇒ QURAN.DAT new, quran.bak the previous QURAN.DAT
bool ReplaceFile(const std::string& target, const std::function<bool(Stream& out)>& fill,
                 bool text_mode, const std::string& backup, ReplaceError* error = nullptr);

// A seam for tests of every writer of a file. While one is alive, the files
// opened for writing through OpenStream or ReplaceFile take `bytes` bytes in
// all; a write past them fails as on a full disk (ENOSPC), after the bytes
// that still fit. Limits nest: the innermost one counts.
//
//   ScopedWriteLimit limit(10);
//   auto out = OpenStream("wosrt.lst", "w");
//   out->Write(std::string(50, 'x'));   // buffered, so still true
//   out->Close()                        ⇒ false; the file holds 10 bytes
//
// OpenStream("/dev/full", "w") gives a stream that never takes a byte.
class ScopedWriteLimit {
 public:
  explicit ScopedWriteLimit(int64_t bytes);
  ~ScopedWriteLimit();
  ScopedWriteLimit(const ScopedWriteLimit&) = delete;
  ScopedWriteLimit& operator=(const ScopedWriteLimit&) = delete;

  // Bytes that reached a file under this limit.
  int64_t written() const { return written_; }
  // Whether a write was refused.
  bool reached() const { return reached_; }

 private:
  friend class StreamAccess;
  int64_t remaining_;
  int64_t written_ = 0;
  bool reached_ = false;
  ScopedWriteLimit* previous_;
};

}  // namespace platform
