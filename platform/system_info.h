#pragma once
// How much the system has left, as the program-information dialog shows it:
// the free memory in bytes, and two percentages of free resources. The old
// desktop's resources were its tables of window and drawing handles; here
// the nearest are the tables of open files:
//   system resources ⇒ the free share of the system's file table
//                      (/proc/sys/fs/file-nr: allocated, unused, maximum)
//   user resources   ⇒ the free share of this program's open-file limit
//
//   MemAvailableFrom("MemTotal: 16 kB\nMemAvailable:  8 kB\n") ⇒ 8192
//   FreeTablePercent(250, 1000)                               ⇒ 75
//   FileTableUseFrom("1024\t0\t9223372036854775807\n")         ⇒ {1024, 9223372036854775807}

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

// The memory available to programs in bytes; 0 when it cannot be read.
int64_t FreeMemoryBytes();
// Percentages from 0 to 100; 100 when the figure cannot be read.
int FreeSystemResourcesPercent();
int FreeUserResourcesPercent();

std::optional<int64_t> MemAvailableFrom(std::string_view meminfo);
// The allocated handles and the maximum.
std::optional<std::pair<int64_t, int64_t>> FileTableUseFrom(std::string_view file_nr);
// The free share of a table of `limit` entries of which `used` are taken,
// rounded down; 100 for a table without a limit.
int FreeTablePercent(int64_t used, int64_t limit);

}  // namespace platform
