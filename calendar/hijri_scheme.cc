/*
 * Converts day numbers to Hijri dates with ICU's civil or Umm al-Qura calendar, and uses the
 * built-in 355-day arithmetic for its own scheme or when ICU cannot supply the one requested. Each
 * ICU calendar lives in a per-thread object that caches the month starts of the years it was asked
 * for. A conversion adds the day offset, guesses a year and corrects the guess against those
 * starts. Month lengths and the day carry come from the same starts, so stepping through days
 * follows the same month boundaries as converting them.
 */
#include "calendar/hijri_scheme.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace calendar {
namespace {

constexpr std::int32_t kCivilEpochDayNumber = 227015;  // 1 Muharram 1 = 19 July 622
constexpr std::int32_t kUnixEpochDayNumber = 719163;   // 1 January 1970
constexpr double kMillisPerDay = 86400000.0;
constexpr int kMinYear = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxYear = std::numeric_limits<std::int16_t>::max();

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// 1 Muharram of a year of the tabular civil calendar; used only to guess a
// year before ICU's month starts settle it, and should ICU fail on a year.
std::int64_t CivilYearStart(std::int64_t year) {
  // Counts the leap days before the year, with the second term rounding down for negative values.
  // Year 3 gives 36 / 30 = 1, so it starts at 227015 + 708 + 1 = 227724.
  std::int64_t cycle_days = 3 + 11 * year;
  std::int64_t leap_days = cycle_days / 30 - (cycle_days % 30 < 0 ? 1 : 0);
  return kCivilEpochDayNumber + 354 * (year - 1) + leap_days;
}

// Day numbers of 1 Muharram to 1 Dhu al-Hijja of one Hijri year, and of
// 1 Muharram of the next, in one ICU scheme.
struct YearStarts {
  std::int32_t year = 0;
  // Tells an unused entry from a filled one for year 0, which has the same year value.
  bool valid = false;
  std::array<std::int32_t, 13> month_start{};
};

// One ICU Islamic calendar and a small direct-mapped cache of its years.
class IcuHijriScheme {
 public:
  // On any failure calendar_ stays or becomes null, which available() reports. The type is
  // compared as well, because ICU may return a different calendar instead of an error.
  explicit IcuHijriScheme(const char* icu_type) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale("und");
    locale.setKeywordValue("calendar", icu_type, status);
    if (U_FAILURE(status)) return;
    // ICU takes ownership of the cloned time zone. With GMT, each local midnight is a whole
    // multiple of a day in milliseconds.
    calendar_.reset(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
    if (U_FAILURE(status) || calendar_ == nullptr ||
        std::strcmp(calendar_->getType(), icu_type) != 0) {
      calendar_.reset();
    }
  }

  bool available() const { return calendar_ != nullptr; }

  // year must lie within kMinYear..kMaxYear.
  const YearStarts& Year(int year) {
    // The unsigned cast gives negative years a valid slot: -1 goes to 255. Years 256 apart, such
    // as 1400 and 1656, share a slot and replace each other, so a returned reference holds its
    // year only until such a call.
    YearStarts& entry = cache_[static_cast<unsigned>(year) % cache_.size()];
    if (!entry.valid || entry.year != year) {
      for (int month = 1; month <= 12; ++month) {
        entry.month_start[month - 1] = MonthStart(year, month);
      }
      // The start of the next year closes month 12, so its length is a difference like the others.
      entry.month_start[12] = MonthStart(year + 1, 1);
      entry.year = year;
      entry.valid = true;
    }
    return entry;
  }

 private:
  std::int32_t MonthStart(int year, int month) {
    UErrorCode status = U_ZERO_ERROR;
    // Drops the fields of the previous query, including the time of day, so the result is
    // midnight. The extended year needs no era and may be 0 or negative.
    calendar_->clear();
    calendar_->set(UCAL_EXTENDED_YEAR, year);
    calendar_->set(UCAL_MONTH, month - 1);
    calendar_->set(UCAL_DATE, 1);
    const UDate millis = calendar_->getTime(status);
    if (U_FAILURE(status)) {
      // Estimates months of 30 and 29 days in turn: month 2 starts 30 days into the year, month 3
      // starts 59.
      return ClampToInt32(CivilYearStart(year) + (59 * (month - 1) + 1) / 2);
    }
    // Day 0 of the Unix count is 719163; one day earlier gives -1 and so 719162.
    return ClampToInt32(static_cast<std::int64_t>(std::floor(millis / kMillisPerDay)) +
                        kUnixEpochDayNumber);
  }

  std::unique_ptr<icu::Calendar> calendar_;
  std::array<YearStarts, 256> cache_{};
};

// Queries change both the ICU calendar and the cache, so each thread gets its own object, made on
// first use. Null tells callers to use the built-in scheme.
IcuHijriScheme* IcuScheme(HijriScheme scheme) {
  switch (scheme) {
    case HijriScheme::kCivil: {
      thread_local IcuHijriScheme civil("islamic-civil");
      return civil.available() ? &civil : nullptr;
    }
    case HijriScheme::kUmmAlQura: {
      thread_local IcuHijriScheme umm_al_qura("islamic-umalqura");
      return umm_al_qura.available() ? &umm_al_qura : nullptr;
    }
    case HijriScheme::kBuiltIn: break;
  }
  return nullptr;
}

int ClampedMonth(int month) { return std::clamp(month, 1, 12); }

bool IcuHijriFromDayNumber(IcuHijriScheme& icu, std::int64_t day, CalendarDate* hijri) {
  // A first guess from the civil cycle (10631 days in 30 years), which lies
  // within a year of ICU's dates; the month starts then settle it.
  std::int64_t guess = (day - kCivilEpochDayNumber) * 30;
  // Rounds down before adding 1: day 227015 gives year 1, and the day before it gives -30 / 10631
  // rounded down to -1, hence year 0.
  guess = guess / 10631 - (guess % 10631 < 0 ? 1 : 0) + 1;
  // Clamped first, because Year accepts only 16-bit years.
  int year = static_cast<int>(std::clamp<std::int64_t>(guess, kMinYear, kMaxYear));
  while (year > kMinYear && day < icu.Year(year).month_start[0]) --year;
  while (year < kMaxYear && day >= icu.Year(year).month_start[12]) ++year;

  const YearStarts& starts = icu.Year(year);
  hijri->year = static_cast<std::int16_t>(year);
  if (day < starts.month_start[0]) {  // before 1 Muharram of the lowest year
    hijri->month = 1;
    hijri->day = 1;
    return false;
  }
  if (day >= starts.month_start[12]) {  // after the highest year
    hijri->month = 12;
    hijri->day = static_cast<std::uint8_t>(starts.month_start[12] - starts.month_start[11]);
    return false;
  }
  // The checks above put the day inside this year, so the search stops at month 1 at the latest.
  int month = 12;
  while (day < starts.month_start[month - 1]) --month;
  hijri->month = static_cast<std::uint8_t>(month);
  hijri->day = static_cast<std::uint8_t>(day - starts.month_start[month - 1] + 1);
  // Years of 0 or less still get a full record; only the result is false.
  return year >= 1;
}

}  // namespace

HijriScheme HijriSchemeFromSetting(int value) {
  switch (value) {
    case 1: return HijriScheme::kCivil;
    case 2: return HijriScheme::kUmmAlQura;
    default: return HijriScheme::kBuiltIn;
  }
}

int ClampHijriDayOffset(int offset) {
  return std::clamp(offset, kMinHijriDayOffset, kMaxHijriDayOffset);
}

bool HijriSchemeAvailable(HijriScheme scheme) {
  return scheme == HijriScheme::kBuiltIn || IcuScheme(scheme) != nullptr;
}

std::int32_t FirstHijriDayNumber(HijriScheme scheme) {
  IcuHijriScheme* icu = IcuScheme(scheme);
  // This is the scheme's own first day, without the user's day offset.
  return icu == nullptr ? kFirstHijriDayNumber : icu->Year(1).month_start[0];
}

bool HijriFromDayNumber(HijriScheme scheme, int offset, std::int32_t day_number,
                        CalendarDate* hijri) {
  // Added in 64 bits, so the offset cannot overflow at the ends of the range; the built-in path
  // clamps the sum back to 32 bits.
  const std::int64_t day = static_cast<std::int64_t>(day_number) + ClampHijriDayOffset(offset);
  IcuHijriScheme* icu = IcuScheme(scheme);
  if (icu == nullptr) return HijriFromDayNumber(ClampToInt32(day), hijri);
  return IcuHijriFromDayNumber(*icu, day, hijri);
}

int HijriMonthLength(HijriScheme scheme, std::int16_t year, int month) {
  month = ClampedMonth(month);
  IcuHijriScheme* icu = IcuScheme(scheme);
  if (icu == nullptr) return HijriMonthLengths[month];
  const YearStarts& starts = icu->Year(year);
  // month_start is indexed from 0, so element month is the start of the following month.
  return starts.month_start[month] - starts.month_start[month - 1];
}

bool CarryHijriDay(HijriScheme scheme, CalendarDate* hijri) {
  const int month = ClampedMonth(hijri->month);
  hijri->month = static_cast<std::uint8_t>(month);
  // Looked up with the year, because in the ICU schemes the same month can differ in length from
  // year to year.
  const int length = HijriMonthLength(scheme, hijri->year, month);
  if (hijri->day <= length) return false;
  if (month < 12) {
    hijri->month = static_cast<std::uint8_t>(month + 1);
  } else if (hijri->year < kMaxYear) {
    hijri->month = 1;
    ++hijri->year;
  } else {
    hijri->day = static_cast<std::uint8_t>(length);  // the last representable day
    return false;
  }
  hijri->day = 1;
  return true;
}

void NextHijriDay(HijriScheme scheme, CalendarDate* hijri) {
  if (hijri->day < 255) ++hijri->day;
  CarryHijriDay(scheme, hijri);
}

}  // namespace calendar
