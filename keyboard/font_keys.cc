/*
 * Builds the settings path from the current directory, or from "." when that directory cannot be
 * found, so the caller gets a usable key set either way.
 */
#include "keyboard/font_keys.h"

#include <filesystem>
#include <system_error>

namespace keyboard {

std::string KeyboardSettingsPath(const std::string& directory) {
  if (directory.empty() || directory.back() == '/') return directory + kSettingsFile;
  return directory + '/' + kSettingsFile;
}

platform::FontKeys KeyboardFontKeys() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return {KeyboardSettingsPath(error ? std::string(".") : here.string()), "", kDefaultFontHeight};
}

}  // namespace keyboard
