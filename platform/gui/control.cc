/*
 * Holds what the control families have in common. The constructor copies text, id, class and style
 * from the template entry, and sink, pictures and look from the environment. Notifications run one
 * way: Notify joins a code to the control's id, and Send hands the message to the sink. ControlOf
 * goes back from a Qt widget to its control, and the helpers in control_detail turn style bits and
 * line breaks into Qt's terms.
 */
#include "platform/gui/control.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <string>

#include "platform/case_blind.h"
#include "platform/gui/accessibility.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/qt_text.h"

namespace platform {
namespace control_detail {

QString BreaksToScreen(std::string_view cp1252) {
  std::string text;
  text.reserve(cp1252.size());
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    if (cp1252[i] == '\r') {
      // Drops a '\r' that belongs to a line break: in "a\r\r\nb" the first goes by the second test
      // and the second by this one, leaving "a\nb". A '\r' on its own stays.
      if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n') continue;
      if (i + 2 < cp1252.size() && cp1252[i + 1] == '\r' && cp1252[i + 2] == '\n') continue;
    }
    text.push_back(cp1252[i]);
  }
  return ToQString(text);
}

bool IgnoredFocusChange(const QFocusEvent* event) {
  return event->reason() == Qt::PopupFocusReason;
}

Qt::Alignment TextAlignment(std::uint32_t style) {
  switch (style & 0x3) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

void SetScrollPolicy(QAbstractScrollArea* area, std::uint32_t style, bool always) {
  const auto policy = [&](std::uint32_t bit) {
    // Without its style bit a bar stays off, even when `always` is set.
    if (!(style & bit)) return Qt::ScrollBarAlwaysOff;
    return always ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
  };
  area->setVerticalScrollBarPolicy(policy(WS_VSCROLL));
  area->setHorizontalScrollBarPolicy(policy(WS_HSCROLL));
}

}  // namespace control_detail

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
      look_(env.look) {
  InstallAccessibility();
}

Control::~Control() = default;

void Control::SetText(std::string_view cp1252) {
  text_ = cp1252;
  widget()->update();
}

std::string Control::Text() const { return text_; }

void Control::Place(const QRect& pixels) { widget()->setGeometry(pixels); }

char Control::Mnemonic() const {
  if (WantsChars()) return 0;
  switch (control_class_) {
    case ControlClass::kBorShade:
    case ControlClass::kScrollBar:
    case ControlClass::kEdit:
    case ControlClass::kComboBox:
    case ControlClass::kListBox: return 0;
    case ControlClass::kStatic:
      if ((style_ & SS_TYPEMASK) == SS_ICON || (style_ & SS_NOPREFIX)) return 0;
      break;
    default: break;
  }
  // Writing i + 1 < size() keeps the loop out of an empty text and ignores an "&" at the end. A
  // double "&&" is skipped as a pair, so "Save && &Quit" gives 'Q'.
  for (std::size_t i = 0; i + 1 < text_.size(); ++i) {
    if (text_[i] != '&') continue;
    if (text_[i + 1] == '&') {
      ++i;
      continue;
    }
    return UpperAscii(text_[i + 1]);
  }
  return 0;
}

void Control::ActivateMnemonic() { widget()->setFocus(Qt::ShortcutFocusReason); }

void Control::Notify(int code) const { Send(Message::Command(id_, code)); }

void Control::Send(const Message& message) const {
  // Calling an empty std::function would throw, so without a sink the message is dropped.
  if (sink_) sink_(message);
}

Control* ControlOf(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* control = dynamic_cast<Control*>(w)) return control;
    // The window itself is still tested, but the search does not go on into the window that owns
    // it.
    if (w->isWindow()) break;
  }
  return nullptr;
}

}  // namespace platform
