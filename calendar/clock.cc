/*
 * Gives the local date from the system clock unless a chain of living FixedToday objects, headed
 * by one static pointer, overrides it.
 */
#include "calendar/clock.h"

#include <ctime>

namespace calendar {
namespace {

FixedToday* fixed_today = nullptr;

}  // namespace

FixedToday::FixedToday(CalendarDate date) : previous_(fixed_today), date_(date) {
  fixed_today = this;
}

// Restores the outer object, so nested ones must end in reverse order.
FixedToday::~FixedToday() { fixed_today = previous_; }

CalendarDate Today() {
  if (fixed_today != nullptr) return fixed_today->date_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {.year = static_cast<std::int16_t>(local.tm_year + 1900),
          .day = static_cast<std::uint8_t>(local.tm_mday),
          .month = static_cast<std::uint8_t>(local.tm_mon + 1)};
}

}  // namespace calendar
