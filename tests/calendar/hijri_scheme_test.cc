/*
 * Checks the conversion from day numbers to Hijri dates under three schemes, with and without a
 * day offset. Known dates pin the conversion first; month lengths are then compared with an
 * arithmetic rule, and stepping day by day is compared with converting afresh. ICU's own calendars
 * serve as an outside reference. The conversion both writes a date and returns whether it lies in
 * the era, so a false result still comes with a date to compare. The long sweeps over days count
 * mismatches and print the first five, so that one broken rule does not flood the log.
 */
#include "calendar/hijri_scheme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/calendar/calendar_test_util.h"

namespace calendar {
namespace {

using calendar_test::Gregorian;
using calendar_test::Hijri;

constexpr HijriScheme kAllSchemes[] = {HijriScheme::kBuiltIn, HijriScheme::kCivil,
                                       HijriScheme::kUmmAlQura};

const char* SchemeName(HijriScheme scheme) {
  switch (scheme) {
    case HijriScheme::kBuiltIn: return "built-in";
    case HijriScheme::kCivil: return "civil";
    case HijriScheme::kUmmAlQura: return "Umm al-Qura";
  }
  // Reached only by a value that is no enumerator; the switch has no default, so a compiler can
  // warn when a new scheme lacks a name.
  return "?";
}

TEST(HijriSchemeTest, IcuProvidesBothSchemes) {
  for (HijriScheme scheme : kAllSchemes) {
    EXPECT_TRUE(HijriSchemeAvailable(scheme)) << SchemeName(scheme);
  }
  // Day numbers count 1 January 1 as day 1. The built-in scheme starts its era on day 226120, 5
  // February 620, which is 895 days before the 19 July 622 (day 227015) of the other two.
  EXPECT_EQ(FirstHijriDayNumber(HijriScheme::kBuiltIn), 226120);
  EXPECT_EQ(FirstHijriDayNumber(HijriScheme::kCivil), DayNumber(Gregorian(622, 7, 19)));
  EXPECT_EQ(FirstHijriDayNumber(HijriScheme::kUmmAlQura), DayNumber(Gregorian(622, 7, 19)));
}

TEST(HijriSchemeTest, SettingsReadSafely) {
  EXPECT_EQ(HijriSchemeFromSetting(0), HijriScheme::kBuiltIn);
  EXPECT_EQ(HijriSchemeFromSetting(1), HijriScheme::kCivil);
  EXPECT_EQ(HijriSchemeFromSetting(2), HijriScheme::kUmmAlQura);
  // A number that names no scheme falls back to the built-in one, while an offset out of range is
  // pulled to the nearer end of -3..3.
  EXPECT_EQ(HijriSchemeFromSetting(3), HijriScheme::kBuiltIn);
  EXPECT_EQ(HijriSchemeFromSetting(-1), HijriScheme::kBuiltIn);
  EXPECT_EQ(ClampHijriDayOffset(-5), -3);
  EXPECT_EQ(ClampHijriDayOffset(-3), -3);
  EXPECT_EQ(ClampHijriDayOffset(2), 2);
  EXPECT_EQ(ClampHijriDayOffset(9), 3);
}

struct SchemeCase {
  const char* name;
  HijriScheme scheme;
  int offset;
  CalendarDate gregorian;
  CalendarDate hijri;
  // The expected return value: false for dates before 1 Muharram 1, although the date is still
  // filled in.
  bool in_era;
};

TEST(HijriSchemeTest, KnownDates) {
  const HijriScheme uq = HijriScheme::kUmmAlQura;
  const HijriScheme civil = HijriScheme::kCivil;
  const HijriScheme built_in = HijriScheme::kBuiltIn;
  // The offset is clamped and then added to the day before converting. Offset 9 counts as 3, so 8
  // March 2024 is converted as 11 March, 1 Ramadan 1445; offset -9 counts as -3, so 14 March is
  // converted as that same day.
  const SchemeCase cases[] = {
      {"1 Ramadan 1445", uq, 0, Gregorian(2024, 3, 11), Hijri(1, 9, 1445), true},
      {"Sha'ban 1445 has 29 days", uq, 0, Gregorian(2024, 3, 10), Hijri(29, 8, 1445), true},
      {"1 Dhu al-Hijja 1445", uq, 0, Gregorian(2024, 6, 7), Hijri(1, 12, 1445), true},
      {"the civil calendar a day behind", civil, 0, Gregorian(2024, 6, 7), Hijri(30, 11, 1445),
       true},
      {"22 December 2026", uq, 0, Gregorian(2026, 12, 22), Hijri(13, 7, 1448), true},
      {"22 December 2026, civil", civil, 0, Gregorian(2026, 12, 22), Hijri(12, 7, 1448), true},
      {"22 December 2026, built-in", built_in, 0, Gregorian(2026, 12, 22), Hijri(21, 6, 1448),
       true},
      {"1 Muharram 1, civil", civil, 0, Gregorian(622, 7, 19), Hijri(1, 1, 1), true},
      {"the day before, civil", civil, 0, Gregorian(622, 7, 18), Hijri(29, 12, 0), false},
      {"1 Muharram 1, Umm al-Qura before its table", uq, 0, Gregorian(622, 7, 19), Hijri(1, 1, 1),
       true},
      {"built-in through the scheme interface", built_in, 0, Gregorian(1995, 1, 1),
       Hijri(28, 7, 1415), true},
      // Offsets: +1 shows the next day's date, -1 the previous day's.
      {"offset +1 begins Ramadan a day sooner", uq, 1, Gregorian(2024, 3, 10), Hijri(1, 9, 1445),
       true},
      {"offset -1 begins it a day later", uq, -1, Gregorian(2024, 3, 11), Hijri(29, 8, 1445), true},
      {"offset beyond 3 counts as 3", uq, 9, Gregorian(2024, 3, 8), Hijri(1, 9, 1445), true},
      {"offset below -3 counts as -3", uq, -9, Gregorian(2024, 3, 14), Hijri(1, 9, 1445), true},
      {"offset on the built-in scheme", built_in, 1, Gregorian(620, 2, 4), Hijri(1, 1, 1), true},
      {"offset into the civil year 0", civil, -1, Gregorian(622, 7, 19), Hijri(29, 12, 0), false},
  };
  for (const SchemeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Start from a date that no case expects, so a conversion that leaves its output untouched
    // fails the comparison.
    CalendarDate hijri = Hijri(9, 9, 9);
    EXPECT_EQ(HijriFromDayNumber(c.scheme, c.offset, DayNumber(c.gregorian), &hijri), c.in_era);
    EXPECT_EQ(hijri, c.hijri);
  }
}

// The Hijri months that begin inside one Gregorian month panel, walked the
// way the window paints it: the date of day 1 by conversion, then day + 1
// after each cell and a carry before the next. Pairs of (Gregorian day, Hijri
// month begun).
std::vector<std::pair<int, int>> MonthChangesInPanel(HijriScheme scheme, int offset, int year,
                                                     int month) {
  const CalendarDate first = Gregorian(year, month, 1);
  CalendarDate hijri;
  HijriFromDayNumber(scheme, offset, DayNumber(first), &hijri);
  // The table holds 13 entries for ordinary years followed by those for leap years, indexed by
  // months from 1: March 2024 reads entry 13 + 3 = 16.
  const int length = MonthLengths[(IsLeapYear(first.year) ? 13 : 0) + month];
  std::vector<std::pair<int, int>> changes;
  for (int day = 1; day <= length; ++day) {
    // The carry must come before the day is used, because the increment below may have run past
    // the month's end. In March 2024 the eleventh cell arrives as 30 Sha'ban, a month of 29 days,
    // and the carry turns it into 1 Ramadan, recorded as {11, 9}.
    if (CarryHijriDay(scheme, &hijri)) changes.emplace_back(day, hijri.month);
    ++hijri.day;
  }
  return changes;
}

TEST(HijriSchemeTest, PanelsBeginHijriMonthsOnTheirDays) {
  using Changes = std::vector<std::pair<int, int>>;
  const HijriScheme uq = HijriScheme::kUmmAlQura;
  EXPECT_EQ(MonthChangesInPanel(uq, 0, 2024, 3), (Changes{{11, 9}}));
  EXPECT_EQ(MonthChangesInPanel(uq, 0, 2024, 6), (Changes{{7, 12}}));
  // With offset -2 each cell shows the date of two days earlier, so the month that began on 7 June
  // now begins on the 9th.
  EXPECT_EQ(MonthChangesInPanel(uq, -2, 2024, 6), (Changes{{9, 12}}));
  // This panel starts before the era, so the walk also has to carry from year 0 into year 1.
  EXPECT_EQ(MonthChangesInPanel(HijriScheme::kCivil, 0, 622, 7), (Changes{{19, 1}}));
  // January 1995 in the built-in scheme: Sha'ban begins on the third.
  EXPECT_EQ(MonthChangesInPanel(HijriScheme::kBuiltIn, 0, 1995, 1), (Changes{{3, 8}}));
}

// Since 11 and 30 share no factor, 30 successive years give each remainder once, and the 11
// remainders below 11 are the leap years. Year 1445 gives 15909 % 30 = 9, a leap year; year 1
// gives 25, an ordinary one.
bool IsCivilLeapYear(int year) {
  const int r = (14 + 11 * year) % 30;
  // C++ gives a negative remainder for a negative dividend, so it is lifted into 0..29 first: year
  // -2 gives -8, which becomes 22, not a leap year.
  return (r < 0 ? r + 30 : r) < 11;
}

TEST(HijriSchemeTest, MonthLengthsOfTheSchemes) {
  // The civil calendar alternates 30 and 29 days, with a 30th day of the last
  // month in 11 years of every 30. Umm al-Qura agrees with it outside ICU's
  // table and departs from it within the table.
  int civil_mismatches = 0;
  int outside_table_mismatches = 0;
  for (int year = -700; year <= 9700; ++year) {
    const auto y = static_cast<std::int16_t>(year);
    for (int month = 1; month <= 12; ++month) {
      const int civil = HijriMonthLength(HijriScheme::kCivil, y, month);
      // The conditional operator binds last: odd months, and month 12 of a leap year, get 30 days,
      // the rest 29.
      const int expected = month % 2 == 1 || (month == 12 && IsCivilLeapYear(year)) ? 30 : 29;
      if (civil != expected) ++civil_mismatches;
      const bool in_table = year >= kUmmAlQuraFirstYear && year <= kUmmAlQuraLastYear;
      if (!in_table && HijriMonthLength(HijriScheme::kUmmAlQura, y, month) != civil) {
        ++outside_table_mismatches;
      }
      // The built-in scheme's month lengths do not depend on the year, so one table row must
      // answer for the whole range.
      EXPECT_EQ(HijriMonthLength(HijriScheme::kBuiltIn, y, month), HijriMonthLengths[month]);
    }
  }
  EXPECT_EQ(civil_mismatches, 0);
  EXPECT_EQ(outside_table_mismatches, 0);

  int table_departures = 0;
  for (int year = kUmmAlQuraFirstYear; year <= kUmmAlQuraLastYear; ++year) {
    int days = 0;
    for (int month = 1; month <= 12; ++month) {
      const int length =
          HijriMonthLength(HijriScheme::kUmmAlQura, static_cast<std::int16_t>(year), month);
      EXPECT_THAT(length, testing::AnyOf(29, 30)) << month << "/" << year;
      days += length;
      if (length != HijriMonthLength(HijriScheme::kCivil, static_cast<std::int16_t>(year), month)) {
        ++table_departures;
      }
    }
    EXPECT_THAT(days, testing::AnyOf(354, 355)) << year;
  }
  // Civil lengths would also pass the 29 or 30 and 354 or 355 checks above. A large count of
  // departures shows that the table is really in use and that the scheme has not quietly fallen
  // back to the civil rule.
  EXPECT_GT(table_departures, 1000);

  // Months outside 1..12 count as the nearest of them.
  EXPECT_EQ(HijriMonthLength(HijriScheme::kUmmAlQura, 1445, 0),
            HijriMonthLength(HijriScheme::kUmmAlQura, 1445, 1));
  EXPECT_EQ(HijriMonthLength(HijriScheme::kUmmAlQura, 1445, 99),
            HijriMonthLength(HijriScheme::kUmmAlQura, 1445, 12));
}

TEST(HijriSchemeTest, WalkAgreesWithConversion) {
  // From 1 January 1 to 31 December 9999, and around 1 Muharram 1 with each
  // end offset: walking forward day by day gives the date that the conversion
  // gives, and the conversion says "in the era" from 1 Muharram 1 on. Over the
  // long range the dates are compared on both sides of every month change and
  // on every 16th day between.
  for (HijriScheme scheme : {HijriScheme::kCivil, HijriScheme::kUmmAlQura}) {
    SCOPED_TRACE(SchemeName(scheme));
    for (int offset : {kMinHijriDayOffset, 0, kMaxHijriDayOffset}) {
      SCOPED_TRACE(offset);
      // The offset is added to the day before conversion, so a positive one brings the era
      // forward: with +3 it begins three days sooner.
      const std::int32_t first_in_era = FirstHijriDayNumber(scheme) - offset;
      const bool full_range = offset == 0;
      // The end offsets get 400 days on either side of the era's start, more than a Hijri year
      // each way, with each day compared.
      const std::int32_t from = full_range ? kFirstDayNumber : first_in_era - 400;
      const std::int32_t to = full_range ? kLastDayNumber : first_in_era + 400;
      CalendarDate walked;
      // Only the starting date comes from the conversion; from here on the walk depends on
      // NextHijriDay alone.
      HijriFromDayNumber(scheme, offset, from, &walked);
      int failures = 0;
      std::ostringstream first_failures;
      for (std::int32_t day_number = from; day_number <= to; ++day_number) {
        // Days 29, 30 and 1 cover both sides of a change whether the month has 29 or 30 days.
        if (!full_range || walked.day == 1 || walked.day >= 29 || day_number % 16 == 0) {
          CalendarDate converted;
          const bool in_era = HijriFromDayNumber(scheme, offset, day_number, &converted);
          // The counter is the last operand, so it rises only on a mismatch, and the text is kept
          // for the first five.
          if ((!(converted == walked) || in_era != (day_number >= first_in_era)) &&
              ++failures <= 5) {
            first_failures << "day " << day_number << ": " << testing::PrintToString(converted)
                           << " walked " << testing::PrintToString(walked) << "\n";
          }
        }
        // Step on skipped days too; a wrong step then stays in the walked date until the next
        // compared day shows it.
        NextHijriDay(scheme, &walked);
      }
      EXPECT_EQ(failures, 0) << first_failures.str();
    }
  }
}

// ICU's own conversion of a day number, for comparison.
class IcuReference {
 public:
  explicit IcuReference(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    // createInstance takes ownership of the zone it is given, while getGMT returns a shared one,
    // so a clone is passed. GMT has no clock changes, which keeps each day the same length.
    calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                  icu::Locale(locale), status));
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  }
  CalendarDate Convert(std::int32_t day_number) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU counts milliseconds from 1 January 1970, which is day number 719163, so that day gives 0
    // and the next 86400000. The floating-point constant comes first so that the product is not
    // computed in 32-bit integers.
    calendar_->setTime((day_number - 719163.0) * 86400000.0, status);
    // The extended year runs on through zero and below without an era, as the years compared here
    // do. ICU counts months from 0, hence the + 1 below.
    const int year = calendar_->get(UCAL_EXTENDED_YEAR, status);
    const int month = calendar_->get(UCAL_MONTH, status) + 1;
    const int day = calendar_->get(UCAL_DATE, status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return Hijri(day, month, year);
  }

 private:
  std::unique_ptr<icu::Calendar> calendar_;
};

TEST(HijriSchemeTest, MonthsBeginWhereIcuConvertsDaysToDay1) {
  // At every month start of the given Hijri years, ICU's own conversion of
  // the day (and of the day before) gives what ours gives. ICU's Umm al-Qura
  // conversion gets slow after its table starts, so it is checked from some
  // years before the table to some after it, and over a stretch near 9999.
  struct Span {
    HijriScheme scheme;
    const char* icu_locale;
    int from_year, to_year;
  };
  const Span spans[] = {
      {HijriScheme::kCivil, "@calendar=islamic-civil", -640, 9666},
      {HijriScheme::kUmmAlQura, "@calendar=islamic-umalqura", -640, 1299},
      {HijriScheme::kUmmAlQura, "@calendar=islamic-umalqura", 1300, 1700},
      {HijriScheme::kUmmAlQura, "@calendar=islamic-umalqura", 9600, 9610},
  };
  for (const Span& span : spans) {
    SCOPED_TRACE(testing::Message() << SchemeName(span.scheme) << " " << span.from_year);
    IcuReference icu(span.icu_locale);
    int failures = 0;
    std::ostringstream first_failures;
    auto check = [&](std::int32_t d) {
      CalendarDate ours;
      HijriFromDayNumber(span.scheme, 0, d, &ours);
      const CalendarDate theirs = icu.Convert(d);
      if (!(ours == theirs) && ++failures <= 5) {
        first_failures << "day " << d << ": " << testing::PrintToString(ours) << " ICU "
                       << testing::PrintToString(theirs) << "\n";
      }
    };
    // Find 1 Muharram of from_year by conversion, then step month by month.
    std::int32_t day_number = static_cast<std::int32_t>(227015 + (span.from_year - 1) * 354.367);
    CalendarDate hijri;
    HijriFromDayNumber(span.scheme, 0, day_number, &hijri);
    // The estimate above uses the mean civil year of about 354.367 days, so it lands near the
    // target. From an earlier year the search goes forward and enters from_year on its first day;
    // from within or after that year it goes back to that day. It therefore cannot swing to and
    // fro.
    while (!(hijri.month == 1 && hijri.day == 1 && hijri.year == span.from_year)) {
      day_number += hijri.year < span.from_year ? 1 : -1;
      HijriFromDayNumber(span.scheme, 0, day_number, &hijri);
    }
    const std::int32_t first_day = day_number;
    for (int year = span.from_year; year <= span.to_year; ++year) {
      for (int month = 1; month <= 12; ++month) {
        check(day_number - 1);
        check(day_number);
        // The stride only picks which days to check; both dates compared come from conversions of
        // the same day number.
        day_number += HijriMonthLength(span.scheme, static_cast<std::int16_t>(year), month);
      }
    }
    // Guards against a span that steps nowhere and so passes without having checked a range.
    EXPECT_GT(day_number, first_day);
    EXPECT_EQ(failures, 0) << first_failures.str();
  }
}

TEST(HijriSchemeTest, ExtremeDayNumbersGiveValidRecords) {
  for (HijriScheme scheme : kAllSchemes) {
    SCOPED_TRACE(SchemeName(scheme));
    CalendarDate hijri;
    // Adding 3 to the largest 32-bit number would overflow it. The result must instead stop at the
    // last date a 16-bit year can hold, and false here means beyond the range, not before the era.
    EXPECT_FALSE(HijriFromDayNumber(scheme, 3, std::numeric_limits<std::int32_t>::max(), &hijri));
    EXPECT_EQ(hijri.year, 32767);
    EXPECT_EQ(hijri.month, 12);
    EXPECT_EQ(hijri.day, HijriMonthLength(scheme, 32767, 12));
    const CalendarDate last = hijri;
    // At the last date a step leaves the record as it is, rather than wrapping the year to -32768.
    NextHijriDay(scheme, &hijri);
    EXPECT_EQ(hijri, last);

    EXPECT_FALSE(HijriFromDayNumber(scheme, -3, std::numeric_limits<std::int32_t>::min(), &hijri));
    EXPECT_EQ(hijri, Hijri(1, 1, -32768));
  }
}

TEST(HijriSchemeTest, OtherThreadsGetTheSameDates) {
  const std::int32_t day_number = DayNumber(Gregorian(2024, 3, 11));
  CalendarDate on_thread;
  bool in_era = false;
  std::thread thread(
      [&] { in_era = HijriFromDayNumber(HijriScheme::kUmmAlQura, 0, day_number, &on_thread); });
  // The join orders the thread's writes before the reads below, so the results need no lock.
  thread.join();
  EXPECT_TRUE(in_era);
  EXPECT_EQ(on_thread, Hijri(1, 9, 1445));
}

}  // namespace
}  // namespace calendar
