#pragma once
// "Today" for the calendar: the system's local date, or the date a test set.
//
//   SetTodayForTesting(CalendarDate{.year = 1995, .day = 10, .month = 1});
//   Today() ⇒ 10/1/1995 until SetTodayForTesting(std::nullopt)

#include <optional>

#include "calendar/calendar_date.h"

namespace calendar {

CalendarDate Today();
void SetTodayForTesting(std::optional<CalendarDate> date);

}  // namespace calendar
