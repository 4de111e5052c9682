/*
 * Checks the calendar arithmetic that links Gregorian dates, running day numbers and Hijri dates
 * of a scheme with 355 days in every year. Tables of fixed cases come first and cover epochs, leap
 * rules, clamping and the ends of the 16-bit years. Two exhaustive loops then compare the closed
 * formulas with plain counting, one over every 16-bit year and one over every day from year 1 to
 * 9999. The day number is the common link: Gregorian dates are turned into it, and Hijri dates are
 * made from it. The tests share no state and can run in any order.
 */
#include "calendar/calendar_date.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "tests/calendar/calendar_test_util.h"

namespace calendar {
namespace {

using calendar_test::Gregorian;
using calendar_test::Hijri;

// Day 1 of the count is 1 January of year 1, a Monday, and weekdays run from 0 for Sunday. For
// these dates the weekday is the day number's remainder by 7: 728294 is 7 × 104042, so 1 January
// 1995 is a Sunday.
struct GregorianCase {
  const char* name;
  CalendarDate date;
  std::uint16_t day_of_year;
  std::int32_t day_number;
  int weekday;
};

TEST(GregorianTest, DayOfYearDayNumberAndWeekday) {
  const GregorianCase cases[] = {
      {"first day of the count", Gregorian(1, 1, 1), 1, 1, 1},
      {"new year 1995 on a Sunday", Gregorian(1995, 1, 1), 1, 728294, 0},
      {"new year 2000 on a Saturday", Gregorian(2000, 1, 1), 1, 730120, 6},
      {"leap day 1996", Gregorian(1996, 2, 29), 60, 728718, 4},
      {"1900 is common", Gregorian(1900, 3, 1), 60, 693655, 4},
      {"2000 is leap", Gregorian(2000, 3, 1), 61, 730180, 3},
      {"last day of leap 2000", Gregorian(2000, 12, 31), 366, 730485, 0},
      {"2 March 1995", Gregorian(1995, 3, 2), 61, 728354, 4},
      {"last day of the Hijri year 0", Gregorian(620, 2, 4), 35, 226119, 5},
      {"1 Muharram 1 of the built-in scheme", Gregorian(620, 2, 5), 36, 226120, 6},
      {"1 Muharram 1 of the civil calendar", Gregorian(622, 7, 19), 200, 227015, 5},
      {"last day the window offers", Gregorian(9999, 12, 31), 365, 3652059, 5},
  };
  for (const GregorianCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DayOfYear(c.date), c.day_of_year);
    EXPECT_EQ(DayNumber(c.date), c.day_number);
    // No case expects -1, so a call that fails to store the number is caught.
    std::int32_t day_number = -1;
    EXPECT_EQ(WeekdayOf(c.date, &day_number), c.weekday);
    EXPECT_EQ(day_number, c.day_number);
    // The pointer is optional; passing null must not change the weekday.
    EXPECT_EQ(WeekdayOf(c.date, nullptr), c.weekday);
  }
  EXPECT_EQ(DayNumber(Gregorian(kMinCalendarYear, 1, 1)), kFirstDayNumber);
  EXPECT_EQ(DayNumber(Gregorian(kMaxCalendarYear, 12, 31)), kLastDayNumber);
}

// In C++ a remainder takes the sign of the dividend, so only a comparison with zero works for
// negative years. -100 divides by 100 but not by 400 and is common; -32768 divides by 4 but not by
// 100 and is leap.
TEST(GregorianTest, LeapRuleWithSignedRemainders) {
  const struct {
    int year;
    bool leap;
  } cases[] = {{1995, false}, {1996, true},   {1900, false}, {2000, true}, {2100, false},
               {2400, true},  {0, true},      {-4, true},    {-1, false},  {-100, false},
               {-400, true},  {32767, false}, {-32768, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsLeapYear(static_cast<std::int16_t>(c.year)), c.leap) << c.year;
  }
}

TEST(GregorianTest, LeapYearsBeforeMatchesCountingEveryYear) {
  // Every 16-bit year: the closed formula against testing the years 1 to
  // year - 1 one by one, and the day number against the long form
  // 365 × year + (1 + leap years before) + day of the year − 366.
  std::int32_t counted = 0;
  // The counter is an int because a 16-bit one could not pass 32767 and the loop would not end.
  for (int year = std::numeric_limits<std::int16_t>::min();
       year <= std::numeric_limits<std::int16_t>::max(); ++year) {
    const auto y = static_cast<std::int16_t>(year);
    // ASSERT ends the test at the first wrong year; otherwise one error could repeat for thousands
    // of years.
    ASSERT_EQ(LeapYearsBefore(y), counted) << year;
    const CalendarDate date = Gregorian(year, 12, 31);
    ASSERT_EQ(DayNumber(date), 365 * year + (1 + counted) + DayOfYear(date) - 366) << year;
    // Counted after the checks, so a leap year first shows in the count of the year after it: year
    // 4 still expects 0 and year 5 expects 1. Years below 1 add nothing.
    if (year >= 1 && IsLeapYear(y)) ++counted;
  }
}

TEST(GregorianTest, OutOfRangeFieldsStayInBounds) {
  // A month beyond 12 counts as December, month 0 as January; years below 1
  // still give a weekday from 0 to 6.
  EXPECT_EQ(DayOfYear(Gregorian(1995, 13, 1)), DayOfYear(Gregorian(1995, 12, 1)));
  EXPECT_EQ(DayOfYear(Gregorian(1995, 255, 1)), DayOfYear(Gregorian(1995, 12, 1)));
  EXPECT_EQ(DayOfYear(Gregorian(1995, 0, 5)), 5);
  for (int day = 1; day <= 31; ++day) {
    const CalendarDate date = Gregorian(-1, 1, day);
    std::int32_t day_number = 0;
    const int weekday = WeekdayOf(date, &day_number);
    EXPECT_LT(day_number, 0);
    EXPECT_GE(weekday, 0);
    EXPECT_LE(weekday, 6);
    // Together with the range check this fixes the weekday exactly. 1 January of year -1 has day
    // number -729, which is 7 × -105 + 6, so the weekday must be 6 and not the raw remainder -1.
    EXPECT_EQ((day_number - weekday) % 7, 0);
  }
}

// The year takes the low 16 bits, the day the next eight and the month the top eight: 1995 is
// 0x07CB, so 2 March gives 03, 02, 07CB. Year -1 fills its half with ones and must come back
// negative without disturbing the day.
TEST(CalendarDateTest, PacksYearDayMonthIntoOneWord) {
  EXPECT_EQ(PackCalendarDate(Gregorian(1995, 3, 2)), 0x030207CBu);
  EXPECT_EQ(PackCalendarDate(Gregorian(-1, 12, 31)), 0x0C1FFFFFu);
  EXPECT_EQ(UnpackCalendarDate(0x030207CBu), Gregorian(1995, 3, 2));
  EXPECT_EQ(UnpackCalendarDate(0x0C1FFFFFu), Gregorian(-1, 12, 31));
}

// in_era is the expected return value: true from 1 Muharram 1 to the last day of year 32767.
struct HijriCase {
  const char* name;
  std::int32_t day_number;
  CalendarDate hijri;
  bool in_era;
};

// Day 1 lies 226119 days before the epoch, which is -637 × 355 + 16, so it falls in year 1 - 637 =
// -636 on day 17.
TEST(BuiltInHijriTest, DatesOfDayNumbers) {
  const HijriCase cases[] = {
      {"5 February 620 is 1 Muharram 1", 226120, Hijri(1, 1, 1), true},
      {"the day before is the last of year 0", 226119, Hijri(30, 12, 0), false},
      {"24 January 621 ends year 1", DayNumber(Gregorian(621, 1, 24)), Hijri(30, 12, 1), true},
      {"25 January 621 begins year 2", DayNumber(Gregorian(621, 1, 25)), Hijri(1, 1, 2), true},
      {"31 May 1995", DayNumber(Gregorian(1995, 5, 31)), Hijri(30, 12, 1415), true},
      {"1 June 1995", DayNumber(Gregorian(1995, 6, 1)), Hijri(1, 1, 1416), true},
      {"1 January 1995", DayNumber(Gregorian(1995, 1, 1)), Hijri(28, 7, 1415), true},
      {"2 March 1995", DayNumber(Gregorian(1995, 3, 2)), Hijri(29, 9, 1415), true},
      {"1 January 2000", DayNumber(Gregorian(2000, 1, 1)), Hijri(20, 9, 1420), true},
      {"11 March 2024", DayNumber(Gregorian(2024, 3, 11)), Hijri(11, 8, 1445), true},
      {"22 December 2026", DayNumber(Gregorian(2026, 12, 22)), Hijri(21, 6, 1448), true},
      // Before the epoch the 355-day years run on backwards instead of
      // repeating year 1 with days of the year below 1.
      {"two days before the epoch", 226118, Hijri(29, 12, 0), false},
      {"first day of year 0", 226119 - 354, Hijri(1, 1, 0), false},
      {"last day of year -1", 226119 - 355, Hijri(30, 12, -1), false},
      {"1 January 1", 1, Hijri(17, 1, -636), false},
      // At the end of the 16-bit years the date stays on the last day.
      {"last 16-bit Hijri day", 226119 + 32767 * 355, Hijri(30, 12, 32767), true},
      {"one day later", 226120 + 32767 * 355, Hijri(30, 12, 32767), false},
      {"highest day number", std::numeric_limits<std::int32_t>::max(), Hijri(30, 12, 32767), false},
      {"lowest day number", std::numeric_limits<std::int32_t>::min(), Hijri(1, 1, -32768), false},
  };
  for (const HijriCase& c : cases) {
    SCOPED_TRACE(c.name);
    CalendarDate hijri = Hijri(9, 9, 9);
    // The date is written even where the result is false, so both are checked in each case.
    EXPECT_EQ(HijriFromDayNumber(c.day_number, &hijri), c.in_era);
    EXPECT_EQ(hijri, c.hijri);
  }
}

// The return value is the length of the month found, and the year passed in must stay as it was.
TEST(BuiltInHijriTest, MonthAndDayOfTheYear) {
  const struct {
    int day_of_year;
    int month, day, length;
  } cases[] = {
      {1, 1, 1, 29},
      {29, 1, 29, 29},
      {30, 2, 1, 30},
      {59, 2, 30, 30},
      {60, 3, 1, 29},
      {177, 6, 30, 30},
      {178, 7, 1, 29},
      {326, 12, 1, 30},
      {355, 12, 30, 30},
      // Outside the year: clamped to its first and last day.
      {0, 1, 1, 29},
      {-7, 1, 1, 29},
      {356, 12, 30, 30},
      {100000, 12, 30, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day_of_year);
    CalendarDate hijri = Hijri(0, 0, 1415);
    EXPECT_EQ(HijriMonthAndDay(c.day_of_year, &hijri), c.length);
    EXPECT_EQ(hijri, Hijri(c.day, c.month, 1415));
  }
}

TEST(BuiltInHijriTest, StepsAndCarries) {
  const struct {
    const char* name;
    CalendarDate from;
    CalendarDate next;
  } steps[] = {
      {"within a month", Hijri(28, 1, 1415), Hijri(29, 1, 1415)},
      {"after a 29-day month", Hijri(29, 1, 1415), Hijri(1, 2, 1415)},
      {"within a 30-day month", Hijri(29, 2, 1415), Hijri(30, 2, 1415)},
      {"into the next year", Hijri(30, 12, 1415), Hijri(1, 1, 1416)},
      {"into year 1", Hijri(30, 12, 0), Hijri(1, 1, 1)},
      {"stays on the last 16-bit day", Hijri(30, 12, 32767), Hijri(30, 12, 32767)},
      {"month beyond 12 counts as 12", Hijri(30, 13, 7), Hijri(1, 1, 8)},
      {"month 0 counts as 1", Hijri(29, 0, 7), Hijri(1, 2, 7)},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    CalendarDate hijri = s.from;
    NextHijriDay(&hijri);
    EXPECT_EQ(hijri, s.next);
  }

  // The window's order: advance the day after a cell, carry before the next.
  CalendarDate hijri = Hijri(30, 1, 1415);
  // The first month has 29 days, so day 30 is one too many and becomes the first of month 2. The
  // second call finds a valid day and must leave it alone.
  EXPECT_TRUE(CarryHijriDay(&hijri));
  EXPECT_EQ(hijri, Hijri(1, 2, 1415));
  EXPECT_FALSE(CarryHijriDay(&hijri));
  EXPECT_EQ(hijri, Hijri(1, 2, 1415));
}

// Steps a Gregorian date by one day with its own month table.
void NextGregorianDay(CalendarDate* date) {
  // Index 0 is a filler so that the month number is the index; the month must be 1 to 12.
  static constexpr int kLengths[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int year = date->year;
  // The leap rule is spelled out instead of calling IsLeapYear, so an error there can't cancel
  // itself out in the walk below.
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  const int length = kLengths[date->month] + (date->month == 2 && leap ? 1 : 0);
  if (date->day < length) {
    ++date->day;
  } else if (date->month < 12) {
    date->day = 1;
    ++date->month;
  } else {
    *date = Gregorian(year + 1, 1, 1);
  }
}

TEST(WholeRangeTest, EveryDayFromYear1To9999) {
  // Day numbers rise by one a day, weekdays cycle, the day of the year counts
  // up from 1 each January, and walking the Hijri date day by day gives what
  // the conversion gives (also before the epoch, where it returns false).
  CalendarDate date = Gregorian(kMinCalendarYear, 1, 1);
  CalendarDate walked;
  // Only the starting date comes from the conversion; after this NextHijriDay alone moves the
  // walked date.
  HijriFromDayNumber(kFirstDayNumber, &walked);
  int expected_weekday = 1;
  int expected_day_of_year = 1;
  int failures = 0;
  std::ostringstream first_failures;
  auto fail = [&](std::int32_t day_number, const std::string& what) {
    // Over 3.6 million days are checked, so failures are counted and only the first five are
    // described.
    if (++failures <= 5) first_failures << "day " << day_number << ": " << what << "\n";
  };
  std::int32_t day_number = kFirstDayNumber;
  for (;; ++day_number) {
    std::int32_t stored = 0;
    if (WeekdayOf(date, &stored) != expected_weekday) fail(day_number, "WeekdayOf");
    if (stored != day_number) fail(day_number, "DayNumber");
    if (DayOfYear(date) != expected_day_of_year) fail(day_number, "DayOfYear");
    CalendarDate converted;
    if (HijriFromDayNumber(day_number, &converted) != (day_number >= kFirstHijriDayNumber)) {
      fail(day_number, "HijriFromDayNumber result");
    }
    if (!(converted == walked)) fail(day_number, "Hijri walk");
    // Leaves before the loop's increment, so day_number still belongs to the last date when it is
    // compared with kLastDayNumber.
    if (date == Gregorian(kMaxCalendarYear, 12, 31)) break;

    NextGregorianDay(&date);
    NextHijriDay(&walked);
    expected_weekday = (expected_weekday + 1) % 7;
    expected_day_of_year = date.month == 1 && date.day == 1 ? 1 : expected_day_of_year + 1;
  }
  EXPECT_EQ(day_number, kLastDayNumber);
  EXPECT_EQ(failures, 0) << first_failures.str();
}

}  // namespace
}  // namespace calendar
