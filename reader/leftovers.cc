/*
 * Walks a fixed list of working file names and then the settings path, and leaves the theme files
 * to a routine of their own.
 */
#include "reader/leftovers.h"

#include <filesystem>

#include "platform/file_names.h"
#include "platform/replace_file.h"
#include "reader/arabic_copy.h"
#include "reader/arabic_search.h"
#include "reader/hit_files.h"
#include "reader/theme_file.h"

namespace reader {

void RemoveLeftovers(const std::string& settings_path) {
  for (const char* name :
       {"quran.dat", "quran.bak", "wosrt.lst", "arab.lst", kHitFileName, kListFileName,
        kArabicHitFileName, kArabicListFileName, kArabicCopyFileName}) {
    const std::string resolved = platform::ResolveName(name);
    platform::RemoveStaleTemporaries(resolved);
    // The hit files are written under their lower-case names.
    if (resolved != name) platform::RemoveStaleTemporaries(name);
  }
  platform::RemoveStaleTemporaries(settings_path);
  // The theme routine also gets the folder that holds the settings file; for a bare file name
  // parent_path() is empty.
  RemoveThemeLeftovers(
      {settings_path, std::filesystem::path(settings_path).parent_path().string()});
}

}  // namespace reader
