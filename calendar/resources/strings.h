#pragma once
// The calendar's string table, in Windows-1252. Each language has a block of
// 1000 (1 Indonesian, 2 German, 3 Turkish, 4 English), by offset from its
// base L × 1000:
//   0..6   the day names of the columns Sunday to Saturday
//   7      the Gregorian calendar's title (the window caption's first word)
//   8      the Hijri calendar's title
//   10..21 the month names, January to December
//   30     the keys of the Hijri schemes, as the scheme strip shows them
//   31     the scheme strip's tool tip; "%s" is the scheme in use
// The Hijri month names are 5000 + month − 1, the Turkish ones 6000 +
// month − 1. The names of the Hijri schemes are 7000 + scheme.
//
//   LoadString(CalendarStrings(), 2012, 30) ⇒ "M\xC4RZ" (MÄRZ)

#include "platform/string_table.h"

namespace calendar {

inline constexpr int kStrDayNames = 0;
inline constexpr int kStrGregorianTitle = 7;
inline constexpr int kStrHijriTitle = 8;
inline constexpr int kStrMonthNames = 10;
inline constexpr int kStrSchemeKeys = 30;
inline constexpr int kStrSchemeHelp = 31;
inline constexpr int kStrHijriMonths = 5000;
inline constexpr int kStrHijriMonthsTurkish = 6000;
inline constexpr int kStrHijriSchemes = 7000;
inline constexpr int kLanguageTurkish = 3;

inline constexpr char kCaptionNotice[] = "Informasi";
inline constexpr char kNoPrintText[] = "versi freeware:\ntanpa fungsi cetak (grafik)";

const platform::StringTable& CalendarStrings();

}  // namespace calendar
