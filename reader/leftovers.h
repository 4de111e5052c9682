#pragma once
// What writers killed in an earlier run left behind: every file the reader
// rewrites as a whole (platform::ReplaceFile) is written under a name of its
// own first, "quran.dat.~4711-0", a whole copy of the file. Start-up removes
// those of processes that are gone, beside each file the reader writes:
// QURAN.DAT and quran.bak, the two indexes, the hit files, kalimo.ini, and
// the theme file and its backup wherever the settings put them.

#include <string>

namespace reader {

void RemoveLeftovers(const std::string& settings_path);

}  // namespace reader
