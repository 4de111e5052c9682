#pragma once
// The calendar's date arithmetic: the Gregorian leap-year rule, the day of the
// year, a running day number, the weekday, and the calendar's own arithmetic
// Hijri scheme. No state, no user interface.
//
// Day numbers count days of the proleptic Gregorian calendar with
// 1 January 1 = day 1. The built-in Hijri scheme gives every year exactly 355
// days with the fixed month lengths of `HijriMonthLengths`; day 226120
// (Saturday, 5 February 620) is 1 Muharram 1.
//
//   DayNumber({.year = 1, .day = 1, .month = 1})        ⇒ 1 (a Monday: 1)
//   WeekdayOf({.year = 1995, .day = 1, .month = 1}, &n) ⇒ 0 (Sunday)
//   DayOfYear({.year = 1996, .day = 29, .month = 2})    ⇒ 60
//   HijriFromDayNumber(DayNumber(1 January 1995), &h)   ⇒ h = 28/7/1415
//   HijriFromDayNumber(226119, &h)                      ⇒ h = 30/12/0, false
//
// Supported range. The window offers the Gregorian years kMinCalendarYear to
// kMaxCalendarYear (1 to 9999); within it every function gives the exact
// result. Outside it nothing crashes or reads out of bounds:
// - Years below 1 count no leap years before them (day numbers of such years
//   overlap those of the following year and are not meaningful).
// - Day numbers before 226120 (dates before 5 February 620) continue the
//   355-day years backwards: 226119 is 30/12/0, 226119 − 355 is 30/12/−1, and
//   so on. `HijriFromDayNumber` returns false for them, so the window can show
//   those cells blank, and the record still walks forward correctly.
// - Hijri years are 16-bit: day numbers beyond 30/12/32767 (Gregorian years
//   from 32,468 on) give that date and false; `NextHijriDay` stays on
//   it instead of wrapping round to a negative year.
// - Months outside 1..12 and Hijri days of the year outside 1..355 are
//   clamped into range.

#include <array>
#include <cstdint>

namespace calendar {

// One record for Gregorian and Hijri dates alike, in the field order of the
// system's get-date service. As one 32-bit quantity: year in bits 0 to 15,
// day in bits 16 to 23, month in bits 24 to 31 (see PackCalendarDate).
struct CalendarDate {
  std::int16_t year = 0;   // Hijri: 1 = first year of the scheme
  std::uint8_t day = 0;    // 1-based
  std::uint8_t month = 0;  // 1 = January or Muharram

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};
static_assert(sizeof(CalendarDate) == 4);

constexpr std::uint32_t PackCalendarDate(CalendarDate date) {
  return static_cast<std::uint16_t>(date.year) | static_cast<std::uint32_t>(date.day) << 16 |
         static_cast<std::uint32_t>(date.month) << 24;
}

constexpr CalendarDate UnpackCalendarDate(std::uint32_t packed) {
  return {.year = static_cast<std::int16_t>(packed & 0xffff),
          .day = static_cast<std::uint8_t>(packed >> 16),
          .month = static_cast<std::uint8_t>(packed >> 24)};
}

// Lengths of January to December, common years in elements 0..12 and leap
// years in 13..25: the length of a month is element leap × 13 + month.
// Elements 0 and 13 are 0 and never a length.
inline constexpr std::array<std::uint8_t, 26> MonthLengths = {
    0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,  //
    0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Lengths of Muharram to the last month of the built-in scheme (element 0 is
// 0); they add up to 355.
inline constexpr std::array<std::uint8_t, 13> HijriMonthLengths = {0,  29, 30, 29, 29, 30, 30,
                                                                   29, 30, 30, 29, 30, 30};

// Day number of the last day before 1 Muharram 1 of the built-in scheme.
inline constexpr std::int32_t HijriEpochOffset = 226119;
// Day number of 1 Muharram 1 (5 February 620).
inline constexpr std::int32_t kFirstHijriDayNumber = HijriEpochOffset + 1;

// The Gregorian years the window offers, and their first and last days.
inline constexpr std::int16_t kMinCalendarYear = 1;
inline constexpr std::int16_t kMaxCalendarYear = 9999;
inline constexpr std::int32_t kFirstDayNumber = 1;       // 1 January 1
inline constexpr std::int32_t kLastDayNumber = 3652059;  // 31 December 9999

// Divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(std::int16_t year);

// The number of leap years among the years 1 to year − 1; 0 for years of 1
// or less.
std::int32_t LeapYearsBefore(std::int16_t year);

// 1 January ⇒ 1, 31 December ⇒ 365 or 366. The day is taken as it stands;
// a month above 12 counts as 12 and month 0 as 1.
std::uint16_t DayOfYear(CalendarDate date);

// 365 × (year − 1) + leap years before the year + day of the year.
std::int32_t DayNumber(CalendarDate date);

// 0 = Sunday … 6 = Saturday. Stores the date's day number into
// *day_number unless it is null. Always 0..6, also for day numbers below 0.
int WeekdayOf(CalendarDate date, std::int32_t* day_number);

// Fills *hijri with the built-in Hijri date of the day. True when the date
// lies in Hijri year 1 or later and within 16-bit years; see the supported
// range above for what the record holds otherwise.
bool HijriFromDayNumber(std::int32_t day_number, CalendarDate* hijri);

// Sets month and day of *hijri from a Hijri day of the year (1 ⇒ 1/1,
// 30 ⇒ 1/2, 355 ⇒ 30/12) and leaves its year alone; returns the length of the
// month found. Days of the year outside 1..355 are clamped into it.
int HijriMonthAndDay(int day_of_year, CalendarDate* hijri);

// When the day of *hijri exceeds the length of its month, begins the next
// month (day 1; month 12 is followed by month 1 of the next year) and returns
// true. A window that advances the day after drawing a cell calls this before
// drawing the next one, and draws the new month's title when it returns true.
bool CarryHijriDay(CalendarDate* hijri);

// Steps *hijri forward by one day: day + 1, then CarryHijriDay.
void NextHijriDay(CalendarDate* hijri);

}  // namespace calendar
