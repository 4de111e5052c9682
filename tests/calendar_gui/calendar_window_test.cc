// The calendar window driven through its client area: clicks at the
// hot-spots' coordinates and keys, checked by caption, year and page, the
// palette's colours and the settings written at the end.
#include "calendar/calendar_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calendar/clock.h"
#include "calendar/page_painter.h"
#include "platform/gui/message_box.h"
#include "platform/messages.h"
#include "tests/calendar/calendar_test_util.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace calendar {
namespace {

using platform::RGB;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

// Each test works on one live window over a fixed date, a temporary folder and recorders for
// message boxes and beeps. Open builds the window and brings it to the front; Click and Key then
// send events to its client area, and Caption, Position and Pixel read back what they did. Those
// helpers use window_ unchecked, so Open has to come first. A further Open replaces the window but
// keeps the folder, the date and the recorders. Since window_ is declared last, it is destroyed
// before everything it may still use.
class CalendarWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::ClearPostedQuit(); }

  CalendarWindow& Open() {
    window_ = std::make_unique<CalendarWindow>(dir_ / "almanu.ini");
    window_->Show();
    window_->window().UpdateWindow();
    QWidget* frame = window_->window().Widget();
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    return *window_;
  }
  void Click(int x, int y) {
    QTest::mouseClick(window_->window().Client(), Qt::LeftButton, {}, QPoint(x, y));
  }
  void Key(Qt::Key key) { QTest::keyClick(window_->window().Client(), key); }
  std::string Caption() { return window_->window().Title(); }
  PagePosition Position() { return window_->state().position; }
  QColor Pixel(int x, int y) { return window_->window().Dc().Pixel(x, y); }

  FixedToday today_{CalendarDate{.year = 1995, .day = 10, .month = 1}};
  TempDir dir_;
  platform::MessageBoxRecorder boxes_;
  platform::BeepRecorder beeps_;
  std::unique_ptr<CalendarWindow> window_;
};

// Dates here are year, day, month, so {1995, 15, 5} is 15 May. A page covers four months: May
// gives page 2, 31 August is still page 2 and 1 September is page 3.
TEST_F(CalendarWindowTest, OpensFixedOnTodaysPage) {
  struct Case {
    CalendarDate today;
    PagePosition page;
  };
  for (const Case& c : {Case{{1995, 10, 1}, {1995, 1}}, Case{{1995, 15, 5}, {1995, 2}},
                        Case{{2026, 1, 9}, {2026, 3}}, Case{{2026, 31, 8}, {2026, 2}}}) {
    // The date has to be set before Open, because the new window takes its first page from it.
    today_.Set(c.today);
    Open();
    EXPECT_EQ(Position(), c.page) << int(c.today.day) << "/" << int(c.today.month);
  }
  // The window from the last round, August 2026, is still open and serves the checks that follow.
  EXPECT_EQ(Caption(), "Kalender Masehi 2026 M");
  const QWidget* client = window_->window().Client();
  EXPECT_EQ(client->size(), QSize(kClientWidth, kClientHeight));
  // Equal minimum and maximum sizes mean that the user cannot resize the client area.
  EXPECT_EQ(client->minimumSize(), client->maximumSize());
  EXPECT_FALSE(window_->window().Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Clicks and keys from page 1 of 1995, each sequence from a fresh window.
TEST_F(CalendarWindowTest, HotSpotsAndKeysMoveByPageAndYear) {
  // A step with x left at -1 is a key press, so {.key = ...} needs no coordinates; any x from 0 up
  // makes it a click.
  struct Step {
    int x = -1, y = -1;  // a click, or else
    Qt::Key key = Qt::Key_unknown;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    PagePosition expected;
  };
  const Step up{420, 100}, down{420, 130}, next_year{476, 235}, previous_year{398, 235};
  const Step slider_left{420, 235}, slider_right{450, 235};
  // A change of year lands on page 1, whichever page was showing. The slider depends on the page
  // it starts from: two clicks on its left half go 1, 2, 1, two on its right half go 1, 2, 3, and
  // the right half on page 3 leads back to 2. In "today goes back" the steps pass through 1996
  // page 1 and 1996 page 2 before the click returns to 1995 page 1.
  const Case cases[] = {
      {"Up before page 1", {up}, {1994, 3}},
      {"Up key", {{.key = Qt::Key_Up}}, {1994, 3}},
      {"Down after page 3", {down, down, down}, {1996, 1}},
      {"Down key", {{.key = Qt::Key_Down}, {.key = Qt::Key_Down}}, {1995, 3}},
      {"Right lands on page 1", {down, next_year}, {1996, 1}},
      {"Left key lands on page 1", {down, down, {.key = Qt::Key_Left}}, {1994, 1}},
      {"previous year", {previous_year}, {1994, 1}},
      {"Right key", {{.key = Qt::Key_Right}}, {1996, 1}},
      {"slider left from page 1", {slider_left}, {1995, 2}},
      {"slider right from page 1", {slider_right}, {1995, 2}},
      {"slider left from page 2", {slider_left, slider_left}, {1995, 1}},
      {"slider right from page 2", {slider_right, slider_right}, {1995, 3}},
      {"slider right from page 3", {down, down, slider_right}, {1995, 2}},
      {"today goes back", {next_year, down, {400, 180}}, {1995, 1}},
      {"a click on nothing", {{300, 5}, {100, 100}}, {1995, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    for (const Step& step : c.steps) {
      if (step.x >= 0) {
        Click(step.x, step.y);
      } else {
        Key(step.key);
      }
    }
    EXPECT_EQ(Position(), c.expected);
    EXPECT_EQ(Caption(), "Kalender Masehi " + std::to_string(c.expected.year) + " M");
  }
}

TEST_F(CalendarWindowTest, YearsStayWithinTheCalendarsRange) {
  today_.Set(CalendarDate{.year = 2, .day = 3, .month = 1});
  Open();
  // The first Left goes from year 2 to year 1; the second has nowhere to go and must change
  // nothing.
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  EXPECT_EQ(Position(), (PagePosition{1, 1}));
  // Up on page 1 normally leads to page 3 of the year before, which would be year 0 here.
  Key(Qt::Key_Up);
  EXPECT_EQ(Position(), (PagePosition{1, 1}));
  EXPECT_EQ(Caption(), "Kalender Masehi 1 M");
  Key(Qt::Key_Tab);  // before 1 Muharram 1: blank cells, no digits
  EXPECT_EQ(Caption(), "Kalender Hijriyah -636 H");
  EXPECT_EQ(Pixel(400, 180), platform::ToQColor(kDisplayColour));
  today_.Set(CalendarDate{.year = 9999, .day = 1, .month = 12});
  // The click asks for today's date again, so the same window jumps to 9999 without being
  // reopened. Neither key after it may reach year 10000, and the sequence ends on page 1.
  Click(400, 180);
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  EXPECT_EQ(Position(), (PagePosition{9999, 1}));
}

TEST_F(CalendarWindowTest, TabSwitchesTheModeWithABeep) {
  Open();
  Key(Qt::Key_Tab);
  EXPECT_EQ(beeps_.Beeps(), std::vector<int>{-1});
  EXPECT_EQ(Caption(), "Kalender Hijriyah 1415 H");
  Click(430, 75);  // the switch
  EXPECT_EQ(Caption(), "Kalender Masehi 1995 M");
  // Reading the beeps does not clear them: one is from Tab, the second from the click on the
  // switch.
  EXPECT_EQ(beeps_.Beeps().size(), 2u);
}

TEST_F(CalendarWindowTest, PrintIsRefusedAndItsButtonInvertedBack) {
  Open();
  // The button's pixel is taken before the click, since a button left inverted shows only by
  // comparison with its earlier colour.
  const QColor before = Pixel(457, 30);
  Click(457, 30);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text, "versi freeware:\ntanpa fungsi cetak (grafik)");
  EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");
  EXPECT_EQ(boxes_.Calls()[0].Icon(), platform::MB_ICONHAND);
  EXPECT_EQ(Pixel(457, 30), before);
}

TEST_F(CalendarWindowTest, FlagsChooseTheLanguage) {
  Open();
  // The window opens with the caption "Kalender Masehi", so the flag for it is clicked last, when
  // another language is showing and the click has something to change.
  const std::pair<int, const char*> flags[] = {{443, "Takvimi 1995 M"},
                                               {425, "Kalender 1995 M"},
                                               {460, "Calendar 1995 M"},
                                               {408, "Kalender Masehi 1995 M"}};
  for (const auto& [x, caption] : flags) {
    Click(x, 217);
    EXPECT_EQ(Caption(), caption);
  }
}

TEST_F(CalendarWindowTest, FontAndBrushTypesGoRound) {
  Open();
  // Key and click advance the same setting: T brings the font type to 2 and the click wraps it to
  // 0. The brush type likewise goes to 0 by key and to 1 by click.
  Key(Qt::Key_T);
  EXPECT_EQ(window_->state().settings.font_type, 2);
  Click(450, 100);
  EXPECT_EQ(window_->state().settings.font_type, 0);
  Key(Qt::Key_B);
  EXPECT_EQ(window_->state().settings.brush_type, 0);
  EXPECT_EQ(window_->window().Dc().CurrentPen().colour, RGB(0, 0, 0));
  Click(450, 130);
  EXPECT_EQ(window_->state().settings.brush_type, 1);
  EXPECT_EQ(Pixel(18, 100), QColor(192, 192, 192));  // inside the first panel
}

TEST_F(CalendarWindowTest, ThePaletteSetsTheColourOfThePartClicked) {
  struct Case {
    const char* name;
    bool hijri;
    QPoint open;
    int colour;
  };
  // The two Hijri rows differ in x, 300 against 250: the title has two parts there, each with its
  // own colour entry.
  const Case cases[] = {
      {"Gregorian title", false, {300, 15}, kWarnaBulanMasehi},
      {"Gregorian Sunday column", false, {210, 100}, kWarnaHariMingguMasehi},
      {"Gregorian day names", false, {300, 35}, kWarnaHariBiasaMasehi},
      {"Gregorian dates", false, {300, 100}, kWarnaTanggalMasehi},
      {"Hijri title, right", true, {300, 20}, kWarnaBulanKiriMasehi},
      {"Hijri title, left", true, {250, 20}, kWarnaBulanKananMasehi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // The mode is switched before the palette opens, because it decides which part lies under the
    // click.
    if (c.hijri) Key(Qt::Key_Tab);
    Click(c.open.x(), c.open.y());
    EXPECT_TRUE(window_->state().palette_open);
    EXPECT_EQ(Pixel(440, 110), QColor(255, 0, 0));  // cell 9 in view
    // Cells are 15 wide and 14 high, counted down each column of four from (407, 92). For (440,
    // 110) that is column 33 / 15 = 2 and row 18 / 14 = 1, so cell 2 * 4 + 1 = 9, red.
    Click(440, 110);
    EXPECT_FALSE(window_->state().palette_open);
    EXPECT_EQ(window_->state().settings.colours[c.colour], RGB(255, 0, 0));
  }
}

TEST_F(CalendarWindowTest, AClickBesideTheOpenPaletteOnlyClosesIt) {
  Open();
  // This is the colour under the future cell 9, kept to prove later that closing the palette
  // restores what it covered.
  const QColor button = Pixel(440, 110);
  Click(300, 100);
  Key(Qt::Key_Right);  // keys leave the palette open, and in view
  EXPECT_TRUE(window_->state().palette_open);
  EXPECT_EQ(Pixel(440, 110), QColor(255, 0, 0));
  Click(476, 235);  // next year, but the click is the palette's
  EXPECT_FALSE(window_->state().palette_open);
  // Right alone moved the year from 1995 to 1996. Had the click also reached the next-year arrow,
  // this would be 1997.
  EXPECT_EQ(Position(), (PagePosition{1996, 1}));
  EXPECT_EQ(Pixel(440, 110), button);
  // Settings equal to the defaults show that closing the palette this way chose no colour.
  EXPECT_EQ(window_->state().settings, CalendarSettings());
  // The first pixel column and row of the palette pick the first cell.
  Click(300, 100);
  Click(406, 91);
  EXPECT_EQ(window_->state().settings.colours[kWarnaTanggalMasehi], RGB(0, 0, 0));
}

TEST_F(CalendarWindowTest, HijriSchemeAndOffsetKeysShowOnThePage) {
  Open();
  Key(Qt::Key_Tab);
  // H steps through three schemes: two presses lead from the built-in one to Umm al-Qura, and the
  // third, at the end of the test, wraps back.
  Key(Qt::Key_H);
  Key(Qt::Key_H);
  QTest::keyClick(window_->window().Client(), '+');
  EXPECT_EQ(window_->state().settings.Scheme(), HijriScheme::kUmmAlQura);
  EXPECT_EQ(window_->state().settings.DayOffset(), 1);
  EXPECT_EQ(Caption(), "Kalender Hijriyah 1415 H");
  // One pixel unlike the strip's background is enough to show that text was drawn there.
  bool lit = false;
  for (int x = kSchemeStrip.left; x < kSchemeStrip.right && !lit; ++x)
    for (int y = kSchemeStrip.top; y < kSchemeStrip.bottom && !lit; ++y)
      lit = Pixel(x, y) != platform::ToQColor(kDisplayColour);
  EXPECT_TRUE(lit);
  // Six steps down from +1 would give -5; the offset stops at -3.
  for (int i = 0; i < 6; ++i) QTest::keyClick(window_->window().Client(), '-');
  EXPECT_EQ(window_->state().settings.DayOffset(), -3);
  Key(Qt::Key_H);
  EXPECT_EQ(window_->state().settings.Scheme(), HijriScheme::kBuiltIn);
}

// Under Umm al-Qura each panel is a month of it: with the offset -1,
// Ramadan 1445 begins on Tuesday 12 March 2024 in the fourth panel and ends
// 30 days later, with nothing drawn before or after it.
TEST_F(CalendarWindowTest, UmmAlQuraPanelsAreItsMonthsFromTheFirstDayToTheLast) {
  // This date takes over from the fixture's 1995 one and must exist before Open; the 1445 caption
  // confirms that the window follows it.
  FixedToday today{CalendarDate{.year = 2024, .day = 1, .month = 1}};
  Open();
  Key(Qt::Key_Tab);
  Key(Qt::Key_H);
  Key(Qt::Key_H);
  QTest::keyClick(window_->window().Client(), '-');
  EXPECT_EQ(Caption(), "Kalender Hijriyah 1445 H");
  // Cells are numbered along rows of seven, Sunday first, 24 pixels apart across and 17 down. Cell
  // 2, a Tuesday, starts at x = 205 + 48 = 253, y = 196. A cell counts as drawn when any pixel in
  // its 16 by 13 area is not black.
  const auto drawn = [&](int at) {
    const int x = 205 + 24 * (at % 7), y = 162 + 34 + 17 * (at / 7);
    for (int px = x; px < x + 16; ++px)
      for (int py = y; py < y + 13; ++py)
        if (Pixel(px, py) != QColor(Qt::black)) return true;
    return false;
  };
  EXPECT_FALSE(drawn(0));
  EXPECT_FALSE(drawn(1));
  // Cells 2 to 31 are the month's 30 days; the blank cells on either side show that no
  // neighbouring month's days are filled in.
  for (int at = 2; at < 32; ++at) EXPECT_TRUE(drawn(at)) << "cell " << at;
  EXPECT_FALSE(drawn(32));
}

// The keys behind the Hijri schemes are in view: the scheme strip names them
// in a dimmer green until a scheme or an offset is chosen, and the mouse
// resting on it tells what they do, in the calendar's language.
TEST_F(CalendarWindowTest, TheSchemeStripShowsTheKeysThatChooseTheScheme) {
  Open();
  Key(Qt::Key_Tab);
  // The text's edges may blend into the background, so the strongest green found anywhere in the
  // strip stands for the text's colour.
  const auto brightest = [&] {
    int green = 0;
    for (int x = kSchemeStrip.left; x < kSchemeStrip.right; ++x)
      for (int y = kSchemeStrip.top; y < kSchemeStrip.bottom; ++y)
        green = std::max(green, Pixel(x, y).green());
    return green;
  };
  // The first bound proves that there is text at all, the second that it is no brighter than the
  // hint colour.
  EXPECT_GT(brightest(), platform::GetGValue(kDisplayColour) + 60);
  EXPECT_LE(brightest(), platform::GetGValue(kDisplayHint));

  QWidget* client = window_->window().Client();
  // The tip, or "" when none shows within twice the desktop's delay.
  const auto tip_after_rest = [&](QPoint at) {
    // An earlier tip has to be gone before the mouse moves, or its text would be taken for the new
    // one.
    QToolTip::hideText();
    EXPECT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }));
    QTest::mouseMove(client, at);
    return WaitUntil([] { return QToolTip::isVisible(); }, 1400) ? QToolTip::text() : QString();
  };
  const QPoint strip_middle((kSchemeStrip.left + kSchemeStrip.right) / 2,
                            (kSchemeStrip.top + kSchemeStrip.bottom) / 2);
  const QString tip = tip_after_rest(strip_middle);
  EXPECT_TRUE(tip.startsWith("Skema Hijriyah: Hisab 355\nH: skema berikutnya\n"))
      << tip.toStdString();
  EXPECT_TRUE(tip.contains("+ / -: bulan Hijriyah mulai sehari")) << tip.toStdString();
  EXPECT_EQ(tip_after_rest(QPoint(300, 100)), "");  // the panels have none

  Key(Qt::Key_H);
  QTest::keyClick(client, '+');
  EXPECT_GT(brightest(), platform::GetGValue(kDisplayHint) + 30);  // "Hijri sipil +1"
  Click(460, 217);                                                 // English
  // The language changes the words around the scheme's name, while "Hijri sipil" itself stays the
  // same.
  EXPECT_TRUE(tip_after_rest(strip_middle).startsWith("Hijri scheme: Hijri sipil +1\nH: the next"));
}

TEST_F(CalendarWindowTest, EscapeClosesAndTheChangesAreSaved) {
  // The file is written before Open so that the window starts from it. Its comment line and
  // JenisFont have to survive the save.
  WriteBytes(dir_ / "almanu.ini", "; mine\r\n[Desktop]\r\nJenisFont=2\r\n");
  Open();
  Key(Qt::Key_Tab);
  Click(425, 217);  // German
  Key(Qt::Key_B);
  Click(300, 20);
  Click(408, 93);  // black for WarnaBulanKiriMasehi
  Key(Qt::Key_Escape);
  EXPECT_TRUE(window_->window().IsDestroyed());
  EXPECT_EQ(platform::PostedQuitCode(), 0);
  EXPECT_EQ(beeps_.Beeps().size(), 2u);
  // Saving is a separate call that still works after the window is destroyed, as the
  // CalendarWindow object outlives it.
  ASSERT_TRUE(window_->SaveSettings());
  // The keys the file lacked are added to its section. Colours are decimal with red in the lowest
  // byte, so 255 is red and 65280, 255 * 256, is green. The zero for WarnaBulanKiriMasehi is the
  // black picked above; JenisBrush, JenisBahasa and ModeMasehi come from B, the flag and Tab.
  EXPECT_EQ(ReadBytes(dir_ / "almanu.ini"),
            "; mine\r\n[Desktop]\r\nJenisFont=2\r\n"
            "WarnaBulanKiriMasehi=0\r\nWarnaBulanKananMasehi=65280\r\nWarnaBulanMasehi=65280\r\n"
            "WarnaHariMingguMasehi=255\r\nWarnaHariBiasaMasehi=16711935\r\n"
            "WarnaTanggalMasehi=65535\r\nJenisBrush=0\r\nJenisBahasa=2\r\nModeMasehi=0\r\n");
}

TEST_F(CalendarWindowTest, TheCloseButtonAndTheFrameCloseTheWindow) {
  Open();
  Click(420, 30);
  EXPECT_TRUE(window_->window().IsDestroyed());
  Open();
  // This closes the frame through Qt, as the desktop's own close button would, without passing
  // through a hot-spot.
  window_->window().Widget()->close();
  EXPECT_TRUE(window_->window().IsDestroyed());
  EXPECT_EQ(platform::PostedQuitCode(), 0);
}

}  // namespace
}  // namespace calendar
