/*
 * Wraps a C library FILE in a Stream that turns CR LF into LF on reading and back on writing in
 * text mode. OpenStream turns a mode string into open flags and hands the descriptor to
 * StreamAccess::Make, which picks an ordinary FILE, or one with custom callbacks when a
 * ScopedWriteLimit is alive and the mode can write. Those callbacks look up the current limit
 * through a shared static pointer and charge bytes as they leave the buffer, so a refused write
 * may first show at Flush or Close. After Close the FILE pointer is null, and the other methods
 * check for that before using it.
 */
#include "platform/streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/file_names.h"
#include "platform/files_internal.h"

namespace platform {

ScopedWriteLimit* StreamAccess::innermost = nullptr;

Stream::Stream(std::FILE* file, int fd, std::string path, bool text_mode)
    : file_(file), fd_(fd), path_(std::move(path)), text_mode_(text_mode) {}

Stream::~Stream() {
  Close();
  std::free(line_buffer_);
}

int Stream::GetChar() {
  if (file_ == nullptr) return EOF;
  const int c = std::getc(file_);
  // Looks one byte past a CR and pushes it back unless it is an LF. For "\r\r\n" the first call
  // returns the lone CR, and the second meets the pushed-back CR with its LF and returns LF.
  if (c != '\r' || !text_mode_) return c;
  const int next = std::getc(file_);
  if (next == '\n') return '\n';
  if (next != EOF) std::ungetc(next, file_);
  return c;
}

bool Stream::GetLine(char* buffer, int size) {
  if (file_ == nullptr || size < 2) return false;
  if (!text_mode_) return std::fgets(buffer, size, file_) != nullptr;
  int length = 0;
  while (length < size - 1) {
    const int c = GetChar();
    if (c == EOF) break;
    buffer[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (length == 0) return false;
  buffer[length] = '\0';
  return true;
}

bool Stream::GetLine(std::string& line) {
  line.clear();
  if (file_ == nullptr) return false;
  // getline allocates and grows the buffer with malloc and reuses it on later calls, which is why
  // the destructor releases it with free.
  const ssize_t length = ::getline(&line_buffer_, &line_capacity_, file_);
  if (length <= 0) return false;
  line.assign(line_buffer_, static_cast<size_t>(length));
  // In text mode only a CR right before the LF belongs to the line end: a
  // lone CR elsewhere stays, as it does for GetChar.
  if (text_mode_ && length >= 2 && line[length - 1] == '\n' && line[length - 2] == '\r') {
    line.erase(static_cast<size_t>(length - 2), 1);
  }
  return true;
}

size_t Stream::Read(char* buffer, size_t size) {
  if (file_ == nullptr) return 0;
  if (!text_mode_) return std::fread(buffer, 1, size, file_);
  size_t length = 0;
  // The length is tested before GetChar, so a full buffer doesn't consume a byte that would then
  // be lost.
  for (int c; length < size && (c = GetChar()) != EOF;) buffer[length++] = static_cast<char>(c);
  return length;
}

bool Stream::Write(std::string_view text) {
  if (file_ == nullptr) return false;
  if (!text_mode_) return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  while (!text.empty()) {
    const size_t lf = text.find('\n');
    // With no LF left, find gives npos and the piece is all the rest. "a\nb" goes out as "a", CR
    // LF, "b".
    const std::string_view piece = text.substr(0, lf);
    if (std::fwrite(piece.data(), 1, piece.size(), file_) != piece.size()) return false;
    if (lf == std::string_view::npos) break;
    if (std::fwrite("\r\n", 1, 2, file_) != 2) return false;
    text.remove_prefix(lf + 1);
  }
  return true;
}

bool Stream::Flush() { return file_ != nullptr && std::fflush(file_) == 0; }

// The flush comes first because fsync covers only what has already left the FILE's buffer.
bool Stream::Sync() { return Flush() && ::fsync(fd_) == 0; }

bool Stream::Seek(int64_t offset) {
  return file_ != nullptr && offset >= 0 &&
         ::fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
}

int64_t Stream::Tell() { return file_ == nullptr ? -1 : static_cast<int64_t>(::ftello(file_)); }

void Stream::SetBuffer(size_t size) {
  if (file_ == nullptr) return;
  // To be called before the first read or write, as setvbuf requires. The FILE uses this memory
  // until fclose, so Close releases it only afterwards.
  buffer_ = std::make_unique_for_overwrite<char[]>(size);
  std::setvbuf(file_, buffer_.get(), _IOFBF, size);
}

bool Stream::AtEnd() const { return file_ == nullptr || std::feof(file_) != 0; }

bool Stream::Failed() const { return file_ == nullptr || std::ferror(file_) != 0; }

bool Stream::Close() {
  if (file_ == nullptr) return true;
  // Closed whatever failed before: a stream left open would keep its
  // descriptor and write its freed buffer at exit.
  const bool failed = std::ferror(file_) != 0;
  // fclose stands first so that an earlier error can't skip it. That error still makes the result
  // false, even when the last flush succeeds.
  const bool ok = std::fclose(file_) == 0 && !failed;
  file_ = nullptr;
  buffer_.reset();
  return ok;
}

// A file written under a write limit goes through these, on its descriptor.
ssize_t StreamAccess::LimitedWrite(void* cookie, const char* bytes, size_t size) {
  const int fd = static_cast<int>(reinterpret_cast<intptr_t>(cookie));
  // Looked up at each write, not when the stream was opened, so a stream made under one limit is
  // charged to whichever is innermost now, or to none.
  ScopedWriteLimit* limit = innermost;
  size_t allowed = size;
  // The cast is sound because remaining_ never goes below zero: it starts clamped and loses at
  // most `allowed`. With 10 left and 50 asked, 10 are written, remaining_ becomes 0 and reached_
  // turns true.
  if (limit != nullptr) allowed = std::min<size_t>(size, static_cast<size_t>(limit->remaining_));
  ssize_t written = 0;
  while (static_cast<size_t>(written) < allowed) {
    const ssize_t n = ::write(fd, bytes + written, allowed - static_cast<size_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += n;
  }
  if (limit != nullptr) {
    limit->remaining_ -= written;
    limit->written_ += written;
    if (allowed < size) limit->reached_ = true;
  }
  if (allowed < size) errno = ENOSPC;
  return written;  // a short count marks the stream as failed
}

ssize_t StreamAccess::LimitedRead(void* cookie, char* bytes, size_t size) {
  return ::read(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), bytes, size);
}

int StreamAccess::LimitedSeek(void* cookie, off64_t* offset, int whence) {
  const off64_t at =
      ::lseek64(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

int StreamAccess::LimitedClose(void* cookie) {
  return ::close(static_cast<int>(reinterpret_cast<intptr_t>(cookie)));
}

// A stream on `fd` with the C library's `mode` (no "b": the descriptor
// decides); it owns the descriptor.
std::unique_ptr<Stream> StreamAccess::Make(int fd, const char* mode, std::string path,
                                           bool text_mode) {
  const bool writes = mode[0] != 'r' || std::strchr(mode, '+') != nullptr;
  std::FILE* file;
  // A stream opened only for reading keeps the plain path even under a limit. The descriptor
  // itself travels as the cookie's pointer value, so there is nothing to allocate or free.
  if (writes && innermost != nullptr) {
    const cookie_io_functions_t io = {LimitedRead, LimitedWrite, LimitedSeek, LimitedClose};
    file = ::fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(fd)), mode, io);
  } else {
    file = ::fdopen(fd, mode);
  }
  // The descriptor is taken over even on failure, so callers must not close it themselves.
  if (file == nullptr) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<Stream>(new Stream(file, fd, std::move(path), text_mode));
}

ScopedWriteLimit::ScopedWriteLimit(int64_t bytes)
    : remaining_(std::max<int64_t>(bytes, 0)), previous_(StreamAccess::innermost) {
  StreamAccess::innermost = this;
}

// Limits must end in the reverse order of their creation, as scoped objects do. Bytes written
// under an inner limit aren't charged to the outer one.
ScopedWriteLimit::~ScopedWriteLimit() { StreamAccess::innermost = previous_; }

std::unique_ptr<Stream> OpenStream(const std::string& name, const char* mode) {
  if (mode == nullptr || std::strchr("rwa", mode[0]) == nullptr) return nullptr;
  const bool text_mode = std::strchr(mode, 'b') == nullptr;
  const bool update = std::strchr(mode, '+') != nullptr;
  std::string stream_mode(1, mode[0]);
  if (update) stream_mode += '+';
  int flags = update ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY;
  // Truncation and creation have to happen in open, since fdopen does neither. "r+" gets O_RDWR
  // alone, so a missing file fails.
  if (mode[0] == 'w') flags |= O_CREAT | O_TRUNC;
  if (mode[0] == 'a') flags |= O_CREAT | O_APPEND;
  const std::string path = ResolveName(name);
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return StreamAccess::Make(fd, stream_mode.c_str(), path, text_mode);
}

}  // namespace platform
