#pragma once
// Readable failure messages for the GUI tests: GoogleTest printers for the Qt
// values and the platform's records that tests compare (without them a
// QString or a QColor is shown as a dump of its bytes), and SameImage(), which
// tells where two pictures differ.
//
//   EXPECT_EQ(dc.Pixel(3, 3), QColor(255, 0, 0));
//       ⇒ "Which is: rgb(0, 0, 255)" when the pixel is blue
//   EXPECT_TRUE(SameImage(dc.Image(), before));
//       ⇒ "12 of 155248 pixels differ, the first at (40, 7): rgb(0, 0, 0)
//          where rgb(255, 255, 255) was expected"
#include <gtest/gtest.h>

#include <QColor>
#include <QColorSpace>
#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>
#include <string>

#include "platform/geometry.h"
#include "platform/gui/edit_box.h"
#include "platform/gui/gdi.h"
#include "platform/gui/log_font.h"

// A text in quotes, and its code points when it holds more than ASCII.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii) return;
  *out << " (";
  for (QChar c : text)
    *out << " U+" << std::hex << std::uppercase << int(c.unicode()) << std::nouppercase << std::dec;
  *out << " )";
}

inline void PrintTo(const QColor& c, std::ostream* out) {
  if (!c.isValid()) {
    *out << "invalid colour";
  } else if (c.alpha() == 255) {
    *out << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
  } else {
    *out << "rgba(" << c.red() << ", " << c.green() << ", " << c.blue() << ", " << c.alpha() << ")";
  }
}

inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* out) {
  *out << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }

inline void PrintTo(const QKeySequence& k, std::ostream* out) {
  *out << "QKeySequence(\"" << k.toString().toStdString() << "\")";
}

inline void PrintTo(const QFont& f, std::ostream* out) {
  *out << "QFont(";
  PrintTo(f.families().join(QStringLiteral(", ")), out);
  if (f.pixelSize() > 0) {
    *out << ", " << f.pixelSize() << " px";
  } else {
    *out << ", " << f.pointSizeF() << " pt";
  }
  *out << ", weight " << int(f.weight()) << (f.italic() ? ", italic" : "")
       << (f.underline() ? ", underline" : "") << (f.strikeOut() ? ", strike-out" : "") << ")";
}

// An image by its size and format, never by its bytes.
inline void PrintTo(const QImage& image, std::ostream* out) {
  *out << "QImage " << image.width() << " x " << image.height() << ", format "
       << int(image.format());
}

namespace platform {

inline void PrintTo(const Point& p, std::ostream* out) { *out << "{" << p.x << ", " << p.y << "}"; }
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
inline void PrintTo(const Selection& s, std::ostream* out) {
  *out << "{" << s.start << ", " << s.end << "}";
}

inline void PrintTo(const Brush& b, std::ostream* out) {
  if (b.null) {
    *out << "null brush";
  } else {
    ::PrintTo(ToQColor(b.colour), out);
    *out << " brush";
  }
}
inline void PrintTo(const Pen& p, std::ostream* out) {
  if (p.null) {
    *out << "null pen";
  } else {
    ::PrintTo(ToQColor(p.colour), out);
    *out << " pen, width " << p.width;
  }
}

// The fourteen fields in the record's order.
inline void PrintTo(const LogFont& f, std::ostream* out) {
  *out << "{height " << f.height << ", width " << f.width << ", escapement " << f.escapement
       << ", orientation " << f.orientation << ", weight " << f.weight << ", italic "
       << int(f.italic) << ", underline " << int(f.underline) << ", strike-out "
       << int(f.strike_out) << ", char set " << int(f.char_set) << ", out precision "
       << int(f.out_precision) << ", clip precision " << int(f.clip_precision) << ", quality "
       << int(f.quality) << ", pitch and family " << int(f.pitch_and_family) << ", face "
       << testing::PrintToString(f.face_name) << "}";
}

}  // namespace platform

namespace testing_support {

// Whether two images are equal as QImage compares them (size, format, colour
// space and every pixel); when not, the message says how: the sizes or
// formats, or how many pixels differ and the first of them.
inline testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  if (actual.size() != expected.size()) {
    return failure << "the image is " << testing::PrintToString(actual.size()) << ", expected "
                   << testing::PrintToString(expected.size());
  }
  if (actual.format() != expected.format()) {
    return failure << "the image has format " << int(actual.format()) << ", expected "
                   << int(expected.format());
  }
  if (actual.colorSpace() != expected.colorSpace()) {
    return failure << "the images have different colour spaces";
  }
  long long differing = 0;
  QPoint first;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  if (differing == 0) return failure << "the images differ in bits that no pixel shows";
  return failure << differing << " of " << (long long)actual.width() * actual.height()
                 << " pixels differ, the first at " << testing::PrintToString(first) << ": "
                 << testing::PrintToString(actual.pixelColor(first)) << " where "
                 << testing::PrintToString(expected.pixelColor(first)) << " was expected";
}

}  // namespace testing_support
