#pragma once
// Replacing a file whole: the new content is written beside it and renamed
// over it, so that the file is never seen in part, with the old one kept as a
// backup on request.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/streams.h"

namespace platform {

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
// process that is gone left behind for the same target are removed first
// (RemoveStaleTemporariesOnce).
bool ReplaceFile(const std::string& target, std::string_view bytes);

// Removes the temporaries that writers of `target` which are gone left
// behind, listing the folder at every call.
void RemoveStaleTemporaries(const std::string& target);

// The same, but the folder is listed only when this process has not swept
// for `target` yet, or when the file under the name is no longer the one
// this process last swept for or wrote there (another device, inode or
// change time, or no file where there was one, or one where there was
// none): another writer has replaced or changed it since, and it may have
// left temporaries. ReplaceFile and a profile write that changes nothing
// sweep this way.
//
// So temporaries that killed writers left before this process first writes
// a target go at that write, and those of a writer that replaced or changed
// the file since go at the next. What a writer killed later leaves without
// having touched the file (only another copy of a program at work in the
// same folder at the same time can), or after a change within the same tick
// of the file system's clock as this process's own write (which keeps the
// change time), can wait: a temporary is never read, it only holds its
// space, and the reader's start-up sweeps every file the reader writes
// (reader/leftovers.cc), as every process sweeps a target at its first
// write of it.
void RemoveStaleTemporariesOnce(const std::string& target);
// The same for several targets, listing each folder once for those of its
// targets that are due.
void RemoveStaleTemporariesOnce(const std::vector<std::string>& targets);

// The same with the new content written by `fill` to a stream on the new
// file (text mode when `text_mode`); `fill` returns false to give up, and the
// old file stays. The stream may be read back after Flush and Seek.
bool ReplaceFile(const std::string& target, const std::function<bool(Stream& out)>& fill,
                 bool text_mode);

// How far a replacement goes to the disk before it returns. kToDisk flushes
// the new file and then the folder, so that the replacement also survives a
// power cut. kRenameOnly leaves both in the system's cache: for files made
// from others and made again when they are missing or do not fit (the
// index, the hit files), where the rename alone keeps the promise that a
// kill or a full disk leaves the old file or the new one whole.
enum class Flush { kToDisk, kRenameOnly };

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
                 bool text_mode, const std::string& backup, ReplaceError* error = nullptr,
                 Flush flush = Flush::kToDisk);

}  // namespace platform
