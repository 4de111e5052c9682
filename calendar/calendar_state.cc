/*
 * Loads the texts of one language and moves the page on view, with each step computed from the
 * position passed in and the year held within the offered range.
 */
#include "calendar/calendar_state.h"

#include <algorithm>

#include "calendar/resources/strings.h"

namespace calendar {
namespace {

constexpr std::size_t kTextSlot = 30;

std::int16_t ClampYear(int year) {
  return static_cast<std::int16_t>(std::clamp<int>(year, kMinCalendarYear, kMaxCalendarYear));
}

}  // namespace

LanguageTexts LoadLanguageTexts(int base_id) {
  LanguageTexts texts;
  for (int i = 0; i < 9; ++i)
    texts.labels[i] = platform::LoadString(CalendarStrings(), base_id + i, kTextSlot);
  for (int i = 0; i < 12; ++i)
    texts.months[i] =
        platform::LoadString(CalendarStrings(), base_id + kStrMonthNames + i, kTextSlot);
  return texts;
}

int PageOfMonth(int month) { return std::clamp((month - 1) / 4 + 1, 1, 3); }

PagePosition PageOfDate(CalendarDate date) {
  return {ClampYear(date.year), PageOfMonth(date.month)};
}

PagePosition StepPage(PagePosition at, int delta) {
  // Numbers all pages in one row so that a step crosses years by itself: {1995, 3} is 5987, one
  // more is 5988, and 5988 / 3 = 1996 with remainder 0, which is page 1. Clamping the index stops
  // at the outermost pages.
  const int index = at.year * 3 + (at.page - 1) + delta;
  const int first = kMinCalendarYear * 3;
  const int last = kMaxCalendarYear * 3 + 2;
  const int clamped = std::clamp(index, first, last);
  return {static_cast<std::int16_t>(clamped / 3), clamped % 3 + 1};
}

PagePosition StepYear(PagePosition at, int delta) { return {ClampYear(at.year + delta), 1}; }

int SliderPage(int page, int x) {
  if (x < 438) return page == 1 ? 2 : page - 1;
  return page == 3 ? 2 : page + 1;
}

}  // namespace calendar
