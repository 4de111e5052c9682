#pragma once
// "Today" for the calendar: the system's local date, or, while a FixedToday
// lives, the date it holds (the innermost one when several are nested).
//
//   {
//     FixedToday today(CalendarDate{.year = 1995, .day = 10, .month = 1});
//     Today() ⇒ 10/1/1995
//     today.Set(CalendarDate{.year = 2024, .day = 11, .month = 3});
//     Today() ⇒ 11/3/2024
//   }
//   Today() ⇒ the system's date again

#include "calendar/calendar_date.h"

namespace calendar {

CalendarDate Today();

class FixedToday {
 public:
  explicit FixedToday(CalendarDate date);
  ~FixedToday();
  FixedToday(const FixedToday&) = delete;
  FixedToday& operator=(const FixedToday&) = delete;

  void Set(CalendarDate date) { date_ = date; }

 private:
  friend CalendarDate Today();
  FixedToday* previous_;
  CalendarDate date_;
};

}  // namespace calendar
