// Dialog units to pixels, and the desktop fonts that stand for template fonts.
#include "platform/gui/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "tests/support/qt_printers.h"

namespace platform {
namespace {

// MulDivRound yields a * b / c to the nearest integer, with an exact half moving away from zero on
// either side: 73 * 6 / 4 = 109.5 gives 110, and -73 gives -110. A zero divisor gives -1.
TEST(DialogUnitsTest, MulDivRoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, want;
  } cases[] = {
      {73, 6, 4, 110},  // 109.5
      {35, 6, 4, 53},   // 52.5
      {50, 13, 8, 81},  // 81.25
      {1, 13, 8, 2},    // 1.625: a one-unit line is two pixels high
      {1, 6, 4, 2},     // 1.5
      {0, 7, 4, 0},    {-73, 6, 4, -110}, {73, -6, 4, -110},
      {8, 96, 72, 11}, {10, 96, 72, 13},  {7, 1, 0, -1},  // no division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " * " << c.b << " / " << c.c);
    EXPECT_EQ(c.want, MulDivRound(c.a, c.b, c.c));
  }
}

TEST(DialogUnitsTest, RectanglesConvertEachFieldByItsAxis) {
  const DialogBaseUnits units{6, 13};
  // x and width scale by units.x / 4, y and height by units.y / 8. The width is converted on its
  // own, 35 * 6 / 4 = 52.5 to 53; subtracting converted edges would give 162 - 110 = 52.
  EXPECT_EQ(QRect(110, 81, 53, 26), DluToPixels({73, 50, 35, 16}, units));
  EXPECT_EQ(QRect(6, 7, 152, 2), DluToPixels({4, 4, 101, 1}, units));
  const DialogBaseUnits system{8, 16};
  EXPECT_EQ(QRect(16, 16, 200, 32), DluToPixels({8, 8, 100, 16}, system));
  EXPECT_EQ(50, DluToPixelsX(25, system));
  EXPECT_EQ(28, DluToPixelsY(14, system));
}

TEST(DialogUnitsTest, TemplateFontsMapToPinnedDesktopFonts) {
  struct Case {
    const char* face;
    int points;
    const char* family;
    int pixels;
  } cases[] = {
      {"Arial", 8, nullptr, 11},  // nullptr: Arial's stand-in
      {"arial", 8, nullptr, 11},
      {"Helv", 8, "DejaVu Sans", 11},
      {"MS Sans Serif", 10, "DejaVu Sans", 13},
      {"", 0, "DejaVu Sans", 13},
      {"Courier New", 10, "DejaVu Sans Mono", 13},
      {"Times New Roman", 12, "DejaVu Serif", 16},
  };
  // Arial is drawn in the face with its metrics where one is installed.
  const QString arial =
      QFontDatabase::hasFamily("Liberation Sans") ? "Liberation Sans" : "DejaVu Sans";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const QFont font = DialogFont(c.face, c.points);
    EXPECT_EQ(c.family != nullptr ? QString::fromLatin1(c.family) : arial,
              QFontInfo(font).family());
    EXPECT_EQ(c.pixels, font.pixelSize());
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
  }
}

TEST(DialogUnitsTest, BaseUnitsAreTheRoundedLetterAverageAndTheHeight) {
  for (const int points : {8, 10}) {
    const QFont font = DialogFont("Arial", points);
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const DialogBaseUnits units = BaseUnitsOf(font);
    // Adding 26, half of the 52 letters, makes the integer division round to nearest: a sum of 338
    // gives 364 / 52 = 7, and 337 gives 6.
    EXPECT_EQ((letters + 26) / 52, units.x);
    EXPECT_EQ(metrics.height(), units.y);
  }
  // The pinned fonts keep the original's proportions within a pixel: Arial
  // 8 had about 6 × 13, the system font 8 × 16.
  const DialogBaseUnits arial = BaseUnitsOf(DialogFont("Arial", 8));
  // With a tolerance of 1.0, the centre 6.5 admits the whole values 6 and 7; 15.5 below likewise
  // admits 15 and 16.
  EXPECT_NEAR(6.5, arial.x, 1.0);
  EXPECT_NEAR(13, arial.y, 1.0);
  const DialogBaseUnits system = BaseUnitsOf(DialogFont("", 0));
  EXPECT_NEAR(8, system.x, 1.0);
  EXPECT_NEAR(15.5, system.y, 1.0);
}

}  // namespace
}  // namespace platform
