#pragma once
// The reader's start and end. Start checks for the help file and the data
// file, creates the main window, brings the verse index up to date and shows
// the window; Run serves it until it is closed; Shut down saves the hit
// total, the hit being viewed and the verse shown last.
//
// Exit codes of a failed start, each after its message:
//   -2 "kalimo.hlp" missing (1212)       -3 "quran.dat" cannot be opened (1213)
//   -5 the index was stale and could not be rebuilt (1202 or 1203)
//   -6 "wosrt.lst" could not be opened nor rebuilt (1202 or 1203)

#include <memory>
#include <variant>
#include <vector>

#include "platform/gui/bitmaps.h"
#include "reader/main_window.h"
#include "reader/reader_state.h"
#include "store/scripture.h"

namespace reader {

class Reader {
 public:
  // Files are looked up in the current directory, which also holds the
  // settings file kalimo.ini.
  static std::variant<std::unique_ptr<Reader>, int> Start();
  ~Reader();

  // The event loop; returns the exit code after shutting down.
  int Run();
  // Writes CariTextTotal, SedangLihatNomer and (once a verse was shown)
  // AyatTerakhir and closes the files; done once, by Run or by the
  // destructor.
  void ShutDown();

  MainWindow& main_window() { return *main_window_; }
  store::Scripture& scripture() { return scripture_; }
  ReaderState& state() { return state_; }

 private:
  explicit Reader(ReaderState state);

  ReaderState state_;
  store::Scripture scripture_;
  std::vector<std::unique_ptr<platform::BitmapsAhead>> bitmaps_ahead_;
  std::unique_ptr<MainWindow> main_window_;
  bool shut_down_ = false;
};

}  // namespace reader
