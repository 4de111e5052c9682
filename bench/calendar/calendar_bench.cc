// The date arithmetic of one calendar page: four month panels, each with the
// weekday and Hijri date of its first day and a day-by-day walk through it,
// as the window does before it draws anything.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "calendar/calendar_date.h"
#include "calendar/hijri_scheme.h"

namespace calendar {
namespace {

std::int32_t WalkPage(HijriScheme scheme, int offset, int year, int page) {
  std::int32_t checksum = 0;
  CalendarDate hijri;
  for (int panel = 0; panel < 4; ++panel) {
    const CalendarDate first = {.year = static_cast<std::int16_t>(year),
                                .day = 1,
                                .month = static_cast<std::uint8_t>(page * 4 - 3 + panel)};
    std::int32_t day_number = 0;
    checksum += WeekdayOf(first, &day_number);
    HijriFromDayNumber(scheme, offset, day_number, &hijri);
    const int length = MonthLengths[(IsLeapYear(first.year) ? 13 : 0) + first.month];
    for (int day = 1; day <= length; ++day) {
      if (CarryHijriDay(scheme, &hijri)) checksum += hijri.month;
      checksum += hijri.day;
      ++hijri.day;
    }
  }
  return checksum + hijri.year;
}

// The built-in arithmetic exactly as the window calls it.
void BM_PageBuiltIn(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    std::int32_t checksum = 0;
    CalendarDate hijri;
    for (int panel = 0; panel < 4; ++panel) {
      const CalendarDate first = {.year = static_cast<std::int16_t>(year),
                                  .day = 1,
                                  .month = static_cast<std::uint8_t>(1 + panel)};
      std::int32_t day_number = 0;
      checksum += WeekdayOf(first, &day_number);
      HijriFromDayNumber(day_number, &hijri);
      const int length = MonthLengths[(IsLeapYear(first.year) ? 13 : 0) + first.month];
      for (int day = 1; day <= length; ++day) {
        if (CarryHijriDay(&hijri)) checksum += hijri.month;
        checksum += hijri.day;
        ++hijri.day;
      }
    }
    benchmark::DoNotOptimize(checksum);
    year = year == 2100 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_PageBuiltIn);

// Paging through the years around today: the month tables stay cached.
void BM_PageScheme(benchmark::State& state) {
  const auto scheme = static_cast<HijriScheme>(state.range(0));
  int year = 1900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WalkPage(scheme, 1, year, 1));
    year = year == 2100 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_PageScheme)->ArgName("scheme")->Arg(0)->Arg(1)->Arg(2);

// Jumping through all years 1 to 9999: mostly years not seen before, so each
// page asks ICU for the month starts of its Hijri years.
void BM_PageSchemeUncached(benchmark::State& state) {
  const auto scheme = static_cast<HijriScheme>(state.range(0));
  int year = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WalkPage(scheme, 0, year, 2));
    year = (year - 1 + 997) % kMaxCalendarYear + 1;
  }
}
BENCHMARK(BM_PageSchemeUncached)->ArgName("scheme")->Arg(1)->Arg(2);

}  // namespace
}  // namespace calendar

BENCHMARK_MAIN();
