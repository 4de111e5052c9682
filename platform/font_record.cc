/*
 * Keeps a LogFont in a section of a settings file and gets it back, with one table serving both
 * directions. NumberFields lists the numeric members in the order of kFontKeys, one place behind
 * it because key 0 is the face name, so field i belongs to key i + 1 in ReadFontRecord and
 * WriteFontRecord alike. Reading fills gaps from the defaults and narrows each number to its
 * member; writing puts out every key, default or not.
 */
#include "platform/font_record.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/case_blind.h"
#include "platform/profile.h"

namespace platform {
namespace {

constexpr char kSection[] = "Fonts";

std::string Key(const FontKeys& keys, size_t i) {
  return std::string(kFontKeys[i]) + std::string(keys.suffix);
}

// The fields in key-table order after the face name, each with its default.
struct NumberField {
  int default_value;
  std::int16_t LogFont::*word;
  std::uint8_t LogFont::*byte;
};

// The rows must stand in the order of kFontKeys from "Tinggi" on, or values land under the wrong
// key. Each row sets just one of the two member pointers; the null one tells the callers which
// width to use.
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
  // One read of the section for all fourteen keys; each value is the one
  // GetPrivateProfileString would give for its key.
  const std::unordered_map<std::string, std::string> values =
      GetPrivateProfileSection(kSection, keys.settings_path);
  const auto value = [&](size_t i) -> const std::string* {
    const auto found = values.find(LowerCaseAscii(Key(keys, i)));
    return found == values.end() ? nullptr : &found->second;
  };
  LogFont record;
  const std::string* face = value(0);
  record.face_name =
      (face != nullptr ? *face : std::string(keys.default_face)).substr(0, kLogFontFaceMax);
  const auto fields = NumberFields(keys.default_height);
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string* text = value(i + 1);
    const int number =
        text != nullptr ? ProfileIntValue(*text, fields[i].default_value) : fields[i].default_value;
    if (fields[i].word != nullptr) {
      // Going through the unsigned type keeps the low 16 bits: 70000 becomes 4464, while -13 stays
      // -13.
      record.*fields[i].word = static_cast<std::int16_t>(static_cast<std::uint16_t>(number));
    } else {
      record.*fields[i].byte = static_cast<std::uint8_t>(number);
    }
  }
  return record;
}

bool WriteFontRecord(const FontKeys& keys, const LogFont& record) {
  ProfileValues values;
  values.reserve(kFontKeys.size());
  values.emplace_back(Key(keys, 0), record.face_name.substr(0, kLogFontFaceMax));
  const auto fields = NumberFields(keys.default_height);
  for (size_t i = 0; i < fields.size(); ++i) {
    // Both arms widen to int, so a byte member is written as a number and not as a character.
    const int value = fields[i].word != nullptr ? record.*fields[i].word : record.*fields[i].byte;
    values.emplace_back(Key(keys, i + 1), std::to_string(value));
  }
  return WritePrivateProfileValues(kSection, values, keys.settings_path);
}

}  // namespace platform
