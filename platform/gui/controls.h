#pragma once
// The controls that dialog templates name, as widgets that keep the original
// controls' text, item and notification semantics. Each control knows its id
// and sends its notifications as messages (messages.h) to one sink, the
// procedure of the dialog or window it belongs to:
//
//   BorBtn / BUTTON push button clicked        ⇒ WM_COMMAND id BN_CLICKED
//   BorCheck, BorRadio clicked (auto: ticked)  ⇒ WM_COMMAND id BN_CLICKED
//   edit text changed (by the user; a one-line
//     edit also when the program sets it)     ⇒ WM_COMMAND id EN_CHANGE
//   edit gains / loses the focus               ⇒ EN_SETFOCUS / EN_KILLFOCUS
//   combo box: the user picked an item (even
//     the one already selected)               ⇒ CBN_SELCHANGE
//   … its list opens / closes                  ⇒ CBN_DROPDOWN / CBN_CLOSEUP
//   … the user typed into its edit field       ⇒ CBN_EDITCHANGE
//   … simple combo box item double-clicked     ⇒ CBN_SELCHANGE, CBN_DBLCLK
//   … focus in / out                           ⇒ CBN_SETFOCUS / CBN_KILLFOCUS
//   list box (LBS_NOTIFY): another item        ⇒ LBN_SELCHANGE
//   … item double-clicked                      ⇒ LBN_SELCHANGE, LBN_DBLCLK
//   list box focus in / out (always)           ⇒ LBN_SETFOCUS / LBN_KILLFOCUS
//   scroll bar arrow clicked and released      ⇒ WM_VSCROLL (SBS_VERT) or
//                                                WM_HSCROLL id SB_LINEUP,
//                                                then SB_ENDSCROLL
//
// Changes the program makes (SetCurSel, CheckButton, SetPos, a multi-line
// edit's SetText) send nothing. A scroll bar's thumb stays where the program
// puts it with SetPos: clicks only report, as the original control does.
//
// Texts are Windows-1252 bytes on both sides; what the user types that the
// code page lacks comes back in its nearest form (ā ⇒ a) or as '?'.
// Combo and list box items keep their bytes exactly. Sorted boxes (CBS_SORT,
// LBS_SORT) put an added item after the items that compare less or equal,
// letters compared without regard to case; InsertString puts it at the
// position given even in a sorted box.
//
// BorBtn pictures come from a PictureSource, named after the id:
// id + 1000 at rest, id + 3000 pressed, id + 5000 with the focus ("2301",
// "4301", "6301" for 1301); a missing pressed or focus picture falls back to
// the one at rest, a missing one at rest to a plain button with the text.

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dialog_styles.h"
#include "platform/dialog_template.h"
#include "platform/messages.h"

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

// Creates the control of `entry` as a child of `parent` (not yet placed).
// Unknown class and style combinations make the nearest plain control.
std::unique_ptr<Control> CreateControl(const DialogControl& entry, QWidget* parent,
                                       const ControlEnvironment& env);

// The control that `widget` is, or belongs to (a combo box's edit field);
// null when none.
Control* ControlOf(QWidget* widget);

// BorBtn: a push button drawn from its pictures; BBS_BITMAP: a picture only.
class PictureButton : public QAbstractButton, public Control {
 public:
  PictureButton(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  bool IsPushButton() const override { return !picture_only_; }
  bool TakesFocus() const override { return !picture_only_; }
  void ActivateMnemonic() override;
  bool is_default() const { return is_default_; }
  bool has_picture() const { return !rest_.isNull(); }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void LoadPictures();
  bool picture_only_;
  bool is_default_;
  qreal loaded_ratio_ = 0;
  QImage rest_, pressed_, focused_;
};

// BUTTON push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON).
class PushButton : public QPushButton, public Control {
 public:
  PushButton(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  bool IsPushButton() const override { return true; }
  void ActivateMnemonic() override;
};

// Check boxes and radio buttons: BorCheck, BorRadio (the library's look: a
// tick in a sunken square, a diamond) and BUTTON ones (the desktop's look).
// The whole rectangle takes clicks, the text included. An automatic one
// (BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON) changes its state on a click before
// it reports it; an automatic radio button clears the other automatic radio
// buttons of its group.
class CheckControl : public QAbstractButton, public Control {
 public:
  CheckControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  void ActivateMnemonic() override;
  bool is_radio() const { return radio_; }
  bool is_automatic() const { return automatic_; }
  int check_state() const { return state_; }
  void set_check_state(int state);  // BST_ state, sends nothing
  // The radio buttons of this one's group, itself included.
  void set_group(std::vector<CheckControl*> group) { group_ = std::move(group); }
  // The rectangle of the box or diamond.
  QRect IndicatorRect() const;
  QSize sizeHint() const override;
  // What a click does: an automatic one changes its state, then BN_CLICKED.
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  bool radio_;
  bool automatic_;
  int state_ = BST_UNCHECKED;
  std::vector<CheckControl*> group_;
};

// BUTTON BS_GROUPBOX: a frame with its caption.
class GroupBox : public QWidget, public Control {
 public:
  GroupBox(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  bool TakesFocus() const override { return false; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// BorShade frames and lines.
class ShadeControl : public QWidget, public Control {
 public:
  ShadeControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  bool TakesFocus() const override { return false; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// STATIC text, word-wrapped, "\n" breaking lines, "&" underlining the
// mnemonic (not with SS_NOPREFIX); SS_ICON shows the picture named by the
// text. A one-line label whose text is a little wider in this desktop's font
// than its rectangle shows it whole, reaching past the rectangle on the side
// away from its alignment.
class StaticControl : public QWidget, public Control {
 public:
  StaticControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  void Place(const QRect& pixels) override;
  bool TakesFocus() const override { return false; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Layout();
  QImage picture_;
  QRect placed_;
};

// A one-line EDIT. LimitText caps the length (EM_LIMITTEXT; 0 is no cap).
// Its width is no cap, with or without ES_AUTOHSCROLL: this desktop's font
// and margins are not the original's, and a number that fitted there must
// still go in here.
class EditControl : public QLineEdit, public Control {
 public:
  EditControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  std::string Text() const override;
  bool WantsChars() const override { return true; }
  void LimitText(int max_chars);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool quiet_ = false;
};

// An ES_MULTILINE EDIT, word-wrapping. Its text comes and goes with CR LF
// line breaks. Without ES_AUTOVSCROLL it takes no more typing than its height
// shows. Enter is the dialog's (the default button) unless ES_WANTRETURN;
// Ctrl+Enter always breaks the line.
class MultiLineEditControl : public QPlainTextEdit, public Control {
 public:
  MultiLineEditControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  std::string Text() const override;
  bool WantsChars() const override { return true; }
  bool WantsReturn() const { return (control_style() & ES_WANTRETURN) != 0; }
  void LimitText(int max_chars);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TextChanged();
  bool Overflows() const;
  bool setting_ = false;
  int limit_ = 0;
  QString accepted_text_;
  int accepted_cursor_ = 0;
};

// The item operations that combo boxes and list boxes share, with the
// returns of their CB_ and LB_ messages (CB_ERR and LB_ERR are both -1).
class ItemListControl : public Control {
 public:
  using Control::Control;

  int AddString(std::string_view text);                // index; sorted boxes sort
  int InsertString(int index, std::string_view text);  // -1: at the end; index or ERR
  int DeleteString(int index);                         // items left, or ERR
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;     // ERR when nothing is selected
  int SetCurSel(int index);  // index; -1 clears and returns ERR; ERR when out of range
  int GetText(int index, std::string& text) const;  // length, or ERR
  int GetTextLen(int index) const;
  std::string ItemText(int index) const;  // "" when out of range
  // The first item after `start` (-1: from the beginning), going round,
  // whose text begins with `prefix` / equals `text`, letters compared without
  // regard to case; ERR when none.
  int FindString(int start, std::string_view prefix) const;
  int FindStringExact(int start, std::string_view text) const;
  int SelectString(int start, std::string_view prefix);  // FindString, then SetCurSel
  bool sorted() const;
  // The order in which a sorted box keeps what AddString adds, as strcmp
  // answers; null (the default) compares bytes with letters in one case.
  using Collation = int (*)(std::string_view a, std::string_view b);
  void SetCollation(Collation collation) { collation_ = collation; }

 protected:
  // The raw item store of the widget; nothing is sent.
  virtual int RawCount() const = 0;
  virtual std::string RawItem(int index) const = 0;
  virtual void RawInsert(int index, std::string_view text) = 0;
  virtual void RawRemove(int index) = 0;
  virtual void RawClear() = 0;
  virtual int RawSelection() const = 0;
  virtual void RawSelect(int index) = 0;  // -1: none

 private:
  Collation collation_ = nullptr;
};

// COMBOBOX CBS_DROPDOWNLIST and CBS_DROPDOWN. The template's height is that
// of the box with its list open.
class ComboControl : public QComboBox, public ItemListControl {
 public:
  ComboControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  std::string Text() const override;
  void Place(const QRect& pixels) override;
  bool WantsChars() const override { return true; }
  void LimitText(int max_chars);
  void showPopup() override;
  void hidePopup() override;

 protected:
  int RawCount() const override;
  std::string RawItem(int index) const override;
  void RawInsert(int index, std::string_view text) override;
  void RawRemove(int index) override;
  void RawClear() override;
  int RawSelection() const override;
  void RawSelect(int index) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Layout();
  bool quiet_ = false;
  bool has_focus_ = false;
  QRect placed_;
};

// COMBOBOX CBS_SIMPLE: an edit field above a list that is always shown.
// Up and Down in the field move the selection.
class SimpleComboControl : public QWidget, public ItemListControl {
 public:
  SimpleComboControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  std::string Text() const override;
  void Place(const QRect& pixels) override;
  bool WantsChars() const override { return true; }
  void LimitText(int max_chars);
  QLineEdit* edit() const { return edit_; }
  QListWidget* list() const { return list_; }

 protected:
  int RawCount() const override;
  std::string RawItem(int index) const override;
  void RawInsert(int index, std::string_view text) override;
  void RawRemove(int index) override;
  void RawClear() override;
  int RawSelection() const override;
  void RawSelect(int index) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Layout();
  void UserSelected(int index);
  QLineEdit* edit_;
  QListWidget* list_;
  bool quiet_ = false;
  bool pressing_ = false;
  bool changed_in_press_ = false;
};

// LISTBOX, single selection.
class ListBoxControl : public QListWidget, public ItemListControl {
 public:
  ListBoxControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  std::string Text() const override;  // the selected item
  void SetText(std::string_view) override {}
  bool WantsChars() const override { return true; }

 protected:
  int RawCount() const override;
  std::string RawItem(int index) const override;
  void RawInsert(int index, std::string_view text) override;
  void RawRemove(int index) override;
  void RawClear() override;
  int RawSelection() const override;
  void RawSelect(int index) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool Notifies() const { return (control_style() & LBS_NOTIFY) != 0; }
  bool quiet_ = false;
};

// SCROLLBAR. The range starts empty (0, 0), as the original control's does;
// the arrows report whatever the range.
class ScrollBarControl : public QScrollBar, public Control {
 public:
  ScrollBarControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetRange(int min, int max);
  std::pair<int, int> GetRange() const { return {min_, max_}; }
  int SetPos(int pos);  // the position before; clamped to the range
  int GetPos() const { return pos_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Action(int action);
  void Report(int code, int position);
  unsigned message() const;
  int min_ = 0;
  int max_ = 0;
  int pos_ = 0;
  bool tracking_ = false;
  bool pending_end_ = false;
};

}  // namespace platform
