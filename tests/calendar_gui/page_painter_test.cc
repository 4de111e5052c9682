// The painted page, read back from the surface's pixels: the colours of the
// Gregorian cells, today's box, the Hijri month changes of each scheme, the
// caption, the year's digits and settings out of range.
#include "calendar/page_painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSize>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "calendar/calendar_date.h"
#include "calendar/calendar_state.h"
#include "calendar/hijri_scheme.h"
#include "platform/gui/gdi.h"
#include "platform/gui/surface.h"
#include "tests/support/qt_printers.h"

namespace calendar {
namespace {

using platform::COLORREF;
using platform::Rect;
using platform::RGB;

// Paints calendar pages into a surface in memory and judges them by the pixels left there. The
// fixture owns the surface and the state; a test changes the settings, calls Paint and then reads
// cells, in that order. Cell turns a Gregorian date into the rectangle of its number, and Shows
// decides whether text of a given colour lies in it. Paint does not clear the surface first, so a
// second page is drawn over the one before. The last two tests check the help and the language
// texts without painting.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Whether some pixel of the rectangle is `colour` laid over `background` at
// more than half strength, as anti-aliased text leaves it.
bool Shows(const platform::Surface& dc, const Rect& r, COLORREF colour, COLORREF background) {
  const int c[3] = {platform::GetRValue(colour), platform::GetGValue(colour),
                    platform::GetBValue(colour)};
  const int b[3] = {platform::GetRValue(background), platform::GetGValue(background),
                    platform::GetBValue(background)};
  // Strength is measured in the channel where colour and background differ most; a tie keeps the
  // lower index. For yellow on black the differences are 255, 255 and 0, so red (index 0) is used.
  int strongest = 0;
  for (int i = 1; i < 3; ++i)
    if (std::abs(c[i] - b[i]) > std::abs(c[strongest] - b[strongest])) strongest = i;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const QColor p = dc.Pixel(x, y);
      const int v[3] = {p.red(), p.green(), p.blue()};
      // Solves v = b + a * (c - b) for a: over black, a pixel of (204, 204, 0) gives 0.8 for
      // yellow. Should colour equal background, the division yields NaN or infinity and the pixel
      // is turned down.
      const double a = double(v[strongest] - b[strongest]) / (c[strongest] - b[strongest]);
      if (a < 0.6 || a > 1.05) continue;
      bool fits = true;
      // One channel cannot tell colours apart: a pure red pixel on black also reaches a = 1 for
      // yellow, but its green is 0 where 255 is expected.
      for (int i = 0; i < 3; ++i) fits = fits && std::abs(v[i] - (b[i] + a * (c[i] - b[i]))) < 24;
      if (fits) return true;
    }
  }
  return false;
}

// Left and top edges of the four panels, two by two: 0 top left, 1 top right, 2 bottom left, 3
// bottom right.
constexpr int kPanelX[4] = {20, 205, 20, 205};
constexpr int kPanelY[4] = {14, 14, 162, 162};

// The cell of a day in the panel that shows its month.
Rect Cell(int panel, CalendarDate date) {
  std::int32_t unused = 0;
  // CalendarDate lists year, day, month, so this is the first of the month, and {1995, 29, 1}
  // below means 29 January. Weekday 0 is Sunday.
  const int weekday = WeekdayOf({date.year, 1, date.month}, &unused);
  // Counts cells from 0, the blank ones before the 1st included. 10 January 1995 has weekday 0, so
  // at is 9: column 2, row 1, with its corner at x = 20 + 48 = 68 and y = 14 + 34 + 17 = 65.
  const int at = weekday + date.day - 1;
  const int x = kPanelX[panel] + 24 * (at % 7);
  const int y = kPanelY[panel] + 34 + 17 * (at / 7);
  return {x, y, x + 16, y + 13};
}

class PagePainterTest : public ::testing::Test {
 protected:
  PagePainterTest() {
    state_.texts = LoadLanguageTexts(1000);
    // A day in a year that no test here paints, so today's box stays off the page until a test
    // moves it there.
    state_.today = {.year = 2000, .day = 1, .month = 1};
  }
  std::string Paint(int page, int year) {
    PagePainter painter(dc_, state_);
    return painter.PaintCalendar(page, year, state_.settings.font_type);
  }
  COLORREF Background() const {
    return TextBackgroundColours[state_.settings.EffectiveBrushType()];
  }
  // Which of the two Hijri month colours a cell shows; 0 for neither.
  COLORREF HijriColourOf(const Rect& cell) const {
    // Tells the months apart only if the test has set the two month colours to kBlue and kGreen
    // before painting. Neither of them is 0, which leaves 0 free for "no month".
    for (COLORREF c : {kBlue, kGreen})
      if (Shows(dc_, cell, c, Background())) return c;
    return 0;
  }

  platform::Surface dc_{QSize(496, 313)};
  CalendarState state_;
};

TEST_F(PagePainterTest, GregorianJanuary1995HasItsSundaysInTheSundayColour) {
  EXPECT_EQ(Paint(1, 1995), "Kalender Masehi 1995 M");
  const Rect sunday = Cell(0, {1995, 1, 1});
  const Rect monday = Cell(0, {1995, 2, 1});
  EXPECT_EQ(sunday.left, 20);  // 1 January 1995 is a Sunday
  EXPECT_TRUE(Shows(dc_, sunday, kRed, Background()));
  EXPECT_FALSE(Shows(dc_, sunday, kYellow, Background()));
  EXPECT_TRUE(Shows(dc_, monday, kYellow, Background()));
  EXPECT_FALSE(Shows(dc_, monday, kRed, Background()));
  // 29 January is at index 28, row 4, column 0, so the Sunday colour is checked beyond the first
  // row as well.
  EXPECT_TRUE(Shows(dc_, Cell(0, {1995, 29, 1}), kRed, Background()));
}

TEST_F(PagePainterTest, TodaysCellIsBoxedWithThePenInBothModes) {
  struct Case {
    int brush_type;
    int mode_masehi;
    COLORREF pen;
  };
  for (const Case& c : {Case{4, 1, RGB(255, 255, 255)}, Case{0, 1, RGB(0, 0, 0)},
                        Case{4, 0, RGB(255, 255, 255)}, Case{1, 0, RGB(0, 0, 0)}}) {
    SCOPED_TRACE(testing::Message() << "brush " << c.brush_type << " mode " << c.mode_masehi);
    state_.settings.brush_type = static_cast<std::uint8_t>(c.brush_type);
    state_.settings.mode_masehi = static_cast<std::int16_t>(c.mode_masehi);
    const Rect cell = Cell(0, {1995, 10, 1});
    state_.today = {2000, 1, 1};
    Paint(1, 1995);
    const QColor fill = platform::ToQColor(platform::StockBrush(c.brush_type).colour);
    // From the second case on, the surface still carries the box of the case before, so this also
    // shows that a new page covers it.
    EXPECT_EQ(dc_.Pixel(cell.left - 2, cell.top - 1), fill);
    state_.today = {1995, 10, 1};
    Paint(1, 1995);
    // The cell's corner is (68, 65), so the two points are (66, 64) and (76, 64): both lie just
    // outside the cell, on the top edge of the box.
    EXPECT_EQ(dc_.Pixel(cell.left - 2, cell.top - 1), platform::ToQColor(c.pen));
    EXPECT_EQ(dc_.Pixel(cell.left + 8, cell.top - 1), platform::ToQColor(c.pen));
  }
}

// The built-in scheme's month begins on its day within the Gregorian month's
// panel: the cell before it and the cell of the first day show different
// month colours, and the day after keeps the new colour.
TEST_F(PagePainterTest, BuiltInHijriMonthsBeginOnTheirDays) {
  struct Case {
    const char* name;
    int offset;
    int page;
    CalendarDate first_day;
    std::string caption;
  };
  // An offset of 1 moves the start one day earlier, from 3 to 2 January. The caption belongs to
  // the page: page 2 shows D.Hijjah 1415 beginning in its first panel, yet it is captioned 1416.
  const Case cases[] = {
      {"Sya'ban 1415", 0, 1, {1995, 3, 1}, "Kalender Hijriyah 1415 H"},
      {"one day sooner", 1, 1, {1995, 2, 1}, "Kalender Hijriyah 1415 H"},
      {"D.Hijjah 1415", 0, 2, {1995, 2, 5}, "Kalender Hijriyah 1416 H"},
  };
  state_.settings.mode_masehi = 0;
  state_.settings.colours[kWarnaBulanKiriMasehi] = kBlue;
  state_.settings.colours[kWarnaBulanKananMasehi] = kGreen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.settings.hijri_day_offset = c.offset;
    EXPECT_EQ(Paint(c.page, c.first_day.year), c.caption);
    // Changing the day alone is enough: the first days are the 2nd or the 3rd, so neither
    // neighbour leaves the Gregorian month.
    CalendarDate before = c.first_day, after = c.first_day;
    --before.day;
    ++after.day;
    const COLORREF begun = HijriColourOf(Cell(0, c.first_day));
    // Without this, a page drawn in neither month colour would pass the last check, 0 being equal
    // to 0.
    EXPECT_NE(begun, 0u);
    EXPECT_NE(HijriColourOf(Cell(0, before)), begun);
    EXPECT_EQ(HijriColourOf(Cell(0, after)), begun);
  }
}

// Under the civil and Umm al-Qura schemes a panel is one month of the
// scheme: day 1 in the column of its weekday, every day in the panel's
// colour up to the last, nothing before or after; the panels take the two
// month colours by turns, and a month before 1 Muharram 1 stays blank.
TEST_F(PagePainterTest, OtherSchemesDrawEachPanelAsOneOfTheirMonths) {
  struct Case {
    const char* name;
    HijriScheme scheme;
    int offset;
    int year, page, panel;
    CalendarDate first_day;  // the Gregorian date of the month's day 1
    int length;
    std::string caption;
  };
  // clang-format off
  const Case cases[] = {
      {"Umm al-Qura, Ramadan 1445", HijriScheme::kUmmAlQura, 0, 2024, 1, 3, {2024, 11, 3}, 30,
       "Kalender Hijriyah 1445 H"},
      {"Umm al-Qura, Jumada II 1445", HijriScheme::kUmmAlQura, 0, 2024, 1, 0, {2023, 14, 12}, 30,
       "Kalender Hijriyah 1445 H"},
      {"Umm al-Qura one day later", HijriScheme::kUmmAlQura, -1, 2024, 1, 3, {2024, 12, 3}, 30,
       "Kalender Hijriyah 1445 H"},
      {"Umm al-Qura, D.Hijjah 1445", HijriScheme::kUmmAlQura, 0, 2024, 2, 2, {2024, 7, 6}, 30,
       "Kalender Hijriyah 1446 H"},
      {"civil, Muharram 1", HijriScheme::kCivil, 0, 622, 2, 3, {622, 19, 7}, 30,
       "Kalender Hijriyah 1 H"},
  };
  // clang-format on
  state_.settings.mode_masehi = 0;
  state_.settings.colours[kWarnaBulanKiriMasehi] = kBlue;
  state_.settings.colours[kWarnaBulanKananMasehi] = kGreen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.settings.hijri_scheme = static_cast<int>(c.scheme);
    state_.settings.hijri_day_offset = c.offset;
    EXPECT_EQ(Paint(c.page, c.year), c.caption);
    std::int32_t unused = 0;
    // Day 1 sets the offset for the whole panel. 11 March 2024 is a Monday, index 1, so day 30
    // sits at index 30 and index 31 must be blank.
    const int weekday = WeekdayOf(c.first_day, &unused);
    // Takes an index instead of a date, because Cell counts from the first of a Gregorian month
    // and these panels begin elsewhere.
    const auto cell = [&](int panel, int at) {
      const int x = kPanelX[panel] + 24 * (at % 7);
      const int y = kPanelY[panel] + 34 + 17 * (at / 7);
      return Rect{x, y, x + 16, y + 13};
    };
    const COLORREF colour = c.panel % 2 == 0 ? kBlue : kGreen;
    for (int day = 1; day <= c.length; ++day) {
      EXPECT_EQ(HijriColourOf(cell(c.panel, weekday + day - 1)), colour) << "day " << day;
    }
    if (weekday > 0) {
      EXPECT_EQ(HijriColourOf(cell(c.panel, weekday - 1)), 0u);
    }
    EXPECT_EQ(HijriColourOf(cell(c.panel, weekday + c.length)), 0u);
    if (c.scheme == HijriScheme::kCivil) {
      // Muharram 1 fills panel 3, so panel 2 falls before the count of years begins; its six rows
      // of seven cells are read in full.
      for (int at = 0; at < 42; ++at) EXPECT_EQ(HijriColourOf(cell(2, at)), 0u) << "cell " << at;
    }
  }
}

TEST_F(PagePainterTest, January1995InHijriModeChangesFromRajabToSyabanAtTheThirdCell) {
  state_.settings.mode_masehi = 0;
  Paint(1, 1995);
  const COLORREF kiri = state_.settings.colours[kWarnaBulanKiriMasehi];
  const COLORREF kanan = state_.settings.colours[kWarnaBulanKananMasehi];
  const Rect third = Cell(0, {1995, 3, 1});
  EXPECT_EQ(third.left, 20 + 48);
  EXPECT_TRUE(Shows(dc_, Cell(0, {1995, 2, 1}), kiri, Background()));
  EXPECT_FALSE(Shows(dc_, Cell(0, {1995, 2, 1}), kanan, Background()));
  EXPECT_TRUE(Shows(dc_, third, kanan, Background()));
  EXPECT_FALSE(Shows(dc_, third, kiri, Background()));
  const Rect title_left{17, 14, 100, 27};
  const Rect title_right{120, 14, 188, 27};
  EXPECT_TRUE(Shows(dc_, title_left, kiri, Background()));
  EXPECT_TRUE(Shows(dc_, title_right, kanan, Background()));
}

TEST_F(PagePainterTest, AShorterYearLeavesNoDigitOfTheLongerOne) {
  PagePainter painter(dc_, state_);
  painter.DrawYearDigits(390, 165, 1995);
  // Proves that the fourth digit did light the area which the loop below expects to be dark.
  EXPECT_NE(dc_.Pixel(472, 180), platform::ToQColor(kDisplayColour));  // the 5's middle bar
  painter.DrawYearDigits(390, 165, 999);
  for (int y = 165; y < 194; ++y)
    for (int x = 462; x < 484; ++x)
      ASSERT_EQ(dc_.Pixel(x, y), platform::ToQColor(kDisplayColour)) << x << "," << y;
}

TEST_F(PagePainterTest, SettingsOutOfRangeAreDrawnAsTheDefaults) {
  Paint(2, 1995);
  const QImage defaults = dc_.Image().copy();
  state_.settings.font_type = 7;
  state_.settings.brush_type = 9;
  state_.settings.language = 0;
  // The painter takes its texts from the state, so they are loaded again by hand; language 0
  // counts as 1, which gives block 1000.
  state_.texts = LoadLanguageTexts(state_.settings.EffectiveLanguage() * 1000);
  // Wipes the first page, so that a match can come from the second paint alone.
  dc_.Erase(RGB(255, 255, 255));
  Paint(2, 1995);
  EXPECT_TRUE(testing_support::SameImage(dc_.Image(), defaults));
}

// The strip names a chosen scheme or offset in kDisplayText; until then it
// shows the keys that choose, in kDisplayHint, in the page's language.
TEST_F(PagePainterTest, TheSchemeStripNamesAChosenSchemeOrTheKeysThatChoose) {
  const auto brightest = [&] {
    int green = 0;
    for (int y = kSchemeStrip.top; y < kSchemeStrip.bottom; ++y)
      for (int x = kSchemeStrip.left; x < kSchemeStrip.right; ++x)
        green = std::max(green, dc_.Pixel(x, y).green());
    return green;
  };
  Paint(1, 1995);
  EXPECT_EQ(HijriSchemeLabel(state_.settings), "");
  EXPECT_GT(brightest(), platform::GetGValue(kDisplayColour) + 60);
  EXPECT_LE(brightest(), platform::GetGValue(kDisplayHint));
  const QImage indonesian = dc_.Image().copy(kSchemeStrip.left, kSchemeStrip.top,
                                             kSchemeStrip.Width(), kSchemeStrip.Height());
  // state_.texts stays Indonesian, so a different strip shows that the hint follows
  // settings.language.
  state_.settings.language = 2;
  Paint(1, 1995);
  EXPECT_NE(dc_.Image().copy(kSchemeStrip.left, kSchemeStrip.top, kSchemeStrip.Width(),
                             kSchemeStrip.Height()),
            indonesian);
  state_.settings.language = 1;

  state_.settings.hijri_scheme = 2;
  state_.settings.hijri_day_offset = 1;
  EXPECT_EQ(HijriSchemeLabel(state_.settings), "Umm al-Qura +1");
  Paint(1, 1995);
  EXPECT_TRUE(Shows(dc_, kSchemeStrip, kDisplayText, kDisplayColour));
  EXPECT_GT(brightest(), platform::GetGValue(kDisplayHint) + 30);
  state_.settings.hijri_scheme = 1;
  state_.settings.hijri_day_offset = -2;
  EXPECT_EQ(HijriSchemeLabel(state_.settings), "Hijri sipil -2");
  state_.settings.hijri_scheme = 0;
  state_.settings.hijri_day_offset = 3;
  EXPECT_EQ(HijriSchemeLabel(state_.settings), "Hisab 355 +3");
}

TEST(HijriSchemeHelpTest, NamesTheSchemeInUseAndTheKeysInEachLanguage) {
  CalendarSettings settings;
  // The German literal is split because a hex escape takes in every hex digit after it: the c of
  // "chstes" would otherwise join \xE4.
  const std::pair<int, const char*> firsts[] = {
      {1, "Skema Hijriyah: Hisab 355\nH: skema berikutnya\n"},
      {2,
       "Hijri-Schema: Hisab 355\nH: n\xE4"
       "chstes Schema\n"},
      {3, "Hicri hesap: Hisab 355\nH: sonraki hesap\n"},
      {4, "Hijri scheme: Hisab 355\nH: the next scheme\n"},
      {0, "Skema Hijriyah: Hisab 355\n"},  // out of range: as Indonesian
  };
  for (const auto& [language, first] : firsts) {
    settings.language = static_cast<std::uint8_t>(language);
    const std::string help = HijriSchemeHelp(settings);
    EXPECT_EQ(help.substr(0, std::string(first).size()), first) << language;
    for (const char* named : {"Hisab 355", "Hijri sipil", "Umm al-Qura", "\n+ / -: "})
      EXPECT_NE(help.find(named), std::string::npos) << language << " " << named;
  }
  settings.language = 4;
  settings.hijri_scheme = 2;
  settings.hijri_day_offset = -1;
  // 28 is the length of the whole expected text: 14 for "Hijri scheme: ", 11 for the name and 3
  // for " -1".
  EXPECT_EQ(HijriSchemeHelp(settings).substr(0, 28), "Hijri scheme: Umm al-Qura -1");
}

TEST(LanguageTextsTest, BlocksHoldTheirLanguagesInWindows1252) {
  // A block's number is the language number times 1000. Months count from 0, so months[2] is
  // March.
  const LanguageTexts german = LoadLanguageTexts(2000);
  const LanguageTexts turkish = LoadLanguageTexts(3000);
  EXPECT_EQ(german.months[2], "M\xC4RZ");
  EXPECT_EQ(german.labels[8], "Islamischer Kalender");
  EXPECT_EQ(turkish.labels[3],
            "\xC7"
            "A");
  EXPECT_EQ(turkish.months[8], "EYL\xDCL");
  EXPECT_EQ(LoadLanguageTexts(4000).labels[0], "SU");
  EXPECT_EQ(LoadLanguageTexts(1000).months[10], "NOPEMBER");
}

}  // namespace
}  // namespace calendar
