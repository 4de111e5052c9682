#pragma once
// Buffered streams on files found by name (ResolveName of file_names.h), in
// text mode (CR LF on disk, LF in the program) or binary mode.
//
//   OpenStream("quran.dat", "r+b")   opens an existing QURAN.DAT
//   OpenStream("wosrt.lst", "w")     creates wosrt.lst, or truncates an
//                                    existing WOSRT.LST under its own name
//   text-mode read of "a\r\nb"  ⇒ "a\nb";  text-mode write of "a\nb" ⇒ "a\r\nb"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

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
  // Flushes and makes the bytes reach the disk (fsync), so that they outlive
  // a power cut; false when either step failed.
  bool Sync();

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
