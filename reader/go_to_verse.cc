/*
 * Works out the spin's next verse from its arguments alone and keeps no state.
 */
#include "reader/go_to_verse.h"

#include <algorithm>

#include "platform/messages.h"

namespace reader {

std::optional<store::VerseRef> SpinTarget(int surah, int code, store::VerseRef current,
                                          uint8_t spin_surah) {
  if (surah < 1 || surah > store::kSurahCount) return std::nullopt;
  const int count = store::VerseCount(surah);
  // The clamp comes before the step: verse 200 carried into surah 1 becomes 7, and SB_LINEUP then
  // gives 6.
  int verse = surah == spin_surah ? std::clamp<int>(current.verse, 1, count) : 1;
  if (code == platform::SB_LINEUP && verse > 1) --verse;
  if (code == platform::SB_LINEDOWN && verse < count) ++verse;
  return store::VerseRef{static_cast<uint16_t>(surah), static_cast<uint16_t>(verse)};
}

}  // namespace reader
