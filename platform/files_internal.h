#pragma once
// What the sources of the file helpers (file_names.cc, streams.cc,
// replace_file.cc) share; nothing else uses it.

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>

#include "platform/streams.h"

namespace platform {

// What only the file helpers may do with a stream: make one, reach its
// descriptor, and count its bytes against the innermost write limit.
class StreamAccess {
 public:
  static std::unique_ptr<Stream> Make(int fd, const char* mode, std::string path, bool text_mode);
  static int Fd(const Stream& stream) { return stream.file_ == nullptr ? -1 : stream.fd_; }

  static ssize_t LimitedWrite(void* cookie, const char* bytes, size_t size);
  static ssize_t LimitedRead(void* cookie, char* bytes, size_t size);
  static int LimitedSeek(void* cookie, off64_t* offset, int whence);
  static int LimitedClose(void* cookie);

  static ScopedWriteLimit* innermost;
};

namespace files_detail {

// The folder that `path` names a file in: "." for a bare name, "/" for one
// in the root.
std::string FolderOf(const std::string& path);

}  // namespace files_detail
}  // namespace platform
