/*
 * Turns a stored font record into the font the Arabic box draws with, and tests faces for the
 * Arabic joining forms. The test looks a family up among the installed ones and then asks its raw
 * font for a few probe characters. The choice of face, the box's font and the chooser's filter
 * rest on that one test, so they agree on which faces will do.
 */
#include "keyboard/keyboard_font.h"

#include <QFontDatabase>
#include <QRawFont>

#include "keyboard/shaping.h"
#include "platform/arabic_glyphs.h"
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

bool HasArabicForms(const QString& family) {
  if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return false;
  const QRawFont raw = RawFontOf(QFont(family));
  // Font matching can answer with a substitute face, so the name is compared before the
  // substitute's glyphs could count for this family.
  return raw.isValid() && raw.familyName().compare(family, Qt::CaseInsensitive) == 0 &&
         Supports(raw, kArabicProbe);
}

std::string ArabicFaceFor(const std::string& face_name) {
  if (HasArabicForms(platform::ToQString(face_name))) return face_name;
  // When neither face passes, the stored name goes back unchanged.
  return HasArabicForms(QString::fromLatin1(kArabicFace)) ? kArabicFace : face_name;
}

ArabicBoxFont ArabicFontFor(const platform::LogFont& record) {
  platform::LogFont shown = record;
  shown.face_name = ArabicFaceFor(record.face_name);
  ArabicBoxFont result;
  result.font = platform::FontFromLogFont(shown);
  result.font.setStyleStrategy(
      QFont::StyleStrategy(result.font.styleStrategy() | QFont::NoFontMerging));
  const QRawFont raw = RawFontOf(result.font);
  // One missing form is enough to split the ligatures throughout, so a text does not mix joined
  // and split ones.
  for (int code = kFirstLigatureCode; code < kFirstLigatureCode + kLigatureCount; ++code) {
    const std::u16string_view form = platform::ArabicGlyphOf(static_cast<unsigned char>(code)).form;
    if (!Supports(raw, form)) {
      result.split_ligatures = true;
      break;
    }
  }
  return result;
}

platform::FontChooserOptions ArabicChooserOptions() {
  return {.face_filter = HasArabicForms,
          .shown_face = ArabicFaceFor,
          .sample = QString::fromUtf16(platform::kArabicFontSample)};
}

}  // namespace keyboard
