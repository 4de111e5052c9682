#include "platform/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/files_internal.h"

namespace platform {

using files_detail::FolderOf;

namespace {

// The file a replacement takes the place of: a symbolic link is followed.
// Empty when a link leads nowhere or the name holds anything but a regular
// file; `old` is then unset too.
std::string ReplacementTarget(const std::string& path, std::optional<struct stat>& old) {
  old.reset();
  struct stat info;
  std::string target = path;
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

// The process id in a temporary's name "<leaf>.~<pid>-<n>", or 0 when
// `name` is no temporary of `leaf`.
pid_t TemporaryOwner(std::string_view name, std::string_view leaf) {
  if (name.size() <= leaf.size() + 2 || name.substr(0, leaf.size()) != leaf ||
      name.substr(leaf.size(), 2) != ".~") {
    return 0;
  }
  name.remove_prefix(leaf.size() + 2);
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size() || dash > 9) return 0;
  const auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::atol(std::string(name.substr(0, dash)).c_str()));
}

// What killed writers of the files named `leaves` in `folder` left:
// temporaries whose process no longer runs. Those of running processes, our
// own included, stay.
void Sweep(const std::string& folder, const std::vector<std::string>& leaves) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    pid_t owner = 0;
    for (size_t i = 0; i < leaves.size() && owner == 0; ++i)
      owner = TemporaryOwner(entry->d_name, leaves[i]);
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

std::string LeafOf(const std::string& target) {
  const size_t slash = target.rfind('/');
  return slash == std::string::npos ? target : target.substr(slash + 1);
}

void Sweep(const std::string& target) { Sweep(FolderOf(target), {LeafOf(target)}); }

// The file under a target's name as this process left it when it last
// swept for the target or replaced it. The change time moves with every
// write, rename, chmod or chown of the file, so a mark also tells a file
// apart from a later one that was given the same inode number.
struct Mark {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  int64_t changed_seconds = 0;
  int64_t changed_nanoseconds = 0;
  friend bool operator==(const Mark&, const Mark&) = default;
};

Mark MarkOf(const struct stat* info) {
  if (info == nullptr) return {};
  return {true, info->st_dev, info->st_ino, info->st_ctim.tv_sec, info->st_ctim.tv_nsec};
}

Mark MarkOf(const std::string& target) {
  struct stat info;
  return MarkOf(::stat(target.c_str(), &info) == 0 ? &info : nullptr);
}

// Keyed by target as the callers name it, and shared by the threads of the
// process under one lock (ReplaceFile was safe to call from any thread
// before it kept marks). A forked child keeps its parent's marks, which
// still tell what the files were.
class Marks {
 public:
  static bool Holds(const std::string& target, const Mark& mark) {
    const std::lock_guard lock(Lock());
    const auto found = Map().find(target);
    return found != Map().end() && found->second == mark;
  }
  static void Set(const std::string& target, const Mark& mark) {
    const std::lock_guard lock(Lock());
    Map()[target] = mark;
  }

 private:
  static std::mutex& Lock() {
    static auto* lock = new std::mutex;
    return *lock;
  }
  static std::unordered_map<std::string, Mark>& Map() {
    static auto* marks = new std::unordered_map<std::string, Mark>;
    return *marks;
  }
};

// Sweeps unless the file is as this process left it at its last sweep or
// replacement of it.
void SweepUnlessMarked(const std::string& target, const Mark& now) {
  if (Marks::Holds(target, now)) return;
  Sweep(target);
  Marks::Set(target, now);
}

}  // namespace

void RemoveStaleTemporaries(const std::string& target) {
  const Mark now = MarkOf(target);
  Sweep(target);
  Marks::Set(target, now);
}

void RemoveStaleTemporariesOnce(const std::string& target) {
  SweepUnlessMarked(target, MarkOf(target));
}

void RemoveStaleTemporariesOnce(const std::vector<std::string>& targets) {
  // The targets that are due, by folder, each folder listed once.
  std::vector<std::pair<std::string, Mark>> due;
  for (const std::string& target : targets) {
    const Mark now = MarkOf(target);
    if (!Marks::Holds(target, now)) due.emplace_back(target, now);
  }
  std::vector<bool> swept(due.size(), false);
  for (size_t i = 0; i < due.size(); ++i) {
    if (swept[i]) continue;
    const std::string folder = FolderOf(due[i].first);
    std::vector<std::string> leaves;
    for (size_t j = i; j < due.size(); ++j) {
      if (swept[j] || FolderOf(due[j].first) != folder) continue;
      leaves.push_back(LeafOf(due[j].first));
      swept[j] = true;
    }
    Sweep(folder, leaves);
  }
  for (const auto& [target, now] : due) Marks::Set(target, now);
}

namespace {

// Flushes the folder's entry list, so that a rename survives a power cut.
void SyncFolder(const std::string& path) {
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
    if (::link(from.c_str(), temp.c_str()) == 0) {
      made = true;
    } else if (errno != EEXIST) {
      break;
    }
  }
  if (!made) {
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP &&
        errno != ENOSYS && errno != EOPNOTSUPP)
      return false;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    int out = -1;
    for (int attempt = 0; out < 0 && attempt < 100; ++attempt) {
      temp = temp_name(attempt);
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
    int saved = ok ? 0 : errno;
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

bool ReplaceFile(const std::string& path, const std::function<bool(Stream& out)>& fill,
                 bool text_mode, const std::string& backup, ReplaceError* error, Flush flush) {
  using Step = ReplaceError::Step;
  const auto fail = [error](Step step, int code) {
    if (error != nullptr) *error = {step, code != 0 ? code : EIO};
    return false;
  };
  std::optional<struct stat> old;
  errno = 0;
  const std::string target = ReplacementTarget(path, old);
  if (target.empty()) return fail(Step::kCreate, errno != 0 ? errno : EINVAL);
  SweepUnlessMarked(target, MarkOf(old ? &*old : nullptr));

  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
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
  bool ok = filled && out->Flush() && !out->Failed();
  int code = ok ? 0 : (!filled && !out->Failed() ? ECANCELED : errno);
  // Only the owner's own user may give the file away; some file systems keep
  // no owner or permission bits. The content matters more.
  const auto tolerated = [] { return errno == EPERM || errno == ENOTSUP || errno == EROFS; };
  if (ok && old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
      ::fchown(fd, old->st_uid, old->st_gid) != 0) {
    ok = tolerated();
    code = errno;
  }
  if (ok && old && ::fchmod(fd, old->st_mode & 07777) != 0) {
    ok = tolerated();
    code = errno;
  }
  if (ok && flush == Flush::kToDisk && ::fsync(fd) != 0) {
    ok = false;
    code = errno;
  }
  if (!out->Close() && ok) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(Step::kWrite, code);
  }
  if (!backup.empty() && old && !KeepBackup(target, backup)) {
    code = errno;
    ::unlink(temp.c_str());
    return fail(Step::kBackup, code);
  }
  // Without a flush, the new file changes places with the old one, which is
  // then removed: renaming over the old file would make ext4 write the new
  // one's data out first (its guard for programs that never flush), a wait
  // of 0.1-0.4 ms that a file made again after a power cut does not need.
  // A kill in between leaves the old file under the temporary's name, which
  // the next writer removes. Where the file system cannot swap, a rename.
  if (flush == Flush::kRenameOnly && old &&
      ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(temp.c_str());
  } else if (::rename(temp.c_str(), target.c_str()) != 0) {
    code = errno;
    ::unlink(temp.c_str());
    return fail(Step::kRename, code);
  }
  if (flush == Flush::kToDisk) SyncFolder(target);
  // The new file is this process's own: its next write need not look for
  // temporaries again while it stays so.
  Marks::Set(target, MarkOf(target));
  if (error != nullptr) *error = {};
  return true;
}

}  // namespace platform
