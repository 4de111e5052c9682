/*
 * Draws the three kinds of button a dialog can hold and turns their clicks into BN_CLICKED. Each
 * class is both a Qt button and a Control: Qt's clicked signal leads to Notify, and
 * ActivateMnemonic, called for a keyboard mnemonic, reaches Notify without that signal, so one
 * action notifies once. PictureButton paints numbered bitmaps and falls back to a styled button,
 * PushButton leaves the painting to Qt, and CheckControl serves check boxes and radio buttons,
 * keeping its own state instead of Qt's checked flag.
 */
#include "platform/gui/button_controls.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <string>

#include "platform/gui/palette.h"
#include "platform/gui/qt_text.h"

namespace platform {

namespace {

// A picture drawn centred in `area`, scaled down when it does not fit.
void DrawPicture(QPainter& painter, const QRect& area, const QImage& image, bool enabled,
                 const QWidget* widget) {
  // The size is logical, so a sharper image takes no more room. A 60 × 40 picture in a 30 × 30
  // area is scaled to 30 × 20 and stands 5 pixels down; one that fits is not enlarged.
  QSizeF size = image.deviceIndependentSize();
  if (size.width() > area.width() || size.height() > area.height())
    size.scale(area.size(), Qt::KeepAspectRatio);
  const QRectF target(area.x() + (area.width() - size.width()) / 2.0,
                      area.y() + (area.height() - size.height()) / 2.0, size.width(),
                      size.height());
  if (enabled) {
    painter.drawImage(target, image);
    return;
  }
  QStyleOption option;
  option.initFrom(widget);
  // The style makes the disabled look, so that it matches the other greyed items of the desktop.
  const QPixmap grey =
      widget->style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(image), &option);
  painter.drawPixmap(target, grey, QRectF(grey.rect()));
}

}  // namespace

// ---------------------------------------------------------------------------
// PictureButton

PictureButton::PictureButton(const DialogControl& entry, const ControlEnvironment& env,
                             QWidget* parent)
    : QAbstractButton(parent),
      Control(entry, env),
      picture_only_((entry.style & BBS_BITMAP) != 0),
      is_default_((entry.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
  // A button that is only a picture lets the mouse through to whatever lies beneath it.
  if (picture_only_) setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(this, &QAbstractButton::clicked, this, [this] { Notify(BN_CLICKED); });
  LoadPictures();
}

// The pictures are numbered from the control's id: for id 1 they are "1001" at rest, "3001"
// pressed and "5001" with focus. A picture-only button needs just the first. The ratio is
// remembered so that paintEvent can tell when they have to be loaded again.
void PictureButton::LoadPictures() {
  const qreal ratio = devicePixelRatioF();
  loaded_ratio_ = ratio;
  rest_ = pictures()(std::to_string(id() + 1000), ratio);
  if (picture_only_) return;
  pressed_ = pictures()(std::to_string(id() + 3000), ratio);
  focused_ = pictures()(std::to_string(id() + 5000), ratio);
}

QString PictureButton::PictureTitle() const { return rest_.text(QStringLiteral("Title")); }

void PictureButton::ActivateMnemonic() { Notify(BN_CLICKED); }

// How much larger the picture is than the control, in each direction; a negative part means room
// to spare. Without a picture no shortfall is reported.
QSize PictureButton::ContentShortfall() const {
  if (rest_.isNull()) return {0, 0};
  return rest_.deviceIndependentSize().toSize() - size();
}

QSize PictureButton::sizeHint() const {
  if (!rest_.isNull()) return rest_.deviceIndependentSize().toSize();
  return QSize(fontMetrics().horizontalAdvance(ToQString(text_)) + 12, fontMetrics().height() + 8);
}

void PictureButton::paintEvent(QPaintEvent*) {
  // The ratio changes when the window moves to a screen of another density.
  if (devicePixelRatioF() != loaded_ratio_) LoadPictures();
  QPainter painter(this);
  const QImage* picture = &rest_;
  if (!picture_only_) {
    // Pressed goes before focused, since a button held down usually has the focus as well. A
    // missing picture for either state falls back to the one at rest.
    if (isDown() && !pressed_.isNull()) {
      picture = &pressed_;
    } else if (hasFocus() && !focused_.isNull()) {
      picture = &focused_;
    }
  }
  if (!picture->isNull()) {
    DrawPicture(painter, rect(), *picture, isEnabled(), this);
    return;
  }
  // Without its picture, a picture-only button paints nothing, not even a button frame.
  if (picture_only_) return;
  QStyleOptionButton option;
  option.initFrom(this);
  option.text = ToQString(text_);
  option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  if (is_default_) option.features |= QStyleOptionButton::DefaultButton;
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

// ---------------------------------------------------------------------------
// PushButton

PushButton::PushButton(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent)
    : QPushButton(parent), Control(entry, env) {
  // Qt would otherwise let the default button follow the focus within a dialog; here only the
  // style in the template decides.
  setAutoDefault(false);
  setDefault((entry.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  // The qualified name says which version runs: during construction a virtual call would not reach
  // a derived class anyway.
  PushButton::SetText(entry.text);
  connect(this, &QAbstractButton::clicked, this, [this] { Notify(BN_CLICKED); });
}

void PushButton::SetText(std::string_view cp1252) {
  text_ = cp1252;
  setText(ToQString(text_));
  // Qt derives a shortcut from the ampersand on every setText, so it has to be cleared after each
  // one.
  setShortcut(QKeySequence());  // the dialog handles mnemonics
}

void PushButton::ActivateMnemonic() { Notify(BN_CLICKED); }

// ---------------------------------------------------------------------------
// CheckControl

CheckControl::CheckControl(const DialogControl& entry, const ControlEnvironment& env,
                           QWidget* parent)
    : QAbstractButton(parent), Control(entry, env) {
  const std::uint32_t type = entry.style & BS_TYPEMASK;
  radio_ = entry.control_class == ControlClass::kBorRadio || type == BS_RADIOBUTTON ||
           type == BS_AUTORADIOBUTTON;
  // Automatic means that a click changes the state by itself. A control of class kButton needs one
  // of the two AUTO types for that; one of the other classes is automatic unless its type is
  // BS_CHECKBOX or BS_RADIOBUTTON.
  automatic_ = type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON ||
               (entry.control_class != ControlClass::kButton && type != BS_CHECKBOX &&
                type != BS_RADIOBUTTON);
  connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
}

// Changes the state and repaints but sends no notification, so a program may call it from its
// click handler without starting a loop.
void CheckControl::set_check_state(int state) {
  state_ = state;
  update();
}

// The state is settled before Notify, so the handler already reads the new one. An automatic radio
// button clears only the automatic radio buttons of its group. A check box goes to checked from
// any state but checked. A control that is not automatic only notifies and leaves its state to the
// program.
void CheckControl::Clicked() {
  if (automatic_) {
    if (radio_) {
      for (CheckControl* peer : group_)
        if (peer != this && peer->is_radio() && peer->is_automatic())
          peer->set_check_state(BST_UNCHECKED);
      set_check_state(BST_CHECKED);
    } else {
      set_check_state(state_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    }
  }
  Notify(BN_CLICKED);
}

// Calls Clicked directly, so the state changes just as it does for the mouse, after taking the
// focus.
void CheckControl::ActivateMnemonic() {
  setFocus(Qt::ShortcutFocusReason);
  Clicked();
}

// The side follows the font but is at least 11 and never more than the control's height. An ascent
// of 12 in a control 20 high gives a box of 14, placed 3 from the top. BS_LEFTTEXT moves it to the
// right edge.
QRect CheckControl::IndicatorRect() const {
  const int size = std::min(std::max(fontMetrics().ascent() + 2, 11), std::max(height(), 1));
  const int top = (height() - size) / 2;
  const int left = (control_style() & BS_LEFTTEXT) ? width() - size - 1 : 1;
  return QRect(left, top, size, size);
}

QSize CheckControl::sizeHint() const {
  const QRect box = IndicatorRect();
  return QSize(box.width() + 6 + fontMetrics().horizontalAdvance(ToQString(text_)),
               std::max(box.height(), fontMetrics().height()));
}

// Only the width can fall short; the height is reported as 0. The text is measured with the
// mnemonic flag used in painting, so the ampersand takes no room. A box of 14 and a text of 80 in
// a control 90 wide fall short by 10.
QSize CheckControl::ContentShortfall() const {
  // The text stands 5 pixels right of the box, which stands 1 from the edge.
  const int text =
      fontMetrics()
          .boundingRect(QRect(), Qt::TextShowMnemonic | Qt::TextSingleLine, ToQString(text_))
          .width();
  return {IndicatorRect().width() + 6 + text - width(), 0};
}

// The text can be clicked as well as the box.
bool CheckControl::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CheckControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = IndicatorRect();
  const bool checked = state_ != BST_UNCHECKED;
  // The hand-drawn look applies to everything in a kBorDlg dialog, and to the controls of other
  // classes than kButton wherever they stand.
  if (look() == DialogClass::kBorDlg || control_class() != ControlClass::kButton) {
    // Sunken twice: grey and white outside, black and face grey inside.
    const BorColours colours = BorColoursOf(palette());
    const QColor shadow = colours.shadow, light = colours.highlight, face = colours.face,
                 black = IsDarkPalette(palette()) ? colours.shadow.darker(160) : QColor(Qt::black);
    const QColor fill = isDown() || !isEnabled() ? face : colours.fill;
    const QColor mark = isEnabled() ? colours.mark : shadow;
    if (radio_) {
      painter.setRenderHint(QPainter::Antialiasing);
      // The corners come in the order top, right, bottom, left. The edges helper relies on it:
      // d[3] to d[0] to d[1] is the upper half, the rest the lower.
      const auto diamond = [](const QRectF& r) {
        QPolygonF shape;
        shape << QPointF(r.center().x(), r.top()) << QPointF(r.right(), r.center().y())
              << QPointF(r.center().x(), r.bottom()) << QPointF(r.left(), r.center().y());
        return shape;
      };
      const auto edges = [&](const QPolygonF& d, const QColor& upper, const QColor& lower) {
        painter.setPen(QPen(upper, 1.0));
        painter.drawLine(d[3], d[0]);
        painter.drawLine(d[0], d[1]);
        painter.setPen(QPen(lower, 1.0));
        painter.drawLine(d[1], d[2]);
        painter.drawLine(d[2], d[3]);
      };
      // Half a pixel inwards puts the one-pixel pen on pixel centres and keeps the outline inside
      // the box.
      const QRectF outer = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
      const QPolygonF outside = diamond(outer);
      const QPolygonF inside = diamond(outer.adjusted(1.4, 1.4, -1.4, -1.4));
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill);
      painter.drawPolygon(outside);
      edges(outside, shadow, light);
      edges(inside, black, face);
      if (checked) {
        // For a box of 14 the outer shape is 13 wide, the inset 3.64 and the mark 5.72.
        const qreal inset = outer.width() * 0.28;
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        painter.drawPolygon(diamond(outer.adjusted(inset, inset, -inset, -inset)));
      }
    } else {
      painter.fillRect(box, fill);
      const auto edges = [&](const QRect& r, const QColor& upper, const QColor& lower) {
        painter.setPen(upper);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // The lower colour is drawn last and so takes the two corners where the halves meet.
        painter.setPen(lower);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
      };
      edges(box, shadow, light);
      edges(box.adjusted(1, 1, -1, -1), black, face);
      if (checked) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
        // The stroke grows with the box: 14 leaves 9 inside and a pen of 2.25. Small boxes keep at
        // least 1.5.
        QPen tick(mark, std::max(1.5, r.width() / 4.0));
        tick.setCapStyle(Qt::SquareCap);
        tick.setJoinStyle(Qt::MiterJoin);
        painter.setPen(tick);
        const QPointF points[] = {{r.left() + 0.5, r.center().y()},
                                  {r.left() + r.width() * 0.4, r.bottom() - 0.5},
                                  {r.right() - 0.5, r.top() + 0.5}};
        painter.drawPolyline(points, 3);
      }
    }
  } else {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = box;
    option.state |= checked ? QStyle::State_On : QStyle::State_Off;
    if (isDown()) option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(radio_ ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                           &option, &painter, this);
  }
  // The marks may have left smoothing on, which would blur the dotted focus line.
  painter.setRenderHint(QPainter::Antialiasing, false);
  QRect text_area = rect();
  if (control_style() & BS_LEFTTEXT) {
    text_area.setRight(box.left() - 4);
  } else {
    text_area.setLeft(box.right() + 5);
  }
  const QString text = ToQString(text_);
  const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(text_area, flags, text);
  if (hasFocus() && !text.isEmpty()) {
    QRect used = painter.boundingRect(text_area, flags, text).adjusted(-1, 0, 1, 0);
    // drawRect covers one more pixel to the right and below, so the limit is one less than the
    // control; otherwise those sides would be cut off for a long text.
    used = used.intersected(rect().adjusted(0, 0, -1, -1));
    QPen dotted(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(used);
  }
}

}  // namespace platform
