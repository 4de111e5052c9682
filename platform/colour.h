#pragma once
// Colours as the settings files store them: a COLORREF is the 32-bit value
// 0x00BBGGRR.
//   RGB(0, 255, 0)   ⇒ 0x0000FF00 (65280, green)
//   RGB(255, 0, 0)   ⇒ 0x000000FF (255, red)

#include <cstdint>

namespace platform {

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>(red & 0xFF) | (static_cast<COLORREF>(green & 0xFF) << 8) |
         (static_cast<COLORREF>(blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace platform
