#include "platform/gui/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <cstdlib>
#include <string>

#include "platform/case_blind.h"
#include "platform/cp1252.h"
#include "platform/gui/log_font.h"

namespace platform {
namespace {

// The original screen had 96 dots per inch. Its system font had base units
// of 8 × 16; DejaVu Sans comes closest at 13 pixels.
constexpr int kOriginalDpi = 96;
constexpr int kSystemFontPixels = 13;

// Liberation Sans has Arial's metrics, so a template laid out for Arial
// keeps its line breaks and widths in it.
constexpr char kArialMetricFace[] = "Liberation Sans";

// The desktop face a template's face stands for; an empty face is the
// system font.
QString DesktopFace(std::string_view face) {
  if (SameIgnoringAsciiCase(face, "Arial") &&
      QFontDatabase::hasFamily(QString::fromLatin1(kArialMetricFace)))
    return QString::fromLatin1(kArialMetricFace);
  const std::string desktop = DesktopFaceFor(face.empty() ? "System" : std::string(face));
  return QString::fromStdString(Cp1252ToUtf8(desktop));
}

}  // namespace

// A zero divisor gives -1. Otherwise half of c is added to the magnitude and the sign put back
// last: -73 × 6 / 4 is (438 + 2) / 4 = 110, so -110.
int MulDivRound(int a, int b, int c) {
  if (c == 0) return -1;
  // Widened before multiplying, since the product of two ints may not fit an int.
  const long long product = static_cast<long long>(a) * b;
  const long long magnitude = (std::llabs(product) + std::llabs(static_cast<long long>(c)) / 2) /
                              std::llabs(static_cast<long long>(c));
  return static_cast<int>(((product < 0) != (c < 0)) ? -magnitude : magnitude);
}

int PointsToPixels(int points) { return MulDivRound(points, kOriginalDpi, 72); }

QFont DialogFont(std::string_view face, int points) {
  QFont font(DesktopFace(face));
  font.setStyleHint(QFont::SansSerif);
  // An empty face takes the system size whatever the points say.
  font.setPixelSize(face.empty() || points <= 0 ? kSystemFontPixels : PointsToPixels(points));
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Adding 26, half of 52, rounds to nearest: an advance of 338 gives 7, 337 gives 6.
  return {(letters + 26) / 52, metrics.height()};
}

int DluToPixelsX(int dlu_x, DialogBaseUnits units) { return MulDivRound(dlu_x, units.x, 4); }
int DluToPixelsY(int dlu_y, DialogBaseUnits units) { return MulDivRound(dlu_y, units.y, 8); }

QRect DluToPixels(const DluRect& rect, DialogBaseUnits units) {
  return QRect(DluToPixelsX(rect.x, units), DluToPixelsY(rect.y, units),
               DluToPixelsX(rect.width, units), DluToPixelsY(rect.height, units));
}

}  // namespace platform
