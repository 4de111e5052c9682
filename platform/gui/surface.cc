/*
 * Keeps a window's picture in image_ and paints text, lines, rectangles and bitmaps into it with
 * the font, colours, brush and pen selected beforehand. A drawing call takes logical client
 * pixels, finishes its painting and then passes the touched area to Changed, which clips it and
 * tells the view. TextOut and CentredText meet in DrawTextAt, the one place that applies the
 * escapement; DrawText instead splits its text with BreakLines, strips mnemonic marks with
 * WithMnemonic and measures with Advance. InvertRect and Pixel address device pixels directly, so
 * they scale their coordinates by the device pixel ratio themselves.
 */
#include "platform/gui/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/gui/bitmaps.h"
#include "platform/gui/qt_text.h"

namespace platform {
namespace {

// 96 dots per inch, so that fonts given in points come out as on screen.
constexpr int kDotsPerMeter = 3780;

// Built from width and height because QRect's corner form counts the right and bottom pixels as
// inside, while Rect leaves them out.
QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

QImage NewImage(QSize size, qreal ratio, COLORREF fill) {
  QImage image(QSize(std::max(1, int(std::ceil(size.width() * ratio))),
                     std::max(1, int(std::ceil(size.height() * ratio)))),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(ToQColor(fill));
  return image;
}

// A font with its size in pixels, as the surface measures and draws it.
QFont InPixels(QFont font) {
  // A font set in points has a pixel size of -1 and is converted: 12 points give 12 * 96 / 72 = 16
  // pixels. A font already sized in pixels passes through unchanged.
  if (font.pixelSize() <= 0 && font.pointSizeF() > 0)
    font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * 96.0 / 72.0))));
  return font;
}

}  // namespace

// size_ must stay declared before image_ in the class: members are initialised in declaration
// order, and the image is made from the size already raised to at least 1 × 1.
Surface::Surface(QSize size, qreal device_pixel_ratio)
    : size_(size.expandedTo(QSize(1, 1))),
      image_(NewImage(size_, device_pixel_ratio, RGB(255, 255, 255))),
      font_(StockFont(SYSTEM_FONT)),
      brush_(StockBrush(WHITE_BRUSH)),
      pen_(StockPen(BLACK_PEN)) {}

void Surface::SelectFont(const QFont& font) {
  font_ = InPixels(font);
  // Cleared so that a slant left by an earlier LogFont does not turn text drawn in this font.
  escapement_ = 0;
}

void Surface::SelectFont(const LogFont& record) {
  font_ = InPixels(FontFromLogFont(record));
  escapement_ = record.escapement;
}

bool Surface::SelectStockObject(int id) {
  if (IsStockFont(id)) {
    // Goes through SelectFont, so a stock font is converted to pixels and the escapement cleared.
    SelectFont(StockFont(id));
  } else if (IsStockBrush(id)) {
    brush_ = StockBrush(id);
  } else if (IsStockPen(id)) {
    pen_ = StockPen(id);
  } else {
    return false;
  }
  return true;
}

void Surface::SelectBrush(const Brush& brush) { brush_ = brush; }
void Surface::SelectPen(const Pen& pen) { pen_ = pen; }

COLORREF Surface::SetTextColor(COLORREF colour) { return std::exchange(text_colour_, colour); }
COLORREF Surface::SetBkColor(COLORREF colour) { return std::exchange(bk_colour_, colour); }
int Surface::SetBkMode(int mode) {
  // A mode other than TRANSPARENT is stored as OPAQUE, so bk_mode_ holds one of these two values.
  return std::exchange(bk_mode_, mode == TRANSPARENT ? TRANSPARENT : OPAQUE);
}

bool Surface::BlitBitmap(int x, int y, std::string_view name) {
  const QImage bitmap = LoadBitmap(name, DevicePixelRatio());
  if (bitmap.isNull()) return false;
  DrawImage(x, y, bitmap);
  return true;
}

void Surface::DrawImage(int x, int y, const QImage& image) {
  if (image.isNull()) return;
  const QSizeF size = image.deviceIndependentSize();
  // Rounded up to whole client pixels, so that the area cleared and reported covers an image whose
  // logical size is fractional.
  const QRect target(x, y, int(std::ceil(size.width())), int(std::ceil(size.height())));
  QPainter painter(&image_);
  // A bitmap replaces what was there; a picture with transparent parts shows
  // white through them.
  if (image.hasAlphaChannel()) painter.fillRect(target, Qt::white);
  painter.drawImage(QRectF(QPointF(x, y), size), image);
  // The painter is ended before Changed because the view may read image_ during that call.
  painter.end();
  Changed(target);
}

void Surface::InvertRect(const Rect& rect) {
  const qreal ratio = DevicePixelRatio();
  // Left and top round down, right and bottom up; the -1 is there because this QRect form takes
  // inclusive corners. At ratio 1.5, columns 1 to 3 (right excluded) become device columns 1 to 4.
  // The intersection keeps the writes below inside the image.
  const QRect device =
      QRect(QPoint(int(std::floor(rect.left * ratio)), int(std::floor(rect.top * ratio))),
            QPoint(int(std::ceil(rect.right * ratio)) - 1, int(std::ceil(rect.bottom * ratio)) - 1))
          .intersected(image_.rect());
  if (rect.Empty() || device.isEmpty()) return;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    // XOR flips red, green and blue and leaves the top byte alone, so inverting the same rectangle
    // again restores it.
    for (int x = device.left(); x <= device.right(); ++x) line[x] ^= 0x00FFFFFF;
  }
  Changed(ToQRect(rect));
}

void Surface::FillRect(const Rect& rect, const Brush& brush) {
  if (brush.null || rect.Empty()) return;
  QPainter painter(&image_);
  painter.fillRect(ToQRect(rect), ToQColor(brush.colour));
  painter.end();
  Changed(ToQRect(rect));
}

void Surface::Rectangle(const Rect& rect) {
  if (rect.Empty()) return;
  QPainter painter(&image_);
  if (pen_.null) {
    // Without a pen the fill stops one pixel short of the right and bottom edges, as in GDI.
    if (!brush_.null)
      painter.fillRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1),
                       ToQColor(brush_.colour));
  } else {
    // The pen is narrowed to the shorter side so the outline stays inside. clamp needs an upper
    // bound of at least 1, which rests on the return for an empty rectangle above.
    const int w = std::clamp(pen_.width, 1, std::min(rect.Width(), rect.Height()));
    // The interior is filled only if something remains between the edges: a 10 × 6 rectangle with
    // a pen of 2 keeps 6 × 2, with a pen of 4 nothing.
    if (!brush_.null && rect.Width() > 2 * w && rect.Height() > 2 * w)
      painter.fillRect(
          QRect(rect.left + w, rect.top + w, rect.Width() - 2 * w, rect.Height() - 2 * w),
          ToQColor(brush_.colour));
    const QColor pen = ToQColor(pen_.colour);
    painter.fillRect(QRect(rect.left, rect.top, rect.Width(), w), pen);
    painter.fillRect(QRect(rect.left, rect.bottom - w, rect.Width(), w), pen);
    painter.fillRect(QRect(rect.left, rect.top, w, rect.Height()), pen);
    painter.fillRect(QRect(rect.right - w, rect.top, w, rect.Height()), pen);
  }
  painter.end();
  Changed(ToQRect(rect));
}

void Surface::MoveTo(int x, int y) { pen_position_ = {x, y}; }

void Surface::LineTo(int x, int y) {
  // The position moves before the early return, so a null pen or a line of no length still updates
  // it.
  const Point from = std::exchange(pen_position_, Point{x, y});
  if (pen_.null || (from.x == x && from.y == y)) return;
  const QColor colour = ToQColor(pen_.colour);
  const int w = std::max(pen_.width, 1);
  QPainter painter(&image_);
  QRect area;
  if (from.y == y) {
    // Keeps the start and drops the end in both directions: from 2 to 5 paints 2, 3, 4; from 5 to
    // 2 paints 3, 4, 5. The vertical case works alike.
    const int left = x > from.x ? from.x : x + 1;
    area = QRect(left, y - (w - 1) / 2, std::abs(x - from.x), w);
    painter.fillRect(area, colour);
  } else if (from.x == x) {
    const int top = y > from.y ? from.y : y + 1;
    area = QRect(x - (w - 1) / 2, top, w, std::abs(y - from.y));
    painter.fillRect(area, colour);
  } else {
    // Bresenham, the end point left out.
    int cx = from.x, cy = from.y;
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    // dy is held negative, so one error term serves both axes. From (0, 0) to (3, 1) it starts at
    // 3 - 1 = 2 and the dots fall on (0, 0), (1, 0) and (2, 1).
    int error = dx + dy;
    while (cx != x || cy != y) {
      const QRect dot(cx - (w - 1) / 2, cy - (w - 1) / 2, w, w);
      painter.fillRect(dot, colour);
      area |= dot;
      // Taken once, before either step, so both tests judge the same error; when both pass, the
      // move is diagonal.
      const int e2 = 2 * error;
      if (e2 >= dy) {
        error += dy;
        cx += sx;
      }
      if (e2 <= dx) {
        error += dx;
        cy += sy;
      }
    }
  }
  painter.end();
  Changed(area);
}

// Text is placed by its cell's top-left corner, whereas QPainter wants the baseline, hence the
// ascent added to y.
void Surface::DrawTextAt(int x, int y, const QString& text) {
  const QFontMetrics metrics(font_, &image_);
  const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
  QPainter painter(&image_);
  QTransform transform;
  // Turns the cell about (x, y), background included. Escapement counts tenths of a degree
  // counter-clockwise and QPainter turns clockwise, hence the minus: 900 gives -90 degrees, text
  // running upwards.
  if (escapement_ != 0) {
    transform.translate(x, y);
    transform.rotate(-escapement_ / 10.0);
    transform.translate(-x, -y);
    painter.setTransform(transform);
  }
  if (bk_mode_ == OPAQUE) painter.fillRect(cell, ToQColor(bk_colour_));
  painter.setFont(font_);
  painter.setPen(ToQColor(text_colour_));
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
  painter.end();
  // Italic and kerned glyphs may reach a little past their cell.
  Changed(transform.mapRect(cell.adjusted(-2, 0, metrics.maxWidth() / 2, 0)));
}

void Surface::TextOut(int x, int y, std::string_view text) { DrawTextAt(x, y, ToQString(text)); }
void Surface::TextOut(int x, int y, const QString& text) { DrawTextAt(x, y, text); }

TextSize Surface::GetTextExtent(const QString& text) const {
  const QFontMetrics metrics(font_, &image_);
  return {metrics.horizontalAdvance(text), metrics.height()};
}

TextSize Surface::GetTextExtent(std::string_view text) const {
  return GetTextExtent(ToQString(text));
}

namespace {

// One line ready to draw, its "&" marks resolved; the index counts in this text, not in the raw
// one.
struct TextLine {
  QString text;
  int mnemonic = -1;  // index of the underlined character, or -1
};

// "&x" shows x underlined, "&&" one ampersand.
TextLine WithMnemonic(const QString& text) {
  // Only the first mark is kept, and a lone "&" at the end is dropped. "A&&B&C" becomes "A&BC"
  // with mnemonic 3, the length of "A&B" when the mark before C is met.
  TextLine line;
  line.text.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != u'&' && line.mnemonic < 0) line.mnemonic = int(line.text.size());
    } else if (text[i] == u'&') {
      continue;
    }
    line.text += text[i];
  }
  return line;
}

// A tab moves to the next multiple of eight average character widths, even from exactly on a stop:
// with stops of 48, 30 goes to 48 and 48 to 96.
int Advance(const QFontMetrics& metrics, const QString& text, bool expand_tabs) {
  if (!expand_tabs || !text.contains(u'\t')) return metrics.horizontalAdvance(text);
  const int stop = std::max(8 * metrics.averageCharWidth(), 1);
  int x = 0;
  const QStringList parts = text.split(u'\t');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    x += metrics.horizontalAdvance(parts[i]);
    if (i + 1 < parts.size()) x = (x / stop + 1) * stop;
  }
  return x;
}

// The lines of a DrawText text: broken at line ends (not with
// DT_SINGLELINE) and, with DT_WORDBREAK, between words where a line would
// pass `width`.
std::vector<QString> BreakLines(QString text, unsigned flags, const QFontMetrics& metrics,
                                int width) {
  std::vector<QString> lines;
  // The pair is folded first; otherwise "\r\n" would end up as two line ends.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  if (flags & DT_SINGLELINE) {
    text.replace(u'\n', u' ');
    lines.push_back(text);
    return lines;
  }
  const bool expand = (flags & DT_EXPANDTABS) != 0;
  for (const QString& paragraph : text.split(u'\n')) {
    if (!(flags & DT_WORDBREAK)) {
      lines.push_back(paragraph);
      continue;
    }
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
      const QString candidate = line.isEmpty() ? word : line + u' ' + word;
      // An empty line accepts a word of whatever width, so an overlong word gets its own line
      // instead of being split. With width 100, words of 40 and blanks of 5, two words fit (85)
      // and the third (130) starts a new line.
      if (!line.isEmpty() && Advance(metrics, WithMnemonic(candidate).text, expand) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

int Surface::DrawText(std::string_view text, Rect& rect, unsigned flags) {
  const QFontMetrics metrics(font_, &image_);
  const bool expand = (flags & DT_EXPANDTABS) != 0;
  const std::vector<QString> lines = BreakLines(ToQString(text), flags, metrics, rect.Width());
  const int line_height = metrics.height();
  const int total = line_height * int(lines.size());
  if (flags & DT_CALCRECT) {
    // With DT_WORDBREAK the given width decided the breaks, so it is kept and only the bottom
    // moves.
    if (!(flags & DT_WORDBREAK)) {
      int widest = 0;
      for (const QString& line : lines) {
        const QString shown = (flags & DT_NOPREFIX) ? line : WithMnemonic(line).text;
        widest = std::max(widest, Advance(metrics, shown, expand));
      }
      rect.right = rect.left + widest;
    }
    rect.bottom = rect.top + total;
    return total;
  }
  int y = rect.top;
  // Vertical placement applies to single lines only; DT_VCENTER wins over DT_BOTTOM. A 16-pixel
  // line in a height of 20 starts 2 below the top.
  if (flags & DT_SINGLELINE) {
    if (flags & DT_VCENTER) {
      y = rect.top + (rect.Height() - line_height) / 2;
    } else if (flags & DT_BOTTOM) {
      y = rect.bottom - line_height;
    }
  }
  const QRect box(rect.left, rect.top, rect.Width(), rect.Height());
  QPainter painter(&image_);
  if (!(flags & DT_NOCLIP)) painter.setClipRect(box);
  painter.setFont(font_);
  painter.setPen(ToQColor(text_colour_));
  QRect drawn;
  for (const QString& raw : lines) {
    TextLine line = (flags & DT_NOPREFIX) ? TextLine{raw, -1} : WithMnemonic(raw);
    const int width = Advance(metrics, line.text, expand);
    int x = rect.left;
    if (flags & DT_CENTER) {
      x = rect.left + (rect.Width() - width) / 2;
    } else if (flags & DT_RIGHT) {
      x = rect.right - width;
    }
    const QRect cell(x, y, width, line_height);
    if (bk_mode_ == OPAQUE) painter.fillRect(cell, ToQColor(bk_colour_));
    if (expand && line.text.contains(u'\t')) {
      // Must use the same stops as Advance, or the text would not match the width that placed its
      // cell.
      const int stop = std::max(8 * metrics.averageCharWidth(), 1);
      int at = 0;
      const QStringList parts = line.text.split(u'\t');
      for (qsizetype i = 0; i < parts.size(); ++i) {
        painter.drawText(QPoint(x + at, y + metrics.ascent()), parts[i]);
        at += metrics.horizontalAdvance(parts[i]);
        if (i + 1 < parts.size()) at = (at / stop + 1) * stop;
      }
    } else {
      painter.drawText(QPoint(x, y + metrics.ascent()), line.text);
    }
    if (line.mnemonic >= 0) {
      const int from = x + metrics.horizontalAdvance(line.text.left(line.mnemonic));
      const int to = from + metrics.horizontalAdvance(line.text.at(line.mnemonic));
      painter.fillRect(QRect(from, y + metrics.ascent() + 1, to - from, 1), ToQColor(text_colour_));
    }
    drawn |= cell;
    y += line_height;
  }
  painter.end();
  const QRect changed = drawn.adjusted(-2, 0, metrics.maxWidth() / 2, 0);
  // Clipped drawing cannot touch pixels outside the box, so the report is cut to it as well.
  Changed((flags & DT_NOCLIP) ? changed : changed.intersected(box));
  return total;
}

int Surface::DrawText(std::string_view text, const Rect& rect, unsigned flags) {
  Rect copy = rect;
  // The copy protects the caller's rectangle, and DT_CALCRECT is removed because a measured result
  // would have nowhere to go.
  return DrawText(text, copy, flags & ~DT_CALCRECT);
}

void Surface::CentredText(int x, int top, std::string_view text) {
  const QString shown = ToQString(text);
  // Unsigned halving rounds down: a text 41 wide centred on 368 starts at 368 - 20 = 348.
  const unsigned width = unsigned(GetTextExtent(shown).cx);
  DrawTextAt(x - int(width / 2), top, shown);
}

void Surface::Erase(COLORREF colour) {
  image_.fill(ToQColor(colour));
  Changed(QRect(QPoint(0, 0), size_));
}

// The old image is drawn in logical coordinates, so after a change of ratio it keeps its client
// size and is rescaled. The view is not told.
void Surface::Resize(QSize size, qreal device_pixel_ratio, COLORREF fill) {
  size = size.expandedTo(QSize(1, 1));
  if (size == size_ && device_pixel_ratio == DevicePixelRatio()) return;
  QImage image = NewImage(size, device_pixel_ratio, fill);
  QPainter painter(&image);
  painter.drawImage(QPointF(0, 0), image_);
  painter.end();
  image_ = std::move(image);
  size_ = size;
}

// A point outside the image yields an invalid QColor. At ratio 1.5, client pixel 3 reads device
// pixel 4.
QColor Surface::Pixel(int x, int y) const {
  const qreal ratio = DevicePixelRatio();
  const QPoint device(int(std::floor(x * ratio)), int(std::floor(y * ratio)));
  if (!image_.rect().contains(device)) return {};
  return image_.pixelColor(device);
}

// The view is not owned: it has to outlive the surface or be detached with SetView(nullptr).
void Surface::Changed(const QRect& area) {
  const QRect inside = area.intersected(QRect(QPoint(0, 0), size_));
  if (view_ != nullptr && !inside.isEmpty()) view_->SurfaceChanged(inside);
}

// Each hit with `invert` flips the rectangle again, so a second hit restores its colours.
bool HitTest(Surface& dc, Point point, int left, int top, int right, int bottom, bool invert) {
  const Rect rect{left, top, right, bottom};
  if (!PointInRect(point, rect)) return false;
  if (invert) dc.InvertRect(rect);
  return true;
}

}  // namespace platform
