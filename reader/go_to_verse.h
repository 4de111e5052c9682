#pragma once
// Where the go-to-verse dialog's spin leads. The spin steps through the
// verses of the surah that the dialog's surah list names and never leaves
// it. It goes on from the verse being read while the list names the surah
// it used last (the spin surah), and starts again at verse 1 as soon as the
// list names another one, and at its first use after start-up.
//
//   SpinTarget(2, SB_LINEDOWN, {1, 1}, 0)     ⇒ {2, 2}   (first use: from 2:1)
//   SpinTarget(2, SB_LINEUP, {1, 1}, 0)       ⇒ {2, 1}
//   SpinTarget(2, SB_LINEDOWN, {2, 286}, 2)   ⇒ {2, 286} (the last verse stays)
//   SpinTarget(2, SB_ENDSCROLL, {2, 40}, 2)   ⇒ {2, 40}
//   SpinTarget(0, SB_LINEDOWN, {2, 5}, 2)     ⇒ nothing: 0 names no surah
//
// The verse number carried into the spin surah from another surah is kept
// within the spin surah's verses: {1, 7} from 2:200.

#include <cstdint>
#include <optional>

#include "store/tables.h"

namespace reader {

// The verse to show for scroll code `code` (SB_LINEUP, SB_LINEDOWN; other
// codes step nothing) with `surah` in the surah list; nothing when `surah`
// is not 1..114. The spin surah becomes `surah` whenever there is a verse.
std::optional<store::VerseRef> SpinTarget(int surah, int code, store::VerseRef current,
                                          uint8_t spin_surah);

}  // namespace reader
