#pragma once
// The logical-font record the programs keep in their settings files: the
// fourteen attributes of a font, with no window system behind it. Its
// mapping onto fonts of this desktop is platform/gui/log_font.h.

#include <cstdint>
#include <string>

namespace platform {

// Pitch (low 2 bits) and family (high 4 bits) of pitch_and_family.
inline constexpr std::uint8_t DEFAULT_PITCH = 0;
inline constexpr std::uint8_t FIXED_PITCH = 1;
inline constexpr std::uint8_t VARIABLE_PITCH = 2;
inline constexpr std::uint8_t FF_DONTCARE = 0x00;
inline constexpr std::uint8_t FF_ROMAN = 0x10;
inline constexpr std::uint8_t FF_SWISS = 0x20;
inline constexpr std::uint8_t FF_MODERN = 0x30;
inline constexpr std::uint8_t FF_SCRIPT = 0x40;
inline constexpr std::uint8_t FF_DECORATIVE = 0x50;

inline constexpr std::int16_t FW_DONTCARE = 0;
inline constexpr std::int16_t FW_NORMAL = 400;
inline constexpr std::int16_t FW_BOLD = 700;

inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t SYMBOL_CHARSET = 2;
inline constexpr std::uint8_t OEM_CHARSET = 255;

inline constexpr std::uint8_t DEFAULT_QUALITY = 0;
inline constexpr std::uint8_t DRAFT_QUALITY = 1;
inline constexpr std::uint8_t PROOF_QUALITY = 2;
inline constexpr std::uint8_t NONANTIALIASED_QUALITY = 3;
inline constexpr std::uint8_t ANTIALIASED_QUALITY = 4;

// The longest face name the record holds, in characters.
inline constexpr int kLogFontFaceMax = 31;

struct LogFont {
  std::int16_t height = 0;
  std::int16_t width = 0;        // average character width; 0: the face's own
  std::int16_t escapement = 0;   // tenths of a degree, counter-clockwise
  std::int16_t orientation = 0;  // tenths of a degree
  std::int16_t weight = 0;       // 0 or 1..1000; 400 normal, 700 bold
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strike_out = 0;
  std::uint8_t char_set = 0;
  std::uint8_t out_precision = 0;
  std::uint8_t clip_precision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitch_and_family = 0;
  std::string face_name;  // Windows-1252, at most kLogFontFaceMax characters are used

  friend bool operator==(const LogFont&, const LogFont&) = default;
};

}  // namespace platform
