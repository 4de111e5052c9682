#pragma once
// What every control that a dialog template names is, besides its widget:
// a widget that keeps the original controls' text, item and notification
// semantics. Each control knows its id and sends its notifications as
// messages (messages.h) to one sink, the procedure of the dialog or window it
// belongs to; the families list what they send (button_controls.h,
// static_controls.h, edit_controls.h, list_controls.h,
// scroll_bar_control.h), and CreateControl (control_factory.h) makes the
// one a template entry names.
//
// Changes the program makes (SetCurSel, CheckButton, SetPos, a multi-line
// edit's SetText) send nothing.
//
// Texts are Windows-1252 bytes on both sides; what the user types that the
// code page lacks comes back in its nearest form (ā ⇒ a) or as '?'.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dialog_styles.h"
#include "platform/dialog_template.h"
#include "platform/messages.h"

class QAbstractScrollArea;
class QFocusEvent;

namespace platform {

using ControlSink = std::function<void(const Message&)>;
using PictureSource = std::function<QImage(std::string_view name, qreal device_pixel_ratio)>;

// The pictures of the programs' resources (LoadBitmap of bitmaps.h).
PictureSource ResourcePictures();

struct ControlEnvironment {
  ControlSink sink;        // may be empty: notifications are dropped
  PictureSource pictures;  // empty: ResourcePictures()
  DialogClass look = DialogClass::kStandard;
};

// What every control is, besides its widget.
class Control {
 public:
  Control(const DialogControl& entry, const ControlEnvironment& env);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int id() const { return id_; }
  ControlClass control_class() const { return control_class_; }
  std::uint32_t control_style() const { return style_; }
  virtual QWidget* widget() = 0;

  // The window text: a button's or static's text, an edit's contents, a
  // combo box's edit field (a drop-down list's selected item). A drop-down
  // list takes SetText as the choice of the item with that text, if any.
  virtual void SetText(std::string_view cp1252);
  virtual std::string Text() const;

  // Places the control at its template rectangle, in pixels.
  virtual void Place(const QRect& pixels);

  // Plain character keys go to the control (edits, combo and list boxes);
  // in a dialog only Alt+letter then reaches a mnemonic.
  virtual bool WantsChars() const { return false; }
  // Push buttons take Enter themselves while they have the focus.
  virtual bool IsPushButton() const { return false; }
  // Statics and frames never take the focus; a static's mnemonic moves the
  // focus to the next control.
  virtual bool TakesFocus() const { return true; }
  // How much wider and taller the control must be to show its text or
  // picture whole; nothing (0, 0) when it does. A wrapped text that needs
  // more lines than fit asks for more width.
  virtual QSize ContentShortfall() const { return {0, 0}; }
  bool ContentFits() const {
    const QSize shortfall = ContentShortfall();
    return shortfall.width() <= 0 && shortfall.height() <= 0;
  }
  // The letter after the single "&" in the text, upper-cased; 0 when none.
  char Mnemonic() const;
  // What the control's mnemonic does: click a button, focus anything else.
  virtual void ActivateMnemonic();

  // The control's sink; set by the dialog that owns it.
  void set_sink(ControlSink sink) { sink_ = std::move(sink); }

 protected:
  void Notify(int code) const;
  void Send(const Message& message) const;
  const PictureSource& pictures() const { return pictures_; }
  DialogClass look() const { return look_; }
  std::string text_;  // buttons and statics keep their own text

 private:
  int id_;
  ControlClass control_class_;
  std::uint32_t style_;
  ControlSink sink_;
  PictureSource pictures_;
  DialogClass look_;
};

// The control that `widget` is, or belongs to (a combo box's edit field);
// null when none.
Control* ControlOf(QWidget* widget);

// What the control families share; for their own files only.
namespace control_detail {

// Line breaks of the original controls ("\r\n", and "\r\r\n" for a soft
// one) as the screen's.
QString BreaksToScreen(std::string_view cp1252);

// A focus change that the controls do not report: an open pop-up's.
bool IgnoredFocusChange(const QFocusEvent* event);

// The horizontal alignment of the low two style bits (left, centre, right),
// as statics and edits share them.
Qt::Alignment TextAlignment(std::uint32_t style);

// The scroll bars that WS_VSCROLL and WS_HSCROLL ask for: as needed, or
// `always` shown.
void SetScrollPolicy(QAbstractScrollArea* area, std::uint32_t style, bool always);

}  // namespace control_detail
}  // namespace platform
