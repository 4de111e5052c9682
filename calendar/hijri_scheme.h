#pragma once
// The Hijri schemes the calendar offers, behind one interface that the page
// painter uses the same way whatever the scheme:
//
//   kBuiltIn    the calendar's own 355-day scheme (calendar_date.h), the default
//   kCivil      the tabular civil Hijri calendar (30-year cycle, 1 Muharram 1 =
//               19 July 622), as ICU's "islamic-civil" computes it
//   kUmmAlQura  the Umm al-Qura calendar of Saudi Arabia, as ICU's
//               "islamic-umalqura" computes it. ICU holds its table for the
//               Hijri years kUmmAlQuraFirstYear to kUmmAlQuraLastYear
//               (1300..1600, about 1882 to 2174); before and after them ICU,
//               and so this scheme, gives the tabular civil dates.
//
// plus a day offset from kMinHijriDayOffset to kMaxHijriDayOffset for local
// announcements: with offset k, the Hijri date shown on a day is the scheme's
// date of the day k days later, so +1 begins every month one day sooner.
// Scheme kBuiltIn with offset 0 is exactly the built-in arithmetic.
//
//   HijriFromDayNumber(kUmmAlQura, 0, DayNumber(11 March 2024), &h)  ⇒ 1/9/1445
//   HijriFromDayNumber(kUmmAlQura, 0, DayNumber(22 December 2026), &h) ⇒ 13/7/1448
//   HijriFromDayNumber(kBuiltIn, 0, DayNumber(22 December 2026), &h)   ⇒ 21/6/1448
//   HijriFromDayNumber(kCivil, 0, DayNumber(19 July 622), &h)          ⇒ 1/1/1
//   HijriFromDayNumber(kCivil, -1, DayNumber(19 July 622), &h)         ⇒ 29/12/0, false
//
// A month panel is painted as with the built-in scheme: the Hijri date of its
// first day from HijriFromDayNumber, then day + 1 after each cell and
// CarryHijriDay(scheme, &h) before the next, which begins the next Hijri month
// (and returns true) when the day has run past HijriMonthLength.
//
// Range: the same as the built-in scheme's (calendar_date.h). Dates before
// 1 Muharram 1 continue the scheme backwards (year 0 and below) and make
// HijriFromDayNumber return false; Hijri years stay within 16 bits.
// All functions are safe to call from any thread (each thread keeps its own
// ICU calendars and month tables). When ICU cannot provide a scheme,
// HijriSchemeAvailable says so and the scheme gives the built-in dates.

#include <cstdint>

#include "calendar/calendar_date.h"

namespace calendar {

enum class HijriScheme : std::uint8_t {
  kBuiltIn = 0,
  kCivil = 1,
  kUmmAlQura = 2,
};
inline constexpr int kHijriSchemeCount = 3;

inline constexpr int kMinHijriDayOffset = -3;
inline constexpr int kMaxHijriDayOffset = 3;

inline constexpr int kUmmAlQuraFirstYear = 1300;
inline constexpr int kUmmAlQuraLastYear = 1600;

// A stored setting as a scheme: 0, 1, 2 ⇒ the scheme of that number; any
// other value ⇒ kBuiltIn.
HijriScheme HijriSchemeFromSetting(int value);
// −5 ⇒ −3, 2 ⇒ 2, 9 ⇒ 3.
int ClampHijriDayOffset(int offset);

// False when ICU could not create the scheme's calendar; always true for
// kBuiltIn.
bool HijriSchemeAvailable(HijriScheme scheme);

// The day number of 1 Muharram 1 in the scheme, offset 0: 226120 for
// kBuiltIn, 227015 (19 July 622) for kCivil and kUmmAlQura.
std::int32_t FirstHijriDayNumber(HijriScheme scheme);

// Fills *hijri with the Hijri date of the day under the scheme and offset
// (clamped into kMinHijriDayOffset..kMaxHijriDayOffset). True when that date
// lies in Hijri year 1 or later and within 16-bit years.
bool HijriFromDayNumber(HijriScheme scheme, int offset, std::int32_t day_number,
                        CalendarDate* hijri);

// Days in the month (29 or 30) of the given Hijri year; a month outside
// 1..12 counts as the nearest of them.
int HijriMonthLength(HijriScheme scheme, std::int16_t year, int month);

// As CarryHijriDay of calendar_date.h, with the scheme's month lengths.
bool CarryHijriDay(HijriScheme scheme, CalendarDate* hijri);

// Steps *hijri forward by one day under the scheme.
void NextHijriDay(HijriScheme scheme, CalendarDate* hijri);

}  // namespace calendar
