/*
 * Draws one page of the calendar, four month panels and the display beside them, and hands back
 * the window caption. PaintCalendar first selects font, pen, brush and text background, because
 * the panel code draws with whatever the surface has selected. It then sends each panel to
 * DrawMonth, which walks a Gregorian month, or to DrawHijriMonth, which walks a month of the
 * chosen scheme. Both hand the month colour and the Hijri date back through references. In Hijri
 * mode the caption and the year digits use the date the last panel left, so they have to come
 * after the loop.
 */
#include "calendar/page_painter.h"

#include <algorithm>
#include <cstdio>

#include "calendar/hijri_scheme.h"
#include "calendar/hot_spots.h"
#include "calendar/resources/strings.h"

namespace calendar {
namespace {

using platform::COLORREF;

// Indexed by panel % 2 for x and panel / 2 for y, so panel 3 stands at (205, 162).
constexpr int kPanelX[2] = {20, 205};
constexpr int kPanelY[2] = {14, 162};

std::string Format2d(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", n);
  return text;
}

bool HijriShown(CalendarDate hijri) { return hijri.year >= 1; }

// Expects a month in 1..12: month 9 gives string 6008 in Turkish and 5008 in the other languages.
int HijriMonthNameId(int language, int month) {
  return (language == kLanguageTurkish ? kStrHijriMonthsTurkish : kStrHijriMonths) + month - 1;
}

}  // namespace

// Types other than 0 and 2, negative or too large ones included, fall to ANSI_VAR_FONT.
int StockFontOfType(int font_type) {
  switch (font_type) {
    case 0: return platform::OEM_FIXED_FONT;
    case 2: return platform::SYSTEM_FONT;
    default: return platform::ANSI_VAR_FONT;
  }
}

std::string HijriSchemeName(const CalendarSettings& settings) {
  const int offset = settings.DayOffset();
  std::string name = platform::LoadString(
      CalendarStrings(), kStrHijriSchemes + static_cast<int>(settings.Scheme()), 30);
  if (offset != 0) {
    char text[16];
    // The plus flag writes the sign of positive offsets too: 1 is appended as " +1", -2 as " -2".
    std::snprintf(text, sizeof text, " %+d", offset);
    name += text;
  }
  return name;
}

std::string HijriSchemeLabel(const CalendarSettings& settings) {
  if (settings.Scheme() == HijriScheme::kBuiltIn && settings.DayOffset() == 0) return {};
  return HijriSchemeName(settings);
}

// The scheme name is spliced in as plain text at the first "%s" instead of going through printf,
// so other percent signs in a translation are left alone and a text without the placeholder comes
// back unchanged. For language 2 the text is string 2031.
std::string HijriSchemeHelp(const CalendarSettings& settings) {
  const std::string format = platform::LoadString(
      CalendarStrings(), settings.EffectiveLanguage() * 1000 + kStrSchemeHelp, 1000);
  const std::size_t at = format.find("%s");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + HijriSchemeName(settings) + format.substr(at + 2);
}

int PagePainter::UseStockObject(int stock_number) {
  dc_.SelectStockObject(stock_number);
  return stock_number;
}

void PagePainter::DrawLabel(int x, int y, std::string_view text, COLORREF colour) {
  dc_.SetTextColor(colour);
  dc_.TextOut(x, y, text);
}

void PagePainter::DrawLabelInRect(int left, int top, int right, int bottom, std::string_view text,
                                  COLORREF colour, unsigned flags) {
  dc_.SetTextColor(colour);
  dc_.DrawText(text, platform::Rect{left, top, right, bottom}, flags);
}

std::string PagePainter::PaintCalendar(int page, int year, int font_type) {
  const CalendarSettings& settings = state_.settings;
  // Keeps the month numbers below in 1..12: page 1 starts at month 1, page 3 at month 9, and its
  // last panel is 9 + 3 = 12.
  page = std::clamp(page, 1, 3);
  const int brush_type = settings.EffectiveBrushType();
  const int language = settings.EffectiveLanguage();
  // A font_type above 2 gives way to the settings' own font type; a smaller one is used as passed.
  UseStockObject(StockFontOfType(font_type <= 2 ? font_type : settings.EffectiveFontType()));
  UseStockObject(brush_type >= 3 ? platform::WHITE_PEN : platform::BLACK_PEN);
  // The brush type is itself the stock object number of the brush and also the index into
  // TextBackgroundColours, so it must stay within 0..4.
  UseStockObject(brush_type);
  dc_.SetBkColor(TextBackgroundColours[brush_type]);

  // Each paint starts again from the left month colour, so repainting the same page gives the same
  // sequence of colours.
  COLORREF running = settings.colours[kWarnaBulanKiriMasehi];
  CalendarDate hijri{};
  // Under the civil and Umm al-Qura schemes each panel is a month of the
  // scheme: the one in which the page's first day falls, and the three after.
  const bool hijri_months = !settings.Gregorian() && settings.Scheme() != HijriScheme::kBuiltIn;
  std::int32_t month_start = 0;
  if (hijri_months) {
    month_start = DayNumber({.year = static_cast<std::int16_t>(year),
                             .day = 1,
                             .month = static_cast<std::uint8_t>(page * 4 - 3)});
    HijriFromDayNumber(settings.Scheme(), settings.DayOffset(), month_start, &hijri);
    // Goes back from the page's first day to day 1 of its Hijri month: if that day is the 20th,
    // the first panel starts 19 days earlier.
    month_start -= hijri.day - 1;
  }
  for (int panel = 0; panel < 4; ++panel) {
    const int x = kPanelX[panel % 2];
    const int y = kPanelY[panel / 2];
    // Clears the whole panel with the brush selected above; otherwise the dates of the page shown
    // before would remain under the new ones.
    dc_.FillRect({x - 4, y - 2, x + 168, y + 137}, dc_.CurrentBrush());
    const CalendarDate first{.year = static_cast<std::int16_t>(year),
                             .day = 1,
                             .month = static_cast<std::uint8_t>(page * 4 - 3 + panel)};
    if (hijri_months)
      month_start = DrawHijriMonth(x, y, running, month_start, hijri);
    else
      DrawMonth(x, y, running, first, hijri);
    dc_.MoveTo(x - 4, y + 31);
    dc_.LineTo(x + 168, y + 31);
  }

  const bool gregorian = settings.Gregorian();
  // DrawMonth leaves hijri.day one past the last cell without carrying it, so the year here is
  // still that of the last day drawn.
  const int shown_year = gregorian ? year : hijri.year;
  char caption[80];
  std::snprintf(caption, sizeof caption, "%s %d %c",
                state_.texts.labels[gregorian ? kStrGregorianTitle : kStrHijriTitle].c_str(),
                shown_year, gregorian ? 'M' : 'H');
  DrawYearDigits(390, 165, shown_year);

  // The buttons go first because the palette picture lies over the same place and has to cover
  // them.
  dc_.BlitBitmap(404, 89, "BMP_UPDWN");
  // The palette stays in view for as long as it takes the next click.
  if (state_.palette_open) dc_.BlitBitmap(kPaletteOrigin.x, kPaletteOrigin.y, "BMP_PAL");
  dc_.BlitBitmap(390, 226, "BMP_GSR" + std::to_string(page));
  dc_.BlitBitmap(402, 205, "BMP_FLAG");
  // The marker moves 17 pixels per language, the spacing of the flag hot-spots: language 1 puts it
  // at x = 407, language 4 at 458.
  dc_.BlitBitmap(390 + 17 * language, 205, "BMP_DIO_ON");
  DrawSchemeStrip();
  return caption;
}

// The Hijri date is worked out anew from the day number of `first`, so whatever `hijri` held on
// entry is overwritten; only `running` really carries over from the panel before.
void PagePainter::DrawMonth(int x, int y, COLORREF& running, CalendarDate first,
                            CalendarDate& hijri) {
  const CalendarSettings& settings = state_.settings;
  const auto& colours = settings.colours;
  const bool gregorian = settings.Gregorian();
  const HijriScheme scheme = settings.Scheme();
  const int language = settings.EffectiveLanguage();
  const int month = std::clamp<int>(first.month, 1, 12);

  const bool leap = IsLeapYear(first.year);
  std::int32_t day_number = 0;
  const int weekday = WeekdayOf(first, &day_number);
  HijriFromDayNumber(scheme, settings.DayOffset(), day_number, &hijri);

  const int title_left = x - 3, title_top = y, title_right = x + 168, title_bottom = y + 20;
  if (gregorian) {
    const COLORREF colour = colours[kWarnaBulanMasehi];
    DrawLabelInRect(title_left, title_top, title_right, title_bottom,
                    state_.texts.months[month - 1], colour,
                    platform::DT_CENTER | platform::DT_VCENTER);
    // Odd months fall in the left panels and even ones in the right, so the number stands at the
    // outer edge of the page and the centred name keeps the middle.
    DrawLabelInRect(
        title_left, title_top, title_right, title_bottom, std::to_string(month), colour,
        month % 2 == 1 ? platform::DT_VCENTER : platform::DT_RIGHT | platform::DT_VCENTER);
  } else if (HijriShown(hijri)) {
    const std::string name =
        platform::LoadString(CalendarStrings(), HijriMonthNameId(language, hijri.month), 30);
    DrawLabelInRect(title_left, title_top, title_right, title_bottom,
                    std::to_string(hijri.month) + " " + name, running, platform::DT_VCENTER);
  }

  // Columns count from Sunday = 0, so the highlighted day is Sunday in Gregorian mode and Friday
  // (5) in Hijri mode.
  const int holiday_column = gregorian ? 0 : 5;
  for (int i = 0; i < 7; ++i) {
    DrawLabel(x + 1 + 24 * i, y + 16, state_.texts.labels[i],
              colours[i == holiday_column ? kWarnaHariMingguMasehi : kWarnaHariBiasaMasehi]);
  }

  // Two wide digits serve as the sample size for the frame around today, so the frame is equally
  // large for one-digit and two-digit days.
  const platform::TextSize box = dc_.GetTextExtent("22");
  // The table holds the leap-year lengths 13 entries after the common ones: February is entry 2,
  // or 15 in a leap year.
  const int length = MonthLengths[(leap ? 13 : 0) + month];
  int column = weekday;
  int row = 0;
  for (int day = 1; day <= length; ++day) {
    const int col_x = x + 24 * column;
    const int row_y = y + 34 + 17 * row;
    const CalendarDate date{.year = first.year,
                            .day = static_cast<std::uint8_t>(day),
                            .month = static_cast<std::uint8_t>(month)};
    // The frame is drawn before the number so that the number ends up on top of it.
    if (date == state_.today)
      dc_.Rectangle({col_x - 2, row_y - 1, col_x + box.cx + 2, row_y + box.cy + 1});
    if (gregorian) {
      DrawLabel(col_x, row_y, Format2d(day),
                colours[column == 0 ? kWarnaHariMingguMasehi : kWarnaTanggalMasehi]);
    } else {
      // The day was raised after the previous cell and may have run past its month, so the carry
      // has to happen before this cell is drawn. When it begins a new month, the colour changes
      // first, so that the new name and this cell already share it.
      if (CarryHijriDay(scheme, &hijri)) {
        running = running == colours[kWarnaBulanKananMasehi] ? colours[kWarnaBulanKiriMasehi]
                                                             : colours[kWarnaBulanKananMasehi];
        if (HijriShown(hijri)) {
          const std::string name =
              platform::LoadString(CalendarStrings(), HijriMonthNameId(language, hijri.month), 80);
          DrawLabelInRect(title_left, title_top, title_right, title_bottom, name, running,
                          platform::DT_RIGHT | platform::DT_VCENTER);
        }
      }
      if (HijriShown(hijri)) DrawLabel(col_x, row_y, Format2d(hijri.day), running);
    }
    ++hijri.day;
    if (++column == 7) {
      column = 0;
      ++row;
    }
  }
}

std::int32_t PagePainter::DrawHijriMonth(int x, int y, COLORREF& running, std::int32_t first_day,
                                         CalendarDate& hijri) {
  const CalendarSettings& settings = state_.settings;
  const auto& colours = settings.colours;
  const HijriScheme scheme = settings.Scheme();
  const int language = settings.EffectiveLanguage();
  HijriFromDayNumber(scheme, settings.DayOffset(), first_day, &hijri);
  const int length = HijriMonthLength(scheme, hijri.year, hijri.month);
  const bool shown = HijriShown(hijri);

  if (shown) {
    const std::string name =
        platform::LoadString(CalendarStrings(), HijriMonthNameId(language, hijri.month), 30);
    DrawLabelInRect(x - 3, y, x + 168, y + 20, std::to_string(hijri.month) + " " + name, running,
                    platform::DT_VCENTER);
  }
  for (int i = 0; i < 7; ++i) {
    DrawLabel(x + 1 + 24 * i, y + 16, state_.texts.labels[i],
              colours[i == 5 ? kWarnaHariMingguMasehi : kWarnaHariBiasaMasehi]);
  }

  const platform::TextSize box = dc_.GetTextExtent("22");
  // The cells here are counted in Hijri days and have no Gregorian date of their own, so today is
  // recognised by its day number.
  const std::int32_t today = DayNumber(state_.today);
  // Day numbers divisible by 7 are Sundays: 227015 (19 July 622) leaves 5, the Friday column.
  const int weekday = first_day % 7;
  for (int day = 1; day <= length; ++day) {
    // Cells are counted from the Sunday of the first row: with weekday 5, day 3 gives 7, which is
    // column 0 of row 1. The largest value, 6 + 29 = 35, still falls in the sixth row.
    const int at = weekday + day - 1;
    const int col_x = x + 24 * (at % 7);
    const int row_y = y + 34 + 17 * (at / 7);
    if (first_day + day - 1 == today)
      dc_.Rectangle({col_x - 2, row_y - 1, col_x + box.cx + 2, row_y + box.cy + 1});
    if (shown) DrawLabel(col_x, row_y, Format2d(day), running);
  }
  // The loop never advances `hijri`, so its day is set here to the month's last.
  hijri.day = static_cast<std::uint8_t>(length);
  running = running == colours[kWarnaBulanKananMasehi] ? colours[kWarnaBulanKiriMasehi]
                                                       : colours[kWarnaBulanKananMasehi];
  // The next panel starts right after this month, without gap or overlap: a 30-day month from
  // 227015 returns 227045.
  return first_day + length;
}

void PagePainter::DrawYearDigits(int x, int y, int year) {
  // Fewer digits than the year before must not leave its last ones standing.
  dc_.FillRect({x, y, x + kDigitWindow.Width(), y + kDigitWindow.Height()},
               platform::SolidBrush(kDisplayColour));
  // A negative year would also put a minus sign among the digits and ask for a picture named after
  // it.
  if (year < 1) return;
  const std::string digits = std::to_string(year);
  for (std::size_t i = 0; i < digits.size(); ++i)
    dc_.BlitBitmap(x + 24 * static_cast<int>(i), y, "BMP_DIG" + std::string(1, digits[i]));
}

void PagePainter::DrawSchemeStrip() {
  dc_.FillRect(kSchemeStrip, platform::SolidBrush(kDisplayColour));
  std::string text = HijriSchemeLabel(state_.settings);
  COLORREF colour = kDisplayText;
  if (text.empty()) {
    // Nothing chosen yet: the keys that choose.
    text = platform::LoadString(CalendarStrings(),
                                state_.settings.EffectiveLanguage() * 1000 + kStrSchemeKeys, 30);
    colour = kDisplayHint;
  }
  // Font and text colours are saved before anything is selected for the strip and put back at the
  // end, so the surface leaves here with the page's own choices. SetBkColor returns the colour it
  // replaces, which saves and sets in one step.
  const QFont font = dc_.Font();
  const COLORREF text_colour = dc_.TextColor();
  const COLORREF background = dc_.SetBkColor(kDisplayColour);
  UseStockObject(platform::ANSI_VAR_FONT);
  DrawLabelInRect(kSchemeStrip.left, kSchemeStrip.top, kSchemeStrip.right, kSchemeStrip.bottom,
                  text, colour,
                  platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
  dc_.SelectFont(font);
  dc_.SetTextColor(text_colour);
  dc_.SetBkColor(background);
}

}  // namespace calendar
