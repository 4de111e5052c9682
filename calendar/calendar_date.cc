/*
 * Turns Gregorian dates into running day numbers, and day numbers into Hijri dates by plain
 * arithmetic on fixed tables. DayNumber adds whole years, leap days and DayOfYear, which reads a
 * table built at compile time. HijriFromDayNumber divides the days since the epoch by 355 to get a
 * year and a day of the year, and HijriMonthAndDay walks the month lengths to finish the record.
 * NextHijriDay and CarryHijriDay step such a record on without dividing again.
 */
#include "calendar/calendar_date.h"

#include <algorithm>
#include <limits>

namespace calendar {
namespace {

constexpr int kHijriYearLength = 355;
constexpr std::int16_t kMaxHijriYear = std::numeric_limits<std::int16_t>::max();
constexpr std::int16_t kMinHijriYear = std::numeric_limits<std::int16_t>::min();

// Days before month m (1..13) of a common and of a leap year.
constexpr std::array<std::array<std::uint16_t, 14>, 2> kDaysBeforeMonth = [] {
  // Elements 0 and 1 stay 0, since no days precede month 1. In a leap year, element 3 becomes 31 +
  // 29 = 60.
  std::array<std::array<std::uint16_t, 14>, 2> table{};
  for (int leap = 0; leap < 2; ++leap) {
    for (int month = 2; month <= 13; ++month) {
      table[leap][month] = table[leap][month - 1] + MonthLengths[leap * 13 + month - 1];
    }
  }
  return table;
}();
static_assert(kDaysBeforeMonth[0][13] == 365 && kDaysBeforeMonth[1][13] == 366);

// Integer division truncates towards zero, so a negative inexact quotient is lowered by one: -1 /
// 355 gives -1, not 0. b must be positive.
constexpr int FloorDiv(std::int64_t a, int b) {
  std::int64_t q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<int>(q);
}

int ClampedHijriMonth(int month) { return std::clamp(month, 1, 12); }

}  // namespace

bool IsLeapYear(std::int16_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t LeapYearsBefore(std::int16_t year) {
  if (year <= 1) return 0;
  const std::int32_t y = year - 1;
  return y / 4 - y / 100 + y / 400;
}

std::uint16_t DayOfYear(CalendarDate date) {
  const int month = std::clamp<int>(date.month, 1, 12);
  return static_cast<std::uint16_t>(kDaysBeforeMonth[IsLeapYear(date.year) ? 1 : 0][month] +
                                    date.day);
}

std::int32_t DayNumber(CalendarDate date) {
  return 365 * (static_cast<std::int32_t>(date.year) - 1) + LeapYearsBefore(date.year) +
         DayOfYear(date);
}

int WeekdayOf(CalendarDate date, std::int32_t* day_number) {
  const std::int32_t number = DayNumber(date);
  if (day_number != nullptr) *day_number = number;
  // The remainder takes the sign of the number: -1 gives -1, which becomes 6.
  const int weekday = number % 7;
  return weekday < 0 ? weekday + 7 : weekday;
}

bool HijriFromDayNumber(std::int32_t day_number, CalendarDate* hijri) {
  const std::int64_t t = static_cast<std::int64_t>(day_number) - HijriEpochOffset;
  // Floor division: the same as truncation for the days of the scheme's era,
  // and a plain backwards continuation of 355-day years before it.
  const int q = FloorDiv(t, kHijriYearLength);
  const int r = static_cast<int>(t - static_cast<std::int64_t>(q) * kHijriYearLength);
  // A remainder of 0 is the last day of year q, not day 0 of the next: t = 355 gives year 1, day
  // 355, and t = 356 gives year 2, day 1.
  int year = r != 0 ? q + 1 : q;
  int day_of_year = r != 0 ? r : kHijriYearLength;
  bool in_range = year >= 1;
  if (year > kMaxHijriYear) {
    year = kMaxHijriYear;
    day_of_year = kHijriYearLength;
    in_range = false;
  } else if (year < kMinHijriYear) {
    year = kMinHijriYear;
    day_of_year = 1;
  }
  hijri->year = static_cast<std::int16_t>(year);
  HijriMonthAndDay(day_of_year, hijri);
  return in_range;
}

int HijriMonthAndDay(int day_of_year, CalendarDate* hijri) {
  int month = 1;
  int rest = std::clamp(day_of_year, 1, kHijriYearLength);
  // Ends by month 12 at the latest, because rest starts at no more than the sum of the lengths.
  while (HijriMonthLengths[month] < rest) {
    rest -= HijriMonthLengths[month];
    ++month;
  }
  hijri->month = static_cast<std::uint8_t>(month);
  hijri->day = static_cast<std::uint8_t>(rest);
  return HijriMonthLengths[month];
}

bool CarryHijriDay(CalendarDate* hijri) {
  const int month = ClampedHijriMonth(hijri->month);
  hijri->month = static_cast<std::uint8_t>(month);
  if (hijri->day <= HijriMonthLengths[month]) return false;
  if (month < 12) {
    hijri->month = static_cast<std::uint8_t>(month + 1);
  } else if (hijri->year < kMaxHijriYear) {
    hijri->month = 1;
    ++hijri->year;
  } else {
    hijri->day = HijriMonthLengths[12];  // the last representable day
    return false;
  }
  hijri->day = 1;
  return true;
}

void NextHijriDay(CalendarDate* hijri) {
  // Stopping at 255 keeps the 8-bit day from wrapping to 0, which would hide the overflow from the
  // carry.
  if (hijri->day < 255) ++hijri->day;
  CarryHijriDay(hijri);
}

}  // namespace calendar
