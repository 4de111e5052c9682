// Logical-font records onto desktop fonts and back.
#include "platform/gui/log_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "tests/support/qt_printers.h"

namespace platform {
namespace {

LogFont Record(std::int16_t height, std::string face, std::uint8_t pitch_and_family = 18) {
  LogFont record;
  record.height = height;
  record.weight = FW_NORMAL;
  record.quality = PROOF_QUALITY;
  record.pitch_and_family = pitch_and_family;
  record.face_name = std::move(face);
  return record;
}

TEST(LogFontTest, SettingsDefaultsGiveTheDesktopFace) {
  const QFont box = FontFromLogFont(Record(-13, "MS Sans Serif"));
  EXPECT_EQ(QFontInfo(box).family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(box.pixelSize(), 13);
  EXPECT_EQ(box.weight(), QFont::Normal);
  EXPECT_FALSE(box.italic());
  EXPECT_EQ(FontFromLogFont(Record(-11, "MS Sans Serif")).pixelSize(), 11);
}

TEST(LogFontTest, AttributesAndFacesMapFaithfully) {
  LogFont bold = Record(-16, "Courier New");
  bold.weight = FW_BOLD;
  bold.italic = 1;
  bold.underline = 1;
  bold.strike_out = 1;
  const QFont font = FontFromLogFont(bold);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(font.pixelSize(), 16);
  EXPECT_EQ(font.weight(), QFont::Bold);
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_TRUE(font.strikeOut());

  // A face that is not installed falls back by its pitch and family.
  EXPECT_TRUE(QFontInfo(FontFromLogFont(Record(-12, "No Such Face", FF_MODERN | FIXED_PITCH)))
                  .fixedPitch());
  EXPECT_FALSE(QFontInfo(FontFromLogFont(Record(-12, "No Such Face", FF_SWISS | VARIABLE_PITCH)))
                   .fixedPitch());
  EXPECT_EQ(QFontInfo(FontFromLogFont(Record(-12, "", FF_ROMAN))).family(),
            QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(QFontInfo(FontFromLogFont(Record(-12, "Tms Rmn"))).family(),
            QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(QFontInfo(FontFromLogFont(Record(-12, "helv"))).family(),
            QStringLiteral("DejaVu Sans"));

  // Weight 0 is normal; out-of-range weights are held to 1..1000.
  LogFont zero = Record(-12, "Arial");
  zero.weight = 0;
  EXPECT_EQ(FontFromLogFont(zero).weight(), QFont::Normal);
  zero.weight = 5000;
  EXPECT_EQ(FontFromLogFont(zero).weight(), 1000);
  // Only the first 31 characters of a face name count.
  EXPECT_EQ(FontFromLogFont(Record(-12, std::string(31, 'x') + "IGNORED")).family(),
            QString(31, u'x'));
}

// The face drawn for a face that is not installed is pinned by the pitch and
// family, not whatever the system's matcher finds closest (which, with large
// font families installed, depends on the desktop's language).
TEST(LogFontTest, MissingFaceFallsBackToAPinnedFaceByPitchAndFamily) {
  struct Case {
    std::uint8_t pitch_and_family;
    const char* drawn;
  };
  const Case cases[] = {
      {FF_MODERN | FIXED_PITCH, "DejaVu Sans Mono"},
      {FF_DONTCARE | FIXED_PITCH, "DejaVu Sans Mono"},
      {FF_ROMAN | FIXED_PITCH, "DejaVu Sans Mono"},
      {FF_MODERN | VARIABLE_PITCH, "DejaVu Sans Mono"},
      {FF_ROMAN | VARIABLE_PITCH, "DejaVu Serif"},
      {FF_SWISS | VARIABLE_PITCH, "DejaVu Sans"},
      {FF_SCRIPT | VARIABLE_PITCH, "DejaVu Sans"},
      {FF_DECORATIVE | DEFAULT_PITCH, "DejaVu Sans"},
      {FF_DONTCARE | DEFAULT_PITCH, "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch and family " << int(c.pitch_and_family));
    const LogFont record = Record(-12, "No Such Face", c.pitch_and_family);
    const QFont font = FontFromLogFont(record);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.drawn));
    EXPECT_EQ(QFontInfo(FontFromLogFont(Record(-12, "", c.pitch_and_family))).family(),
              QString::fromLatin1(c.drawn));
    // The record keeps the face it names.
    EXPECT_EQ(LogFontFromFont(font, record).face_name, "No Such Face");
  }
  // An installed face is drawn as named, whatever the pitch and family say.
  EXPECT_EQ(QFontInfo(FontFromLogFont(Record(-12, "DejaVu Sans Mono", FF_ROMAN | VARIABLE_PITCH)))
                .family(),
            QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(
      QFontInfo(FontFromLogFont(Record(-12, "dejavu serif", FF_MODERN | FIXED_PITCH))).family(),
      QStringLiteral("DejaVu Serif"));
}

TEST(LogFontTest, PositiveHeightIsTheCell) {
  for (int cell : {13, 16, 20, 27}) {
    SCOPED_TRACE(cell);
    const QFont font = FontFromLogFont(Record(std::int16_t(cell), "Arial"));
    EXPECT_LE(QFontMetrics(font).height(), cell);
    QFont bigger = font;
    bigger.setPixelSize(font.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(bigger).height(), cell);
  }
}

TEST(LogFontTest, WidthStretchesTheFace) {
  LogFont wide = Record(-13, "Arial");
  wide.width = 12;
  const QFont font = FontFromLogFont(wide);
  EXPECT_GT(font.stretch(), 100);
  EXPECT_NEAR(QFontMetrics(font).averageCharWidth(), 12, 2);
  EXPECT_EQ(LogFontFromFont(font, wide).width, 12);
}

TEST(LogFontTest, RoundTripKeepsTheRecord) {
  LogFont keyboard = Record(-20, "DejaVu Sans Mono", FF_MODERN | FIXED_PITCH);
  keyboard.escapement = 900;
  keyboard.orientation = 900;
  keyboard.char_set = SYMBOL_CHARSET;
  keyboard.out_precision = 3;
  keyboard.clip_precision = 2;
  LogFont plain = Record(-13, "DejaVu Sans");
  LogFont sharp = Record(-11, "DejaVu Serif", FF_ROMAN | VARIABLE_PITCH);
  sharp.quality = NONANTIALIASED_QUALITY;
  sharp.weight = FW_BOLD;
  sharp.italic = 1;
  for (const LogFont& record : {keyboard, plain, sharp}) {
    SCOPED_TRACE(record.face_name);
    EXPECT_EQ(LogFontFromFont(FontFromLogFont(record), record), record);
  }
  // From a font alone: the desktop face, its character height, its pitch.
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(14);
  mono.setStyleHint(QFont::TypeWriter);
  const LogFont from_font = LogFontFromFont(mono);
  EXPECT_EQ(from_font.face_name, "DejaVu Sans Mono");
  EXPECT_EQ(from_font.height, -14);
  EXPECT_EQ(from_font.pitch_and_family, FF_MODERN | FIXED_PITCH);
  QFont points(QStringLiteral("DejaVu Sans"), 9);
  EXPECT_EQ(LogFontFromFont(points).height, -12);  // 9 points on a 96-dpi screen
}

}  // namespace
}  // namespace platform
