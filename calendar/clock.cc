#include "calendar/clock.h"

#include <ctime>

namespace calendar {
namespace {

std::optional<CalendarDate>& FixedToday() {
  static std::optional<CalendarDate> date;
  return date;
}

}  // namespace

CalendarDate Today() {
  if (FixedToday()) return *FixedToday();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {.year = static_cast<std::int16_t>(local.tm_year + 1900),
          .day = static_cast<std::uint8_t>(local.tm_mday),
          .month = static_cast<std::uint8_t>(local.tm_mon + 1)};
}

void SetTodayForTesting(std::optional<CalendarDate> date) { FixedToday() = date; }

}  // namespace calendar
