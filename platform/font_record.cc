/*
 * Keeps a logical font as text keys in one section of a settings file. NumberFields ties the
 * numeric keys to their defaults and to the LogFont members they fill; ReadFontRecord and
 * WriteFontRecord walk that same table, so what one writes the other finds. The face name is
 * handled apart, as key 0, ahead of the loop.
 */
#include "platform/font_record.h"

#include <cstdint>

#include "platform/profile.h"

namespace platform {
namespace {

constexpr char kSection[] = "Fonts";

std::string Key(const FontKeys& keys, size_t i) {
  return std::string(kFontKeys[i]) + std::string(keys.suffix);
}

// The fields in key-table order after the face name, each with its default.
struct NumberField {
  // Of the two member pointers just one is set; it tells whether the value is stored in 16 or 8
  // bits.
  int default_value;
  std::int16_t LogFont::*word;
  std::uint8_t LogFont::*byte;
};

// Entry i belongs to kFontKeys[i + 1], so a change of order here needs the same change there.
std::array<NumberField, 13> NumberFields(int default_height) {
  return {{
      {default_height, &LogFont::height, nullptr},
      {0, &LogFont::width, nullptr},
      {400, &LogFont::weight, nullptr},
      {0, nullptr, &LogFont::italic},
      {0, nullptr, &LogFont::underline},
      {0, &LogFont::escapement, nullptr},
      {0, &LogFont::orientation, nullptr},
      {0, nullptr, &LogFont::strike_out},
      {0, nullptr, &LogFont::char_set},
      {0, nullptr, &LogFont::out_precision},
      {0, nullptr, &LogFont::clip_precision},
      {2, nullptr, &LogFont::quality},
      {18, nullptr, &LogFont::pitch_and_family},
  }};
}

}  // namespace

LogFont ReadFontRecord(const FontKeys& keys) {
  LogFont record;
  record.face_name = GetPrivateProfileString(kSection, Key(keys, 0), std::string(keys.default_face),
                                             kLogFontFaceMax + 1, keys.settings_path);
  const auto fields = NumberFields(keys.default_height);
  for (size_t i = 0; i < fields.size(); ++i) {
    const int value = GetPrivateProfileInt(kSection, Key(keys, i + 1), fields[i].default_value,
                                           keys.settings_path);
    if (fields[i].word != nullptr) {
      // Keeps the low 16 bits: 65523 in the file gives -13.
      record.*fields[i].word = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    } else {
      record.*fields[i].byte = static_cast<std::uint8_t>(value);
    }
  }
  return record;
}

bool WriteFontRecord(const FontKeys& keys, const LogFont& record) {
  bool ok = WritePrivateProfileString(
      kSection, Key(keys, 0), record.face_name.substr(0, kLogFontFaceMax), keys.settings_path);
  const auto fields = NumberFields(keys.default_height);
  for (size_t i = 0; i < fields.size(); ++i) {
    const int value = fields[i].word != nullptr ? record.*fields[i].word : record.*fields[i].byte;
    // The write stands before the && so that a failed key does not keep the later ones from being
    // tried.
    ok = WritePrivateProfileString(kSection, Key(keys, i + 1), std::to_string(value),
                                   keys.settings_path) &&
         ok;
  }
  return ok;
}

}  // namespace platform
