// Writes the calendar's screenshots for the documentation: page 1 of 1995 in
// both modes, three languages and two brush types, the open palette, and a
// page under the Umm al-Qura scheme (Ramadan 1445 begins on 11 March 2024).
//
//   almanu_shots OUT_DIR     ⇒ OUT_DIR/almanu-*.png
#include <QApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "calendar/calendar_window.h"
#include "calendar/clock.h"
#include "platform/gui/gdi.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace {

// Turns each row of a table into one PNG. A row's settings go into an ini file of its own, a
// calendar window is built from that file under a fixed date, and the window's drawn image is
// saved. The settings reach the window only through the ini path, so the file must be written
// first.
struct Shot {
  const char* name;
  int mode_masehi;
  int language;
  int brush_type;
  bool palette;
  int hijri_scheme = 0;
  calendar::CalendarDate today{.year = 1995, .day = 10, .month = 1};
};

}  // namespace

int main(int argc, char** argv) {
  // Counted before QApplication takes out Qt's own options, so "-platform offscreen" on the
  // command line leads to the usage text.
  if (argc != 2) {
    std::fprintf(stderr, "usage: almanu_shots OUT_DIR\n");
    return 2;
  }
  QApplication app(argc, argv);
  platform::UseDesktopFont();
  // Holds the ini files and deletes them when main returns, also after a failed save.
  QTemporaryDir dir;
  const Shot shots[] = {
      {"almanu-gregorian-id-black", 1, 1, 4, false},
      {"almanu-hijri-id-black", 0, 1, 4, false},
      {"almanu-gregorian-tr-white", 1, 3, 0, false},
      {"almanu-hijri-de-lightgray", 0, 2, 1, false},
      {"almanu-palette", 1, 1, 4, true},
      {"almanu-hijri-ummalqura-en", 0, 4, 4, false, 2, {.year = 2024, .day = 11, .month = 3}},
      {"almanu-hijri-civil-id", 0, 1, 4, false, 1, {.year = 2024, .day = 11, .month = 3}},
      {"almanu-hijri-builtin-2024-id", 0, 1, 4, false, 0, {.year = 2024, .day = 11, .month = 3}},
  };
  for (const Shot& shot : shots) {
    const std::string ini = (dir.path() + "/" + shot.name + ".ini").toStdString();
    platform::WritePrivateProfileString("Desktop", "ModeMasehi", std::to_string(shot.mode_masehi),
                                        ini);
    platform::WritePrivateProfileString("Desktop", "JenisBahasa", std::to_string(shot.language),
                                        ini);
    platform::WritePrivateProfileString("Desktop", "JenisBrush", std::to_string(shot.brush_type),
                                        ini);
    // Scheme 0 writes no key, leaving the choice to the window's default; with a file per shot, no
    // earlier scheme carries over.
    if (shot.hijri_scheme != 0)
      platform::WritePrivateProfileString("Desktop", "SkemaHijriyah",
                                          std::to_string(shot.hijri_scheme), ini);
    // Declared before the window, so it is in place while the window is built and outlives it.
    calendar::FixedToday today(shot.today);
    calendar::CalendarWindow window(ini);
    window.Show();
    window.window().UpdateWindow();
    if (shot.palette)
      window.OnMessage(platform::Message::Mouse(platform::WM_LBUTTONDOWN, {300, 100}));
    const QString path = QString::fromLocal8Bit(argv[1]) + "/" + shot.name + ".png";
    // QImage::save creates no folder: if OUT_DIR does not exist, the first shot ends the run with
    // 1.
    if (!window.window().Dc().Image().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s  %s\n", qPrintable(path), window.window().Title().c_str());
  }
  return 0;
}
