#pragma once
// The logical-font record the programs store in their settings files, and its
// mapping onto fonts of this desktop.
//
// Heights are pixels: negative is the character height (the em, without
// internal leading), positive the cell height (ascent + descent), 0 the
// default. The face name is looked up as given; the classic face names are
// read as their desktop equivalents; a face that is not installed falls back
// by the pitch and family hint.
//
//   {height -13, weight 400, face "MS Sans Serif", pitch_and_family 18}
//       ⇒ DejaVu Sans, pixel size 13, normal weight
//   {height -16, weight 700, italic 1, face "Courier New"}
//       ⇒ DejaVu Sans Mono, pixel size 16, bold, italic
//   {height -12, face "No Such Face", pitch_and_family FF_MODERN | FIXED_PITCH}
//       ⇒ a fixed-pitch desktop font, pixel size 12
//
// The record survives the trip through QFont for what QFont can hold (face,
// height, width, weight, italic, underline, strike-out, pitch, quality);
// LogFontFromFont() takes the rest (escapement, orientation, character set,
// precisions) from the record it is given as a base.

#include <QFont>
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

// The desktop font for the record. Escapement and orientation are not part of
// a QFont; the surface applies the escapement when it draws with a record.
QFont FontFromLogFont(const LogFont& record);

// The record for a desktop font: face, height (negative, the character
// height), width, weight, italic, underline, strike-out, pitch and quality
// from `font`; everything else from `base`.
LogFont LogFontFromFont(const QFont& font, const LogFont& base = {});

// The installed face that a record's face name stands for ("MS Sans Serif" ⇒
// "DejaVu Sans"); other names are returned unchanged.
std::string DesktopFaceFor(const std::string& face_name);

}  // namespace platform
