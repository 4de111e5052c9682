#include "platform/gui/log_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/case_blind.h"
#include "platform/gui/gdi.h"
#include "platform/gui/qt_text.h"

namespace platform {
namespace {

// The height a record of height 0 gets: the system font's character height.
constexpr int kDefaultPixels = 13;

std::string FaceOf(const LogFont& record) {
  std::string face = record.face_name.substr(0, record.face_name.find('\0'));
  if (face.size() > std::size_t(kLogFontFaceMax)) face.resize(kLogFontFaceMax);
  return face;
}

QFont::StyleHint HintOf(std::uint8_t pitch_and_family) {
  switch (pitch_and_family & 0xF0) {
    case FF_ROMAN: return QFont::Serif;
    case FF_SWISS: return QFont::SansSerif;
    case FF_MODERN: return QFont::TypeWriter;
    case FF_SCRIPT: return QFont::Cursive;
    case FF_DECORATIVE: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

std::uint8_t FamilyOf(QFont::StyleHint hint, std::uint8_t fallback) {
  switch (hint) {
    case QFont::Serif: return FF_ROMAN;
    case QFont::SansSerif: return FF_SWISS;
    case QFont::TypeWriter:
    case QFont::Monospace: return FF_MODERN;
    case QFont::Cursive: return FF_SCRIPT;
    case QFont::Decorative:
    case QFont::Fantasy: return FF_DECORATIVE;
    default: return fallback;
  }
}

// The pinned desktop face that stands in for a face that is not installed,
// or for a record that names none: the fixed face for fixed pitch and for the
// modern family, the serif face for the Roman family, else the proportional
// face. Pinned, so that the text looks the same on every desktop, whatever
// other families it has installed and whatever its language.
const char* PinnedFaceFor(std::uint8_t pitch_and_family) {
  if ((pitch_and_family & 0x03) == FIXED_PITCH) return kDesktopFixedFace;
  switch (HintOf(pitch_and_family)) {
    case QFont::TypeWriter: return kDesktopFixedFace;
    case QFont::Serif: return kDesktopSerifFace;
    default: return kDesktopFace;
  }
}

// The largest pixel size whose cell (ascent + descent) is at most `cell`.
int PixelsForCell(QFont font, int cell) {
  int pixels = cell;
  for (; pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() <= cell) break;
  }
  return std::max(pixels, 1);
}

int PixelsOf(const QFont& font) {
  if (font.pixelSize() > 0) return font.pixelSize();
  if (font.pointSizeF() > 0) return int(std::lround(font.pointSizeF() * 96.0 / 72.0));
  return QFontInfo(font).pixelSize();
}

}  // namespace

std::string DesktopFaceFor(const std::string& face_name) {
  static constexpr std::string_view kSans[] = {"System",    "Arial",         "Helv",
                                               "Helvetica", "MS Sans Serif", "MS Shell Dlg"};
  static constexpr std::string_view kMono[] = {"Courier", "Courier New", "Fixedsys", "Terminal"};
  static constexpr std::string_view kSerif[] = {"Times New Roman", "Tms Rmn", "MS Serif", "Times"};
  for (auto name : kSans)
    if (SameIgnoringAsciiCase(face_name, name)) return kDesktopFace;
  for (auto name : kMono)
    if (SameIgnoringAsciiCase(face_name, name)) return kDesktopFixedFace;
  for (auto name : kSerif)
    if (SameIgnoringAsciiCase(face_name, name)) return kDesktopSerifFace;
  return face_name;
}

QFont FontFromLogFont(const LogFont& record) {
  QFont font;
  const QFont::StyleHint hint = HintOf(record.pitch_and_family);
  const bool fixed = (record.pitch_and_family & 0x03) == FIXED_PITCH;
  const QString pinned = QString::fromLatin1(PinnedFaceFor(record.pitch_and_family));
  const QString family = ToQString(DesktopFaceFor(FaceOf(record)));
  if (family.isEmpty()) {
    font.setFamily(pinned);
  } else if (QFontDatabase::hasFamily(family)) {
    font.setFamily(family);
  } else {
    // The font keeps the record's face as its family (so the record comes
    // back unchanged) and is drawn in the pinned face, which Qt tries before
    // it asks the system's font matcher for anything close.
    font.setFamilies({family, pinned});
  }
  font.setStyleHint(hint == QFont::AnyStyle && fixed ? QFont::TypeWriter : hint);
  font.setFixedPitch(fixed);
  switch (record.quality) {
    case NONANTIALIASED_QUALITY: font.setStyleStrategy(QFont::NoAntialias); break;
    case ANTIALIASED_QUALITY: font.setStyleStrategy(QFont::PreferAntialias); break;
    default: break;
  }
  font.setWeight(record.weight <= 0 ? QFont::Normal
                                    : QFont::Weight(std::clamp<int>(record.weight, 1, 1000)));
  font.setItalic(record.italic != 0);
  font.setUnderline(record.underline != 0);
  font.setStrikeOut(record.strike_out != 0);
  if (record.height < 0) {
    font.setPixelSize(-int(record.height));
  } else if (record.height > 0) {
    font.setPixelSize(PixelsForCell(font, record.height));
  } else {
    font.setPixelSize(kDefaultPixels);
  }
  if (record.width != 0) {
    const int average = std::max(QFontMetrics(font).averageCharWidth(), 1);
    const int stretch = int(std::lround(100.0 * std::abs(int(record.width)) / average));
    font.setStretch(std::clamp(stretch, 1, 4000));
  }
  return font;
}

LogFont LogFontFromFont(const QFont& font, const LogFont& base) {
  LogFont record = base;
  const QFontInfo info(font);
  QString family = font.family().isEmpty() ? info.family() : font.family();
  std::string face = ToCp1252(family);
  if (face.size() > std::size_t(kLogFontFaceMax)) face.resize(kLogFontFaceMax);
  record.face_name = face;
  const int pixels = PixelsOf(font);
  record.height = std::int16_t(-std::clamp(pixels, 1, 32767));
  record.width = 0;
  const int stretch = font.stretch();
  if (stretch != 0 && stretch != 100) {
    QFont plain = font;
    plain.setStretch(100);
    plain.setPixelSize(pixels);
    record.width =
        std::int16_t(std::lround(QFontMetrics(plain).averageCharWidth() * stretch / 100.0));
  }
  record.weight = std::int16_t(font.weight());
  record.italic = font.italic() ? 1 : 0;
  record.underline = font.underline() ? 1 : 0;
  record.strike_out = font.strikeOut() ? 1 : 0;
  const std::uint8_t base_pitch = base.pitch_and_family & 0x03;
  const std::uint8_t pitch = info.fixedPitch()             ? FIXED_PITCH
                             : base_pitch == DEFAULT_PITCH ? DEFAULT_PITCH
                                                           : VARIABLE_PITCH;
  record.pitch_and_family =
      std::uint8_t(pitch | FamilyOf(font.styleHint(), base.pitch_and_family & 0xF0));
  if (font.styleStrategy() & QFont::NoAntialias) {
    record.quality = NONANTIALIASED_QUALITY;
  } else if (font.styleStrategy() & QFont::PreferAntialias) {
    record.quality = ANTIALIASED_QUALITY;
  } else if (base.quality == NONANTIALIASED_QUALITY || base.quality == ANTIALIASED_QUALITY) {
    record.quality = DEFAULT_QUALITY;
  }
  return record;
}

}  // namespace platform
