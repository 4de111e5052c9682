/*
 * Paints the controls that only show something: captioned group frames, shaded lines and frames,
 * and static text or icons. The first two draw straight from their size, style and palette.
 * StaticControl also sets its own geometry: Place stores the requested rectangle, and Layout
 * derives the real one from it again whenever the text, font or placement changes. Painting and
 * ContentShortfall then work with the resulting size.
 */
#include "platform/gui/static_controls.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <string>

#include "platform/gui/palette.h"
#include "platform/gui/qt_text.h"

namespace platform {

using control_detail::BreaksToScreen;
using control_detail::TextAlignment;

// ---------------------------------------------------------------------------
// GroupBox

GroupBox::GroupBox(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent)
    : QWidget(parent), Control(entry, env) {}

void GroupBox::SetText(std::string_view cp1252) { Control::SetText(cp1252); }

void GroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString text = ToQString(text_);
  const int half = fontMetrics().height() / 2;
  // The top edge starts half a text height down, so that it runs through the middle of the
  // caption: with a font 16 pixels high, at y = 8.
  const QRect frame = rect().adjusted(0, half, -1, -1);
  painter.setPen(palette().color(QPalette::Dark));
  // Two outlines one pixel apart give the etched look. drawRect covers one pixel more than the
  // rectangle's width, hence the insets: in a control 100 wide the dark one spans x 0 to 98 and
  // the light one 1 to 99.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
  if (text.isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  QRect label =
      painter.boundingRect(rect().adjusted(8, 0, -8, 0), flags, text).adjusted(-2, 0, 2, 0);
  // Erases the frame behind the caption, with two pixels to spare on each side, so this has to
  // come after the outlines and before the text.
  painter.fillRect(label, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(label.adjusted(2, 0, -2, 0), flags, text);
}

// ---------------------------------------------------------------------------
// ShadeControl

ShadeControl::ShadeControl(const DialogControl& entry, const ControlEnvironment& env,
                           QWidget* parent)
    : QWidget(parent), Control(entry, env) {
  // Mouse events go to whatever lies beneath, so a frame around other controls does not take their
  // clicks.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadeControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const BorColours colours = BorColoursOf(palette());
  const QColor dark = colours.shadow, light = colours.highlight;
  const int right = width() - 1, bottom = height() - 1;
  auto frame = [&](const QColor& top_left, const QColor& bottom_right) {
    painter.setPen(top_left);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(bottom_right);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
  };
  auto horizontal = [&](const QColor& first, const QColor& second) {
    painter.setPen(first);
    painter.drawLine(0, 0, right, 0);
    // A control one pixel high has room for the first line only.
    if (bottom >= 1) {
      painter.setPen(second);
      painter.drawLine(0, 1, right, 1);
    }
  };
  auto vertical = [&](const QColor& first, const QColor& second) {
    painter.setPen(first);
    painter.drawLine(0, 0, 0, bottom);
    if (right >= 1) {
      painter.setPen(second);
      painter.drawLine(1, 0, 1, bottom);
    }
  };
  // Dark before light looks sunken, light before dark raised; a kind not listed gets the sunken
  // frame.
  switch (control_style() & BSS_KINDMASK) {
    case BSS_HDIP: horizontal(dark, light); break;
    case BSS_VDIP: vertical(dark, light); break;
    case BSS_HBUMP: horizontal(light, dark); break;
    case BSS_VBUMP: vertical(light, dark); break;
    case BSS_RGROUP: frame(light, dark); break;
    default: frame(dark, light); break;
  }
}

// ---------------------------------------------------------------------------
// StaticControl

StaticControl::StaticControl(const DialogControl& entry, const ControlEnvironment& env,
                             QWidget* parent)
    : QWidget(parent), Control(entry, env) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  StaticControl::SetText(entry.text);
}

void StaticControl::SetText(std::string_view cp1252) {
  Control::SetText(cp1252);
  // An icon's text is the key its picture is looked up by. The picture must be there before
  // Layout, which reads its size.
  if ((control_style() & SS_TYPEMASK) == SS_ICON) picture_ = pictures()(text_, devicePixelRatioF());
  Layout();
}

void StaticControl::Place(const QRect& pixels) {
  placed_ = pixels;
  Layout();
}

void StaticControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) Layout();
}

// The width returned is a flag, 1 for text that does not fit, and no measure of how much is
// lacking. Single lines report nothing because Layout widens the control for them; wrapped text is
// measured at the present width against the present height.
QSize StaticControl::ContentShortfall() const {
  if ((control_style() & SS_TYPEMASK) == SS_ICON) return {0, 0};
  if (placed_.height() < 2 * fontMetrics().lineSpacing() && text_.find('\n') == std::string::npos)
    return {0, 0};
  const int flags = Qt::TextWordWrap | Qt::TextExpandTabs |
                    ((control_style() & SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic);
  const QString text = screen_text_.isEmpty() ? BreaksToScreen(text_) : screen_text_;
  const bool fits =
      fontMetrics().boundingRect(QRect(0, 0, width(), 1 << 20), flags, text).height() <= height();
  return {fits ? 0 : 1, 0};
}

void StaticControl::Layout() {
  // Nothing to do until Place has given a rectangle, as when the constructor sets the text.
  if (placed_.isNull()) return;
  // Starting from the placed rectangle and not the current geometry keeps repeated calls from
  // adding up, and lets the control shrink again after a shorter text.
  QRect area = placed_;
  // A picture grows the area but never shrinks it: 64x64 pixels at ratio 2 count as 32x32, so a
  // 20x40 area becomes 32x40.
  if ((control_style() & SS_TYPEMASK) == SS_ICON && !picture_.isNull())
    area.setSize(area.size().expandedTo(picture_.deviceIndependentSize().toSize()));
  // Less than two lines of height means one line: with a spacing of 16, a height of 31 does and 32
  // wraps.
  const bool one_line =
      placed_.height() < 2 * fontMetrics().lineSpacing() && text_.find('\n') == std::string::npos;
  if ((control_style() & SS_TYPEMASK) != SS_ICON && one_line) {
    const int flags = (control_style() & SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
    const int needed =
        fontMetrics().boundingRect(QRect(), flags | Qt::TextSingleLine, ToQString(text_)).width() +
        1;
    const int extra = needed - placed_.width();
    if (extra > 0) {
      // The side that grows follows the alignment, so the text stays where it was placed. Centred
      // text lacking 5 pixels gains 2 on the left and 3 on the right.
      switch (control_style() & 0x3) {
        case SS_CENTER: area.adjust(-extra / 2, 0, extra - extra / 2, 0); break;
        case SS_RIGHT: area.adjust(-extra, 0, 0, 0); break;
        default: area.adjust(0, 0, extra, 0); break;
      }
    }
  }
  setGeometry(area);
}

void StaticControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if ((control_style() & SS_TYPEMASK) == SS_ICON) {
    // Fetches the picture again when the screen's pixel ratio no longer matches the one it was
    // made for.
    if (picture_.devicePixelRatio() != devicePixelRatioF() && !picture_.isNull())
      picture_ = pictures()(text_, devicePixelRatioF());
    if (picture_.isNull()) return;
    painter.drawImage(QPointF(0, 0), picture_);
    return;
  }
  int flags = Qt::AlignTop | Qt::TextExpandTabs | TextAlignment(control_style());
  if ((control_style() & SS_TYPEMASK) != SS_LEFTNOWORDWRAP) flags |= Qt::TextWordWrap;
  if (!(control_style() & SS_NOPREFIX)) flags |= Qt::TextShowMnemonic;
  // An enabled control takes the active colour even in an inactive window, so its text does not
  // change with the focus.
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rect(), flags, screen_text_.isEmpty() ? BreaksToScreen(text_) : screen_text_);
}

// An empty `text` brings the control's own text back.
void StaticControl::SetScreenText(const QString& text) {
  screen_text_ = text;
  update();
}

}  // namespace platform
