#pragma once
// What a search shows in the main window, for the translation's search and
// the Arabic's alike: the program's name as title and the wait cursor while
// it runs, the progress picture at most once a screen frame, the list in the
// verse box, the continue dialog, and at the end the title, surah box and
// scroll bar on the verse being read. The two differ only in their texts
// and where a hit is selected:
//   kTranslation  Windows-1252 texts; the hit selected in the verse box
//   kArabic       UTF-8 texts; the hit selected in the Arabic pane, which
//                 is turned on for it

#include <QElapsedTimer>
#include <string_view>

#include "reader/reader_host.h"
#include "reader/word_search.h"

namespace reader {

class WindowSearchScreen : public SearchScreen {
 public:
  enum class Text { kTranslation, kArabic };
  WindowSearchScreen(ReaderHost& host, Text text) : host_(host), text_(text) {}

  void BeginSearch() override;
  void ClearList() override;
  void AppendToList(std::string_view text) override;
  void ShowListSoFar(std::string_view text) override;
  void ShowProgress(const char* bitmap) override;
  void SelectSurah(int surah) override;
  void ShowVerse(int surah, int verse) override;
  void SelectInVerse(int start, int end) override;
  ContinueAnswer AskContinue() override;
  void EndSearch(bool list_mode) override;
  void ShowError(int message_id) override;

 private:
  static constexpr int kProgressFrame = 16;  // milliseconds
  ReaderHost& host_;
  const Text text_;
  QElapsedTimer progress_clock_;
};

// After a run shown one hit at a time that went through to its end: how
// many hits it found (in list mode the list's footer says it).
void TellSearchEnd(ReaderHost& host, const SearchResult& run);

}  // namespace reader
