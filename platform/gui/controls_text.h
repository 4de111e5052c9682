#pragma once
// Windows-1252 text to and from the screen's Unicode, for controls and
// dialogs.
//
//   ToScreen("Al-Qur\x92\x61n")  ⇒ u"Al-Qur’an"
//   FromScreen(u"Mūsā")          ⇒ "Musa"   (nearest form; '?' when none)

#include <QString>
#include <string>
#include <string_view>

#include "platform/cp1252.h"

namespace platform {

inline QString ToScreen(std::string_view cp1252) {
  return QString::fromStdU16String(Cp1252ToUtf16(cp1252));
}

inline std::string FromScreen(const QString& text) { return ToCp1252Nearest(text.toStdString()); }

// A Windows-1252 letter without regard to case: A–Z and the accented
// capitals fold to their small letters.
inline unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
  }
}

}  // namespace platform
