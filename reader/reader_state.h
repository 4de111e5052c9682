#pragma once
// What the reader's windows share besides the scripture store: the settings
// file, the modes shown on the status bar and the hit numbers of the last
// word search.

#include <cstdint>
#include <optional>
#include <string>

#include "store/tables.h"

namespace reader {

// The current hit number before any hit was viewed.
inline constexpr int32_t kNoHitViewed = -111;

struct ReaderState {
  std::string settings_path;  // kalimo.ini in the directory current at start-up
  // 32 bits: a short pattern over the whole text has some 200,000 hits.
  int32_t hit_total = 0;
  int32_t current_hit = kNoHitViewed;
  // The last search was of the Arabic: browsing and the result list follow
  // its files and its own hit total.
  bool arabic_search = false;
  int32_t arabic_hit_total = 0;
  // Where the reader left off (AyatTerakhir), which the first click shows in
  // place of 1:1; none without a valid key.
  std::optional<store::VerseRef> resume_verse = std::nullopt;
  // The verse the last browsing step showed; none at start-up.
  int last_browsed_surah = 0;
  int last_browsed_verse = 0;
  bool edit_mode = false;
  bool recitation_mode = false;
  bool hit_browsing = false;
  // The item of the (sorted) theme list the theme dialog selects when it
  // opens; -1: none. Kept for the run, not saved.
  int theme_position = 0;
  // The surah the go-to-verse dialog's spin used last; 0 before its first
  // use. It outlives the dialog.
  uint8_t spin_surah = 0;
};

}  // namespace reader
