#pragma once
// The logical-font record the programs store in their settings files, and its
// mapping onto fonts of this desktop.
//
// Heights are pixels: negative is the character height (the em, without
// internal leading), positive the cell height (ascent + descent), 0 the
// default. The face name is looked up as given; the classic face names are
// read as their desktop equivalents; a face that is not installed (or no face)
// falls back by the pitch and family to a pinned desktop face: fixed pitch or
// the modern family to DejaVu Sans Mono, the Roman family to DejaVu Serif,
// anything else to DejaVu Sans. The choice is not left to the system's font
// matcher, so a record looks the same whatever else the desktop has installed
// and whatever its language.
//
//   {height -13, weight 400, face "MS Sans Serif", pitch_and_family 18}
//       ⇒ DejaVu Sans, pixel size 13, normal weight
//   {height -16, weight 700, italic 1, face "Courier New"}
//       ⇒ DejaVu Sans Mono, pixel size 16, bold, italic
//   {height -12, face "No Such Face", pitch_and_family FF_MODERN | FIXED_PITCH}
//       ⇒ DejaVu Sans Mono, pixel size 12; the font's family() is still
//         "No Such Face", so the record it gives back keeps its face
//
// The record survives the trip through QFont for what QFont can hold (face,
// height, width, weight, italic, underline, strike-out, pitch, quality);
// LogFontFromFont() takes the rest (escapement, orientation, character set,
// precisions) from the record it is given as a base.

#include <QFont>
#include <cstdint>
#include <string>

#include "platform/font_record.h"

namespace platform {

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
