#include "keyboard/keyboard_font.h"

#include <QFontDatabase>
#include <QRawFont>
#include <filesystem>
#include <system_error>

#include "keyboard/resources/dialogs.h"
#include "keyboard/shaping.h"
#include "platform/arabic_glyphs.h"
#include "platform/gui/font_chooser.h"
#include "platform/gui/log_font.h"
#include "platform/gui/qt_text.h"

namespace keyboard {
namespace {

// Alef final, beh initial and medial, lam initial, lam-alef: a face with
// these has the joining forms.
constexpr char16_t kArabicProbe[] = u"\uFE8E\uFE91\uFE92\uFEDF\uFEFB";

bool Supports(const QRawFont& raw, std::u16string_view text) {
  for (char16_t unit : text) {
    if (!raw.supportsCharacter(QChar(unit))) return false;
  }
  return true;
}

QRawFont RawFontOf(QFont font) {
  font.setStyleStrategy(QFont::NoFontMerging);
  return QRawFont::fromFont(font);
}

}  // namespace

std::string KeyboardSettingsPath(const std::string& directory) {
  if (directory.empty() || directory.back() == '/') return directory + kSettingsFile;
  return directory + '/' + kSettingsFile;
}

reader::FontKeys KeyboardFontKeys() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return {KeyboardSettingsPath(error ? std::string(".") : here.string()), "", kDefaultFontHeight};
}

bool HasArabicForms(const QString& family) {
  if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return false;
  const QRawFont raw = RawFontOf(QFont(family));
  return raw.isValid() && raw.familyName().compare(family, Qt::CaseInsensitive) == 0 &&
         Supports(raw, kArabicProbe);
}

QString ArabicFaceFor(const std::string& face_name) {
  const QString stored = platform::ToQString(face_name);
  if (HasArabicForms(stored)) return stored;
  const QString fallback = QString::fromLatin1(kArabicFace);
  return HasArabicForms(fallback) ? fallback : stored;
}

ArabicBoxFont ArabicFontFor(const platform::LogFont& record) {
  platform::LogFont shown = record;
  shown.face_name = platform::ToCp1252(ArabicFaceFor(record.face_name));
  ArabicBoxFont result;
  result.font = platform::FontFromLogFont(shown);
  result.font.setStyleStrategy(
      QFont::StyleStrategy(result.font.styleStrategy() | QFont::NoFontMerging));
  const QRawFont raw = RawFontOf(result.font);
  for (int code = kFirstLigatureCode; code < kFirstLigatureCode + kLigatureCount; ++code) {
    const std::u16string_view form = platform::ArabicGlyphOf(static_cast<unsigned char>(code)).form;
    if (!Supports(raw, form)) {
      result.split_ligatures = true;
      break;
    }
  }
  return result;
}

bool ChooseArabicFont(QWidget* owner, platform::LogFont& record) {
  platform::FontChooserOptions options;
  options.face_filter = HasArabicForms;
  return platform::ChooseFont(owner, record, kDlgFont, options);
}

bool FontFromSettings(ArabicBoxFont& slot, bool ask, const FontChooser& chooser, QWidget* owner) {
  const reader::FontKeys keys = KeyboardFontKeys();
  platform::LogFont record = reader::ReadFontRecord(keys);
  if (ask) {
    platform::LogFont offered = record;
    offered.face_name = platform::ToCp1252(ArabicFaceFor(record.face_name));
    if (!chooser || !chooser(owner, offered)) return false;
    record = offered;
  }
  slot = ArabicFontFor(record);
  reader::WriteFontRecord(keys, record);
  return true;
}

}  // namespace keyboard
