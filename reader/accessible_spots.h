#pragma once
// The main window's hot-spots as a screen reader offers them: a button for
// each target, named as its menu item is (the toolbar's and the status
// bar's commands) or by what it does (the hit and verse steps), with the
// menu command that does the same as its description.
//
//   the first toolbar picture ⇒ "Mencari ayat",
//                                "Sama dengan menu Fungsi, Mencari ayat (F1)"

#include <vector>

#include "platform/gui/accessibility.h"

namespace platform {
class MenuBar;
}

namespace reader {

std::vector<platform::AccessibleSpot> AccessibleHotSpots(const platform::MenuBar* menu,
                                                         int window_height);

}  // namespace reader
