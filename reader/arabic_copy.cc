#include "reader/arabic_copy.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/replace_file.h"
#include "platform/streams.h"
#include "reader/arabic_fold.h"
#include "store/scripture.h"

namespace reader {
namespace {

constexpr char kMagic[8] = {'K', 'L', 'M', 'L', 'I', 'P', 'T', '2'};
constexpr size_t kFields = 6;  // size, time, inode, device, lines, symbol bytes
constexpr size_t kHeaderBytes = sizeof kMagic + kFields * sizeof(uint64_t);
constexpr size_t kMaxLineBytes = 0xFFFF;
// A data file changed this recently may still be changing within the time
// stamp's grain; no copy is made of it.
constexpr int64_t kSettleNanoseconds = 2'000'000'000;

struct Stamp {
  uint64_t size = 0;
  uint64_t time = 0;
  uint64_t inode = 0;
  uint64_t device = 0;
  bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const struct stat& info) {
  return {static_cast<uint64_t>(info.st_size),
          static_cast<uint64_t>(info.st_mtim.tv_sec) * 1'000'000'000u +
              static_cast<uint64_t>(info.st_mtim.tv_nsec),
          static_cast<uint64_t>(info.st_ino), static_cast<uint64_t>(info.st_dev)};
}

// Reads the regular file at `path` whole, up to `limit` bytes, with the
// stamp it had while it was read; false when it changed meanwhile.
bool ReadWhole(const std::string& path, size_t limit, std::string& bytes, Stamp& stamp) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat before;
  bool ok = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode) &&
            static_cast<uint64_t>(before.st_size) <= limit;
  if (ok) {
    bytes.resize(static_cast<size_t>(before.st_size));
    size_t got = 0;
    while (ok && got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) got += static_cast<size_t>(n);
    }
    struct stat after;
    char extra;
    ok = ok && ::read(fd, &extra, 1) == 0 && ::fstat(fd, &after) == 0 &&
         StampOf(before) == StampOf(after);
    stamp = StampOf(before);
  }
  ::close(fd);
  return ok;
}

uint64_t Field(std::string_view bytes, size_t index) {
  uint64_t value;
  std::memcpy(&value, bytes.data() + sizeof kMagic + index * sizeof value, sizeof value);
  return value;
}

}  // namespace

std::string ArabicCopyPath(const std::string& data_path) {
  const size_t slash = data_path.rfind('/');
  return (slash == std::string::npos ? std::string() : data_path.substr(0, slash + 1)) +
         kArabicCopyFileName;
}

ArabicCopy::Mapping::~Mapping() {
  if (address != nullptr) ::munmap(address, size);
}

ArabicCopy::ArabicCopy(std::unique_ptr<Mapping> mapping) : mapping_(std::move(mapping)) {}

uint32_t ArabicCopy::Start(size_t at) const {
  uint16_t value;
  std::memcpy(&value, starts_ + at * sizeof value, sizeof value);
  return value;
}

std::optional<ArabicCopy> ArabicCopy::Open(const std::string& copy_path,
                                           const std::string& data_path) {
  struct stat data;
  if (::stat(data_path.c_str(), &data) != 0) return std::nullopt;
  const int fd = ::open(copy_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // At most a symbol and a line per byte of the text, and one more of each
  // for a last line without its '\n'.
  constexpr uint64_t kMost = static_cast<uint64_t>(store::kMaxDataFileBytes) + 1;
  constexpr uint64_t kLimit = kHeaderBytes + 7 * kMost;
  auto mapping = std::make_unique<Mapping>();
  struct stat own;
  if (::fstat(fd, &own) == 0 && S_ISREG(own.st_mode) &&
      static_cast<uint64_t>(own.st_size) >= kHeaderBytes &&
      static_cast<uint64_t>(own.st_size) <= kLimit) {
    mapping->size = static_cast<size_t>(own.st_size);
    void* address = ::mmap(nullptr, mapping->size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (address != MAP_FAILED) mapping->address = address;
  }
  ::close(fd);
  if (mapping->address == nullptr) return std::nullopt;
  const std::string_view bytes(static_cast<const char*>(mapping->address), mapping->size);
  if (bytes.substr(0, sizeof kMagic) != std::string_view(kMagic, sizeof kMagic))
    return std::nullopt;
  const Stamp made_from{Field(bytes, 0), Field(bytes, 1), Field(bytes, 2), Field(bytes, 3)};
  const uint64_t lines = Field(bytes, 4);
  const uint64_t symbol_bytes = Field(bytes, 5);
  if (!(made_from == StampOf(data)) || lines > symbol_bytes || symbol_bytes > kMost ||
      bytes.size() != kHeaderBytes + 3 * symbol_bytes + 4 * lines)
    return std::nullopt;
  ArabicCopy copy(std::move(mapping));
  copy.symbols_ = bytes.substr(kHeaderBytes, symbol_bytes);
  copy.lines_table_ = copy.symbols_.data() + symbol_bytes;
  copy.lines_ = static_cast<size_t>(lines);
  copy.starts_ = copy.lines_table_ + 4 * lines;
  // The lines follow one another from the first byte, each after a '\n',
  // a surah line of nothing else, the last ending the symbols.
  const std::string_view symbols = copy.symbols_;
  size_t next = 0;
  for (size_t line = 0; line < copy.lines_; ++line) {
    const size_t begin = copy.LineBegin(line);
    if (begin >= symbols.size() ||
        (line == 0 ? begin != 0 : begin < next || symbols[begin - 1] != '\n') ||
        (copy.IsSurahLine(line) && symbols[begin] != '\n'))
      return std::nullopt;
    next = begin + 1;
  }
  if (copy.lines_ == 0 ? !symbols.empty() : symbols.back() != '\n') return std::nullopt;
  return copy;
}

bool ArabicCopy::Make(const std::string& data_path, const std::string& copy_path) {
  // A file changed a moment ago is not read at all; one that changes while
  // it is read is not folded (ReadWhole compares its stamps).
  const auto settled = [](const Stamp& stamp) {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto now_ns = static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return now_ns - static_cast<int64_t>(stamp.time) >= kSettleNanoseconds;
  };
  struct stat before;
  if (::stat(data_path.c_str(), &before) != 0 || !settled(StampOf(before))) return false;
  std::string text;
  Stamp stamp;
  if (!ReadWhole(data_path, static_cast<size_t>(store::kMaxDataFileBytes), text, stamp) ||
      !settled(stamp))
    return false;

  // Lines as the search takes them: each up to its '\n', and a last one
  // without it.
  std::string symbols;
  std::string line_table;
  std::string starts;
  uint64_t lines = 0;
  FoldedText folded;
  const auto put = [](std::string& out, auto value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof bytes);
  };
  for (size_t done = 0; done < text.size(); ++lines) {
    size_t end = text.find('\n', done);
    if (end == std::string::npos) end = text.size() - 1;
    const std::string_view line(text.data() + done, end + 1 - done);
    done = end + 1;
    if (symbols.size() >= kSurahBit) return false;
    const auto begin = static_cast<uint32_t>(symbols.size());
    if (line[0] == '#') {
      put(line_table, begin | kSurahBit);
      symbols += '\n';
      put(starts, uint16_t{0});
      continue;
    }
    if (line.size() > kMaxLineBytes) return false;
    put(line_table, begin);
    FoldArabic(line, folded);
    symbols += folded.symbols;
    symbols += '\n';
    for (const uint32_t start : folded.starts) put(starts, static_cast<uint16_t>(start));
  }
  std::string header(kMagic, sizeof kMagic);
  for (const uint64_t field : {stamp.size, stamp.time, stamp.inode, stamp.device, lines,
                               static_cast<uint64_t>(symbols.size())})
    put(header, field);
  return platform::ReplaceFile(
      copy_path,
      [&](platform::Stream& out) {
        return out.Write(header) && out.Write(symbols) && out.Write(line_table) &&
               out.Write(starts);
      },
      false, {}, nullptr, platform::Flush::kRenameOnly);
}

}  // namespace reader
