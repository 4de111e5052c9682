#pragma once
// Readable dates for the calendar tests: Gregorian(1995, 3, 2) is 2 March
// 1995, Hijri(29, 9, 1415) is 29 Ramadan 1415; failures print day/month/year.

#include <cstdint>
#include <ostream>

#include "calendar/calendar_date.h"

namespace calendar {

inline void PrintTo(const CalendarDate& date, std::ostream* os) {
  *os << static_cast<int>(date.day) << '/' << static_cast<int>(date.month) << '/' << date.year;
}

}  // namespace calendar

namespace calendar_test {

inline calendar::CalendarDate Gregorian(int year, int month, int day) {
  return {.year = static_cast<std::int16_t>(year),
          .day = static_cast<std::uint8_t>(day),
          .month = static_cast<std::uint8_t>(month)};
}

inline calendar::CalendarDate Hijri(int day, int month, int year) {
  return Gregorian(year, month, day);
}

}  // namespace calendar_test
