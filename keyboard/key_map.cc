/*
 * Looks a key up in the main block by its code, and walks the same table to list what the keys
 * type, using the clipboard's own letter conversion so that the two agree.
 */
#include "keyboard/key_map.h"

#include <string>

#include "keyboard/arabic_letters.h"
#include "keyboard/shaping.h"

namespace keyboard {

char16_t GermanCharacterFor(int code, bool shifted) {
  for (const KeyCap& key : kMainBlock) {
    if (key.code == code) return shifted ? key.german_shifted : key.german;
  }
  return 0;
}

std::vector<KeyMapEntry> KeyMap() {
  std::vector<KeyMapEntry> map;
  for (int row = 0; row < kKeyRows; ++row) {
    // Shift is the middle loop, so a row's plain entries all come before its shifted ones; the
    // tool tip breaks its lines where either changes.
    for (const bool shifted : {false, true}) {
      for (int k = kKeyRowStarts[row]; k < kKeyRowStarts[row + 1]; ++k) {
        const KeyCap& key = kMainBlock[k];
        const char16_t german = shifted ? key.german_shifted : key.german;
        // Every character of the table lies in Latin-1, which Windows-1252 shares.
        const auto byte = static_cast<unsigned char>(german);
        if (LetterClassOf(byte) == kSpaceClass) continue;
        map.push_back({row, shifted, german, shifted ? key.us_shifted : key.us,
                       TypedArabicLetters(std::string(1, static_cast<char>(byte)))});
      }
    }
  }
  return map;
}

}  // namespace keyboard
