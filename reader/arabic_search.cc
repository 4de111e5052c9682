#include "reader/arabic_search.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/cp1252.h"
#include "platform/profile.h"
#include "platform/replace_file.h"
#include "platform/streams.h"
#include "reader/arabic_copy.h"
#include "reader/latin_sound.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"

namespace reader {
namespace {

class Run {
 public:
  Run(bool list_mode, const ArabicSearchOptions& options, store::Scripture& arabic,
      SearchScreen& screen)
      : list_mode_(list_mode),
        options_(options),
        arabic_(arabic),
        screen_(screen),
        pattern_(CompileSearchPattern(options.pattern)),
        required_(RequiredLetters(pattern_)) {}

  SearchResult Go(const HitFileNames& files) {
    SearchResult result;
    platform::Stream* data = arabic_.data_file();
    if (pattern_.empty() || data == nullptr) return result;
    const int surah = options_.surah != 0 ? options_.surah : 1;
    const int32_t start = arabic_.VerseOffset(surah, 1);
    if (start < 0) {
      screen_.ShowError(store::kArabicFiles.index_missing_message);
      return result;
    }
    // As the translation's: what killed runs left beside the two files
    // goes first, with one listing of the folder; then the list, then the
    // hit file, each by a rename alone (no flush to the disk), since a
    // start-up finds files that a power cut took missing or of another
    // search and says so.
    platform::RemoveStaleTemporariesOnce(std::vector<std::string>{files.hits, files.list});
    bool began = false;
    const auto fill_hits = [&](platform::Stream& hits) {
      const auto fill_list = [&](platform::Stream& list) {
        output_.Begin(hits, list);
        began = true;
        return Search(*data, start, surah);
      };
      return platform::ReplaceFile(files.list, fill_list, true, {}, nullptr,
                                   platform::Flush::kRenameOnly);
    };
    const bool replaced = platform::ReplaceFile(files.hits, fill_hits, false, {}, nullptr,
                                                platform::Flush::kRenameOnly);
    return FinishSearchRun(screen_, began, replaced, list_mode_, hits_, stopped_);
  }

 private:
  bool Search(platform::Stream& data, int32_t start, int surah) {
    char number[32];
    char* end =
        std::to_chars(number, number + 24, static_cast<int64_t>(pattern_.folded.size())).ptr;
    *end++ = '\r';
    *end++ = '\n';
    output_.Hits(std::string_view(number, static_cast<size_t>(end - number)));
    screen_.BeginSearch();
    const std::string header = FormatMessage(kStrSearchHeader, pattern_.folded.c_str());
    output_.List(header);
    if (list_mode_) {
      screen_.ClearList();
      screen_.AppendToList(header);
    }
    // The scan reads the folded copy when there is one or it can be made;
    // else the file itself, through a stream of its own, in large blocks,
    // so that showing a hit (which reads the store's stream) leaves it
    // where it is.
    const std::string copy_path = ArabicCopyPath(data.path());
    std::optional<ArabicCopy> copy = ArabicCopy::Open(copy_path, data.path());
    if (!copy && ArabicCopy::Make(data.path(), copy_path))
      copy = ArabicCopy::Open(copy_path, data.path());
    if (copy) {
      ScanCopy(*copy, surah);
    } else if (std::unique_ptr<platform::Stream> own = platform::OpenStream(data.path(), "rb");
               own == nullptr) {
      ok_ = false;
    } else if (own->Seek(start)) {
      Scan(*own, surah);
    }
    output_.List(FormatMessage(kStrListFooter, hits_));
    return output_.End() && ok_;
  }

  void Scan(platform::Stream& data, int surah) {
    // Lines are taken from a block read whole; the part of a line at its
    // end moves to the front before the next read.
    constexpr size_t kBlock = 256 * 1024;
    std::vector<char> buffer(kBlock);
    size_t held = 0;
    surah_ = surah;
    for (;;) {
      if (held == buffer.size()) buffer.resize(buffer.size() * 2);  // a line longer than a block
      const size_t got = data.Read(buffer.data() + held, buffer.size() - held);
      const bool last = got < buffer.size() - held;
      held += got;
      const std::string_view text(buffer.data(), held);
      size_t done = 0;
      for (;;) {
        size_t end = text.find('\n', done);
        if (end == std::string_view::npos) {
          if (!last || done == text.size()) break;
          end = text.size() - 1;  // a last line without its line end
        }
        if (!Line(text.substr(done, end + 1 - done))) return;
        done = end + 1;
      }
      if (last) break;
      std::memmove(buffer.data(), buffer.data() + done, held - done);
      held -= done;
    }
    if (data.Failed()) ok_ = false;
  }

  // The lines of the folded copy from the first verse of `surah` on, all
  // searched at once (no occurrence spans a line end): to the end of the
  // text, or of the surah when the search is of one.
  void ScanCopy(const ArabicCopy& copy, int surah) {
    const size_t lines = copy.lines();
    size_t line = 0;  // the next line to pass
    for (int passed = 0; passed < surah && line < lines; ++line) passed += copy.IsSurahLine(line);
    size_t last = lines;  // the line after the last searched
    if (options_.surah != 0) {
      for (last = line; last < lines && !copy.IsSurahLine(last);) ++last;
    }
    const std::string_view all = copy.symbols();
    const size_t begin = line < lines ? copy.LineBegin(line) : all.size();
    const size_t end = last < lines ? copy.LineBegin(last) : all.size();
    surah_ = surah;
    // Passes the lines up to the one holding symbol `at`, as a scan of one
    // line at a time would: false when the run ends at a surah line.
    const auto pass_to = [&](size_t at) {
      for (; line < lines && copy.LineBegin(line) <= at; ++line) {
        ++verse_;
        if (copy.IsSurahLine(line) && !SurahLine()) return false;
      }
      return true;
    };
    if (!Hits(all.substr(0, end), begin, pass_to, [&](size_t at) { return copy.Start(at); }))
      return;
    pass_to(end);
  }

  // One line of the file: false when the run ends here.
  bool Line(std::string_view line) {
    ++verse_;
    if (!line.empty() && line[0] == '#') return SurahLine();
    if (!MayHold(line)) return true;
    FoldArabic(line, folded_, false);
    return Hits(
        folded_.symbols, 0, [](size_t) { return true; },
        [&](size_t symbol) {
          // The places in the line are worked out for lines with hits only.
          if (folded_.starts.empty()) FoldArabic(line, folded_, true);
          return folded_.starts[symbol];
        });
  }

  bool SurahLine() {
    screen_.ShowProgress(surah_ % 2 != 0 ? "BMP_CARI0" : "BMP_CARI1");
    if (options_.surah != 0) return false;
    ++surah_;
    verse_ = 0;
    screen_.SelectSurah(surah_);
    return true;
  }

  // The hits in `symbols` from symbol `from` on: `pass_to(symbol)` brings
  // the scan to the verse where an occurrence starts at `symbol` (false when
  // the run ends before it), and `start_of(symbol)` gives where a symbol of
  // that verse starts in its bytes. False when the run ends here.
  template <class PassTo, class StartOf>
  bool Hits(std::string_view symbols, size_t from, PassTo&& pass_to, StartOf&& start_of) {
    Occurrence hit;
    for (; FindOccurrence(pattern_, symbols, from, options_.whole_words, hit);
         from = hit.start + 1) {
      if (!pass_to(hit.start)) return false;
      ++hits_;
      const uint32_t offset = start_of(hit.start);
      output_.Record(surah_, verse_, offset);
      // The list of the Arabic is UTF-8: the surah's name is converted.
      listed_.Add(
          surah_, verse_, [](int surah) { return platform::Cp1252ToUtf8(SurahListName(surah)); },
          [&](std::string_view file, std::string_view box) {
            output_.List(file);
            if (list_mode_) screen_.AppendToList(box);
          });
      if (!ok()) return false;
      const bool first_of_verse = surah_ != shown_surah_ || verse_ != shown_verse_;
      shown_surah_ = surah_;
      shown_verse_ = verse_;
      if (!list_mode_ && !AskAboutHit(offset, start_of(hit.end), first_of_verse)) return false;
    }
    return true;
  }

  bool AskAboutHit(uint32_t start, uint32_t end, bool first_of_verse) {
    if (first_of_verse) screen_.ShowVerse(surah_, verse_);
    screen_.SelectInVerse(static_cast<int>(start), static_cast<int>(end));
    const ContinueAnswer answer = screen_.AskContinue();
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

  // False when the line lacks every form of the pattern's rarest letter.
  bool MayHold(std::string_view line) const {
    if (required_.empty()) return true;
    // Each form is two bytes: its last byte is sought, then its first.
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    for (const std::string& letter : required_) {
      for (const char* at = begin + 1; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, letter[1], static_cast<size_t>(end - at)));
        if (at == nullptr) break;
        if (at[-1] == letter[0]) return true;
      }
    }
    return false;
  }

  // False once a read or a write of the run failed.
  bool ok() const { return ok_ && !output_.failed(); }

  bool list_mode_;
  const ArabicSearchOptions& options_;
  store::Scripture& arabic_;
  SearchScreen& screen_;
  ArabicPattern pattern_;
  std::vector<std::string> required_;
  RunOutput output_;
  int32_t hits_ = 0;
  bool ok_ = true;
  bool stopped_ = false;
  // Where the scan is, the verse of the last hit, and what the result list
  // names last.
  int surah_ = 0;
  int verse_ = 0;
  int shown_surah_ = 0;
  int shown_verse_ = 0;
  ListedPlace listed_;
  FoldedText folded_;
};

}  // namespace

std::string CutUtf8(std::string_view pattern, size_t max_bytes) {
  if (pattern.size() <= max_bytes) return std::string(pattern);
  size_t cut = max_bytes;
  while (cut > 0 && (static_cast<unsigned char>(pattern[cut]) & 0xC0) == 0x80) --cut;
  return std::string(pattern.substr(0, cut));
}

ArabicSearchOptions ReadArabicSearchOptions(const std::string& settings_path) {
  ArabicSearchOptions options;
  options.pattern =
      CutUtf8(platform::GetPrivateProfileString(kDataSection, kArabicPatternKey, "",
                                                kMaxArabicPatternBytes + 2, settings_path),
              kMaxArabicPatternBytes);
  options.whole_words =
      platform::GetPrivateProfileInt(kDataSection, kWholeWordsKey, 0, settings_path) != 0;
  const int surah = platform::GetPrivateProfileInt(kDataSection, kSearchSurahKey, 0, settings_path);
  options.surah = surah >= 1 && surah <= store::kSurahCount ? surah : 0;
  return options;
}

ArabicPattern CompileSearchPattern(std::string_view pattern) {
  return HasArabicLetter(pattern) ? CompileArabicPattern(pattern) : CompileLatinSound(pattern);
}

bool ArabicSearchChosen(const std::string& settings_path) {
  return platform::GetPrivateProfileInt(kDataSection, kArabicSearchKey, 0, settings_path) != 0;
}

SearchResult RunArabicSearch(bool list_mode, store::Scripture& arabic, ReaderState& state,
                             SearchScreen& screen, const HitFileNames& files) {
  const ArabicSearchOptions options = ReadArabicSearchOptions(state.settings_path);
  Run run(list_mode, options, arabic, screen);
  const SearchResult result = run.Go(files);
  if (result.end == SearchResult::End::kFinished) {
    state.arabic_search = true;
    state.arabic_hit_total = result.hits;
    platform::WritePrivateProfileString(kDataSection, kArabicHitTotalKey,
                                        std::to_string(result.hits), state.settings_path);
  }
  return result;
}

std::pair<int, int> HitExtent(std::string_view line, const ArabicPattern& pattern, int offset,
                              int length, bool whole_words) {
  FoldedText folded;
  FoldArabic(line, folded);
  Occurrence found;
  if (offset >= 0 &&
      OccurrenceAt(pattern, folded, static_cast<uint32_t>(offset), whole_words, found))
    return {static_cast<int>(folded.starts[found.start]),
            static_cast<int>(folded.starts[found.end])};
  return {offset, offset + length};
}

}  // namespace reader
