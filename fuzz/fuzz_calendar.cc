// The calendar's conversions. Day numbers of consecutive Gregorian days
// follow each other and give weekdays in turn; in every Hijri scheme and
// with every offset the record of a day, stepped one day on the way the
// page painter steps it, is the record of the next day; every record holds
// a month 1..12 and a day within its month.
#include <cstring>

#include "calendar/calendar_date.h"
#include "calendar/hijri_scheme.h"
#include "fuzz/fuzz_support.h"

namespace {

template <typename T>
T Take(const uint8_t*& data, size_t& size) {
  T value{};
  const size_t n = size < sizeof value ? size : sizeof value;
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace calendar;
  const auto year = Take<int16_t>(data, size);
  const auto month = Take<uint8_t>(data, size);
  const auto day = Take<uint8_t>(data, size);
  const auto day_number = Take<int32_t>(data, size);
  const auto scheme_byte = Take<uint8_t>(data, size);
  const auto offset = Take<int8_t>(data, size);

  // Gregorian: any record is safe; a real date has the day number after the
  // one of the day before, and the next weekday.
  const CalendarDate date{.year = year, .day = day, .month = month};
  int32_t number = 0;
  const int weekday = WeekdayOf(date, &number);
  FUZZ_CHECK(weekday >= 0 && weekday <= 6);
  FUZZ_CHECK(number == DayNumber(date));
  const bool leap = IsLeapYear(year);
  if (year >= kMinCalendarYear && year <= kMaxCalendarYear && month >= 1 && month <= 12 &&
      day >= 1 && day <= MonthLengths[leap * 13 + month]) {
    FUZZ_CHECK(number >= kFirstDayNumber && number <= kLastDayNumber);
    FUZZ_CHECK(DayOfYear(date) >= 1 && DayOfYear(date) <= (leap ? 366 : 365));
    CalendarDate before = date;
    if (day > 1) {
      before.day = static_cast<uint8_t>(day - 1);
    } else if (month > 1) {
      before.month = static_cast<uint8_t>(month - 1);
      before.day = MonthLengths[leap * 13 + month - 1];
    } else if (year > kMinCalendarYear) {
      before = {.year = static_cast<int16_t>(year - 1), .day = 31, .month = 12};
    }
    if (!(before == date)) {
      int32_t before_number = 0;
      const int before_weekday = WeekdayOf(before, &before_number);
      FUZZ_CHECK(before_number + 1 == number);
      FUZZ_CHECK((before_weekday + 1) % 7 == weekday);
    }
  }

  // Hijri, in each scheme.
  const HijriScheme scheme = HijriSchemeFromSetting(scheme_byte % 4);
  const int clamped = ClampHijriDayOffset(offset);
  CalendarDate hijri;
  const bool in_range = HijriFromDayNumber(scheme, clamped, day_number, &hijri);
  FUZZ_CHECK(hijri.month >= 1 && hijri.month <= 12);
  FUZZ_CHECK(hijri.day >= 1 && hijri.day <= HijriMonthLength(scheme, hijri.year, hijri.month));
  if (in_range && day_number >= kFirstDayNumber && day_number < kLastDayNumber) {
    CalendarDate next_day;
    if (HijriFromDayNumber(scheme, clamped, day_number + 1, &next_day)) {
      CalendarDate stepped = hijri;
      NextHijriDay(scheme, &stepped);
      FUZZ_CHECK(stepped == next_day);
    }
  }
  return 0;
}
