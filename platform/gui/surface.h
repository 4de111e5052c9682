#pragma once
// The window DC: per window, an image in client pixels that the programs draw
// into at once, outside any paint cycle, and that the window shows.
//
// What is drawn reaches the screen before the call returns, so a picture
// drawn before a long piece of work is seen during it. What is drawn over a
// child window outside a paint cycle (the busy picture at (100, 100) over the
// verse box) shows over that child until the window's next paint cycle; what
// the paint cycle itself draws stays under the children, which paint after
// it. An inversion stays until that area is drawn again.
//
// Drawing state is that of a fresh window DC until changed: SYSTEM_FONT,
// black text on a white opaque background, BLACK_PEN, WHITE_BRUSH, pen
// position (0, 0).
//
//   dc.SelectStockObject(ANSI_VAR_FONT);
//   dc.SetTextColor(RGB(0, 255, 0));
//   dc.SetBkColor(RGB(0, 0, 0));
//   dc.BlitBitmap(0, 208 - 63, "BMP_BALK");   // at its own size, 421 × 21
//   dc.CentredText(368, 208 - 59, "2:255");   // green on black, centred on 368
//   HitTest(dc, {30, 10}, 1, 1, 59, 32, true) // ⇒ true, (1,1)-(59,32) inverted
//
// All coordinates are logical client pixels; the image itself carries the
// screen's device pixel ratio.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

#include "platform/geometry.h"
#include "platform/gui/gdi.h"
#include "platform/gui/log_font.h"

namespace platform {

// Told by the surface what it changed; the window's client area implements it.
class SurfaceView {
 public:
  virtual ~SurfaceView() = default;
  virtual void SurfaceChanged(const QRect& area) = 0;
};

struct TextSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

class Surface {
 public:
  explicit Surface(QSize size, qreal device_pixel_ratio = 1.0);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Drawing state. SetTextColor, SetBkColor and SetBkMode return the previous
  // value.
  void SelectFont(const QFont& font);
  void SelectFont(const LogFont& record);  // also takes the record's escapement
  bool SelectStockObject(int id);          // a stock font, brush or pen; false for other numbers
  void SelectBrush(const Brush& brush);
  void SelectPen(const Pen& pen);
  COLORREF SetTextColor(COLORREF colour);
  COLORREF SetBkColor(COLORREF colour);
  int SetBkMode(int mode);  // OPAQUE or TRANSPARENT
  const QFont& Font() const { return font_; }
  const Brush& CurrentBrush() const { return brush_; }
  const Pen& CurrentPen() const { return pen_; }
  COLORREF TextColor() const { return text_colour_; }
  COLORREF BkColor() const { return bk_colour_; }
  int BkMode() const { return bk_mode_; }

  // Bitmaps (platform/gui/bitmaps.h) at their own size, copied as they are.
  // False, and nothing drawn, for a name that has no bitmap.
  bool BlitBitmap(int x, int y, std::string_view name);
  void DrawImage(int x, int y, const QImage& image);

  void InvertRect(const Rect& rect);
  void FillRect(const Rect& rect, const Brush& brush);
  // Outline with the pen inside the rectangle, interior with the brush.
  void Rectangle(const Rect& rect);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // with the pen, the end point excluded; moves the pen there

  // Text in Windows-1252, the top-left corner of its cell at (x, y), in the
  // font and text colour, on the background colour when the mode is OPAQUE.
  void TextOut(int x, int y, std::string_view text);
  void TextOut(int x, int y, const QString& text);
  void TextOut(int x, int y, const char* text) { TextOut(x, y, std::string_view(text)); }
  // Width and cell height of the text in the current font.
  TextSize GetTextExtent(std::string_view text) const;
  TextSize GetTextExtent(const QString& text) const;
  TextSize GetTextExtent(const char* text) const { return GetTextExtent(std::string_view(text)); }
  // Text in a rectangle with DT_ flags ("&" marks a mnemonic unless
  // DT_NOPREFIX). Returns the height of the text drawn; with DT_CALCRECT draws
  // nothing and widens or heightens `rect` to what the text needs.
  int DrawText(std::string_view text, Rect& rect, unsigned flags);
  int DrawText(std::string_view text, const Rect& rect, unsigned flags);
  // Text with its left edge at x minus half its width (halved rounding down)
  // and its top at `top`.
  void CentredText(int x, int top, std::string_view text);

  // The whole surface painted with one colour; the window does this at the
  // start of a paint cycle.
  void Erase(COLORREF colour);

  QSize Size() const { return size_; }
  qreal DevicePixelRatio() const { return image_.devicePixelRatio(); }
  // Keeps what fits of the old content; new area takes `fill`.
  void Resize(QSize size, qreal device_pixel_ratio, COLORREF fill);
  const QImage& Image() const { return image_; }
  // The colour at a client pixel (its top-left device pixel).
  QColor Pixel(int x, int y) const;

  void SetView(SurfaceView* view) { view_ = view; }

 private:
  void Changed(const QRect& area);
  void DrawTextAt(int x, int y, const QString& text);

  QSize size_;
  QImage image_;
  SurfaceView* view_ = nullptr;
  QFont font_;
  int escapement_ = 0;
  Brush brush_;
  Pen pen_;
  COLORREF text_colour_ = RGB(0, 0, 0);
  COLORREF bk_colour_ = RGB(255, 255, 255);
  int bk_mode_ = OPAQUE;
  Point pen_position_;
};

// True when the point lies in the rectangle (left and top inside, right and
// bottom outside); then, if `invert`, the rectangle is inverted on the surface.
bool HitTest(Surface& dc, Point point, int left, int top, int right, int bottom, bool invert);

}  // namespace platform
