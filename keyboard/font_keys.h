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
// The height a record without its "Tinggi" key gets, that is the record
// written at the first start: 24 pixels (18 points), at which the Arabic face
// reads comfortably beside the typing box. A stored height is used as it is.
inline constexpr int kDefaultFontHeight = -24;

// The settings file in `directory`: a separator between them unless the
// directory already ends in one.
std::string KeyboardSettingsPath(const std::string& directory);
// The key names and the file in the current directory, found again at every
// call.
platform::FontKeys KeyboardFontKeys();

}  // namespace keyboard
