#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace platform {
namespace {

bool SameIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    unsigned char ca = static_cast<unsigned char>(*a);
    unsigned char cb = static_cast<unsigned char>(*b);
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
    if (ca != cb) return false;
  }
  return *a == *b;
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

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

Stream::Stream(std::FILE* file, std::string path, bool text_mode)
    : file_(file), path_(std::move(path)), text_mode_(text_mode) {}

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

bool Stream::Write(std::string_view text) {
  if (file_ == nullptr) return false;
  if (!text_mode_) return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  while (!text.empty()) {
    const size_t lf = text.find('\n');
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

int64_t Stream::Tell() { return file_ == nullptr ? -1 : static_cast<int64_t>(::ftello(file_)); }

void Stream::SetBuffer(size_t size) {
  if (file_ == nullptr) return;
  buffer_ = std::make_unique<char[]>(size);
  std::setvbuf(file_, buffer_.get(), _IOFBF, size);
}

bool Stream::AtEnd() const { return file_ == nullptr || std::feof(file_) != 0; }

bool Stream::Failed() const { return file_ == nullptr || std::ferror(file_) != 0; }

bool Stream::Close() {
  if (file_ == nullptr) return true;
  const bool ok = std::ferror(file_) == 0 && std::fclose(file_) == 0;
  file_ = nullptr;
  buffer_.reset();
  return ok;
}

std::unique_ptr<Stream> OpenStream(const std::string& name, const char* mode) {
  if (mode == nullptr || std::strchr("rwa", mode[0]) == nullptr) return nullptr;
  const bool text_mode = std::strchr(mode, 'b') == nullptr;
  std::string binary_mode(1, mode[0]);
  if (std::strchr(mode, '+') != nullptr) binary_mode += '+';
  binary_mode += 'b';
  const std::string path = ResolveName(name);
  std::FILE* file = std::fopen(path.c_str(), binary_mode.c_str());
  if (file == nullptr) return nullptr;
  return std::unique_ptr<Stream>(new Stream(file, path, text_mode));
}

namespace {

std::optional<DosTime> FromModificationTime(const struct stat& info) {
  std::tm local{};
  if (::localtime_r(&info.st_mtime, &local) == nullptr) return std::nullopt;
  const unsigned word = (static_cast<unsigned>(local.tm_hour) << 11) |
                        (static_cast<unsigned>(local.tm_min) << 5) |
                        (static_cast<unsigned>(local.tm_sec) / 2);
  return DosTime{static_cast<uint16_t>(word)};
}

}  // namespace

std::optional<DosTime> LastWriteTime(const Stream& stream) {
  struct stat info;
  if (stream.file() == nullptr || ::fstat(::fileno(stream.file()), &info) != 0) return std::nullopt;
  return FromModificationTime(info);
}

std::optional<DosTime> LastWriteTime(const std::string& name) {
  struct stat info;
  if (::stat(ResolveName(name).c_str(), &info) != 0) return std::nullopt;
  return FromModificationTime(info);
}

bool RemoveFile(const std::string& name) { return std::remove(ResolveName(name).c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(ResolveName(from).c_str(), ResolveName(to).c_str()) == 0;
}

bool FileExists(const std::string& name) { return Exists(ResolveName(name)); }

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& target, std::string_view bytes) {
  std::optional<mode_t> old_mode;
  struct stat info;
  if (::stat(target.c_str(), &info) == 0) old_mode = info.st_mode & 07777;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = target + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  // Some file systems keep no permission bits; the content matters more.
  if (ok && old_mode && ::fchmod(fd, *old_mode) != 0) ok = errno == EPERM || errno == ENOTSUP;
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace platform
