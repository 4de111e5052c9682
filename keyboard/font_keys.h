#pragma once
// Where the keyboard keeps its font: the record in "zudpad.ini" in the
// current directory, section "Fonts", the fourteen keys without a suffix.
//
//   KeyboardSettingsPath("/home/ani")  ⇒ "/home/ani/zudpad.ini"
//   KeyboardSettingsPath("/")          ⇒ "/zudpad.ini"

#include <string>

#include "platform/font_record.h"

namespace keyboard {

inline constexpr char kSettingsFile[] = "zudpad.ini";
inline constexpr int kDefaultFontHeight = -13;

// The settings file in `directory`: a separator between them unless the
// directory already ends in one.
std::string KeyboardSettingsPath(const std::string& directory);
// The key names and the file in the current directory, found again at every
// call.
platform::FontKeys KeyboardFontKeys();

}  // namespace keyboard
