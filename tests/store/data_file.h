#pragma once
// Data files for the store's tests, built line by line so each test can
// break the layout exactly where it wants.

#include <functional>
#include <string>

#include "store/tables.h"

namespace testing_support {

// A well-formed QURAN.DAT: for each surah a header "#s" and VerseCount(s)
// verse lines, each made by `verse_text` (default "s:v (QS. s:v)"), all with
// CR LF ends.
inline std::string MakeDataFile(const std::function<std::string(int, int)>& verse_text = nullptr) {
  std::string data;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    data += "#";
    data += std::to_string(s);
    data += "\r\n";
    for (int v = 1; v <= store::VerseCount(s); ++v) {
      if (verse_text) {
        data += verse_text(s, v);
      } else {
        const std::string ref = std::to_string(s) + ":" + std::to_string(v);
        data += ref;
        data += " (QS. ";
        data += ref;
        data += ")";
      }
      data += "\r\n";
    }
  }
  return data;
}

}  // namespace testing_support
