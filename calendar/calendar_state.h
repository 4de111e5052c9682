#pragma once
// What the calendar window shows and remembers: the settings, the texts of
// the chosen language, the page on view, today's date and the palette.
//
// A page is a third of a year: page 1 holds January to April, page 2 May to
// August, page 3 September to December. Years stay within kMinCalendarYear
// to kMaxCalendarYear; a step past either end stays where it is.
//
//   PageOfMonth(5)                   ⇒ 2
//   StepPage({1995, 3}, +1)          ⇒ {1996, 1}
//   StepPage({1995, 1}, -1)          ⇒ {1994, 3}
//   StepYear({1995, 2}, +1)          ⇒ {1996, 1}
//   StepYear({9999, 2}, +1)          ⇒ {9999, 1}
//   SliderPage(1, 420) ⇒ 2, SliderPage(2, 420) ⇒ 1, SliderPage(2, 438) ⇒ 3

#include <array>
#include <cstdint>
#include <string>

#include "calendar/calendar_date.h"
#include "calendar/settings.h"

namespace calendar {

// The texts LoadLanguageTexts fills, each at most 29 characters: the day
// names of the columns Sunday..Saturday, then the Gregorian and the Hijri
// title; the month names January..December.
struct LanguageTexts {
  std::array<std::string, 9> labels;
  std::array<std::string, 12> months;
};

// The texts of the language whose block begins at base_id (language × 1000).
LanguageTexts LoadLanguageTexts(int base_id);

struct PagePosition {
  std::int16_t year = 0;
  int page = 1;
  friend bool operator==(const PagePosition&, const PagePosition&) = default;
};

int PageOfMonth(int month);
PagePosition PageOfDate(CalendarDate date);
PagePosition StepPage(PagePosition at, int delta);
PagePosition StepYear(PagePosition at, int delta);
// The slider's click at x: left of x = 438 one page down (page 1 goes to
// 2), from 438 on one page up (page 3 goes to 2).
int SliderPage(int page, int x);

struct CalendarState {
  CalendarSettings settings;
  LanguageTexts texts;
  PagePosition position{1995, 1};
  CalendarDate today;
  bool palette_open = false;  // the palette is shown; the next click is its
  int palette_target = 0;     // 0..3, added to 2 (Gregorian) or 0 (Hijri)
};

}  // namespace calendar
