#pragma once
// The font record: the fourteen attributes of a logical font, with no window
// system behind it (its mapping onto fonts of this desktop is
// platform/gui/log_font.h), and how a settings file keeps it: one key each
// in section "Fonts", in the order of the key table, read from one read of
// the section and written as one record, with one write of the file at most
// and none when the record already stands there as it would be written. A key
// is a base name followed by the suffix of its record: the reader keeps two
// records in kalimo.ini, the verse box's ("Tinggi_BoxFont") and the desktop
// font's ("Tinggi_DeskFont"), 28 keys in all; the keyboard keeps one in
// zudpad.ini without a suffix ("Tinggi"). FontFromSettings
// (platform/gui/font_settings.h) is built on these.
//
//   empty kalimo.ini, {ini, kBoxFontSuffix, kBoxFontHeight}
//     ReadFontRecord ⇒ {face "MS Sans Serif", height -13, weight 400,
//                       quality 2, pitch_and_family 18, all else 0}
//   "Miring_BoxFont=300" ⇒ italic 44 (a byte field keeps the low 8 bits)

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The base key names in the order of reading and writing.
inline constexpr std::array<std::string_view, 14> kFontKeys = {
    "Nama",       "Tinggi",      "Lebar",     "Bobot",         "Miring",
    "GarisBawah", "Escapement",  "Orientasi", "StrikeOut",     "CharSet",
    "OutAkurasi", "ClipPresisi", "Quality",   "PitchAndFamily"};

// The reader's records: the verse box's, the desktop font's and the Arabic
// text's, which starts from a face made for the Qur'an at 18 points.
inline constexpr std::string_view kBoxFontSuffix = "_BoxFont";
inline constexpr std::string_view kDeskFontSuffix = "_DeskFont";
inline constexpr std::string_view kArabicFontSuffix = "_ArabFont";
inline constexpr int kBoxFontHeight = -13;
inline constexpr int kDeskFontHeight = -11;
inline constexpr int kArabicFontHeight = -24;
inline constexpr std::string_view kArabicFontFace = "Amiri Quran";

struct FontKeys {
  std::string settings_path;
  std::string_view suffix;  // "" for the keyboard's record
  int default_height = -13;
  std::string_view default_face = "MS Sans Serif";
};

LogFont ReadFontRecord(const FontKeys& keys);
// False, with the file as it was, when the settings file could not be
// written.
bool WriteFontRecord(const FontKeys& keys, const LogFont& record);

}  // namespace platform
