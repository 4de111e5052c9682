#pragma once
// Profile (INI) files: sections of "key=value" lines, read and written one
// value (or one record of values) at a time, always against the file as it
// is on disk at the call. The text of a file that has not changed since it
// was last read or written is taken from memory, checked by one stat
// (ProfileTextSettled tells when).
//
//   file "[Data]\r\nCariTextTotal = 12 \r\n"
//   GetPrivateProfileInt("data", "caritexttotal", 0, f)        ⇒ 12
//   GetPrivateProfileString("Data", "Nope", "x", 200, f)        ⇒ "x"
//   GetPrivateProfileString("Data", "CariTextTotal", "", 2, f)  ⇒ "1"
//   WritePrivateProfileString("Data", "CariTextTotal", "3", f)
//     ⇒ file "[Data]\r\nCariTextTotal=3\r\n"
//   WritePrivateProfileString("Fonts", "Nama", "Arial", f)
//     ⇒ file "[Data]\r\nCariTextTotal=3\r\n\r\n[Fonts]\r\nNama=Arial\r\n"
//
// Reading. Lines end in CR LF or LF. A line whose first non-blank character
// is "[" opens a section; its name runs to the last "]" on the line (or to
// the line's end). Other non-blank lines are keys: the key runs to the first
// "=", the value follows it; a line without "=" is a key with an empty value.
// Blanks (space, tab) around section names, keys and values are dropped, and
// names match without regard to ASCII letter case. Quotes are not special: a
// value reads back exactly as written, apart from its outer blanks. A key is
// looked up in every section of the name, in file order; the first wins.
// A missing file, section or key gives the default, exactly as given; so does
// a name under which there is no regular file (a FIFO, a device, a folder).
//
// Writing. An existing key's line is replaced by "key=value" CR LF, the key
// keeping its spelling in the file. A new key goes after the last non-blank
// line of the first section of the name. A new section goes at the end of
// the file as "[" section "]", with one blank line before it unless the file
// is empty or already ends with a blank line. A missing file is created. All
// other bytes of the file stay as they were (a last line without a line end
// gets CR LF when something is added after it). Line breaks in a value can
// not split the line: each CR LF, CR or LF becomes one blank ("a\r\nb" is
// written as "a b"); a value ends at a NUL. The new content goes to a
// temporary file beside the old one, which then replaces it (ReplaceFile in
// platform/replace_file.h), so a failed write leaves the file as it was; a
// write that changes no byte leaves the file untouched. Only a regular file,
// or a link to one, is written.
//
// Size. No settings file comes near kMaxProfileBytes; a file over it (a
// runaway writer, a link to something else) is not read, so every value
// reads as its default, and it is never written, so nothing of it is lost.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

inline constexpr int64_t kMaxProfileBytes = 4 << 20;

// How long before its reading a file's last modification and last change
// must lie for its text to be taken from memory while the file keeps its
// stamp: longer than any file system's step of time (two seconds on FAT).
inline constexpr int64_t kProfileSettleSeconds = 2;

// Whether text read at `read_at` (the real-time clock) from a file last
// modified (mtime) at `modified` and last changed (ctime) at `changed` may be
// used again while the file keeps that stamp: both times more than
// kProfileSettleSeconds before the reading, so that any later change gives
// a later time. A text read sooner is "racy" (a change in the same tick of
// the file system's clock would keep the stamp) and is read again at its
// next use; so is a file whose mtime was set back (its ctime still tells
// the change).
//   read at 100 s: mtime 90 s, ctime 90 s ⇒ true; mtime 90 s, ctime 99 s ⇒ false
bool ProfileTextSettled(const timespec& modified, const timespec& changed, const timespec& read_at);

// True when `path` names a regular file over kMaxProfileBytes.
bool ProfileTooLarge(const std::string& path);

// Copies the value (or the default) into `buffer`, at most `size` - 1 bytes
// and a terminating zero, and returns the number of bytes copied before the
// zero. With `size` < 1 nothing is copied and 0 is returned.
int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& default_value, char* buffer, int size,
                            const std::string& path);

// The same read as a string of at most `size` - 1 bytes.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& default_value, int size,
                                    const std::string& path);

// The value read as an optional "-" followed by decimal digits, up to the
// first other character: "12" ⇒ 12, "-3" ⇒ -3, "7x" ⇒ 7, "x5" ⇒ 0, "+4" ⇒ 0,
// "-" ⇒ 0. Values beyond the range of int give its nearest end. A missing key
// or an empty value gives the default.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int default_value,
                         const std::string& path);

// A value read as GetPrivateProfileInt reads it: the default when empty.
//   ProfileIntValue("7x", 0) ⇒ 7; ProfileIntValue("", 5) ⇒ 5
int ProfileIntValue(std::string_view value, int default_value);

// Stores `value` under `key` in `section`. False, with the file unchanged,
// when the file cannot be read or replaced, or when the section name holds a
// CR, LF or NUL, or the key is empty, starts with "[" or holds "=", CR, LF or
// NUL (after its outer blanks are dropped).
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path);

// Keys and their values, in the order they are stored.
using ProfileValues = std::vector<std::pair<std::string, std::string>>;

// Stores every pair under `section` from one read of the file and with at
// most one write of it: the file ends as WritePrivateProfileString of each
// pair in turn would leave it, byte for byte, and a record that already
// stands as written is not written at all. False, with the file unchanged,
// when WritePrivateProfileString would refuse the section or any key, or
// when the file cannot be read or replaced.
//   WritePrivateProfileValues("Fonts", {{"Nama", "Arial"}, {"Tinggi", "-13"}}, f)
//     on an empty file ⇒ "[Fonts]\r\nNama=Arial\r\nTinggi=-13\r\n"
bool WritePrivateProfileValues(const std::string& section, const ProfileValues& values,
                               const std::string& path);

// Every key of `section` with the value GetPrivateProfileString reads for it
// (from the first section of the name that holds the key), keys in lower
// case, from one read of the file: for a caller that reads many keys of one
// section. Empty for a missing file or section.
//   file "[T]\r\n1=2:5\r\n[t]\r\n1=9:9\r\n2=3:1\r\n"
//   GetPrivateProfileSection("t", f) ⇒ {"1": "2:5", "2": "3:1"}
std::unordered_map<std::string, std::string> GetPrivateProfileSection(const std::string& section,
                                                                      const std::string& path);

// A value as the writer puts it into the file: one line, up to a NUL.
//   ProfileValueLine("a\r\nb\nc") ⇒ "a b c"
std::string ProfileValueLine(std::string_view value);

}  // namespace platform
