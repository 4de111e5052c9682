#pragma once
// The Arabic text beside the translation: ARAB.DAT in the working directory,
// kept by a store of its own (store::kArabicFiles, with the index ARAB.LST),
// opened when it is first wanted and then read verse by verse.
//
//   ArabicText arabic(ini);
//   arabic.Open(host)            ⇒ false, quietly, without ARAB.DAT; else its
//                                  index brought up to date as at start-up
//   arabic.Verse(112, 1)         ⇒ "قُلۡ هُوَ ٱللَّهُ أَحَدٌ ۝١" (no line
//   end) arabic.Recitation(112, 1, 4) ⇒ the four verses, each with its mark, one
//                                  after another with a blank between them
//
// A file that breaks the layout is not shown at all: a verse behind the fault
// would stand under another verse's number. The user is told, and it is
// checked again at the next start.
//
// Settings in section Data of kalimo.ini, "1" or "0", 0 when missing:
// TeksArab (the Arabic pane beside the verse) and TilawahArab (the
// recitation view in Arabic).

#include <functional>
#include <string>

#include "store/scripture.h"

namespace reader {

// Messages beside those of the store (1262, 1263).
inline constexpr int kMsgArabicLayout = 1264;
inline constexpr int kMsgNoArabicFile = 1265;

class ArabicText {
 public:
  explicit ArabicText(std::string settings_path);

  // ARAB.DAT is in the working directory (in any case of its name).
  static bool Present();

  // Opens ARAB.DAT and its index, rebuilt when stale or cut short. False
  // when there is no ARAB.DAT, and, after `host` showed why, when it cannot
  // be read, its index cannot be written or it breaks the layout.
  bool Open(store::IndexHost& host);
  bool is_open() const { return open_; }

  // The verse's Arabic with its mark, without the line end; empty when it
  // cannot be read.
  std::string Verse(int surah, int verse);

  // Verses first..last of `surah` as one text; `progress` is told each
  // verse before it is read. A verse that cannot be read gives its mark.
  std::string Recitation(int surah, int first, int last,
                         const std::function<void(int verse)>& progress = nullptr);

  store::Scripture& store() { return store_; }

 private:
  store::Scripture store_;
  bool open_ = false;
  std::string line_;
};

}  // namespace reader
