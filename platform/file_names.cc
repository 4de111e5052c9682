/*
 * Reaches files by names whose letter case may differ from the one on disk. The operations that
 * take a name first pass it through ResolveName, which returns the spelling found or else the name
 * as given; those that take a Stream ask its descriptor instead. LowerCasedPath works the other
 * way and gives up capitals where stat shows that no other file or folder would be meant.
 */
#include "platform/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "platform/case_blind.h"
#include "platform/files_internal.h"
#include "platform/streams.h"

namespace platform {

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string ResolveName(const std::string& name) {
  if (name.empty() || Exists(name)) return name;
  const size_t slash = name.rfind('/');
  // The "." serves for listing alone; a bare name must not come back as "./name", so head stays
  // empty for it.
  const std::string dir = slash == std::string::npos ? "." : name.substr(0, slash + 1);
  const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
  // The names in capitals and in small letters are tried before the folder
  // is listed: they are how the files are mostly written.
  const std::string head = slash == std::string::npos ? std::string() : dir;
  // Capitals come first, so for "Quran.dat" QURAN.DAT wins over quran.dat when both exist.
  for (char (*change)(char) : {UpperAscii, LowerAscii}) {
    std::string variant = leaf;
    for (char& c : variant) c = change(c);
    if (variant != leaf && Exists(head + variant)) return head + variant;
  }
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return name;
  std::string found = name;
  while (const dirent* entry = ::readdir(listing)) {
    if (SameIgnoringAsciiCase(entry->d_name, leaf)) {
      found = (slash == std::string::npos ? std::string() : dir) + entry->d_name;
      break;
    }
  }
  ::closedir(listing);
  return found;
}

namespace files_detail {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace files_detail

using files_detail::FolderOf;

namespace {

std::optional<DosTime> FromModificationTime(const struct stat& info) {
  std::tm local{};
  if (::localtime_r(&info.st_mtime, &local) == nullptr) return std::nullopt;
  // 13:45:31 gives 26624 + 1440 + 15 = 28079; the odd second is lost.
  const unsigned word = (static_cast<unsigned>(local.tm_hour) << 11) |
                        (static_cast<unsigned>(local.tm_min) << 5) |
                        (static_cast<unsigned>(local.tm_sec) / 2);
  return DosTime{static_cast<uint16_t>(word)};
}

}  // namespace

std::optional<DosTime> LastWriteTime(const Stream& stream) {
  struct stat info;
  const int fd = StreamAccess::Fd(stream);
  if (fd < 0 || ::fstat(fd, &info) != 0) return std::nullopt;
  return FromModificationTime(info);
}

std::optional<int64_t> FileSize(const Stream& stream) {
  struct stat info;
  const int fd = StreamAccess::Fd(stream);
  if (fd < 0 || ::fstat(fd, &info) != 0) return std::nullopt;
  return static_cast<int64_t>(info.st_size);
}

std::optional<DosTime> LastWriteTime(const std::string& name) {
  struct stat info;
  if (::stat(ResolveName(name).c_str(), &info) != 0) return std::nullopt;
  return FromModificationTime(info);
}

bool RemoveFile(const std::string& name) { return std::remove(ResolveName(name).c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  // Both names are resolved, so a target that exists in other letters is replaced under its own
  // spelling.
  return std::rename(ResolveName(from).c_str(), ResolveName(to).c_str()) == 0;
}

bool FileExists(const std::string& name) { return Exists(ResolveName(name)); }

namespace {

// Device and inode together identify a file, whatever its spelling; false when stat fails on
// either path.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

std::string LowerCasedPath(const std::string& path) {
  const std::string lowered = LowerCaseAscii(path);
  if (lowered == path) return path;
  const std::string folder = FolderOf(path);
  if (!Exists(folder)) return lowered;
  if (!SameFile(FolderOf(lowered), folder)) return path;
  // With both DOA.TMA and doa.tma there, the lowered name finds the second, another file, so path
  // stays. With DOA.TMA alone it resolves back to that file and is returned.
  if (Exists(path)) return SameFile(ResolveName(lowered), path) ? lowered : path;
  // A new file must not take the name of one already there in other letters.
  return Exists(ResolveName(lowered)) ? path : lowered;
}

}  // namespace platform
