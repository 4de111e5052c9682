/*
 * Holds the calendar's texts in one table under numeric ids. Each language has its own thousand,
 * 1000 for Indonesian to 4000 for English, and the same text stands at the same distance from it
 * in each, so the page painter finds one by adding language × 1000 to a constant. The Hijri month
 * names and scheme names lie above these in runs of their own, found by adding a month or scheme
 * number to the start of the run. A text added to one language therefore needs its counterpart in
 * the other three.
 */
#include "calendar/resources/strings.h"

namespace calendar {

// Order within a run carries meaning: day names go from Sunday, months from the first, and scheme
// names follow the values of HijriScheme, so 7002 is kUmmAlQura, value 2. The long help texts must
// keep their %s, where HijriSchemeHelp puts the scheme's name. Accented letters are single bytes,
// not UTF-8, written as hex escapes. Such an escape takes in every hex digit that follows, so a
// literal is split where the next letter is one of a to f, as after \xE4 in the German help and
// \xC7 in a Turkish day name.
const platform::StringTable& CalendarStrings() {
  static const platform::StringTable table = {
      // Indonesian
      {1000, "AH"},
      {1001, "SN"},
      {1002, "SL"},
      {1003, "RB"},
      {1004, "KM"},
      {1005, "JM"},
      {1006, "SA"},
      {1007, "Kalender Masehi"},
      {1008, "Kalender Hijriyah"},
      {1010, "JANUARI"},
      {1011, "FEBRUARI"},
      {1012, "MARET"},
      {1013, "APRIL"},
      {1014, "MEI"},
      {1015, "JUNI"},
      {1016, "JULI"},
      {1017, "AGUSTUS"},
      {1018, "SEPTEMBER"},
      {1019, "OKTOBER"},
      {1020, "NOPEMBER"},
      {1021, "DESEMBER"},
      {1030, "H, +/-: skema"},
      {1031,
       "Skema Hijriyah: %s\n"
       "H: skema berikutnya\n"
       "   Hisab 355: hitungan kalender ini sendiri, 355 hari setahun\n"
       "   Hijri sipil: kalender Hijriyah tabular (siklus 30 tahun)\n"
       "   Umm al-Qura: kalender resmi Arab Saudi\n"
       "+ / -: bulan Hijriyah mulai sehari lebih awal / lambat (-3 sampai +3)"},
      // German
      {2000, "SO"},
      {2001, "MO"},
      {2002, "DI"},
      {2003, "MI"},
      {2004, "DO"},
      {2005, "FR"},
      {2006, "SA"},
      {2007, "Kalender"},
      {2008, "Islamischer Kalender"},
      {2010, "JANUAR"},
      {2011, "FEBRUAR"},
      {2012, "M\xC4RZ"},
      {2013, "APRIL"},
      {2014, "MAI"},
      {2015, "JUNI"},
      {2016, "JULI"},
      {2017, "AUGUST"},
      {2018, "SEPTEMBER"},
      {2019, "OKTOBER"},
      {2020, "NOVEMBER"},
      {2021, "DEZEMBER"},
      {2030, "H, +/-: Schema"},
      {2031,
       "Hijri-Schema: %s\n"
       "H: n\xE4"
       "chstes Schema\n"
       "   Hisab 355: die eigene Rechnung dieses Kalenders, 355 Tage im Jahr\n"
       "   Hijri sipil: der tabellarische Hijri-Kalender (30-Jahre-Zyklus)\n"
       "   Umm al-Qura: der amtliche Kalender Saudi-Arabiens\n"
       "+ / -: Hijri-Monate beginnen einen Tag fr\xFCher / sp\xE4ter (-3 bis +3)"},
      // Turkish
      {3000, "PA"},
      {3001, "PT"},
      {3002, "SA"},
      {3003,
       "\xC7"
       "A"},
      {3004, "PE"},
      {3005, "CU"},
      {3006, "CT"},
      {3007, "Takvimi"},
      {3008, "Hicret Takvimi"},
      {3010, "OCAK"},
      {3011, "SUBAT"},
      {3012, "MART"},
      {3013, "NISAN"},
      {3014, "MAYIS"},
      {3015, "HAZIRAN"},
      {3016, "TEMMUZ"},
      {3017, "AGUSTOS"},
      {3018, "EYL\xDCL"},
      {3019, "EKIM"},
      {3020, "KASIM"},
      {3021, "ARALIK"},
      {3030, "H, +/-: hesap"},
      {3031,
       "Hicri hesap: %s\n"
       "H: sonraki hesap\n"
       "   Hisab 355: bu takvimin kendi hesabi, yilda 355 g\xFCn\n"
       "   Hijri sipil: tablolu Hicri takvim (30 yillik devir)\n"
       "   Umm al-Qura: Suudi Arabistan'in resmi takvimi\n"
       "+ / -: Hicri aylar bir g\xFCn erken / ge\xE7 baslar (-3 ile +3 arasi)"},
      // English
      {4000, "SU"},
      {4001, "MO"},
      {4002, "TU"},
      {4003, "WE"},
      {4004, "TH"},
      {4005, "FR"},
      {4006, "SA"},
      {4007, "Calendar"},
      {4008, "Islamic Calendar"},
      {4010, "JANUARY"},
      {4011, "FEBRUARY"},
      {4012, "MARCH"},
      {4013, "APRIL"},
      {4014, "MAY"},
      {4015, "JUNE"},
      {4016, "JULY"},
      {4017, "AUGUST"},
      {4018, "SEPTEMBER"},
      {4019, "OCTOBER"},
      {4020, "NOVEMBER"},
      {4021, "DECEMBER"},
      {4030, "H, +/-: scheme"},
      {4031,
       "Hijri scheme: %s\n"
       "H: the next scheme\n"
       "   Hisab 355: this calendar's own reckoning, 355 days a year\n"
       "   Hijri sipil: the tabular Hijri calendar (30-year cycle)\n"
       "   Umm al-Qura: the official calendar of Saudi Arabia\n"
       "+ / -: Hijri months begin a day sooner / later (-3 to +3)"},
      // Hijri months
      {5000, "Muharram"},
      {5001, "Safar"},
      {5002, "Rab.Awwal"},
      {5003, "Rab.Tsani"},
      {5004, "Jum.Awwal"},
      {5005, "Jum.Akhir"},
      {5006, "Rajab"},
      {5007, "Sya'ban"},
      {5008, "Ramadhan"},
      {5009, "Syawal"},
      {5010, "D.Qo'idah"},
      {5011, "D.Hijjah"},
      {6000, "Muharrem"},
      {6001, "Safer"},
      {6002, "Rab.Evvel"},
      {6003, "Rab.Ahir"},
      {6004, "Cum.Evvel"},
      {6005, "Cum.Ahir"},
      {6006, "Rajeb"},
      {6007, "Sya'ban"},
      {6008, "Ramazan"},
      {6009, "Syawal"},
      {6010, "Zilkade"},
      {6011, "Zilhicce"},
      // Hijri schemes, as the control area names them
      {7000, "Hisab 355"},
      {7001, "Hijri sipil"},
      {7002, "Umm al-Qura"},
  };
  // The table is built once, on the first call, even when threads race for it, and stays for the
  // rest of the run, so callers may keep the reference.
  return table;
}

}  // namespace calendar
