#pragma once
// Paints a page of four months into the window's surface: the four month
// panels, the year in digit pictures, the buttons, the page slider, the flags
// with the chosen language's marker and the Hijri scheme strip. The
// background picture BMP_MAIN and the mode switch are the window's.
//
// Panels stand top left, top right, bottom left, bottom right with their
// origins at x = 20 or 205, y = 14 or 162. In each: the title strip
// (x − 3, y)–(x + 168, y + 20), the day names at y + 16, a line at y + 31
// and six rows of dates from y + 34, 17 pixels apart, in columns 24 pixels
// apart from Sunday. In Hijri mode each cell shows the Hijri day of the same
// day, and each Hijri month begun inside a panel writes its name at the
// title's right in the other of the two month colours; that colour and the
// Hijri date carry on from one panel to the next within one paint. Under the
// civil and Umm al-Qura schemes each panel is instead a whole month of the
// scheme, from its day 1 in the column of its weekday to its last day: the
// month in which the page's first Gregorian day falls and the three after
// it, in the two month colours by turns.
//
//   PagePainter painter(dc, state);
//   painter.PaintCalendar(1, 1995, 1) ⇒ "Kalender Masehi 1995 M"   (Gregorian)
//                                     ⇒ "Kalender Hijriyah 1415 H" (Hijri)
//
// Values outside their ranges are drawn as the settings' Effective…()
// values. Years from 1 on are drawn as they come; a Hijri date before
// 1 Muharram 1 is left blank (cell and title), and a year shown below 1
// leaves the digit window empty.

#include <string>
#include <string_view>

#include "calendar/calendar_state.h"
#include "platform/geometry.h"
#include "platform/gui/gdi.h"
#include "platform/gui/surface.h"

namespace calendar {

// The digit window under the year and the Hijri scheme strip, in the colour
// BMP_MAIN gives them.
inline constexpr platform::Rect kDigitWindow{390, 165, 484, 194};
inline constexpr platform::Rect kSchemeStrip{388, 250, 488, 266};
inline constexpr platform::COLORREF kDisplayColour = platform::RGB(16, 40, 32);
inline constexpr platform::COLORREF kDisplayText = platform::RGB(120, 230, 170);
inline constexpr platform::COLORREF kDisplayHint = platform::RGB(80, 160, 120);

// The text background by brush type 0..4.
inline constexpr platform::COLORREF TextBackgroundColours[5] = {
    platform::RGB(255, 255, 255), platform::RGB(192, 192, 192), platform::RGB(128, 128, 128),
    platform::RGB(128, 128, 128), platform::RGB(0, 0, 0)};

// The stock font of a font type 0..2.
int StockFontOfType(int font_type);

// The scheme in use and its offset: "Umm al-Qura +1", "Hisab 355".
std::string HijriSchemeName(const CalendarSettings& settings);
// What the scheme strip names: HijriSchemeName, but empty for the built-in
// scheme with offset 0; the strip then shows the keys that change the scheme
// (kStrSchemeKeys of the language, "H, +/-: skema") in kDisplayHint.
std::string HijriSchemeLabel(const CalendarSettings& settings);
// The scheme strip's tool tip in the settings' language: the scheme in use,
// what H and + / - do, and the three schemes.
std::string HijriSchemeHelp(const CalendarSettings& settings);

class PagePainter {
 public:
  PagePainter(platform::Surface& dc, const CalendarState& state) : dc_(dc), state_(state) {}

  // Draws the page and returns the window caption, "%s %d %c" of the
  // calendar's title, the year shown and M or H. In Hijri mode the year shown
  // is the Hijri year of the last day of the page's fourth month.
  std::string PaintCalendar(int page, int year, int font_type);

  // One panel at (x, y) for the month that begins on `first`; `running` and
  // `hijri` carry the Hijri month colour and date in and out.
  void DrawMonth(int x, int y, platform::COLORREF& running, CalendarDate first,
                 CalendarDate& hijri);
  // One panel at (x, y) for the month of the scheme in use that begins on
  // the day `first_day`, from its day 1 to its last; `running` is its colour
  // and turns to the other month colour for the next panel, `hijri` is left
  // on its last day. Returns the day number of the next month's first day.
  std::int32_t DrawHijriMonth(int x, int y, platform::COLORREF& running, std::int32_t first_day,
                              CalendarDate& hijri);
  void DrawYearDigits(int x, int y, int year);
  // Selects the stock object into the surface; returns its number, which is
  // now the selected object of its kind.
  int UseStockObject(int stock_number);
  void DrawLabel(int x, int y, std::string_view text, platform::COLORREF colour);
  void DrawLabelInRect(int left, int top, int right, int bottom, std::string_view text,
                       platform::COLORREF colour, unsigned flags);

 private:
  void DrawSchemeStrip();

  platform::Surface& dc_;
  const CalendarState& state_;
};

}  // namespace calendar
