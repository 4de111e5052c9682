#pragma once
// The word search, RunWordSearch: one pass over QURAN.DAT from verse 1 of the
// start surah to the end of the text, or to the end of that one surah, for
// the pattern the search dialog stored in section "Data" of the settings
// file. Every accepted occurrence, a hit, is counted and written to the hit
// files (hit_files.h).
//
//   KataYangDicari=kata  CariKataSaja=1  CariHurufKecil=0  CariKodeSurat=0
//   verse 2:5 "kata, perkataan kata"  ⇒ two hits, 2,5,0 and 2,5,16: the
//   occurrence in "perkataan" is passed over, and the search of the line
//   goes on after it.
//
// Whole words: the bytes before and after an occurrence must not be letter
// bytes, which are A-Z and a-z and nothing else (an apostrophe, a digit, a
// bracket or a byte from 128 to 255 beside the pattern is no letter).
// Folding (upper case = lower case) turns A-Z into a-z in the pattern and in
// the text and leaves every other byte as it is. Occurrences may overlap:
// "aa" in "aaa" is found at 0 and at 1.
//
// Interactive mode shows each hit and asks whether to go on, to list the
// rest or to stop; list mode builds the result list in the verse box while
// the scan runs. What a run shows and asks goes through SearchScreen, which
// the main window implements.
//
// The hit files of a run are written under temporary names and take the
// place of the old ones only when the run ends with every byte written, so
// a search that cannot write leaves the last search's files and hit total.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile.h"
#include "platform/streams.h"
#include "reader/hit_files.h"
#include "reader/reader_state.h"
#include "store/scripture.h"

namespace reader {

// The longest pattern a search takes; longer stored patterns are cut.
inline constexpr int kMaxPatternBytes = 39;

struct SearchOptions {
  std::string pattern;       // KataYangDicari, at most kMaxPatternBytes
  bool whole_words = false;  // CariKataSaja
  bool fold_case = false;    // CariHurufKecil
  int surah = 0;             // CariKodeSurat: 0 the whole text, else 1..114
};

// The options from section "Data"; a surah outside 1..114 means the whole
// text.
SearchOptions ReadSearchOptions(const std::string& settings_path);
// Stores `options` in section "Data" as the search dialog does: CariKodeSurat,
// CariKataSaja, CariHurufKecil and KataYangDicari, in this order, the ticks as
// "1" or "0" and the pattern as it is, then the keys of `more`: all from one
// read of the file and with one write at most (none when every value stands).
// False, with the file as it was, when it could not be written.
bool WriteSearchOptions(const SearchOptions& options, const std::string& settings_path,
                        const platform::ProfileValues& more = {});

// The answers of the continue dialog.
enum class ContinueAnswer { kGoOn, kList, kStop };

class SearchScreen {
 public:
  virtual ~SearchScreen() = default;
  // The run starts: the window's title is the program's caption, the wait
  // cursor shows.
  virtual void BeginSearch() = 0;
  // List mode: the verse box emptied and the window repainted at once.
  virtual void ClearList() = 0;
  // List mode: `text` (Windows-1252) added at the end of the verse box.
  virtual void AppendToList(std::string_view text) = 0;
  // The switch to list mode: the verse box shows the result list so far,
  // `text`, from the top.
  virtual void ShowListSoFar(std::string_view text) = 0;
  // A surah ended: its progress picture, "BMP_CARI0" or "BMP_CARI1".
  virtual void ShowProgress(const char* bitmap) = 0;
  // The scan entered `surah`: the surah box shows it (without showing a
  // verse).
  virtual void SelectSurah(int surah) = 0;
  // Interactive mode, for each hit: the verse shown (only for the first hit
  // of its line), the occurrence selected, the continue dialog asked. The
  // window is repainted and the wait cursor shown again after the answer.
  virtual void ShowVerse(int surah, int verse) = 0;
  virtual void SelectInVerse(int start, int end) = 0;
  virtual ContinueAnswer AskContinue() = 0;
  // The run ended: in list mode the verse box scrolled to its top; the
  // arrow cursor; the status bar drawn.
  virtual void EndSearch(bool list_mode) = 0;
  // A message box with string-table text `message_id`, caption "Salah".
  virtual void ShowError(int message_id) = 0;
};

struct SearchResult {
  enum class End {
    kNotRun,           // empty pattern, or nothing to read: nothing changed
    kFinished,         // the hit files and the hit total are this run's
    kFilesNotCreated,  // told to the user; nothing changed
    kWriteFailed,      // told to the user; the old files and total stay
  };
  End end = End::kNotRun;
  int32_t hits = 0;
  bool list_mode = false;  // the mode the run ended in
  bool stopped = false;    // the user stopped it at a hit ("Selesai")
};

// The surah's name as the result list shows it (Windows-1252): what begins
// two bytes after the last "." of its name text ("2. Al-Baqarah" ⇒
// "Al-Baqarah").
std::string SurahListName(int surah);

// A hit file's record "surah,verse,offset" and CR LF, formatted at `out`,
// which has room for kHitRecordRoom bytes; returns its end.
inline constexpr size_t kHitRecordRoom = 3 * 24 + 4;  // three numbers, their commas, CR LF
inline char* PutHitRecord(char* out, int surah, int verse, int64_t offset) {
  char* end = std::to_chars(out, out + 24, surah).ptr;
  *end++ = ',';
  end = std::to_chars(end, end + 24, verse).ptr;
  *end++ = ',';
  end = std::to_chars(end, end + 24, offset).ptr;
  *end++ = '\r';
  *end++ = '\n';
  return end;
}

// The two files of a search run, the hit file and the result list, as the
// run writes them: gathered in buffers of their own and handed to their
// streams in large pieces (a call of the C library for each record would
// take a tenth of a search). A failed write is kept: failed() stays true.
class RunOutput {
 public:
  void Begin(platform::Stream& hits, platform::Stream& list);
  // Hands on what is gathered and forgets the streams; false when a write
  // of the run failed.
  bool End();

  void Record(int surah, int verse, int64_t offset) {
    if (hits_used_ + kHitRecordRoom > kBlock) FlushHits();
    char* const start = hits_out_.get() + hits_used_;
    hits_used_ += static_cast<size_t>(PutHitRecord(start, surah, verse, offset) - start);
  }
  void Hits(std::string_view bytes);
  void List(std::string_view text) {
    list_out_.append(text);
    if (list_out_.size() >= kBlock) FlushList();
  }
  // Shows on `screen` the list as written so far, read back from its file,
  // as a run switches to list mode at a hit; false when a write failed or
  // the list could not be read.
  bool ShowListSoFar(SearchScreen& screen);
  bool failed() const { return failed_; }

 private:
  static constexpr size_t kBlock = 64 * 1024;
  void FlushHits();
  void FlushList();

  platform::Stream* hits_ = nullptr;
  platform::Stream* list_ = nullptr;
  std::unique_ptr<char[]> hits_out_;
  size_t hits_used_ = 0;
  std::string list_out_;
  bool failed_ = false;
};

// What each hit adds to the result list, in both searches: the surah's
// heading when the hit's surah is not the last one listed, then the verse's
// number when its verse is not. `put(file, box)` takes each piece as the
// list file has it and as the list box has it (CR CR LF for a line end);
// `name_of(surah)` gives the heading's name, asked only for a new surah.
//   hits in 2:5, 2:5, 2:7, 3:1 ⇒ "\n\n(2) Al-Baqarah: " "5, " "7, "
//                                "\n\n(3) Ali 'Imran: " "1, "
class ListedPlace {
 public:
  template <class NameOf, class Put>
  void Add(int surah, int verse, NameOf&& name_of, Put&& put) {
    if (surah != surah_) {
      surah_ = surah;
      verse_ = 0;
      const std::string name = name_of(surah);
      char file[160];
      char box[160];
      std::snprintf(file, sizeof file, "\n\n(%d) %s: ", surah, name.c_str());
      std::snprintf(box, sizeof box, "\r\r\n\r\r\n(%d) %s: ", surah, name.c_str());
      put(std::string_view(file), std::string_view(box));
    }
    if (verse != verse_) {
      verse_ = verse;
      char entry[32];
      char* end = std::to_chars(entry, entry + 24, verse).ptr;
      *end++ = ',';
      *end++ = ' ';
      const std::string_view text(entry, static_cast<size_t>(end - entry));
      put(text, text);
    }
  }

 private:
  int surah_ = 0;
  int verse_ = 0;
};

// How a run between its two hit files ends, told on `screen`: not begun
// (1270), its footer in list mode when its files are in place, EndSearch,
// then not written (1271) or finished. Both searches, the translation's and
// the Arabic's, end through it.
SearchResult FinishSearchRun(SearchScreen& screen, bool began, bool replaced, bool list_mode,
                             int32_t hits, bool stopped);

// Runs the search stored in `state.settings_path` over the store's data file
// and, when it finishes, makes its count the hit total of `state`.
SearchResult RunWordSearch(bool list_mode, store::Scripture& scripture, ReaderState& state,
                           SearchScreen& screen, const HitFileNames& files = {});

}  // namespace reader
