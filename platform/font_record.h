#pragma once
// The font record in a settings file: the fourteen attributes of a logical
// font, one key each in section "Fonts", read and written in the order of
// the key table. A key is a base name followed by the suffix of its record:
// the reader keeps two records in kalimo.ini, the verse box's
// ("Tinggi_BoxFont") and the desktop font's ("Tinggi_DeskFont"), 28 keys in
// all; the keyboard keeps one in zudpad.ini without a suffix ("Tinggi").
// FontFromSettings (platform/gui/font_settings.h) is built on these two.
//
//   empty kalimo.ini, {ini, kBoxFontSuffix, kBoxFontHeight}
//     ReadFontRecord ⇒ {face "MS Sans Serif", height -13, weight 400,
//                       quality 2, pitch_and_family 18, all else 0}
//   "Miring_BoxFont=300" ⇒ italic 44 (a byte field keeps the low 8 bits)

#include <array>
#include <string>
#include <string_view>

#include "platform/log_font_record.h"

namespace platform {

// The base key names in the order of reading and writing.
inline constexpr std::array<std::string_view, 14> kFontKeys = {
    "Nama",       "Tinggi",      "Lebar",     "Bobot",         "Miring",
    "GarisBawah", "Escapement",  "Orientasi", "StrikeOut",     "CharSet",
    "OutAkurasi", "ClipPresisi", "Quality",   "PitchAndFamily"};

// The reader's two records: the verse box's and the desktop font's.
inline constexpr std::string_view kBoxFontSuffix = "_BoxFont";
inline constexpr std::string_view kDeskFontSuffix = "_DeskFont";
inline constexpr int kBoxFontHeight = -13;
inline constexpr int kDeskFontHeight = -11;

struct FontKeys {
  std::string settings_path;
  std::string_view suffix;  // "" for the keyboard's record
  int default_height = -13;
};

LogFont ReadFontRecord(const FontKeys& keys);
// False when the settings file could not be written.
bool WriteFontRecord(const FontKeys& keys, const LogFont& record);

}  // namespace platform
