#include "platform/gui/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/gui/bitmaps.h"
#include "platform/gui/qt_text.h"

namespace platform {
namespace {

// 96 dots per inch, so that fonts given in points come out as on screen.
constexpr int kDotsPerMeter = 3780;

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
  if (font.pixelSize() <= 0 && font.pointSizeF() > 0)
    font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * 96.0 / 72.0))));
  return font;
}

}  // namespace

Surface::Surface(QSize size, qreal device_pixel_ratio)
    : size_(size.expandedTo(QSize(1, 1))),
      image_(NewImage(size_, device_pixel_ratio, RGB(255, 255, 255))),
      font_(StockFont(SYSTEM_FONT)),
      brush_(StockBrush(WHITE_BRUSH)),
      pen_(StockPen(BLACK_PEN)) {}

void Surface::SelectFont(const QFont& font) {
  font_ = InPixels(font);
  escapement_ = 0;
}

void Surface::SelectFont(const LogFont& record) {
  font_ = InPixels(FontFromLogFont(record));
  escapement_ = record.escapement;
}

bool Surface::SelectStockObject(int id) {
  if (IsStockFont(id)) {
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
  const QRect target(x, y, int(std::ceil(size.width())), int(std::ceil(size.height())));
  QPainter painter(&image_);
  // A bitmap replaces what was there; a picture with transparent parts shows
  // white through them.
  if (image.hasAlphaChannel()) painter.fillRect(target, Qt::white);
  painter.drawImage(QRectF(QPointF(x, y), size), image);
  painter.end();
  Changed(target);
}

void Surface::InvertRect(const Rect& rect) {
  const qreal ratio = DevicePixelRatio();
  const QRect device =
      QRect(QPoint(int(std::floor(rect.left * ratio)), int(std::floor(rect.top * ratio))),
            QPoint(int(std::ceil(rect.right * ratio)) - 1, int(std::ceil(rect.bottom * ratio)) - 1))
          .intersected(image_.rect());
  if (rect.Empty() || device.isEmpty()) return;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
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
    if (!brush_.null)
      painter.fillRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1),
                       ToQColor(brush_.colour));
  } else {
    const int w = std::clamp(pen_.width, 1, std::min(rect.Width(), rect.Height()));
    if (!brush_.null && rect.Width() > 2 * w && rect.Height() > 2 * w)
      painter.fillRect(QRect(rect.left + w, rect.top + w, rect.Width() - 2 * w, rect.Height() - 2 * w),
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
  const Point from = std::exchange(pen_position_, Point{x, y});
  if (pen_.null || (from.x == x && from.y == y)) return;
  const QColor colour = ToQColor(pen_.colour);
  const int w = std::max(pen_.width, 1);
  QPainter painter(&image_);
  QRect area;
  if (from.y == y) {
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
    int error = dx + dy;
    while (cx != x || cy != y) {
      const QRect dot(cx - (w - 1) / 2, cy - (w - 1) / 2, w, w);
      painter.fillRect(dot, colour);
      area |= dot;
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

void Surface::DrawTextAt(int x, int y, const QString& text) {
  const QFontMetrics metrics(font_, &image_);
  const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
  QPainter painter(&image_);
  QTransform transform;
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

int Surface::DrawText(std::string_view text, Rect& rect, unsigned flags) {
  QString shown = ToQString(text);
  int qt_flags = 0;
  if (flags & DT_SINGLELINE) {
    shown.remove(u'\r');
    shown.replace(u'\n', u' ');
    qt_flags |= Qt::TextSingleLine;
    qt_flags |= (flags & DT_VCENTER) ? Qt::AlignVCenter
                : (flags & DT_BOTTOM) ? Qt::AlignBottom
                                      : Qt::AlignTop;
  } else {
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    qt_flags |= Qt::AlignTop;
  }
  qt_flags |= (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  if (flags & DT_WORDBREAK) qt_flags |= Qt::TextWordWrap;
  if (flags & DT_EXPANDTABS) qt_flags |= Qt::TextExpandTabs;
  if (!(flags & DT_NOPREFIX)) qt_flags |= Qt::TextShowMnemonic;
  const bool no_clip = (flags & DT_NOCLIP) != 0;

  const QFontMetrics metrics(font_, &image_);
  const QRect box = ToQRect(rect);
  if (flags & DT_CALCRECT) {
    const int width = (flags & DT_WORDBREAK) ? std::max(box.width(), 1) : 1 << 20;
    const QRect needed =
        metrics.boundingRect(QRect(box.left(), box.top(), width, 1 << 20), qt_flags, shown);
    if (!(flags & DT_WORDBREAK)) rect.right = rect.left + needed.width();
    rect.bottom = rect.top + needed.height();
    return needed.height();
  }
  const QRect used = metrics.boundingRect(box, qt_flags | Qt::TextDontClip, shown);
  QPainter painter(&image_);
  if (!no_clip) painter.setClipRect(box);
  if (bk_mode_ == OPAQUE) painter.fillRect(used, ToQColor(bk_colour_));
  painter.setFont(font_);
  painter.setPen(ToQColor(text_colour_));
  painter.drawText(box, qt_flags | Qt::TextDontClip, shown);
  painter.end();
  Changed(no_clip ? used.adjusted(-2, 0, 2, 0) : used.adjusted(-2, 0, 2, 0).intersected(box));
  return used.height();
}

int Surface::DrawText(std::string_view text, const Rect& rect, unsigned flags) {
  Rect copy = rect;
  return DrawText(text, copy, flags & ~DT_CALCRECT);
}

void Surface::CentredText(int x, int top, std::string_view text) {
  const QString shown = ToQString(text);
  const unsigned width = unsigned(GetTextExtent(shown).cx);
  DrawTextAt(x - int(width / 2), top, shown);
}

void Surface::Erase(COLORREF colour) {
  image_.fill(ToQColor(colour));
  Changed(QRect(QPoint(0, 0), size_));
}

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

QColor Surface::Pixel(int x, int y) const {
  const qreal ratio = DevicePixelRatio();
  const QPoint device(int(std::floor(x * ratio)), int(std::floor(y * ratio)));
  if (!image_.rect().contains(device)) return {};
  return image_.pixelColor(device);
}

void Surface::Changed(const QRect& area) {
  const QRect inside = area.intersected(QRect(QPoint(0, 0), size_));
  if (view_ != nullptr && !inside.isEmpty()) view_->SurfaceChanged(inside);
}

bool HitTest(Surface& dc, Point point, int left, int top, int right, int bottom, bool invert) {
  const Rect rect{left, top, right, bottom};
  if (!PointInRect(point, rect)) return false;
  if (invert) dc.InvertRect(rect);
  return true;
}

}  // namespace platform
