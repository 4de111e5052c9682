#pragma once
// Files as the programs see them, by name: relative names in the working
// directory found without regard to letter case, and file times as DOS time
// words. Streams on the files are in streams.h, replacing a file whole in
// replace_file.h.
//
//   ResolveName("quran.dat") with QURAN.DAT there  ⇒ "QURAN.DAT"
//   ResolveName("wosrt.lst") with no such file     ⇒ "wosrt.lst"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Stream;

// The path under which `name` exists when its last component is compared
// without regard to case; `name` itself when no variant exists (the name a
// new file is created under). An exact match wins over a case variant.
std::string ResolveName(const std::string& name);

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
// The size in bytes of an open file; nothing when it cannot be told.
std::optional<int64_t> FileSize(const Stream& stream);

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

}  // namespace platform
