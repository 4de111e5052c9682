/*
 * Builds the controls of a dialog template as Qt widgets that answer and notify like the classic
 * Windows ones. CreateControl picks a class from the entry's control class and style bits; the
 * classes join a Qt widget with Control, which holds id, style and text and passes messages to the
 * environment's sink. Combo and list boxes share the index rules and searches of ItemListControl,
 * which reach the widget through the Raw methods. Program text is Windows-1252 and is converted by
 * ToScreen and FromScreen at the widget. Flags such as quiet_ and setting_ keep Qt's signals about
 * the program's own changes from passing as the user's.
 */
#include "platform/gui/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QPolygon>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>
#include <string>

#include "platform/gui/bitmaps.h"
#include "platform/gui/controls_text.h"

namespace platform {
namespace {

// These shades do not follow the palette, so the parts CheckControl and ShadeControl draw with
// them keep their look under a dark or coloured desktop theme.
constexpr QRgb kBorFace = qRgb(192, 192, 192);
constexpr QRgb kBorShadow = qRgb(128, 128, 128);
constexpr QRgb kBorHighlight = qRgb(255, 255, 255);

// Returns -1, 0 or 1. When one text is the beginning of the other the shorter comes first, "ab"
// before "ABC". The casts to unsigned char keep bytes above 127 from turning negative on the way
// into FoldCase.
int CompareFolded(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = FoldCase(static_cast<unsigned char>(a[i]));
    const unsigned char y = FoldCase(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// An empty prefix matches any text, so FindString with "" gives the first item it looks at.
bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

// Line breaks of the original controls ("\r\n", and "\r\r\n" for a soft
// one) as the screen's.
QString BreaksToScreen(std::string_view cp1252) {
  // Drops the CRs that belong to a break and keeps the LF: in "a\r\r\nb" the first CR sees CR LF
  // after it, the second sees LF, and "a\nb" remains. A CR that stands alone is copied.
  std::string text;
  text.reserve(cp1252.size());
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    if (cp1252[i] == '\r') {
      if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n') continue;
      if (i + 2 < cp1252.size() && cp1252[i + 1] == '\r' && cp1252[i + 2] == '\n') continue;
    }
    text.push_back(cp1252[i]);
  }
  return ToScreen(text);
}

bool IgnoredFocusChange(const QFocusEvent* event) {
  // A menu or drop-down list that opens takes the focus for a moment with this reason. The focus
  // handlers below ask here first, so that the program hears nothing of it.
  return event->reason() == Qt::PopupFocusReason;
}

Qt::Alignment TextAlignment(std::uint32_t style) {
  // Static and edit styles both keep the alignment in the low two bits, which is why the two kinds
  // of control can share this.
  switch (style & 0x3) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

void SetScrollPolicy(QAbstractScrollArea* area, std::uint32_t style, bool always) {
  // A bar whose style bit is missing stays off even when the content is larger than the view. With
  // the bit set, `always` decides between a permanent bar and one that comes when needed.
  const auto policy = [&](std::uint32_t bit) {
    if (!(style & bit)) return Qt::ScrollBarAlwaysOff;
    return always ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
  };
  area->setVerticalScrollBarPolicy(policy(WS_VSCROLL));
  area->setHorizontalScrollBarPolicy(policy(WS_HSCROLL));
}

// A picture drawn centred in `area`, scaled down when it does not fit.
void DrawPicture(QPainter& painter, const QRect& area, const QImage& image, bool enabled,
                 const QWidget* widget) {
  // Sizes are logical, so a picture rendered for a sharper screen is not taken for a larger one. A
  // picture is shrunk in proportion but not enlarged: 100 × 40 in an area of 50 × 50 becomes 50 ×
  // 20 and starts 15 below the top.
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
  // The widget's style makes the grey version, so a disabled picture matches the other disabled
  // parts of the desktop.
  QStyleOption option;
  option.initFrom(widget);
  const QPixmap grey =
      widget->style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(image), &option);
  // The source rectangle counts the pixmap's own pixels, not logical ones, so that a picture with
  // a ratio above 1 is drawn whole.
  painter.drawPixmap(target, grey, QRectF(grey.rect()));
}

}  // namespace

// Control falls back on this source when its environment brings none.
PictureSource ResourcePictures() {
  return [](std::string_view name, qreal ratio) { return LoadBitmap(name, ratio); };
}

// ---------------------------------------------------------------------------
// Control

Control::Control(const DialogControl& entry, const ControlEnvironment& env)
    : text_(entry.text),
      id_(entry.id),
      control_class_(entry.control_class),
      style_(entry.style),
      sink_(env.sink),
      pictures_(env.pictures ? env.pictures : ResourcePictures()),
      look_(env.look) {}

Control::~Control() = default;

void Control::SetText(std::string_view cp1252) {
  text_ = cp1252;
  widget()->update();
}

std::string Control::Text() const { return text_; }

void Control::Place(const QRect& pixels) { widget()->setGeometry(pixels); }

// Finds the letter after the first single '&', as a capital, or 0 when the control has none to
// offer. Edit fields and lists are left out because their text is content and not a caption.
char Control::Mnemonic() const {
  // A control that takes typed characters for itself must not lose one to a mnemonic.
  if (WantsChars()) return 0;
  switch (control_class_) {
    case ControlClass::kBorShade:
    case ControlClass::kScrollBar:
    case ControlClass::kEdit:
    case ControlClass::kComboBox:
    case ControlClass::kListBox: return 0;
    case ControlClass::kStatic:
      // An icon's text is the name of its picture, and with SS_NOPREFIX an '&' is shown as it is.
      if ((style_ & SS_TYPEMASK) == SS_ICON || (style_ & SS_NOPREFIX)) return 0;
      break;
    default: break;
  }
  // The bound leaves a trailing '&' without effect. A doubled one stands for the character itself
  // and is stepped over: "A&&B &Close" gives 'C', not 'B'.
  for (std::size_t i = 0; i + 1 < text_.size(); ++i) {
    if (text_[i] != '&') continue;
    if (text_[i + 1] == '&') {
      ++i;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text_[i + 1]);
    // Just a to z are raised here; a digit or an accented letter comes back as it is, so a caller
    // has to compare it in that form.
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    return static_cast<char>(c);
  }
  return 0;
}

// The default for controls where a mnemonic means going there. The button classes override it to
// act as a click.
void Control::ActivateMnemonic() { widget()->setFocus(Qt::ShortcutFocusReason); }

void Control::Notify(int code) const { Send(Message::Command(id_, code)); }

void Control::Send(const Message& message) const {
  // A control may be made without a sink; its messages are then dropped.
  if (sink_) sink_(message);
}

// Climbs from any widget, such as the line edit inside a SimpleComboControl, to the control it
// belongs to. Control is a second base beside the Qt class, so a dynamic_cast is needed to cross
// over to it. The climb ends at the window, so it does not run on into the window that owns a
// dialog.
Control* ControlOf(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* control = dynamic_cast<Control*>(w)) return control;
    if (w->isWindow()) break;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// PictureButton

PictureButton::PictureButton(const DialogControl& entry, const ControlEnvironment& env,
                             QWidget* parent)
    : QAbstractButton(parent),
      Control(entry, env),
      picture_only_((entry.style & BBS_BITMAP) != 0),
      is_default_((entry.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
  // While a picture is shown the caption is not painted as text, so it is handed to screen readers
  // as the name.
  setAccessibleName(ToScreen(text_));
  // A mere picture lets the mouse through to whatever lies beneath it.
  if (picture_only_) setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(this, &QAbstractButton::clicked, this, [this] { Notify(BN_CLICKED); });
  LoadPictures();
}

// Picture names are derived from the control's id: id 1 looks for "1001" at rest, "3001" pressed
// and "5001" focused. The ratio used is remembered so that paintEvent can tell when the pictures
// no longer suit the screen. A picture-only button has just the first.
void PictureButton::LoadPictures() {
  const qreal ratio = devicePixelRatioF();
  loaded_ratio_ = ratio;
  rest_ = pictures()(std::to_string(id() + 1000), ratio);
  if (picture_only_) return;
  pressed_ = pictures()(std::to_string(id() + 3000), ratio);
  focused_ = pictures()(std::to_string(id() + 5000), ratio);
}

void PictureButton::SetText(std::string_view cp1252) {
  Control::SetText(cp1252);
  setAccessibleName(ToScreen(text_));
}

// The mnemonic reports a click and leaves the focus where it is, unlike the default in Control.
void PictureButton::ActivateMnemonic() { Notify(BN_CLICKED); }

QSize PictureButton::sizeHint() const {
  if (!rest_.isNull()) return rest_.deviceIndependentSize().toSize();
  return QSize(fontMetrics().horizontalAdvance(ToScreen(text_)) + 12, fontMetrics().height() + 8);
}

void PictureButton::paintEvent(QPaintEvent*) {
  // The window may have moved to a screen with another pixel ratio since the last load.
  if (devicePixelRatioF() != loaded_ratio_) LoadPictures();
  QPainter painter(this);
  const QImage* picture = &rest_;
  if (!picture_only_) {
    // Pressed goes before focused. When the picture for a state is missing the one at rest is
    // used, so a button with a single picture still works.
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
  // Reached when there is no picture at all. A picture-only button then stays blank; the others
  // are drawn as an ordinary push button with their text.
  if (picture_only_) return;
  QStyleOptionButton option;
  option.initFrom(this);
  option.text = ToScreen(text_);
  option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  if (is_default_) option.features |= QStyleOptionButton::DefaultButton;
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

// ---------------------------------------------------------------------------
// PushButton

PushButton::PushButton(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent)
    : QPushButton(parent), Control(entry, env) {
  // In a QDialog a push button would otherwise become the default as soon as it had the focus. The
  // default is to be the one the template names.
  setAutoDefault(false);
  setDefault((entry.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  PushButton::SetText(entry.text);
  connect(this, &QAbstractButton::clicked, this, [this] { Notify(BN_CLICKED); });
}

void PushButton::SetText(std::string_view cp1252) {
  text_ = cp1252;
  setText(ToScreen(text_));
  // Must follow setText, which makes a shortcut of its own from the '&'; with both in place one
  // key press could act twice.
  setShortcut(QKeySequence());  // the dialog handles mnemonics
}

void PushButton::ActivateMnemonic() { Notify(BN_CLICKED); }

// ---------------------------------------------------------------------------
// CheckControl

CheckControl::CheckControl(const DialogControl& entry, const ControlEnvironment& env,
                           QWidget* parent)
    : QAbstractButton(parent), Control(entry, env) {
  const std::uint32_t type = entry.style & BS_TYPEMASK;
  // Either the control class or the button type can make it a radio button, so a kBorCheck entry
  // with a radio type is one too.
  radio_ = entry.control_class == ControlClass::kBorRadio || type == BS_RADIOBUTTON ||
           type == BS_AUTORADIOBUTTON;
  // An automatic control changes its own mark on a click. The kBorRadio and kBorCheck classes do
  // so unless the style names one of the two plain types; an ordinary button needs one of the two
  // auto types.
  automatic_ = type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON ||
               (entry.control_class != ControlClass::kButton && type != BS_CHECKBOX &&
                type != BS_RADIOBUTTON);
  setAccessibleName(ToScreen(text_));
  connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
}

void CheckControl::SetText(std::string_view cp1252) {
  Control::SetText(cp1252);
  setAccessibleName(ToScreen(text_));
}

// Sets the mark without a notification, so the program, or a peer in the group, can change it
// without a message coming back.
void CheckControl::set_check_state(int state) {
  state_ = state;
  update();
}

// Changes the mark first and notifies last, so that a receiver which asks for the state gets the
// new one. A control that is not automatic just notifies, and the program sets the mark.
void CheckControl::Clicked() {
  if (automatic_) {
    if (radio_) {
      // Peers that are no automatic radio buttons keep their state, even when they are in the same
      // group.
      for (CheckControl* peer : group_)
        if (peer != this && peer->is_radio() && peer->is_automatic())
          peer->set_check_state(BST_UNCHECKED);
      set_check_state(BST_CHECKED);
    } else {
      // Any state other than BST_CHECKED turns into checked, an undetermined one included.
      set_check_state(state_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    }
  }
  Notify(BN_CLICKED);
}

void CheckControl::ActivateMnemonic() {
  setFocus(Qt::ShortcutFocusReason);
  Clicked();
}

// The mark grows with the font, from 11 pixels up, but stays within the control's height. With an
// ascent of 12 and a height of 20 it is 14 wide, 3 from the top and 1 from the edge. Painting and
// sizeHint both rely on this rectangle.
QRect CheckControl::IndicatorRect() const {
  const int size = std::min(std::max(fontMetrics().ascent() + 2, 11), std::max(height(), 1));
  const int top = (height() - size) / 2;
  const int left = (control_style() & BS_LEFTTEXT) ? width() - size - 1 : 1;
  return QRect(left, top, size, size);
}

QSize CheckControl::sizeHint() const {
  const QRect box = IndicatorRect();
  return QSize(box.width() + 6 + fontMetrics().horizontalAdvance(ToScreen(text_)),
               std::max(box.height(), fontMetrics().height()));
}

// A click on the label counts as much as one on the mark.
bool CheckControl::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CheckControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = IndicatorRect();
  const bool checked = state_ != BST_UNCHECKED;
  // The mark is drawn by hand in a kBorDlg dialog and for the kBorRadio and kBorCheck classes
  // anywhere. An ordinary button in another dialog takes the style's own mark.
  if (look() == DialogClass::kBorDlg || control_class() != ControlClass::kButton) {
    // Sunken twice: grey and white outside, black and face grey inside.
    const QColor shadow(kBorShadow), light(kBorHighlight), face(kBorFace), black(Qt::black);
    const QColor fill = isDown() || !isEnabled() ? face : light;
    const QColor mark = isEnabled() ? black : shadow;
    if (radio_) {
      painter.setRenderHint(QPainter::Antialiasing);
      // The corners go top, right, bottom, left. The edges below count on this order: 3 to 0 and 0
      // to 1 are the two upper sides, the rest the lower ones.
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
      // Half a pixel inwards puts a line one pixel wide on the middle of the pixels and keeps it
      // inside the box.
      const QRectF outer = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
      const QPolygonF outside = diamond(outer);
      const QPolygonF inside = diamond(outer.adjusted(1.4, 1.4, -1.4, -1.4));
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill);
      painter.drawPolygon(outside);
      edges(outside, shadow, light);
      edges(inside, black, face);
      if (checked) {
        // 28% off each side leaves 44% for the mark: a 14 pixel box has an outline 13 wide, an
        // inset of 3.64 and a mark 5.72 wide.
        const qreal inset = outer.width() * 0.28;
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        painter.drawPolygon(diamond(outer.adjusted(inset, inset, -inset, -inset)));
      }
    } else {
      painter.fillRect(box, fill);
      // The lower colour is drawn second and so takes the two corners that both pairs of lines
      // touch.
      const auto edges = [&](const QRect& r, const QColor& upper, const QColor& lower) {
        painter.setPen(upper);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(lower);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
      };
      edges(box, shadow, light);
      edges(box.adjusted(1, 1, -1, -1), black, face);
      if (checked) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
        // The tick gets thicker with the box: one of 14 pixels leaves 9 inside and a pen of 2.25.
        // Below 1.5 it would be too faint to read.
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
  // The mark may have switched this on. The dotted focus frame needs it off to stay on whole
  // pixels.
  painter.setRenderHint(QPainter::Antialiasing, false);
  QRect text_area = rect();
  // The text starts a few pixels from the mark, on the side the style leaves free: with a mark
  // from 1 to 14 it begins at 19.
  if (control_style() & BS_LEFTTEXT) {
    text_area.setRight(box.left() - 4);
  } else {
    text_area.setLeft(box.right() + 5);
  }
  const QString text = ToScreen(text_);
  const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(text_area, flags, text);
  if (hasFocus() && !text.isEmpty()) {
    // The frame hugs the text and is cut to the control. The extra pixel taken off at right and
    // bottom is there because drawRect paints one pixel beyond the rectangle's size.
    QRect used = painter.boundingRect(text_area, flags, text).adjusted(-1, 0, 1, 0);
    used = used.intersected(rect().adjusted(0, 0, -1, -1));
    QPen dotted(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(used);
  }
}

// ---------------------------------------------------------------------------
// GroupBox

GroupBox::GroupBox(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent)
    : QWidget(parent), Control(entry, env) {}

void GroupBox::SetText(std::string_view cp1252) { Control::SetText(cp1252); }

void GroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString text = ToScreen(text_);
  // The frame starts half a line down, so that its upper edge runs through the middle of the
  // caption.
  const int half = fontMetrics().height() / 2;
  const QRect frame = rect().adjusted(0, half, -1, -1);
  painter.setPen(palette().color(QPalette::Dark));
  // Dark and light rectangles one pixel apart look like an engraved line. In a box 100 wide the
  // dark sides stand at 0 and 98, the light ones at 1 and 99.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
  if (text.isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  QRect label =
      painter.boundingRect(rect().adjusted(8, 0, -8, 0), flags, text).adjusted(-2, 0, 2, 0);
  // Wipes out the piece of frame behind the caption, so it has to come after the frame and before
  // the text.
  painter.fillRect(label, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(label.adjusted(2, 0, -2, 0), flags, text);
}

// ---------------------------------------------------------------------------
// ShadeControl

ShadeControl::ShadeControl(const DialogControl& entry, const ControlEnvironment& env,
                           QWidget* parent)
    : QWidget(parent), Control(entry, env) {
  // A shade is decoration; clicks inside its frame go on to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadeControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor dark(kBorShadow), light(kBorHighlight);
  const int right = width() - 1, bottom = height() - 1;
  // The second colour is painted last and takes the corners at upper right and lower left.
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
    // A control one pixel high has room for the first line alone; the second would fall outside
    // it.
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
  // Dark before light looks cut into the surface, light before dark looks raised. A kind not
  // listed here gets the sunken frame.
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
  // Goes through SetText rather than leaving the text set by Control, because an icon has to load
  // its picture from that name.
  StaticControl::SetText(entry.text);
}

void StaticControl::SetText(std::string_view cp1252) {
  Control::SetText(cp1252);
  if ((control_style() & SS_TYPEMASK) == SS_ICON) picture_ = pictures()(text_, devicePixelRatioF());
  Layout();
}

void StaticControl::Place(const QRect& pixels) {
  // Remembers the place asked for, since Layout may give the widget a wider one. Starting from the
  // widget's own geometry would add the growth again at each change of text or font.
  placed_ = pixels;
  Layout();
}

void StaticControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The room a line of text needs depends on the font, so it is worked out anew.
  if (event->type() == QEvent::FontChange) Layout();
}

void StaticControl::Layout() {
  // Until Place has been called there is nothing to lay out; the constructor's SetText comes by
  // here as well.
  if (placed_.isNull()) return;
  QRect area = placed_;
  // A field with room for less than two lines cannot wrap, so it may be widened to show its whole
  // text. A higher one, or a text with its own line break, keeps the size given.
  const bool one_line =
      placed_.height() < 2 * fontMetrics().lineSpacing() && text_.find('\n') == std::string::npos;
  if ((control_style() & SS_TYPEMASK) != SS_ICON && one_line) {
    const int flags = (control_style() & SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
    const int needed =
        fontMetrics().boundingRect(QRect(), flags | Qt::TextSingleLine, ToScreen(text_)).width() +
        1;
    const int extra = needed - placed_.width();
    if (extra > 0) {
      // The text must not seem to move, so the growth goes where the alignment leaves it free.
      // With 57 needed and 50 given, 7 are missing: centred text gets 3 on the left and 4 on the
      // right, other text all 7 on one side.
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
    // A picture that was not found is not asked for again at each repaint; a new SetText tries
    // once more.
    if (picture_.devicePixelRatio() != devicePixelRatioF() && !picture_.isNull())
      picture_ = pictures()(text_, devicePixelRatioF());
    if (picture_.isNull()) return;
    painter.drawImage(QPointF(0, 0), picture_);
    return;
  }
  // Text wraps at words unless the style is SS_LEFTNOWORDWRAP, and an '&' underlines the next
  // letter unless SS_NOPREFIX is set. Layout measures with the same rule for '&'; the two have to
  // agree or the width comes out wrong.
  int flags = Qt::AlignTop | Qt::TextExpandTabs | TextAlignment(control_style());
  if ((control_style() & SS_TYPEMASK) != SS_LEFTNOWORDWRAP) flags |= Qt::TextWordWrap;
  if (!(control_style() & SS_NOPREFIX)) flags |= Qt::TextShowMnemonic;
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rect(), flags, BreaksToScreen(text_));
}

// ---------------------------------------------------------------------------
// EditControl

EditControl::EditControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent)
    : QLineEdit(parent), Control(entry, env) {
  setFrame((entry.style & WS_BORDER) != 0);
  setAlignment(TextAlignment(entry.style) | Qt::AlignVCenter);
  setReadOnly((entry.style & ES_READONLY) != 0);
  if (entry.style & ES_PASSWORD) setEchoMode(QLineEdit::Password);
  // Replaces QLineEdit's own limit of 32767 characters.
  setMaxLength(65535);
  quiet_ = true;
  setText(ToScreen(entry.text));
  quiet_ = false;
  // From here on the line edit holds the text and Text() reads it there; the copy in Control would
  // go stale with the first key typed.
  text_.clear();
  // Connected after the first text is set, so that making the control sends no EN_CHANGE.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!quiet_) Notify(EN_CHANGE);
  });
}

void EditControl::SetText(std::string_view cp1252) {
  // Qt's signal is held back and one EN_CHANGE is sent by hand. The program so gets exactly one
  // for a SetText, even when the text was the same and Qt would have sent none.
  quiet_ = true;
  setText(ToScreen(cp1252));
  quiet_ = false;
  Notify(EN_CHANGE);
}

std::string EditControl::Text() const { return FromScreen(text()); }

// Zero or less means the full length, not an empty field.
void EditControl::LimitText(int max_chars) { setMaxLength(max_chars <= 0 ? 65535 : max_chars); }

void EditControl::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (!IgnoredFocusChange(event)) Notify(EN_SETFOCUS);
}

void EditControl::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!IgnoredFocusChange(event)) Notify(EN_KILLFOCUS);
}

// ---------------------------------------------------------------------------
// MultiLineEditControl

MultiLineEditControl::MultiLineEditControl(const DialogControl& entry,
                                           const ControlEnvironment& env, QWidget* parent)
    : QPlainTextEdit(parent), Control(entry, env) {
  setFrameShape((entry.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  setLineWrapMode((entry.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                 : QPlainTextEdit::WidgetWidth);
  SetScrollPolicy(this, entry.style, false);
  setReadOnly((entry.style & ES_READONLY) != 0);
  // Tab goes to the next control instead of into the text.
  setTabChangesFocus(true);
  text_.clear();
  setting_ = true;
  setPlainText(BreaksToScreen(entry.text));
  setting_ = false;
  // The state TextChanged falls back on when it refuses the user's first change.
  accepted_text_ = toPlainText();
  connect(this, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
}

// Sends no EN_CHANGE, unlike EditControl, because TextChanged returns at once while setting_ is
// on. The program's text is also not measured against the limit or the height; it becomes the
// accepted text as it is.
void MultiLineEditControl::SetText(std::string_view cp1252) {
  setting_ = true;
  setPlainText(BreaksToScreen(cp1252));
  setting_ = false;
  accepted_text_ = toPlainText();
  accepted_cursor_ = 0;
}

std::string MultiLineEditControl::Text() const {
  QString text = toPlainText();
  // All kinds of break are first made LF, so that the last step makes one CR LF of each: "a\nb" on
  // the screen is "a\r\nb" for the program.
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromScreen(text);
}

// 0 stands for no limit. Text already in the field is not cut; the limit counts from the next
// change by the user.
void MultiLineEditControl::LimitText(int max_chars) { limit_ = std::max(max_chars, 0); }

// Tells whether the text has more lines than the field shows at once. It matters for fields
// without ES_AUTOVSCROLL, where typing stops at the last visible line; with that style the answer
// is always no.
bool MultiLineEditControl::Overflows() const {
  if (control_style() & ES_AUTOVSCROLL) return false;
  const qreal margin = document()->documentMargin();
  const qreal width = viewport()->width() - 2 * margin;
  const int line_height = std::max(fontMetrics().lineSpacing(), 1);
  // Whole lines only, and at least one: a height of 70 with margins of 4 and lines of 15 leaves 62
  // and so room for 4.
  const int capacity =
      std::max(1, static_cast<int>((viewport()->height() - 2 * margin) / line_height));
  int lines = 0;
  const QStringList paragraphs = toPlainText().split(QLatin1Char('\n'));
  for (const QString& paragraph : paragraphs) {
    if (lineWrapMode() == QPlainTextEdit::NoWrap) {
      ++lines;
      continue;
    }
    // Breaks the paragraph as the editor would, with the wrap mode QPlainTextEdit has by default,
    // just to count the lines. With another mode the count and the screen would differ.
    QTextLayout layout(paragraph, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // The width decides where this line ends, so it must be set before the next createLine.
      line.setLineWidth(width);
      ++lines;
    }
    layout.endLayout();
  }
  return lines > capacity;
}

// Takes back a change that makes the text too long or too high. Qt reports a change after it has
// happened, so the last accepted text and cursor are put back with a beep, and no EN_CHANGE goes
// out.
void MultiLineEditControl::TextChanged() {
  if (setting_) return;
  const bool too_long = limit_ > 0 && toPlainText().size() > limit_;
  if (too_long || Overflows()) {
    // setPlainText sends textChanged again; the flag keeps that from running into this method a
    // second time.
    setting_ = true;
    setPlainText(accepted_text_);
    // setPlainText leaves the cursor at the start, so it is put back where the last accepted
    // change had left it.
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(accepted_cursor_, static_cast<int>(accepted_text_.size())));
    setTextCursor(cursor);
    setting_ = false;
    QApplication::beep();
    return;
  }
  accepted_text_ = toPlainText();
  accepted_cursor_ = textCursor().position();
  Notify(EN_CHANGE);
}

void MultiLineEditControl::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Ctrl+Enter breaks the line even in a field that leaves the plain Enter key to the dialog.
  if (enter && (event->modifiers() & Qt::ControlModifier)) {
    insertPlainText(QStringLiteral("\n"));
    return;
  }
  if (enter && !WantsReturn()) {
    // An ignored key travels on to the parent, where it can press the default button.
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEditControl::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (!IgnoredFocusChange(event)) Notify(EN_SETFOCUS);
}

void MultiLineEditControl::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (!IgnoredFocusChange(event)) Notify(EN_KILLFOCUS);
}

// ---------------------------------------------------------------------------
// ItemListControl

bool ItemListControl::sorted() const {
  // The two kinds of control use different bits for sorting, and the same bit means something else
  // in the other kind, so the class has to be asked first.
  if (control_class() == ControlClass::kListBox) return (control_style() & LBS_SORT) != 0;
  return (control_style() & CBS_SORT) != 0;
}

// Appends, or in a sorted control puts the text after the last of its equals, so that equal items
// stay in the order they were added. The search stops at the first greater item and therefore
// expects the list to be in order; the program's own collation, when set, replaces CompareFolded.
int ItemListControl::AddString(std::string_view text) {
  int index = RawCount();
  if (sorted()) {
    const Collation compare = collation_ != nullptr ? collation_ : CompareFolded;
    index = 0;
    while (index < RawCount() && compare(RawItem(index), text) <= 0) ++index;
  }
  RawInsert(index, text);
  return index;
}

// Puts the text just where it is told, even in a sorted control. -1 appends, and an index equal to
// the count does the same; anything else outside the list is CB_ERR.
int ItemListControl::InsertString(int index, std::string_view text) {
  if (index == -1) index = RawCount();
  if (index < 0 || index > RawCount()) return CB_ERR;
  RawInsert(index, text);
  return index;
}

// Returns the number of items left, not the index.
int ItemListControl::DeleteString(int index) {
  if (index < 0 || index >= RawCount()) return CB_ERR;
  RawRemove(index);
  return RawCount();
}

void ItemListControl::ResetContent() { RawClear(); }

int ItemListControl::GetCount() const { return RawCount(); }

int ItemListControl::GetCurSel() const { return RawSelection(); }

// An index outside the list, -1 included, clears the selection and returns CB_ERR; for -1 that
// answer is the normal one. The user's notifications are not sent, because RawSelect is silent.
int ItemListControl::SetCurSel(int index) {
  if (index < 0 || index >= RawCount()) {
    RawSelect(-1);
    return CB_ERR;
  }
  RawSelect(index);
  return index;
}

int ItemListControl::GetText(int index, std::string& text) const {
  // On CB_ERR the caller's text is left as it was.
  if (index < 0 || index >= RawCount()) return CB_ERR;
  text = RawItem(index);
  return static_cast<int>(text.size());
}

int ItemListControl::GetTextLen(int index) const {
  if (index < 0 || index >= RawCount()) return CB_ERR;
  return static_cast<int>(RawItem(index).size());
}

// Empty for an index outside the list, so that callers can pass a selection of -1 straight in.
std::string ItemListControl::ItemText(int index) const {
  if (index < 0 || index >= RawCount()) return {};
  return RawItem(index);
}

// Looks at the items after `start`, wraps round and tries `start` itself last: with 4 items and
// start 2 the order is 3, 0, 1, 2. A start of -1, or one outside the list, begins at item 0.
int ItemListControl::FindString(int start, std::string_view prefix) const {
  const int count = RawCount();
  if (count == 0) return CB_ERR;
  if (start < -1 || start >= count) start = -1;
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    if (StartsWithFolded(RawItem(index), prefix)) return index;
  }
  return CB_ERR;
}

int ItemListControl::FindStringExact(int start, std::string_view text) const {
  const int count = RawCount();
  if (count == 0) return CB_ERR;
  if (start < -1 || start >= count) start = -1;
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    if (CompareFolded(RawItem(index), text) == 0) return index;
  }
  return CB_ERR;
}

// When nothing matches, the present selection stays.
int ItemListControl::SelectString(int start, std::string_view prefix) {
  const int index = FindString(start, prefix);
  if (index == CB_ERR) return CB_ERR;
  RawSelect(index);
  return index;
}

// ---------------------------------------------------------------------------
// ComboControl

namespace {

// Styles that open a drop-down list as a menu over the box (Fusion among
// them) let it grow to the screen's height; the template gives the list's
// height, so it drops below the box and scrolls.
class ListBelowTheBox : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

QStyle* DropDownStyle() {
  // One style serves all combo boxes, since a widget does not own the style it is given. It
  // belongs to the application and goes with it; the QPointer then turns null, and a later
  // application gets a new one.
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new ListBelowTheBox;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

ComboControl::ComboControl(const DialogControl& entry, const ControlEnvironment& env,
                           QWidget* parent)
    : QComboBox(parent), ItemListControl(entry, env) {
  text_.clear();
  setStyle(DropDownStyle());
  if ((entry.style & CBS_KINDMASK) == CBS_DROPDOWN) {
    setEditable(true);
    // Without this Enter would add the typed text to the list, and without the next line Qt would
    // complete what the user types.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->setMaxLength(65535);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
      if (!quiet_) Notify(CBN_EDITCHANGE);
    });
  }
  // Every choice of the user, the item already selected included.
  connect(this, &QComboBox::activated, this, [this] {
    if (!quiet_) Notify(CBN_SELCHANGE);
  });
}

void ComboControl::SetText(std::string_view cp1252) {
  // In an editable box the text changes and the selection does not. Otherwise the text can only be
  // one of the items: an exact match regardless of case is selected, and without one nothing
  // happens.
  if (isEditable()) {
    quiet_ = true;
    lineEdit()->setText(ToScreen(cp1252));
    quiet_ = false;
    return;
  }
  const int index = FindStringExact(-1, cp1252);
  if (index != CB_ERR) RawSelect(index);
}

std::string ComboControl::Text() const {
  if (isEditable()) return FromScreen(lineEdit()->text());
  return ItemText(currentIndex());
}

void ComboControl::Place(const QRect& pixels) {
  placed_ = pixels;
  Layout();
}

// The height in the template covers the box with its list open. The box takes its natural height
// and the rest is turned into rows: 100 given, a box of 24 and rows of 18 leave 76, so 4 items are
// shown before the list scrolls.
void ComboControl::Layout() {
  if (placed_.isNull()) return;
  const int box_height = sizeHint().height();
  setGeometry(placed_.x(), placed_.y(), placed_.width(), box_height);
  const int row = std::max(fontMetrics().height() + 2, 1);
  setMaxVisibleItems(std::max(1, (placed_.height() - box_height) / row));
}

void ComboControl::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) Layout();
}

void ComboControl::LimitText(int max_chars) {
  if (isEditable()) lineEdit()->setMaxLength(max_chars <= 0 ? 65535 : max_chars);
}

void ComboControl::showPopup() {
  // Sent before the list opens, so that the program can still fill it. The closing one goes out
  // after the list is gone.
  Notify(CBN_DROPDOWN);
  QComboBox::showPopup();
}

void ComboControl::hidePopup() {
  QComboBox::hidePopup();
  Notify(CBN_CLOSEUP);
}

int ComboControl::RawCount() const { return count(); }

std::string ComboControl::RawItem(int index) const {
  // Items carry their original bytes beside the screen text, so the program gets back exactly what
  // it put in, whatever the conversion does.
  return itemData(index).toByteArray().toStdString();
}

void ComboControl::RawInsert(int index, std::string_view text) {
  quiet_ = true;
  const int selection = currentIndex();
  const QString edit_text = isEditable() ? lineEdit()->text() : QString();
  insertItem(index, ToScreen(text), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  // Qt selects the first item put into an empty box. Here nothing may be selected until someone
  // chooses, so the state is put back, along with the text in the edit field that this would
  // overwrite.
  if (selection == -1) {
    setCurrentIndex(-1);
    if (isEditable()) lineEdit()->setText(edit_text);
  }
  quiet_ = false;
}

void ComboControl::RawRemove(int index) {
  quiet_ = true;
  const int selection = currentIndex();
  const QString edit_text = isEditable() ? lineEdit()->text() : QString();
  removeItem(index);
  // Qt would move on to a neighbour when the selected item goes; here the selection is cleared
  // instead. The typed text is restored afterwards because both steps can change it.
  if (selection == index) setCurrentIndex(-1);
  if (isEditable()) lineEdit()->setText(edit_text);
  quiet_ = false;
}

void ComboControl::RawClear() {
  quiet_ = true;
  clear();
  if (isEditable()) lineEdit()->clear();
  quiet_ = false;
}

int ComboControl::RawSelection() const { return currentIndex(); }

void ComboControl::RawSelect(int index) {
  quiet_ = true;
  setCurrentIndex(index);
  // Set by hand because choosing the index that is already current changes nothing in Qt, and text
  // typed since would stay.
  if (isEditable()) lineEdit()->setText(index < 0 ? QString() : itemText(index));
  quiet_ = false;
}

// The open list takes the keyboard for a while; the box keeps the focus.
void ComboControl::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // has_focus_ makes the two focus messages come in turn: no second CBN_SETFOCUS when the focus
  // returns from the list, and no CBN_KILLFOCUS while the list is open.
  if (has_focus_ || IgnoredFocusChange(event)) return;
  has_focus_ = true;
  Notify(CBN_SETFOCUS);
}

void ComboControl::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (!has_focus_ || IgnoredFocusChange(event) || view()->isVisible()) return;
  has_focus_ = false;
  Notify(CBN_KILLFOCUS);
}

// ---------------------------------------------------------------------------
// SimpleComboControl

SimpleComboControl::SimpleComboControl(const DialogControl& entry, const ControlEnvironment& env,
                                       QWidget* parent)
    : QWidget(parent),
      ItemListControl(entry, env),
      edit_(new QLineEdit(this)),
      list_(new QListWidget(this)) {
  text_.clear();
  edit_->setMaxLength(65535);
  // The keyboard stays with the edit field; eventFilter passes the arrow keys on to the list.
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The list may always scroll vertically, whatever the template says; CBS_DISABLENOSCROLL makes
  // the bar permanent.
  SetScrollPolicy(list_, entry.style | WS_VSCROLL, (entry.style & CBS_DISABLENOSCROLL) != 0);
  setFocusProxy(edit_);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, [this] {
    if (!quiet_) Notify(CBN_EDITCHANGE);
  });
  list_->viewport()->installEventFilter(this);
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (quiet_) return;
    // Keeps a press from being reported twice. On a new row the selection changes first and sets
    // this flag, so itemPressed stays silent; on the row already selected no change comes, and
    // itemPressed reports it.
    changed_in_press_ = pressing_;
    UserSelected(RawSelection());
  });
  // Pressing the item already selected is a choice too.
  connect(list_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
    if (!changed_in_press_) UserSelected(list_->row(item));
    pressing_ = false;
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Notify(CBN_DBLCLK); });
}

void SimpleComboControl::SetText(std::string_view cp1252) {
  quiet_ = true;
  edit_->setText(ToScreen(cp1252));
  quiet_ = false;
}

std::string SimpleComboControl::Text() const { return FromScreen(edit_->text()); }

void SimpleComboControl::Place(const QRect& pixels) { setGeometry(pixels); }

void SimpleComboControl::Layout() {
  // The edit field gets its natural height but no more than the control has; the list takes what
  // is left, which may be nothing.
  const int edit_height = std::min(edit_->sizeHint().height(), height());
  edit_->setGeometry(0, 0, width(), edit_height);
  list_->setGeometry(0, edit_height, width(), std::max(0, height() - edit_height));
}

void SimpleComboControl::resizeEvent(QResizeEvent*) { Layout(); }

void SimpleComboControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) Layout();
}

void SimpleComboControl::LimitText(int max_chars) {
  edit_->setMaxLength(max_chars <= 0 ? 65535 : max_chars);
}

// The common end of mouse and arrow keys: the item goes into the edit field, fully marked so that
// typing replaces it, and then the program is told. RawSelect is silent, so this does not set
// itself off again.
void SimpleComboControl::UserSelected(int index) {
  if (index < 0 || index >= RawCount()) return;
  RawSelect(index);
  edit_->selectAll();
  Notify(CBN_SELCHANGE);
}

// Watches the two inner widgets. False lets an event go on to its widget, true ends it here.
bool SimpleComboControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      pressing_ = true;
      changed_in_press_ = false;
    }
    return false;
  }
  if (watched != edit_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
      if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) return false;
      if (RawCount() == 0) return true;
      const int selection = RawSelection();
      int next = key->key() == Qt::Key_Up ? selection - 1 : selection + 1;
      // With nothing selected either arrow goes to the first item. At the ends the clamp gives the
      // selected row again, so Down on the last of 3 items sends no message.
      if (selection < 0) next = 0;
      next = std::clamp(next, 0, RawCount() - 1);
      if (next != selection) UserSelected(next);
      return true;
    }
    case QEvent::FocusIn:
      if (!IgnoredFocusChange(static_cast<QFocusEvent*>(event))) Notify(CBN_SETFOCUS);
      return false;
    case QEvent::FocusOut:
      if (!IgnoredFocusChange(static_cast<QFocusEvent*>(event))) Notify(CBN_KILLFOCUS);
      return false;
    default: return false;
  }
}

int SimpleComboControl::RawCount() const { return list_->count(); }

std::string SimpleComboControl::RawItem(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

void SimpleComboControl::RawInsert(int index, std::string_view text) {
  quiet_ = true;
  auto* item = new QListWidgetItem(ToScreen(text));
  item->setData(Qt::UserRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  list_->insertItem(index, item);
  quiet_ = false;
}

void SimpleComboControl::RawRemove(int index) {
  quiet_ = true;
  const int selection = RawSelection();
  // takeItem hands the item over to the caller, who must delete it.
  delete list_->takeItem(index);
  // The list may make a neighbour current when the selected row goes; that would be a choice
  // nobody made.
  if (selection == index) {
    list_->clearSelection();
    list_->setCurrentRow(-1);
  }
  quiet_ = false;
}

void SimpleComboControl::RawClear() {
  quiet_ = true;
  list_->clear();
  edit_->clear();
  quiet_ = false;
}

int SimpleComboControl::RawSelection() const {
  // Asks for the selected item and not the current row, since a row can be current without being
  // selected.
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void SimpleComboControl::RawSelect(int index) {
  quiet_ = true;
  if (index < 0) {
    list_->clearSelection();
    list_->setCurrentRow(-1);
    edit_->clear();
  } else {
    list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(list_->item(index));
    edit_->setText(list_->item(index)->text());
  }
  quiet_ = false;
}

// ---------------------------------------------------------------------------
// ListBoxControl

ListBoxControl::ListBoxControl(const DialogControl& entry, const ControlEnvironment& env,
                               QWidget* parent)
    : QListWidget(parent), ItemListControl(entry, env) {
  text_.clear();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape((entry.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  SetScrollPolicy(this, entry.style, false);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    // A selection that was cleared is not reported as a choice.
    if (!quiet_ && Notifies() && RawSelection() >= 0) Notify(LBN_SELCHANGE);
  });
}

std::string ListBoxControl::Text() const { return ItemText(RawSelection()); }

int ListBoxControl::RawCount() const { return count(); }

std::string ListBoxControl::RawItem(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? entry->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

void ListBoxControl::RawInsert(int index, std::string_view text) {
  quiet_ = true;
  auto* entry = new QListWidgetItem(ToScreen(text));
  entry->setData(Qt::UserRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  insertItem(index, entry);
  quiet_ = false;
}

void ListBoxControl::RawRemove(int index) {
  quiet_ = true;
  const int selection = RawSelection();
  delete takeItem(index);
  if (selection == index) {
    clearSelection();
    setCurrentRow(-1);
  }
  quiet_ = false;
}

void ListBoxControl::RawClear() {
  quiet_ = true;
  clear();
  quiet_ = false;
}

int ListBoxControl::RawSelection() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBoxControl::RawSelect(int index) {
  // Silent, so a selection made by the program sends no LBN_SELCHANGE. A negative index clears
  // both the selection and the current row; a valid one is also scrolled into view.
  quiet_ = true;
  if (index < 0) {
    clearSelection();
    setCurrentRow(-1);
  } else {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
  }
  quiet_ = false;
}

void ListBoxControl::focusInEvent(QFocusEvent* event) {
  quiet_ = true;  // the view may make a row current on focus; that is no choice
  QListWidget::focusInEvent(event);
  quiet_ = false;
  if (!IgnoredFocusChange(event)) Notify(LBN_SETFOCUS);
}

void ListBoxControl::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  if (!IgnoredFocusChange(event)) Notify(LBN_KILLFOCUS);
}

void ListBoxControl::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  // A double click on the empty space below the last item is no choice and is not reported.
  if (Notifies() && itemAt(event->position().toPoint()) != nullptr) Notify(LBN_DBLCLK);
}

// ---------------------------------------------------------------------------
// ScrollBarControl

ScrollBarControl::ScrollBarControl(const DialogControl& entry, const ControlEnvironment& env,
                                   QWidget* parent)
    : QScrollBar((entry.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent),
      Control(entry, env) {
  text_.clear();
  SetRange(0, 0);
  setSingleStep(1);
  // A dragged thumb reports every position it passes (SB_THUMBTRACK) and the
  // one it is let go at (SB_THUMBPOSITION).
  setTracking(true);
  // The thumb as a raised face on a darker groove, as the classic desktop
  // draws it, whatever the style's own light-on-light colours.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(192, 192, 192));
  colours.setColor(QPalette::Button, QColor(236, 236, 236));
  setPalette(colours);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { Action(action); });
  connect(this, &QAbstractSlider::sliderReleased, this,
          [this] { Report(SB_THUMBPOSITION, sliderPosition()); });
}

unsigned ScrollBarControl::message() const {
  return orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
}

void ScrollBarControl::SetRange(int min, int max) {
  min_ = min;
  // A maximum below the minimum is taken as no range at all. Range 5 to 5 gives Qt 5 to 6 with a
  // page of 1000, while pos_ is still held to 5, so the extra step is not seen by the program.
  max_ = std::max(min, max);
  // The desktop's scroll bar ignores clicks without a range; one step more
  // and a thumb filling the groove keep the arrows alive and look empty.
  const bool empty = max_ == min_;
  const QSignalBlocker quiet(this);
  setRange(min_, empty ? min_ + 1 : max_);
  setPageStep(empty ? 1000 : 1);
  pos_ = std::clamp(pos_, min_, max_);
  setValue(pos_);
}

int ScrollBarControl::SetPos(int pos) {
  // The program moving the thumb is no action of the user's.
  const QSignalBlocker quiet(this);
  const int before = pos_;
  // A position outside the range goes to the nearer end, and the answer is the position before the
  // call.
  pos_ = std::clamp(pos, min_, max_);
  setValue(pos_);
  setSliderPosition(pos_);
  return before;
}

void ScrollBarControl::Report(int code, int position) {
  // Notes that a scroll is under way, so that letting go of the mouse or key sends the closing
  // SB_ENDSCROLL.
  pending_end_ = true;
  Send(Message::Scroll(message(), id(), code, position));
}

// Translates Qt's slider actions into scroll codes. Qt calls this when the slider position has
// moved but the value has not yet followed, so putting the position back here cancels the move;
// the program answers the message with SetPos if it wants one.
void ScrollBarControl::Action(int action) {
  int code = -1;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    case QAbstractSlider::SliderMove:
      if (isSliderDown()) {
        // While it is dragged the thumb follows the mouse, so it is not put back here, and the
        // message carries the thumb's place instead of pos_.
        Report(SB_THUMBTRACK, sliderPosition());
        return;
      }
      // The mouse wheel: one line a notch, the way it turned.
      if (sliderPosition() != pos_) code = sliderPosition() > pos_ ? SB_LINEDOWN : SB_LINEUP;
      break;
    default: break;
  }
  // The thumb moves only when the program says so.
  {
    const QSignalBlocker quiet(this);
    setSliderPosition(pos_);
  }
  if (code >= 0) Report(code, pos_);
}

void ScrollBarControl::mouseReleaseEvent(QMouseEvent* event) {
  // Qt's handler sends sliderReleased and so SB_THUMBPOSITION. After it the thumb goes to wherever
  // the program has left pos_, and SB_ENDSCROLL comes last, once.
  QScrollBar::mouseReleaseEvent(event);
  {
    const QSignalBlocker quiet(this);
    setSliderPosition(pos_);
  }
  if (pending_end_) {
    pending_end_ = false;
    Send(Message::Scroll(message(), id(), SB_ENDSCROLL, pos_));
  }
}

void ScrollBarControl::keyReleaseEvent(QKeyEvent* event) {
  QScrollBar::keyReleaseEvent(event);
  // A held key sends releases of its own while it repeats. They are passed over, so a long press
  // gives many line messages and one SB_ENDSCROLL.
  if (event->isAutoRepeat() || !pending_end_) return;
  pending_end_ = false;
  Send(Message::Scroll(message(), id(), SB_ENDSCROLL, pos_));
}

// ---------------------------------------------------------------------------

std::unique_ptr<Control> CreateControl(const DialogControl& entry, QWidget* parent,
                                       const ControlEnvironment& env) {
  // The widget is owned by the returned pointer and also has a Qt parent, which deletes its
  // children. The pointer must therefore be reset or released before the parent is destroyed.
  std::unique_ptr<Control> control;
  const std::uint32_t type = entry.style & BS_TYPEMASK;
  switch (entry.control_class) {
    case ControlClass::kBorBtn:
      control = std::make_unique<PictureButton>(entry, env, parent);
      break;
    case ControlClass::kBorRadio:
    case ControlClass::kBorCheck:
      control = std::make_unique<CheckControl>(entry, env, parent);
      break;
    case ControlClass::kBorShade:
      control = std::make_unique<ShadeControl>(entry, env, parent);
      break;
    case ControlClass::kStatic:
      control = std::make_unique<StaticControl>(entry, env, parent);
      break;
    case ControlClass::kEdit:
      if (entry.style & ES_MULTILINE) {
        control = std::make_unique<MultiLineEditControl>(entry, env, parent);
      } else {
        control = std::make_unique<EditControl>(entry, env, parent);
      }
      break;
    case ControlClass::kComboBox:
      // Both drop-down kinds share one class, which makes itself editable or not. The remaining
      // kind shows its list all the time and is built from a line edit and a list.
      if ((entry.style & CBS_KINDMASK) == CBS_DROPDOWN ||
          (entry.style & CBS_KINDMASK) == CBS_DROPDOWNLIST) {
        control = std::make_unique<ComboControl>(entry, env, parent);
      } else {
        control = std::make_unique<SimpleComboControl>(entry, env, parent);
      }
      break;
    case ControlClass::kListBox:
      control = std::make_unique<ListBoxControl>(entry, env, parent);
      break;
    case ControlClass::kScrollBar:
      control = std::make_unique<ScrollBarControl>(entry, env, parent);
      break;
    case ControlClass::kButton:
      if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
          type == BS_AUTORADIOBUTTON) {
        control = std::make_unique<CheckControl>(entry, env, parent);
      } else if (type == BS_GROUPBOX) {
        control = std::make_unique<GroupBox>(entry, env, parent);
      } else {
        // Whatever is neither a check, a radio nor a group type ends up as a push button.
        control = std::make_unique<PushButton>(entry, env, parent);
      }
      break;
  }
  QWidget* widget = control->widget();
  if (!control->TakesFocus()) {
    widget->setFocusPolicy(Qt::NoFocus);
  } else {
    // Without WS_TABSTOP a control can still be clicked into, but Tab passes it by.
    widget->setFocusPolicy((entry.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  }
  widget->setEnabled(!(entry.style & WS_DISABLED));
  // Hidden only on request; the others are left alone and appear together with their parent.
  if (entry.hidden) widget->setHidden(true);
  return control;
}

}  // namespace platform
