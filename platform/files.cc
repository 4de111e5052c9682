/*
 * Opens, reads, writes and replaces files by names whose last part may differ in letter case from
 * the name on disk. OpenStream resolves the name, opens a descriptor and has StreamAccess::Make
 * wrap it in a Stream, which turns CR LF into LF and back in text mode. Streams opened for writing
 * while a ScopedWriteLimit exists pass their bytes through LimitedWrite, which charges the
 * innermost limit. ReplaceFile writes a temporary beside the target, syncs it, keeps a backup if
 * asked and only then renames it into place, so readers see the old content or the new, not a
 * part.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace platform {

// What only this file may do with a stream: make one, reach its descriptor,
// and count its bytes against the innermost write limit.
class StreamAccess {
 public:
  // Takes over `fd` in every case: on failure it is closed and null returned.
  static std::unique_ptr<Stream> Make(int fd, const char* mode, std::string path, bool text_mode);
  // Gives -1 once the stream is closed, because the number kept in fd_ may by then belong to
  // another file.
  static int Fd(const Stream& stream) { return stream.file_ == nullptr ? -1 : stream.fd_; }

  static ssize_t LimitedWrite(void* cookie, const char* bytes, size_t size);
  static ssize_t LimitedRead(void* cookie, char* bytes, size_t size);
  static int LimitedSeek(void* cookie, off64_t* offset, int whence);
  static int LimitedClose(void* cookie);

  // Head of a chain linked through previous_, shared by the whole process; null when no limit is
  // in force.
  static ScopedWriteLimit* innermost;
};

ScopedWriteLimit* StreamAccess::innermost = nullptr;

namespace {

// Folds the ASCII letters only, so accented letters must match byte for byte.
bool SameIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    unsigned char ca = static_cast<unsigned char>(*a);
    unsigned char cb = static_cast<unsigned char>(*b);
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
    if (ca != cb) return false;
  }
  // Equal only if both strings ended together; a mere prefix is no match.
  return *a == *b;
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

// An exact match wins. Otherwise the folder is searched for the last part of the name:
// "in/DATA.TXT" finds "in/data.txt", but the folder part must be exact. With no match the name
// comes back unchanged, so a new file gets the spelling asked for. If several entries match, the
// first one listed is taken.
std::string ResolveName(const std::string& name) {
  if (name.empty() || Exists(name)) return name;
  const size_t slash = name.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : name.substr(0, slash + 1);
  const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return name;
  std::string found = name;
  while (const dirent* entry = ::readdir(listing)) {
    if (SameIgnoringCase(entry->d_name, leaf.c_str())) {
      found = (slash == std::string::npos ? std::string() : dir) + entry->d_name;
      break;
    }
  }
  ::closedir(listing);
  return found;
}

Stream::Stream(std::FILE* file, int fd, std::string path, bool text_mode)
    : file_(file), fd_(fd), path_(std::move(path)), text_mode_(text_mode) {}

// The result of Close is lost here, so a writer that must know whether its data arrived has to
// call Close itself.
Stream::~Stream() {
  Close();
  std::free(line_buffer_);
}

int Stream::GetChar() {
  if (file_ == nullptr) return EOF;
  const int c = std::getc(file_);
  if (c != '\r' || !text_mode_) return c;
  const int next = std::getc(file_);
  if (next == '\n') return '\n';
  // The character after a lone CR is put back, so CR CR LF reads as CR and then LF.
  if (next != EOF) std::ungetc(next, file_);
  return c;
}

// `size` includes the closing NUL, so anything below 2 has no room for a character. The LF is kept
// in the buffer. A longer line is delivered in pieces over several calls, with CR LF counting as
// one character.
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

// The line end stays in `line`: "abc\r\n" gives "abc\n" in text mode, and a last line without one
// comes as it is. line_buffer_ is grown by getline and reused by later calls until the destructor
// frees it.
bool Stream::GetLine(std::string& line) {
  line.clear();
  if (file_ == nullptr) return false;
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
  // The room is tested before a character is read; the other way round, one would be taken from
  // the file and lost when the buffer is full.
  for (int c; length < size && (c = GetChar()) != EOF;) buffer[length++] = static_cast<char>(c);
  return length;
}

// In text mode each LF goes out as CR LF, and a CR in `text` is written as it stands, so lines
// should end in a bare LF. True means the C library took the bytes; a full disk may show only at
// Flush or Close.
bool Stream::Write(std::string_view text) {
  if (file_ == nullptr) return false;
  if (!text_mode_) return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  while (!text.empty()) {
    const size_t lf = text.find('\n');
    // Without a further LF, `lf` is npos and the piece is the whole rest.
    const std::string_view piece = text.substr(0, lf);
    if (std::fwrite(piece.data(), 1, piece.size(), file_) != piece.size()) return false;
    if (lf == std::string_view::npos) break;
    if (std::fwrite("\r\n", 1, 2, file_) != 2) return false;
    text.remove_prefix(lf + 1);
  }
  return true;
}

bool Stream::Flush() { return file_ != nullptr && std::fflush(file_) == 0; }

bool Stream::Seek(int64_t offset) {
  return file_ != nullptr && offset >= 0 &&
         ::fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
}

// Counts bytes in the file, the CRs that text mode hides included.
int64_t Stream::Tell() { return file_ == nullptr ? -1 : static_cast<int64_t>(::ftello(file_)); }

// The C library allows this only before the first read or write. The buffer belongs to the Stream
// and must outlive the open file, which is why Close frees it after fclose.
void Stream::SetBuffer(size_t size) {
  if (file_ == nullptr) return;
  buffer_ = std::make_unique<char[]>(size);
  std::setvbuf(file_, buffer_.get(), _IOFBF, size);
}

// True only after a read has run into the end, not when the next one would.
bool Stream::AtEnd() const { return file_ == nullptr || std::feof(file_) != 0; }

bool Stream::Failed() const { return file_ == nullptr || std::ferror(file_) != 0; }

// Closing again does nothing and returns true, so a failure is reported by the first call alone.
bool Stream::Close() {
  if (file_ == nullptr) return true;
  // Closed whatever failed before: a stream left open would keep its
  // descriptor and write its freed buffer at exit.
  const bool failed = std::ferror(file_) != 0;
  // fclose writes out what is still buffered and can be the first to fail. The error flag had to
  // be read before, as the FILE is gone afterwards.
  const bool ok = std::fclose(file_) == 0 && !failed;
  file_ = nullptr;
  buffer_.reset();
  return ok;
}

// A file written under a write limit goes through these, on its descriptor.
ssize_t StreamAccess::LimitedWrite(void* cookie, const char* bytes, size_t size) {
  // The cookie is the descriptor number itself, not a pointer to anything.
  const int fd = static_cast<int>(reinterpret_cast<intptr_t>(cookie));
  // Looked up when the bytes leave the stream's buffer, not when the stream was opened. A stream
  // must be flushed or closed while the limit still exists for its bytes to count.
  ScopedWriteLimit* limit = innermost;
  size_t allowed = size;
  // With 10 bytes remaining and 16 to write, 10 are written, remaining_ drops to 0, reached_ is
  // set and errno reports a full disk.
  if (limit != nullptr) allowed = std::min<size_t>(size, static_cast<size_t>(limit->remaining_));
  ssize_t written = 0;
  while (static_cast<size_t>(written) < allowed) {
    const ssize_t n = ::write(fd, bytes + written, allowed - static_cast<size_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += n;
  }
  if (limit != nullptr) {
    // Only bytes that arrived are charged, so remaining_ cannot go below zero. Outer limits are
    // not charged.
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

// The C library expects the new position back through `offset`.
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
  // A stream that only reads has nothing to count and stays an ordinary one even under a limit.
  const bool writes = mode[0] != 'r' || std::strchr(mode, '+') != nullptr;
  std::FILE* file;
  if (writes && innermost != nullptr) {
    const cookie_io_functions_t io = {LimitedRead, LimitedWrite, LimitedSeek, LimitedClose};
    file = ::fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(fd)), mode, io);
  } else {
    file = ::fdopen(fd, mode);
  }
  if (file == nullptr) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<Stream>(new Stream(file, fd, std::move(path), text_mode));
}

// A negative number of bytes counts as 0. Until it is destroyed, this limit replaces any outer one
// instead of adding to it.
ScopedWriteLimit::ScopedWriteLimit(int64_t bytes)
    : remaining_(std::max<int64_t>(bytes, 0)), previous_(StreamAccess::innermost) {
  StreamAccess::innermost = this;
}

// Limits must end in the reverse order of their creation, as scopes do; otherwise `innermost`
// would point to one that is gone.
ScopedWriteLimit::~ScopedWriteLimit() { StreamAccess::innermost = previous_; }

std::unique_ptr<Stream> OpenStream(const std::string& name, const char* mode) {
  if (mode == nullptr || std::strchr("rwa", mode[0]) == nullptr) return nullptr;
  const bool text_mode = std::strchr(mode, 'b') == nullptr;
  const bool update = std::strchr(mode, '+') != nullptr;
  // Rebuilt without 'b' or 't': "rb+" becomes "r+".
  std::string stream_mode(1, mode[0]);
  if (update) stream_mode += '+';
  int flags = update ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY;
  // These flags repeat what the mode means to fopen, because the file is opened here and not by
  // the C library. "r" and "r+" create nothing.
  if (mode[0] == 'w') flags |= O_CREAT | O_TRUNC;
  if (mode[0] == 'a') flags |= O_CREAT | O_APPEND;
  // Resolved for writing too, so "w" on "DATA.TXT" empties an existing "data.txt" instead of
  // creating a second file beside it.
  const std::string path = ResolveName(name);
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return StreamAccess::Make(fd, stream_mode.c_str(), path, text_mode);
}

namespace {

// Packs the local time of day into 16 bits: hour in the top five, minute in six, half the seconds
// in five. 13:45:30 gives 13·2048 + 45·32 + 15 = 28079. Odd seconds are rounded down, and the date
// is not kept.
std::optional<DosTime> FromModificationTime(const struct stat& info) {
  std::tm local{};
  if (::localtime_r(&info.st_mtime, &local) == nullptr) return std::nullopt;
  const unsigned word = (static_cast<unsigned>(local.tm_hour) << 11) |
                        (static_cast<unsigned>(local.tm_min) << 5) |
                        (static_cast<unsigned>(local.tm_sec) / 2);
  return DosTime{static_cast<uint16_t>(word)};
}

}  // namespace

// Asks the open descriptor, so it holds even if the file was renamed since. Nothing for a closed
// stream.
std::optional<DosTime> LastWriteTime(const Stream& stream) {
  struct stat info;
  const int fd = StreamAccess::Fd(stream);
  if (fd < 0 || ::fstat(fd, &info) != 0) return std::nullopt;
  return FromModificationTime(info);
}

std::optional<DosTime> LastWriteTime(const std::string& name) {
  struct stat info;
  if (::stat(ResolveName(name).c_str(), &info) != 0) return std::nullopt;
  return FromModificationTime(info);
}

bool RemoveFile(const std::string& name) { return std::remove(ResolveName(name).c_str()) == 0; }

// `to` is resolved as well, so an existing file that differs only in case is replaced.
bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(ResolveName(from).c_str(), ResolveName(to).c_str()) == 0;
}

bool FileExists(const std::string& name) { return Exists(ResolveName(name)); }

namespace {

// The file a replacement takes the place of: a symbolic link is followed.
// Empty when a link leads nowhere or the name holds anything but a regular
// file; `old` is then unset too.
std::string ReplacementTarget(const std::string& path, std::optional<struct stat>& old) {
  old.reset();
  struct stat info;
  std::string target = path;
  // A name not yet in use is a valid target with `old` unset; other errors, such as an unreadable
  // folder, give an empty result and leave errno for the caller.
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? path : std::string();
  if (S_ISLNK(info.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return {};
    target = real;
    std::free(real);
    if (::stat(target.c_str(), &info) != 0) return {};
  }
  if (!S_ISREG(info.st_mode)) return {};
  old = info;
  return target;
}

// "a/b" gives "a", "/b" gives "/", and a bare name gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Device and inode together identify a file, whatever names or links lead to it. False if either
// is missing.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The process id in a temporary's name "<leaf>.~<pid>-<n>", or 0 when
// `name` is no temporary of `leaf`.
pid_t TemporaryOwner(std::string_view name, std::string_view leaf) {
  // For the leaf "log.txt", "log.txt.~123-0" gives 123. Names that merely resemble this give 0,
  // which matters because the caller deletes what it recognises.
  if (name.size() <= leaf.size() + 2 || name.substr(0, leaf.size()) != leaf ||
      name.substr(leaf.size(), 2) != ".~") {
    return 0;
  }
  name.remove_prefix(leaf.size() + 2);
  const size_t dash = name.find('-');
  // Both numbers must be present, and the first may have at most nine digits, which fits a pid_t.
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size() || dash > 9) return 0;
  const auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::atol(std::string(name.substr(0, dash)).c_str()));
}

}  // namespace

// Lowers the ASCII letters of the whole path, but only where that does not lead to a different
// file. If "A.TXT" and "a.txt" both exist as separate files, "A.TXT" is returned as given.
std::string LowerCasedPath(const std::string& path) {
  std::string lowered = path;
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (lowered == path) return path;
  const std::string folder = FolderOf(path);
  // Nothing can exist under a missing folder, so there is nothing to confuse.
  if (!Exists(folder)) return lowered;
  if (!SameFile(FolderOf(lowered), folder)) return path;
  // The lowered name need not exist as spelled: ResolveName finding this very file under it is
  // enough.
  if (Exists(path)) return SameFile(ResolveName(lowered), path) ? lowered : path;
  // `path` is still free here; if the lowered name already leads to some file, it is not taken
  // over.
  return Exists(ResolveName(lowered)) ? path : lowered;
}

// What a killed writer of `target` left: temporaries whose process no
// longer runs. Those of running processes, our own included, stay.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const size_t slash = target.rfind('/');
  const std::string leaf = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    const pid_t owner = TemporaryOwner(entry->d_name, leaf);
    // 0 means the entry is no temporary of this leaf, and it must not reach kill, where 0
    // addresses the whole process group.
    if (owner <= 0 || owner == ::getpid()) continue;
    // Signal 0 only asks whether the process exists. Any error but ESRCH, such as EPERM for
    // another user's process, means it may be running, so its file stays.
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

namespace {

// Flushes the folder's entry list, so that a rename survives a power cut.
void SyncFolder(const std::string& path) {
  // Failures are ignored: the rename has already happened and can no longer be reported as failed.
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFile(const std::string& target, std::string_view bytes) {
  return ReplaceFile(
      target, [&](Stream& out) { return out.Write(bytes); }, false);
}

namespace {

bool CopyBytes(int from, int to) {
  char block[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(from, block, sizeof block);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // One write may take only part of the block, so it is repeated from where it stopped.
    for (ssize_t done = 0; done < n;) {
      const ssize_t written = ::write(to, block + done, static_cast<size_t>(n - done));
      if (written < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      done += written;
    }
  }
}

// Puts the file `from` under the name `backup` in one rename: a second name
// for the same file where the file system has them, else a copy. errno tells
// why not.
bool KeepBackup(const std::string& from, const std::string& backup) {
  RemoveStaleTemporaries(backup);
  const auto temp_name = [&backup](int attempt) {
    return backup + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
  };
  std::string temp;
  bool made = false;
  for (int attempt = 0; !made && attempt < 100; ++attempt) {
    temp = temp_name(attempt);
    // The link is made under a temporary name because link cannot replace an existing file, and
    // deleting the old backup first would leave a moment without one. Sharing the file is enough:
    // ReplaceFile later renames a new file over `from` and does not write into the old one.
    if (::link(from.c_str(), temp.c_str()) == 0) {
      made = true;
    } else if (errno != EEXIST) {
      break;
    }
  }
  if (!made) {
    // These errors mean that the link is not possible here, though a copy may be. Others, such as
    // a missing source or a full disk, are final.
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP &&
        errno != ENOSYS && errno != EOPNOTSUPP)
      return false;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    int out = -1;
    for (int attempt = 0; out < 0 && attempt < 100; ++attempt) {
      temp = temp_name(attempt);
      // O_EXCL makes sure that the file is a new one, so nothing already under that name is
      // overwritten.
      out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (out < 0 && errno != EEXIST) break;
    }
    if (out < 0) {
      const int saved = errno;
      ::close(in);
      errno = saved;
      return false;
    }
    struct stat info;
    bool ok = CopyBytes(in, out);
    if (ok && ::fstat(in, &info) == 0) ::fchmod(out, info.st_mode & 07777);
    ok = ok && ::fsync(out) == 0;
    // Saved at once, since the close and unlink calls below may change errno.
    int saved = ok ? 0 : errno;
    // Some file systems report a failed write only on closing.
    if (::close(out) != 0 && ok) {
      ok = false;
      saved = errno;
    }
    ::close(in);
    if (!ok) {
      ::unlink(temp.c_str());
      errno = saved != 0 ? saved : EIO;
      return false;
    }
  }
  if (::rename(temp.c_str(), backup.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return false;
  }
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::function<bool(Stream& out)>& fill,
                 bool text_mode) {
  return ReplaceFile(path, fill, text_mode, {}, nullptr);
}

// `fill` writes the new content and must leave the stream open. Up to the final rename each
// failure removes the temporary and leaves the target untouched; `error`, if given, receives the
// step and an errno value, or is reset on success.
bool ReplaceFile(const std::string& path, const std::function<bool(Stream& out)>& fill,
                 bool text_mode, const std::string& backup, ReplaceError* error) {
  using Step = ReplaceError::Step;
  const auto fail = [error](Step step, int code) {
    if (error != nullptr) *error = {step, code != 0 ? code : EIO};
    return false;
  };
  std::optional<struct stat> old;
  // Cleared so that a target refused without a system error, such as a folder, shows as 0 and is
  // reported as EINVAL.
  errno = 0;
  const std::string target = ReplacementTarget(path, old);
  if (target.empty()) return fail(Step::kCreate, errno != 0 ? errno : EINVAL);
  RemoveStaleTemporaries(target);

  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    // In the target's own folder, as rename cannot cross file systems. The process id lets
    // RemoveStaleTemporaries tell later whether the writer still runs.
    temp = target + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return fail(Step::kCreate, errno);
  }
  if (fd < 0) return fail(Step::kCreate, EEXIST);
  std::unique_ptr<Stream> out = StreamAccess::Make(fd, "w+", temp, text_mode);
  if (out == nullptr) {
    const int code = errno;
    ::unlink(temp.c_str());
    return fail(Step::kCreate, code);
  }
  errno = 0;
  const bool filled = fill(*out);
  // Flushed here because the fsync below sees only what has reached the descriptor.
  bool ok = filled && out->Flush() && !out->Failed();
  // A `fill` that returns false on a healthy stream has changed its mind, which is reported as
  // ECANCELED and not as a write error.
  int code = ok ? 0 : (!filled && !out->Failed() ? ECANCELED : errno);
  // Only the owner's own user may give the file away; some file systems keep
  // no owner or permission bits. The content matters more.
  const auto tolerated = [] { return errno == EPERM || errno == ENOTSUP || errno == EROFS; };
  // The owner is set before the permission bits, because changing the owner can clear the
  // set-user-id and set-group-id bits.
  if (ok && old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
      ::fchown(fd, old->st_uid, old->st_gid) != 0) {
    ok = tolerated();
    code = errno;
  }
  if (ok && old && ::fchmod(fd, old->st_mode & 07777) != 0) {
    ok = tolerated();
    code = errno;
  }
  // Must come before the rename; otherwise a power cut could leave the target's name on a file
  // whose content never reached the disk.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    code = errno;
  }
  // Close stands first in the condition so that it runs even after an earlier failure.
  if (!out->Close() && ok) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(Step::kWrite, code);
  }
  // Made only once the new content is complete, so a failed write does not cost the previous
  // backup. A target that did not exist has nothing to keep.
  if (!backup.empty() && old && !KeepBackup(target, backup)) {
    code = errno;
    ::unlink(temp.c_str());
    return fail(Step::kBackup, code);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    code = errno;
    ::unlink(temp.c_str());
    return fail(Step::kRename, code);
  }
  SyncFolder(target);
  if (error != nullptr) *error = {};
  return true;
}

}  // namespace platform
