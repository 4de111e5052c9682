#pragma once
// Where a verse step leads, by the scroll codes (SB_) of the verse scroll bar:
// one verse back or on (crossing into the next surah with a beep), five
// verses back or on within the surah, or straight to a verse.
//
//   StepTarget({2, 1}, SB_LINEUP)     ⇒ {1, 7}, beep
//   StepTarget({2, 284}, SB_PAGEDOWN) ⇒ {2, 286}
//   StepTarget({114, 6}, SB_LINEDOWN) ⇒ {114, 6}, no beep
//   StepTarget({2, 9}, SB_THUMBTRACK, 40) ⇒ {2, 40}

#include "platform/messages.h"
#include "store/tables.h"

namespace reader {

struct Step {
  store::VerseRef verse;
  bool beep = false;
};

// A current surah outside 1..114 has no verses: it steps as if at its end.
Step StepTarget(store::VerseRef current, int code, int position = 0);

}  // namespace reader
