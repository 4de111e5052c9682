/*
 * Turns dates, page positions and settings into readable text when an expectation fails, and
 * builds dates from plain integers. GoogleTest finds the PrintTo overloads by argument-dependent
 * lookup, so they must stay in the namespace of the types they print.
 */
#pragma once
// Readable dates for the calendar tests: Gregorian(1995, 3, 2) is 2 March
// 1995, Hijri(29, 9, 1415) is 29 Ramadan 1415; failures print day/month/year,
// and settings and page positions field by field.

#include <cstdint>
#include <ostream>

#include "calendar/calendar_date.h"
#include "calendar/calendar_state.h"
#include "calendar/settings.h"

namespace calendar {

// Day and month are single bytes, which a stream would print as characters; the casts make 2 March
// 1995 come out as 2/3/1995.
inline void PrintTo(const CalendarDate& date, std::ostream* os) {
  *os << static_cast<int>(date.day) << '/' << static_cast<int>(date.month) << '/' << date.year;
}

inline void PrintTo(const PagePosition& position, std::ostream* os) {
  *os << "{year " << position.year << ", page " << position.page << "}";
}

inline void PrintTo(const CalendarSettings& s, std::ostream* os) {
  *os << "{colours";
  for (COLORREF c : s.colours) *os << " " << c;
  *os << ", font type " << int(s.font_type) << ", brush type " << int(s.brush_type) << ", language "
      << int(s.language) << ", mode masehi " << s.mode_masehi << ", hijri scheme " << s.hijri_scheme
      << ", hijri day offset " << s.hijri_day_offset << ", hijri keys in file "
      << s.hijri_keys_in_file << "}";
}

}  // namespace calendar

namespace calendar_test {

inline calendar::CalendarDate Gregorian(int year, int month, int day) {
  // The casts narrow without a check, so the year must fit 16 bits and day and month 8.
  return {.year = static_cast<std::int16_t>(year),
          .day = static_cast<std::uint8_t>(day),
          .month = static_cast<std::uint8_t>(month)};
}

inline calendar::CalendarDate Hijri(int day, int month, int year) {
  return Gregorian(year, month, day);
}

}  // namespace calendar_test
