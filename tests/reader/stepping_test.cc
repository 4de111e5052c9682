/*
 * Checks StepTarget, which turns a verse and a scroll code into the next verse and says whether to
 * beep. Single steps may cross into the neighbouring surah, and only then comes the beep; page
 * steps stop at the surah's first or last verse.
 */
#include "reader/stepping.h"

#include <gtest/gtest.h>

namespace reader {
namespace {

TEST(StepTargetTest, StepsPagesAndCrossesSurahsWithABeep) {
  const struct {
    store::VerseRef from;
    int code;
    // Counts for the thumb code SB_THUMBTRACK, where it is the verse itself: 40 leads from 2:9 to
    // 2:40. The other rows do not move to it.
    int position;
    store::VerseRef to;
    bool beep;
  } cases[] = {
      {{2, 1}, platform::SB_LINEUP, 0, {1, 7}, true},
      {{1, 7}, platform::SB_LINEDOWN, 0, {2, 1}, true},
      {{1, 1}, platform::SB_LINEUP, 0, {1, 1}, false},
      {{114, 6}, platform::SB_LINEDOWN, 0, {114, 6}, false},
      {{2, 3}, platform::SB_PAGEUP, 0, {2, 1}, false},
      {{2, 284}, platform::SB_PAGEDOWN, 0, {2, 286}, false},
      {{2, 286}, platform::SB_LINEDOWN, 0, {3, 1}, true},
      {{3, 1}, platform::SB_LINEUP, 0, {2, 286}, true},
      {{2, 9}, platform::SB_THUMBTRACK, 40, {2, 40}, false},
      {{2, 9}, platform::SB_THUMBPOSITION, 40, {2, 9}, false},  // thumb position: nothing
      {{2, 9}, platform::SB_ENDSCROLL, 0, {2, 9}, false},       // end of scroll: nothing
      // A surah outside the scripture never reads outside the verse table.
      {{0, 1}, platform::SB_LINEDOWN, 0, {1, 1}, true},
      {{200, 3}, platform::SB_PAGEDOWN, 0, {200, 1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.surah) + ":" + std::to_string(c.from.verse) + " code " +
                 std::to_string(c.code));
    const Step step = StepTarget(c.from, c.code, c.position);
    EXPECT_EQ(step.verse, c.to);
    EXPECT_EQ(step.beep, c.beep);
  }
}

}  // namespace
}  // namespace reader
