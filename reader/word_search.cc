#include "reader/word_search.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/case_blind.h"
#include "platform/profile.h"
#include "platform/replace_file.h"
#include "platform/streams.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"

namespace reader {
namespace {

bool IsLetterByte(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void Fold(char* text, size_t length) {
  for (size_t i = 0; i < length; ++i) text[i] = platform::LowerAscii(text[i]);
}

// Where in `pattern` its least common byte in the text stands: a capital
// or another rare byte before the small letters, these by how often they
// stand in Indonesian, a blank last.
size_t RareByteAt(std::string_view pattern) {
  static constexpr std::string_view kCommonLast = "xqzvfwcjyohbdpgslmkrtuiena";
  const auto rank = [](char c) -> size_t {
    if (c == ' ') return 100;
    const size_t letter = kCommonLast.find(c);
    return letter == std::string_view::npos ? 0 : letter + 1;
  };
  size_t best = 0;
  for (size_t i = 1; i < pattern.size(); ++i) {
    if (rank(pattern[i]) < rank(pattern[best])) best = i;
  }
  return best;
}

// The first occurrence of `pattern` in `line` that starts at `from` or
// later, as std::string_view::find gives it: the pattern's rare byte
// (at `rare`) is sought with memchr and each place it stands is compared.
size_t FindFrom(std::string_view line, std::string_view pattern, size_t rare, size_t from) {
  const size_t length = pattern.size();
  if (length == 0 || line.size() < length || from > line.size() - length) {
    return std::string_view::npos;
  }
  const char* const begin = line.data();
  const char* at = begin + from + rare;
  const char* const last = begin + (line.size() - length) + rare;  // the last place it may stand
  while (at <= last) {
    const auto* hit = static_cast<const char*>(
        std::memchr(at, pattern[rare], static_cast<size_t>(last - at) + 1));
    if (hit == nullptr) break;
    if (length == 1 || std::memcmp(hit - rare, pattern.data(), length) == 0) {
      return static_cast<size_t>(hit - rare - begin);
    }
    at = hit + 1;
  }
  return std::string_view::npos;
}

// One run: its options, its place in the text and its two output files.
class Run {
 public:
  Run(bool list_mode, const SearchOptions& options, store::Scripture& scripture,
      SearchScreen& screen)
      : list_mode_(list_mode),
        options_(options),
        scripture_(scripture),
        screen_(screen),
        pattern_(options_.pattern) {}

  SearchResult Go(const HitFileNames& files) {
    SearchResult result;
    platform::Stream* data = scripture_.data_file();
    if (pattern_.empty() || data == nullptr) return result;
    const int surah = options_.surah != 0 ? options_.surah : 1;
    const int32_t start = scripture_.VerseOffset(surah, 1);
    if (start < 0) {
      screen_.ShowError(kStrIndexFileMissing);
      return result;
    }

    // Both files are written under names of their own and take the old
    // ones' places only when the run is through: the list first, so that
    // should the hit file then fail, browsing keeps the old hits with the
    // old total, which belong together. They are not flushed to the disk:
    // what a power cut takes, the start-up finds missing or of another
    // search and says so, and a new search makes them again. What killed
    // runs left beside them goes first, the folder listed once for both.
    platform::RemoveStaleTemporariesOnce(std::vector<std::string>{files.hits, files.list});
    bool began = false;
    platform::ReplaceError hits_error, list_error;
    const bool replaced = platform::ReplaceFile(
        files.hits,
        [&](platform::Stream& hits) {
          return platform::ReplaceFile(
              files.list,
              [&](platform::Stream& list) {
                output_.Begin(hits, list);
                began = true;
                return Search(*data, start, surah);
              },
              true, {}, &list_error, platform::Flush::kRenameOnly);
        },
        false, {}, &hits_error, platform::Flush::kRenameOnly);
    return FinishSearchRun(screen_, began, replaced, list_mode_, hits_, stopped_);
  }

 private:
  // The run between its files: false when a write failed.
  bool Search(platform::Stream& data, int32_t start, int surah) {
    char number[32];
    char* end = std::to_chars(number, number + 24, static_cast<int64_t>(pattern_.size())).ptr;
    *end++ = '\r';
    *end++ = '\n';
    output_.Hits(std::string_view(number, static_cast<size_t>(end - number)));
    if (options_.fold_case) Fold(pattern_.data(), pattern_.size());

    screen_.BeginSearch();
    // The pattern is an argument of the header's format, never a format.
    const std::string header = FormatMessage(kStrSearchHeader, pattern_.c_str());
    output_.List(header);
    if (list_mode_) {
      screen_.ClearList();
      screen_.AppendToList(header);
    }
    if (data.Seek(start)) Scan(data, surah);
    scripture_.FetchVerse(scripture_.current().surah, scripture_.current().verse);
    output_.List(FormatMessage(kStrListFooter, hits_));
    return output_.End() && ok_;
  }

  void Scan(platform::Stream& data, int surah) {
    const std::string_view pattern(pattern_);
    const size_t length = pattern.size();
    const size_t rare = RareByteAt(pattern);
    int verse = 0;
    ListedPlace listed;
    char* text = nullptr;
    size_t line_length = 0;
    while (ok() && NextLine(data, text, line_length)) {
      ++verse;
      if (options_.fold_case) Fold(text, line_length);
      if (text[0] == '#') {
        screen_.ShowProgress(surah % 2 != 0 ? "BMP_CARI0" : "BMP_CARI1");
        if (options_.surah != 0) return;
        ++surah;
        verse = 0;
        screen_.SelectSurah(surah);
        continue;
      }
      const std::string_view line(text, line_length);
      size_t at = FindFrom(line, pattern, rare, 0);
      bool first_of_line = true;
      for (; at != std::string_view::npos; at = FindFrom(line, pattern, rare, at + 1)) {
        if (options_.whole_words &&
            ((at > 0 && IsLetterByte(line[at - 1])) ||
             (at + length < line_length && IsLetterByte(line[at + length])))) {
          continue;  // part of a longer word: the line's later occurrences still count
        }
        ++hits_;
        output_.Record(surah, verse, static_cast<int64_t>(at));
        listed.Add(surah, verse, SurahListName, [&](std::string_view file, std::string_view box) {
          output_.List(file);
          if (list_mode_) screen_.AppendToList(box);
        });
        if (!ok()) return;
        if (!list_mode_ && !AskAboutHit(data, surah, verse, at, first_of_line)) return;
        first_of_line = false;
      }
    }
    if (data.Failed()) ok_ = false;
  }

  // The next line of the text from the scan's own block, as GetLine reads it
  // into the verse buffer: up to and with its line end, at most
  // kMaxLineBytes bytes (a longer line comes in pieces), and up to a NUL
  // byte, where the verse buffer's text ends. The block is read in large
  // pieces, a few reads for the whole text.
  bool NextLine(platform::Stream& data, char*& line, size_t& length) {
    constexpr size_t kMax = store::kMaxLineBytes;
    if (block_end_ - block_begin_ < kMax && !block_eof_) {
      if (block_ == nullptr) block_ = std::make_unique_for_overwrite<char[]>(kBlockSize + 1);
      std::memmove(block_.get(), block_.get() + block_begin_, block_end_ - block_begin_);
      block_end_ -= block_begin_;
      block_begin_ = 0;
      while (block_end_ < kBlockSize && !block_eof_) {
        const size_t read = data.Read(block_.get() + block_end_, kBlockSize - block_end_);
        if (read == 0) block_eof_ = true;
        block_end_ += read;
      }
    }
    if (block_begin_ == block_end_) return false;
    line = block_.get() + block_begin_;
    const size_t available = std::min(block_end_ - block_begin_, kMax);
    const void* line_end = std::memchr(line, '\n', available);
    const size_t taken = line_end != nullptr
                             ? static_cast<size_t>(static_cast<const char*>(line_end) - line) + 1
                             : available;
    block_begin_ += taken;
    const void* nul = std::memchr(line, '\0', taken);
    length = nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - line) : taken;
    return true;
  }

  // Shows the hit and asks; false when the user stops. The scan's line
  // buffer is its own, so showing the verse (which reads it into the verse
  // buffer and moves the data file) leaves the rest of the line's search
  // alone; the file is put back where the scan was.
  bool AskAboutHit(platform::Stream& data, int surah, int verse, size_t at, bool first_of_line) {
    const int64_t resume = data.Tell();
    if (first_of_line) screen_.ShowVerse(surah, verse);
    screen_.SelectInVerse(static_cast<int>(at), static_cast<int>(at + pattern_.size()));
    const ContinueAnswer answer = screen_.AskContinue();
    if (!data.Seek(resume)) ok_ = false;
    if (answer == ContinueAnswer::kStop) {
      stopped_ = true;
      return false;
    }
    if (answer == ContinueAnswer::kList) {
      list_mode_ = true;
      if (!ok() || !output_.ShowListSoFar(screen_)) {
        ok_ = false;
        return false;
      }
    }
    return ok();
  }

  // False once a read or a write of the run failed.
  bool ok() const { return ok_ && !output_.failed(); }

  bool list_mode_;
  const SearchOptions& options_;
  store::Scripture& scripture_;
  SearchScreen& screen_;
  std::string pattern_;
  RunOutput output_;
  int32_t hits_ = 0;
  bool ok_ = true;
  bool stopped_ = false;
  // The scan's block of the text: [block_begin_, block_end_) not yet cut
  // into lines.
  static constexpr size_t kBlockSize = 256 * 1024;
  std::unique_ptr<char[]> block_;
  size_t block_begin_ = 0;
  size_t block_end_ = 0;
  bool block_eof_ = false;
};

}  // namespace

SearchOptions ReadSearchOptions(const std::string& settings_path) {
  SearchOptions options;
  options.pattern = platform::GetPrivateProfileString(kDataSection, kSearchPatternKey, "",
                                                      kMaxPatternBytes + 1, settings_path);
  options.whole_words =
      platform::GetPrivateProfileInt(kDataSection, kWholeWordsKey, 0, settings_path) != 0;
  options.fold_case =
      platform::GetPrivateProfileInt(kDataSection, kFoldCaseKey, 0, settings_path) != 0;
  const int surah = platform::GetPrivateProfileInt(kDataSection, kSearchSurahKey, 0, settings_path);
  options.surah = surah >= 1 && surah <= store::kSurahCount ? surah : 0;
  return options;
}

bool WriteSearchOptions(const SearchOptions& options, const std::string& settings_path,
                        const platform::ProfileValues& more) {
  const auto tick = [](bool on) { return on ? "1" : "0"; };
  platform::ProfileValues values = {{kSearchSurahKey, std::to_string(options.surah)},
                                    {kWholeWordsKey, tick(options.whole_words)},
                                    {kFoldCaseKey, tick(options.fold_case)},
                                    {kSearchPatternKey, options.pattern}};
  values.insert(values.end(), more.begin(), more.end());
  return platform::WritePrivateProfileValues(kDataSection, values, settings_path);
}

void RunOutput::Begin(platform::Stream& hits, platform::Stream& list) {
  hits_ = &hits;
  list_ = &list;
  hits.SetBuffer(kBlock);
  list.SetBuffer(kBlock);
  hits_out_ = std::make_unique_for_overwrite<char[]>(kBlock);
  hits_used_ = 0;
  list_out_.clear();
  list_out_.reserve(kBlock + 128);
  failed_ = false;
}

bool RunOutput::End() {
  if (hits_ != nullptr) FlushHits();
  if (list_ != nullptr) FlushList();
  hits_ = nullptr;
  list_ = nullptr;
  return !failed_;
}

void RunOutput::Hits(std::string_view bytes) {
  if (hits_used_ + bytes.size() > kBlock) FlushHits();
  if (bytes.size() > kBlock) {
    failed_ = !hits_->Write(bytes) || failed_;
    return;
  }
  std::memcpy(hits_out_.get() + hits_used_, bytes.data(), bytes.size());
  hits_used_ += bytes.size();
}

bool RunOutput::ShowListSoFar(SearchScreen& screen) {
  FlushList();
  const std::optional<std::string> so_far =
      !failed_ && list_->Flush() ? ReadResultList(list_->path()) : std::nullopt;
  if (!so_far) {
    failed_ = true;
    return false;
  }
  screen.ShowListSoFar(*so_far);
  return true;
}

void RunOutput::FlushHits() {
  failed_ = !hits_->Write(std::string_view(hits_out_.get(), hits_used_)) || failed_;
  hits_used_ = 0;
}

void RunOutput::FlushList() {
  failed_ = !list_->Write(list_out_) || failed_;
  list_out_.clear();
}

std::string SurahListName(int surah) {
  const std::string text = platform::LoadString(ReaderStrings(), 1000 + surah, 40);
  const size_t point = text.rfind('.');
  if (point == std::string::npos || point + 2 > text.size()) return {};
  return text.substr(point + 2);
}

SearchResult FinishSearchRun(SearchScreen& screen, bool began, bool replaced, bool list_mode,
                             int32_t hits, bool stopped) {
  SearchResult result;
  if (!began) {
    result.end = SearchResult::End::kFilesNotCreated;
    screen.ShowError(kStrHitFilesNotCreated);
    return result;
  }
  // Only a search whose files are in place shows its footer.
  if (list_mode && replaced) screen.AppendToList(FormatMessage(kStrBoxFooter, hits));
  screen.EndSearch(list_mode);
  result.hits = hits;
  result.list_mode = list_mode;
  result.stopped = stopped;
  if (!replaced) {
    result.end = SearchResult::End::kWriteFailed;
    screen.ShowError(kStrHitFilesNotWritten);
    return result;
  }
  result.end = SearchResult::End::kFinished;
  return result;
}

SearchResult RunWordSearch(bool list_mode, store::Scripture& scripture, ReaderState& state,
                           SearchScreen& screen, const HitFileNames& files) {
  const SearchOptions options = ReadSearchOptions(state.settings_path);
  Run run(list_mode, options, scripture, screen);
  const SearchResult result = run.Go(files);
  if (result.end == SearchResult::End::kFinished) {
    // Stored at once beside the files it counts, so that a kill cannot part
    // them; the shutdown tells of a failed write.
    state.hit_total = result.hits;
    StoreHitPosition(state.settings_path, result.hits, kNoHitViewed);
  }
  return result;
}

}  // namespace reader
