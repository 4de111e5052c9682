#pragma once
// The folded copy of ARAB.DAT, lipatarab.dat: every line of the text folded
// once (arabic_fold.h) and kept beside it, so that a search of the Arabic
// scans symbols, one byte per letter, in place of folding 1.4 MB of UTF-8
// at every search. It is derived data, like the index: made by the first
// search of the Arabic after ARAB.DAT changed (so never for a user who does
// not search the Arabic), replaced by a rename alone, stamped with ARAB.DAT's
// size, time, inode and device, and made again whenever it is missing, stale
// or broken. A search that finds no usable copy and cannot make one folds
// the text as it reads it; the hits are the same either way.
//
// Layout, in the byte order of the machine that made it:
//   header   the magic "KLMLIPT2", ARAB.DAT's size, its time of last change
//            in nanoseconds, its inode and device, the number of lines L
//            and of symbol bytes S (uint64 each after the magic)
//   symbols  S bytes: for each line of ARAB.DAT its symbols and '\n' (a
//            surah line, never searched, only its '\n'); no pattern takes
//            a '\n', so a search runs over many lines at once
//   lines    L uint32: where each line begins in the symbols, with the top
//            bit set for a surah line
//   starts   S uint16, one for each symbol byte: where the symbol starts in
//            its line's bytes, and for a '\n' where the line's text ends
//            (FoldedText::starts)
// A line of 64 KB or more makes no copy. The magic changes with the folding
// rules and the layout, so that a copy of other rules is made again.

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace reader {

inline constexpr char kArabicCopyFileName[] = "lipatarab.dat";

// The copy's name beside the data file at `data_path`.
std::string ArabicCopyPath(const std::string& data_path);

class ArabicCopy {
 public:
  // The copy at `copy_path` when it is whole and was made from the file at
  // `data_path` as that file is now.
  static std::optional<ArabicCopy> Open(const std::string& copy_path, const std::string& data_path);

  // Makes the copy of `data_path` anew; false when it does not (the data
  // file unreadable, over store::kMaxDataFileBytes or with a line of 64 KB
  // or more, changed within the last two seconds, or the folder not
  // writable).
  static bool Make(const std::string& data_path, const std::string& copy_path);

  // The symbols section: lines of symbols and '\n'.
  std::string_view symbols() const { return symbols_; }
  size_t lines() const { return lines_; }
  // Where line `line` begins in symbols(), and whether it is a surah line.
  size_t LineBegin(size_t line) const { return LineEntry(line) & ~kSurahBit; }
  bool IsSurahLine(size_t line) const { return (LineEntry(line) & kSurahBit) != 0; }
  // Where the symbol at `at` of symbols() starts in its line's bytes; at a
  // line's '\n', where the line's text ends.
  uint32_t Start(size_t at) const;

 private:
  static constexpr uint32_t kSurahBit = uint32_t{1} << 31;
  uint32_t LineEntry(size_t line) const {
    uint32_t entry;
    std::memcpy(&entry, lines_table_ + line * sizeof entry, sizeof entry);
    return entry;
  }

  // The copy is mapped, not read: a search touches its symbols once and
  // the starts of the lines with hits only. The file is only ever replaced
  // (a new file under its name), never cut short, so the pages stay there.
  struct Mapping {
    void* address = nullptr;
    size_t size = 0;
    ~Mapping();
  };
  explicit ArabicCopy(std::unique_ptr<Mapping> mapping);
  std::unique_ptr<Mapping> mapping_;
  std::string_view symbols_;
  const char* lines_table_ = nullptr;
  size_t lines_ = 0;
  const char* starts_ = nullptr;
};

}  // namespace reader
