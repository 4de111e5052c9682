/*
 * Works out the verse a scroll code leads to, from its arguments and the verse counts alone, so
 * showing the verse and sounding the beep are left to the caller.
 */
#include "reader/stepping.h"

#include <algorithm>

namespace reader {

Step StepTarget(store::VerseRef current, int code, int position) {
  int s = current.surah;
  int v = current.verse;
  bool beep = false;
  const int count = store::VerseCount(s);
  switch (code) {
    case platform::SB_LINEUP:
      if (v > 1) {
        --v;
      } else if (s > 1) {
        beep = true;
        --s;
        v = store::VerseCount(s);
      }
      break;
    case platform::SB_LINEDOWN:
      if (v < count) {
        ++v;
      } else if (s < store::kSurahCount) {
        beep = true;
        ++s;
        v = 1;
      }
      break;
    case platform::SB_PAGEUP: v = std::max(v - 5, 1); break;
    // Page steps stop at the surah's ends: verse 284 of 286 goes to 286, verse 4 back to 1. The
    // inner max keeps the verse at 1 when the count is 0.
    case platform::SB_PAGEDOWN: v = std::min(v + 5, std::max(count, 1)); break;
    case platform::SB_THUMBTRACK: v = position; break;
    default: break;
  }
  return {{static_cast<uint16_t>(s), static_cast<uint16_t>(v)}, beep};
}

}  // namespace reader
