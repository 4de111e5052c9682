/*
 * Builds a window with its controls from a dialog template, routes the controls' notifications to
 * a procedure and gives the window its own keyboard handling. DialogItems finds a control by id
 * through items_dialog_, which is the dialog itself for a Dialog, and for a procedure the dialog
 * that Start attaches and the destructor detaches. Control notifications pass through Dispatch,
 * and commands made from keys or the close button through Send; both are dropped before Start and
 * during destruction. order_, groups_ and template_.controls run in parallel, so one index names
 * the same control in all three.
 */
#include "platform/gui/dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "platform/case_blind.h"
#include "platform/gui/accessibility.h"
#include "platform/gui/button_controls.h"
#include "platform/gui/control_factory.h"
#include "platform/gui/edit_controls.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/gui/window.h"

namespace platform {
namespace {

// How many pixels of average width or height a dialog's units take on at
// most so that its texts and pictures fit.
constexpr int kMaxGrownUnits = 3;

// Tells whether the arrow keys should move within the control's group. A kBorBtn with BBS_BITMAP
// and a kButton of group box type are left out. A null control gives false, so HandleKey can pass
// the focus without a test.
bool IsButtonLike(const Control* control) {
  if (control == nullptr) return false;
  switch (control->control_class()) {
    case ControlClass::kBorBtn: return (control->control_style() & BBS_BITMAP) == 0;
    case ControlClass::kBorCheck:
    case ControlClass::kBorRadio: return true;
    case ControlClass::kButton: return (control->control_style() & BS_TYPEMASK) != BS_GROUPBOX;
    default: return false;
  }
}

// The test is isHidden and not isVisible because Start asks before the dialog is shown, when no
// child counts as visible yet. isHidden is true just for a widget that is itself hidden.
bool CanFocus(Control* control) {
  QWidget* widget = control->widget();
  return control->TakesFocus() && widget->isEnabled() && !widget->isHidden();
}

// The letter of a key for mnemonics, upper case; 0 for none.
char KeyLetter(const QKeyEvent* key) {
  // Letters and digits are taken from the key code, so they are found even when Alt or Shift
  // changes the text that the key gives. Other keys go by their text, which must be exactly one
  // Windows-1252 character.
  const int code = key->key();
  if (code >= Qt::Key_A && code <= Qt::Key_Z) return static_cast<char>('A' + (code - Qt::Key_A));
  if (code >= Qt::Key_0 && code <= Qt::Key_9) return static_cast<char>('0' + (code - Qt::Key_0));
  const std::string text = ToCp1252(key->text());
  if (text.size() != 1) return 0;
  const unsigned char c = static_cast<unsigned char>(text[0]);
  // Blanks, control characters and DEL cannot be mnemonics. Tab, for one, gives the text 0x09 and
  // ends here with 0, so HandleKey leaves it to Qt.
  if (c <= ' ' || c == 0x7F) return 0;
  return UpperAscii(text[0]);
}

template <class T>
T* As(Control* control) {
  // A null control casts to null, so callers pass ItemControl's result straight in and handle an
  // unknown id and a control of another kind with one test.
  return dynamic_cast<T*>(control);
}

// The class must match as well as the type, since combo boxes and list boxes share
// ItemListControl. Without that test a Combo call would act on a list box that has the id.
ItemListControl* Items(Control* control, ControlClass wanted) {
  auto* items = dynamic_cast<ItemListControl*>(control);
  return items != nullptr && items->control_class() == wanted ? items : nullptr;
}

// Runs `op` on the items and returns its result, or the error value when `control` is null or of
// another class. The single error return serves both the Combo and the List methods.
template <class Op>
int WithItems(Control* control, ControlClass kind, Op op) {
  ItemListControl* items = Items(control, kind);
  return items != nullptr ? op(*items) : CB_ERR;  // CB_ERR and LB_ERR are one value
}

// Reads a 16-bit decimal number and leaves `value` untouched on failure. Signed, " -12 " gives
// -12. Unsigned, the '-' is not skipped, so no digit is found where one must start and the text is
// refused.
bool ParseInt(std::string_view text, bool is_signed, int& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (is_signed && i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  const std::size_t digits_start = i;
  long long magnitude = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Stopping here keeps a long row of digits from overflowing `magnitude`. 65535 is the larger
    // of the two ranges' limits; the signed range is tested once the sign is applied.
    if (magnitude > 65535) return false;
    ++i;
  }
  // Refuses "", blanks alone and a '-' with nothing after it.
  if (i == digits_start) return false;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return false;
  const long long result = negative ? -magnitude : magnitude;
  // Signed, "40000" passes the loop but fails here, while "-32768" is accepted.
  if (is_signed ? (result < -32768 || result > 32767) : result > 65535) return false;
  value = static_cast<int>(result);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// DialogItems

Control* DialogItems::ItemControl(int id) const {
  // A procedure that is not attached to a dialog has a null items_dialog_. The methods that work
  // by id depend on this test, directly or through Item and ItemList, to become harmless calls
  // then.
  return items_dialog_ != nullptr ? items_dialog_->FindControl(id) : nullptr;
}

ItemListControl* DialogItems::ItemList(int id) const {
  return dynamic_cast<ItemListControl*>(ItemControl(id));
}

QWidget* DialogItems::Item(int id) const {
  Control* control = ItemControl(id);
  return control != nullptr ? control->widget() : nullptr;
}

void DialogItems::SetItemText(int id, std::string_view cp1252) {
  if (Control* control = ItemControl(id)) control->SetText(cp1252);
}

// The limit counts bytes, which in Windows-1252 text are characters, so the cut cannot split one.
// An unknown id gives an empty string, the same as a control without text.
std::string DialogItems::ItemText(int id, std::size_t max_chars) const {
  Control* control = ItemControl(id);
  if (control == nullptr) return {};
  std::string text = control->Text();
  if (text.size() > max_chars) text.resize(max_chars);
  return text;
}

// A result of 0 can mean the number 0 or a failure; `translated` tells them apart and may be null
// when the caller does not care.
int DialogItems::ItemInt(int id, bool* translated, bool is_signed) const {
  int value = 0;
  Control* control = ItemControl(id);
  const bool ok = control != nullptr && ParseInt(control->Text(), is_signed, value);
  if (translated != nullptr) *translated = ok;
  return ok ? value : 0;
}

// For example, -1 unsigned is written as 65535 and -32768 as 32768. Numbers from 0 up are written
// as they are.
void DialogItems::SetItemInt(int id, int value, bool is_signed) {
  // Unsigned, a negative number is read as the 16-bit one it stands for.
  if (!is_signed && value < 0) value = static_cast<int>(static_cast<unsigned>(value) & 0xFFFF);
  SetItemText(id, std::to_string(value));
}

void DialogItems::CheckButton(int id, int state) {
  if (auto* check = As<CheckControl>(ItemControl(id))) check->set_check_state(state);
}

int DialogItems::IsChecked(int id) const {
  auto* check = As<CheckControl>(ItemControl(id));
  return check != nullptr ? check->check_state() : BST_UNCHECKED;
}

// Goes through the dialog's controls by id range and not by WS_GROUP, so the ids decide which
// buttons are cleared. Controls in the range that are not CheckControls are passed over. A
// `check_id` outside the range leaves every button in it cleared.
void DialogItems::CheckRadio(int first_id, int last_id, int check_id) {
  if (items_dialog_ == nullptr) return;
  for (Control* control : items_dialog_->controls()) {
    if (control->id() < first_id || control->id() > last_id) continue;
    if (auto* check = As<CheckControl>(control))
      check->set_check_state(control->id() == check_id ? BST_CHECKED : BST_UNCHECKED);
  }
}

void DialogItems::Enable(int id, bool on) {
  if (QWidget* widget = Item(id)) widget->setEnabled(on);
}

bool DialogItems::IsEnabled(int id) const {
  QWidget* widget = Item(id);
  return widget != nullptr && widget->isEnabled();
}

void DialogItems::Show(int id, bool on) {
  if (QWidget* widget = Item(id)) widget->setVisible(on);
}

void DialogItems::Focus(int id) {
  if (QWidget* widget = Item(id)) widget->setFocus(Qt::OtherFocusReason);
}

// The new font may need larger units, so the whole dialog is fitted again. items_dialog_ needs no
// test here, because Item returns null without a dialog.
void DialogItems::SetItemFont(int id, const QFont& font) {
  QWidget* widget = Item(id);
  if (widget == nullptr) return;
  widget->setFont(font);
  items_dialog_->FitUnitsToFonts();
}

void DialogItems::SetSampleFont(int id, const QFont& font) {
  Control* control = ItemControl(id);
  if (control == nullptr) return;
  // The mark keeps FitUnitsToFonts from counting this control's font or its lack of room. Nothing
  // takes a mark back, so a later SetItemFont on the same control does not size the dialog either.
  items_dialog_->MarkSample(control);
  control->widget()->setFont(font);
}

// The control kinds have no common LimitText here, so each is tried in turn. A null control or
// another kind fails every cast and nothing happens.
void DialogItems::LimitText(int id, int max_chars) {
  Control* control = ItemControl(id);
  if (auto* edit = As<EditControl>(control)) edit->LimitText(max_chars);
  if (auto* edit = As<MultiLineEditControl>(control)) edit->LimitText(max_chars);
  if (auto* combo = As<ComboControl>(control)) combo->LimitText(max_chars);
  if (auto* combo = As<SimpleComboControl>(control)) combo->LimitText(max_chars);
}

// The Combo methods all go through ControlClass::kComboBox, so the id of a list box gives CB_ERR.
// The value they return otherwise is the one the control's item operation gives.
int DialogItems::ComboAddString(int id, std::string_view text) {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.AddString(text); });
}
int DialogItems::ComboInsertString(int id, int index, std::string_view text) {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.InsertString(index, text); });
}
int DialogItems::ComboDeleteString(int id, int index) {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.DeleteString(index); });
}
void DialogItems::ComboResetContent(int id) {
  if (ItemListControl* items = Items(ItemControl(id), ControlClass::kComboBox))
    items->ResetContent();
}
int DialogItems::ComboGetCount(int id) const {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.GetCount(); });
}
int DialogItems::ComboGetCurSel(int id) const {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.GetCurSel(); });
}
int DialogItems::ComboSetCurSel(int id, int index) {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.SetCurSel(index); });
}
int DialogItems::ComboGetLBText(int id, int index, std::string& text) const {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.GetText(index, text); });
}
int DialogItems::ComboFindString(int id, int start, std::string_view prefix) const {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.FindString(start, prefix); });
}
int DialogItems::ComboFindStringExact(int id, int start, std::string_view text) const {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.FindStringExact(start, text); });
}
int DialogItems::ComboSelectString(int id, int start, std::string_view prefix) {
  return WithItems(ItemControl(id), ControlClass::kComboBox,
                   [&](ItemListControl& items) { return items.SelectString(start, prefix); });
}

// These mirror the Combo methods with ControlClass::kListBox. A change to the one set usually
// belongs in the other too.
int DialogItems::ListAddString(int id, std::string_view text) {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.AddString(text); });
}
int DialogItems::ListInsertString(int id, int index, std::string_view text) {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.InsertString(index, text); });
}
int DialogItems::ListDeleteString(int id, int index) {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.DeleteString(index); });
}
void DialogItems::ListResetContent(int id) {
  if (ItemListControl* items = Items(ItemControl(id), ControlClass::kListBox))
    items->ResetContent();
}
int DialogItems::ListGetCount(int id) const {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.GetCount(); });
}
int DialogItems::ListGetCurSel(int id) const {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.GetCurSel(); });
}
int DialogItems::ListSetCurSel(int id, int index) {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.SetCurSel(index); });
}
int DialogItems::ListGetText(int id, int index, std::string& text) const {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.GetText(index, text); });
}
int DialogItems::ListFindString(int id, int start, std::string_view prefix) const {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.FindString(start, prefix); });
}
int DialogItems::ListFindStringExact(int id, int start, std::string_view text) const {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.FindStringExact(start, text); });
}
int DialogItems::ListSelectString(int id, int start, std::string_view prefix) {
  return WithItems(ItemControl(id), ControlClass::kListBox,
                   [&](ItemListControl& items) { return items.SelectString(start, prefix); });
}

// The scroll bar methods act on ScrollBarControls alone. For other ids the setters do nothing, and
// the getters give 0 or the range {0, 0}, which a real scroll bar could also report.
void DialogItems::SetScrollRange(int id, int min, int max) {
  if (auto* bar = As<ScrollBarControl>(ItemControl(id))) bar->SetRange(min, max);
}

std::pair<int, int> DialogItems::GetScrollRange(int id) const {
  auto* bar = As<ScrollBarControl>(ItemControl(id));
  return bar != nullptr ? bar->GetRange() : std::pair<int, int>{0, 0};
}

int DialogItems::SetScrollPos(int id, int pos) {
  auto* bar = As<ScrollBarControl>(ItemControl(id));
  return bar != nullptr ? bar->SetPos(pos) : 0;
}

int DialogItems::GetScrollPos(int id) const {
  auto* bar = As<ScrollBarControl>(ItemControl(id));
  return bar != nullptr ? bar->GetPos() : 0;
}

void DialogItems::SetCaption(std::string_view cp1252) {
  if (items_dialog_ != nullptr) items_dialog_->setWindowTitle(ToQString(cp1252));
}

std::string DialogItems::Caption() const {
  return items_dialog_ != nullptr ? ToCp1252(items_dialog_->windowTitle()) : std::string();
}

void DialogItems::EndDialog(int result) {
  if (items_dialog_ != nullptr) items_dialog_->End(result);
}

QWidget* DialogItems::Window() const { return items_dialog_; }

// ---------------------------------------------------------------------------
// DialogProcedure

bool DialogProcedure::OnMessage(const Message& message) {
  // Both scroll directions reach the same handler, so a procedure tells its scroll bars apart by
  // id. The result for WM_INITDIALOG is what Start reads to decide about the focus.
  switch (message.message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND: return OnCommand(message.id, message.code);
    case WM_VSCROLL:
    case WM_HSCROLL: return OnScroll(message.id, message.code, message.position);
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Dialog

Dialog::Dialog(const DialogTemplate& tmpl, QWidget* owner, const DialogOptions& options)
    : QDialog(owner), DialogItems(this), template_(tmpl), options_(options) {
  // CustomizeWindowHint turns off Qt's default frame hints, so the title, system menu and close
  // button appear just when the template's style asks for them.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  // WS_CAPTION is made of two style bits, WS_BORDER and WS_DLGFRAME. The comparison with the whole
  // mask keeps a dialog with a mere border from getting a title bar.
  if ((tmpl.style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if (tmpl.style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setWindowTitle(ToQString(tmpl.caption));
  setObjectName(QString::fromLatin1(tmpl.name.data(), static_cast<qsizetype>(tmpl.name.size())));

  // The font is set before the controls are made, so that child widgets inherit it, and the units
  // are measured from the same font.
  font_ = DialogFont(tmpl.font_face, tmpl.font_points);
  setFont(font_);
  units_ = BaseUnitsOf(font_);
  if (tmpl.dialog_class == DialogClass::kBorDlg) {
    setPalette(BorDialogPalette(palette()));
    setAutoFillBackground(true);
  }

  const QPoint origin = owner != nullptr ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  // The template's position is relative to the owner's client area, or to the screen without an
  // owner. It is kept unclamped, so that each LayOut before the dialog shows starts from the
  // wanted place.
  wanted_position_ = origin + DluToPixels(tmpl.rect, units_).topLeft();

  ControlEnvironment env;
  env.sink = [this](const Message& message) { Dispatch(message); };
  env.pictures = options_.pictures;
  env.look = tmpl.dialog_class;
  int group = 0;
  for (const DialogControl& entry : tmpl.controls) {
    // WS_GROUP starts a new group that runs to the next control with that style. With the style on
    // the first and fourth of five controls the numbers are 1, 1, 1, 2, 2. Controls ahead of the
    // first WS_GROUP form group 0.
    if (entry.style & WS_GROUP) ++group;
    std::unique_ptr<Control> control = CreateControl(entry, this, env);
    // One control is pushed for each template entry, in template order. LayOut uses the same index
    // for both, and Tab-stop, mnemonic and arrow searches follow this order.
    order_.push_back(control.get());
    groups_.push_back(group);
    by_id_.emplace(entry.id, control.get());
    owned_controls_.push_back(std::move(control));
  }
  NameUnlabelledControls(order_, tmpl.caption);
  // Automatic radio buttons clear each other within their group.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    auto* radio = dynamic_cast<CheckControl*>(order_[i]);
    if (radio == nullptr || !radio->is_radio()) continue;
    std::vector<CheckControl*> peers;
    for (std::size_t j = 0; j < order_.size(); ++j) {
      auto* other = dynamic_cast<CheckControl*>(order_[j]);
      // The peers include the radio button itself. They are plain pointers, valid because all the
      // controls are owned by this dialog and released together.
      if (other != nullptr && other->is_radio() && groups_[j] == groups_[i]) peers.push_back(other);
    }
    radio->set_group(std::move(peers));
  }
  // This first layout is needed even though FitUnitsToFonts can lay out too: that one does so just
  // when the units change or something lacks room.
  LayOut();
  FitUnitsToFonts();
  // The filter sits on the application so that it sees a key before the focused control does. It
  // therefore receives events of other windows as well, which eventFilter passes on.
  qApp->installEventFilter(this);
}

void Dialog::LayOut() {
  for (std::size_t i = 0; i < order_.size(); ++i)
    order_[i]->Place(DluToPixels(template_.controls[i].rect, units_));
  const QSize size = DluToPixels(template_.rect, units_).size();
  setFixedSize(size);
  // A dialog on the screen stays where the user has it.
  QPoint position = isVisible() ? pos() : wanted_position_;
  // Never out of reach: an owner near the screen's edge, or a dialog grown
  // with its font, would push it off.
  QWidget* owner = parentWidget();
  if (QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    // The minimum comes first and the maximum last, so a dialog larger than the screen keeps its
    // left and top edges in reach. With room from 0 to 1919 and a width of 400, x = 1700 becomes
    // 1519; with a width of 2000 the minimum is -81 and x becomes 0.
    position.setX(std::max(room.left(), std::min(position.x(), room.right() - size.width())));
    position.setY(std::max(room.top(), std::min(position.y(), room.bottom() - size.height())));
  }
  move(position);
}

void Dialog::FitUnitsToFonts() {
  // Starts from the template font and not from units_, so growth from an earlier call is dropped
  // and worked out anew. Repeated calls therefore do not add up, and the dialog can shrink again
  // when a control gets a smaller font.
  DialogBaseUnits units = BaseUnitsOf(font_);
  for (Control* control : order_) {
    const QFont& font = control->widget()->font();
    if (font == font_ || samples_.count(control) != 0) continue;
    const DialogBaseUnits own = BaseUnitsOf(font);
    // Each axis takes its own maximum: units of 6 × 12 and a control's 19 × 10 give 19 × 12.
    units = {std::max(units.x, own.x), std::max(units.y, own.y)};
  }
  if (units != units_) {
    units_ = units;
    LayOut();
  }
  // A text that the font's average letters would hold but its own letters
  // do not, or a button's picture: a pixel more of average width or of
  // height at a time, on the axis that lacks room.
  for (int step = 0; step < kMaxGrownUnits; ++step) {
    bool wider = false, taller = false;
    for (const Control* control : order_) {
      if (samples_.count(control) != 0) continue;
      // The shortfall is asked again after each LayOut, so growth stops as soon as everything
      // fits. After the last step the dialog stays as it is, even if something still lacks room.
      const QSize shortfall = control->ContentShortfall();
      wider = wider || shortfall.width() > 0;
      taller = taller || shortfall.height() > 0;
    }
    if (!wider && !taller) break;
    if (wider) ++units_.x;
    if (taller) ++units_.y;
    LayOut();
  }
}

Dialog::~Dialog() {
  // Set first, so that a notification or key event arising while the controls are torn down does
  // not reach the procedure.
  closing_ = true;
  qApp->removeEventFilter(this);
  // Detaches the procedure, which for a modal dialog belongs to the caller and outlives this
  // object. An attached procedure must therefore still exist when the dialog is destroyed.
  if (procedure_ != nullptr) procedure_->items_dialog_ = nullptr;
  by_id_.clear();
  order_.clear();
  // The controls go after the plain pointers to them have been cleared, and the owned procedure
  // goes last, once nothing here can call it.
  owned_controls_.clear();
  owned_.reset();
}

Control* Dialog::FindControl(int id) const {
  // The map keeps controls with duplicate ids, but a lookup yields a single one of them. Code that
  // must reach them all goes through controls().
  const auto found = by_id_.find(id);
  return found != by_id_.end() ? found->second : nullptr;
}

int Dialog::GroupOf(const Control* control) const {
  for (std::size_t i = 0; i < order_.size(); ++i)
    if (order_[i] == control) return groups_[i];
  return -1;
}

void Dialog::Dispatch(const Message& message) {
  // Controls can notify while the constructor sets them up, before there is a procedure; started_
  // holds those messages back. Dispatch differs from Send in that a control's sink has no use for
  // the result.
  if (closing_ || !started_ || procedure_ == nullptr) return;
  procedure_->OnMessage(message);
}

bool Dialog::Send(const Message& message) {
  if (closing_ || !started_ || procedure_ == nullptr) return false;
  return procedure_->OnMessage(message);
}

void Dialog::Start(DialogProcedure* procedure) {
  procedure_ = procedure;
  procedure_->items_dialog_ = this;
  // Set before WM_INITDIALOG is sent, so notifications caused by the procedure's own filling of
  // the controls already reach its handlers.
  started_ = true;
  const bool default_focus = procedure_->OnMessage(Message::Plain(WM_INITDIALOG));
  FitUnitsToFonts();  // the texts and fonts the procedure gave its controls
  // False from the procedure means that it placed the focus itself. A dialog ended during
  // WM_INITDIALOG will not be shown, so it needs no focus.
  if (!default_focus || ended_) return;
  for (Control* control : order_) {
    if ((control->control_style() & WS_TABSTOP) && CanFocus(control)) {
      control->widget()->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  // Without a usable WS_TABSTOP control, the first one that can take the focus gets it, so that
  // the keyboard has a place to start.
  for (Control* control : order_) {
    if (CanFocus(control)) {
      control->widget()->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void Dialog::End(int result) {
  // The flag and the result are stored before done(), which hides the dialog and makes a running
  // exec() return. RunModalDialog reads them afterwards, and it also relies on the flag when the
  // dialog ends before exec() starts.
  ended_ = true;
  end_result_ = result;
  QDialog::done(result);
}

int Dialog::DefaultId() const {
  // An id from the options wins, then the first default push button in template order, then IDOK.
  // The result need not name an existing control.
  if (options_.default_id != 0) return options_.default_id;
  for (const Control* control : order_) {
    const bool push = control->control_class() == ControlClass::kBorBtn ||
                      control->control_class() == ControlClass::kButton;
    if (push && (control->control_style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return control->id();
  }
  return IDOK;
}

// Qt calls this when the frame's close button is used, and keeps the window open if it is still
// visible afterwards. The procedure thus decides whether the dialog closes.
void Dialog::reject() { SendCommand(options_.cancel_id, BN_CLICKED); }

// Replaces QDialog's own handling of Enter and Escape, which would click a button or reject on top
// of the commands that HandleKey sends.
void Dialog::keyPressEvent(QKeyEvent* event) { event->ignore(); }

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
  if (closing_ || !started_) return false;
  const QEvent::Type type = event->type();
  // Qt sends ShortcutOverride ahead of KeyPress. Accepting it claims the key, so that it arrives
  // as a KeyPress and does not trigger a shortcut elsewhere.
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys for other windows are passed on. A popup, such as an open combo list, is a window of its
  // own and so keeps its keys.
  if (widget == nullptr || widget->window() != this) return false;
  return HandleKey(static_cast<QKeyEvent*>(event), widget, type == QEvent::ShortcutOverride);
}

// Handles a key in two passes: with `override_only` it claims the key without side effects, and on
// the KeyPress it acts. Both passes must accept the same keys. True means that the key is used up;
// false lets the control or Qt have it.
bool Dialog::HandleKey(QKeyEvent* key, QWidget* receiver, bool override_only) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != this) focus = receiver;
  Control* focused = ControlOf(focus);
  const Qt::KeyboardModifiers modifiers =
      key->modifiers() &
      (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const auto take = [&] {
    key->accept();
    return true;
  };
  const int code = key->key();

  if (code == Qt::Key_Return || code == Qt::Key_Enter) {
    // A multi-line edit that wants Return keeps it for a new line; one that does not still gets
    // Ctrl+Return.
    if (auto* edit = dynamic_cast<MultiLineEditControl*>(focused);
        edit != nullptr && (edit->WantsReturn() || (modifiers & Qt::ControlModifier)))
      return false;
    if (modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
    if (override_only) return take();
    int id = DefaultId();
    if (focused != nullptr && focused->IsPushButton() && focused->widget()->isEnabled())
      id = focused->id();
    Control* target = FindControl(id);
    // A command goes out even when no control has the id, so IDOK works in a dialog without such a
    // button. With a disabled target nothing is sent, but the key is still used up.
    if (target == nullptr || target->widget()->isEnabled()) SendCommand(id, BN_CLICKED);
    return take();
  }
  if (code == Qt::Key_Escape && modifiers == Qt::NoModifier) {
    if (!override_only) SendCommand(options_.cancel_id, BN_CLICKED);
    return take();
  }
  const bool arrow =
      code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_Left || code == Qt::Key_Right;
  // Limited to button-like controls, so edits, lists and scroll bars keep the arrow keys for
  // themselves.
  if (arrow && modifiers == Qt::NoModifier && IsButtonLike(focused)) {
    if (!override_only) ArrowInGroup(focused, code == Qt::Key_Down || code == Qt::Key_Right);
    return take();
  }
  const char letter = KeyLetter(key);
  if (letter == 0) return false;
  // Ctrl+Alt does not count as Alt, since Windows reports AltGr that way and it is used to type
  // characters.
  const bool alt =
      (modifiers & Qt::AltModifier) && !(modifiers & (Qt::ControlModifier | Qt::MetaModifier));
  const bool plain = !(modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) &&
                     (focused == nullptr || !focused->WantsChars());
  if (!alt && !plain) return false;
  if (override_only) {
    // Only claim the key when a control will take it.
    std::size_t start = 0;
    // The search begins after the focused control and wraps round, as in Mnemonic. With five
    // controls and the focus at index 3 it visits 4, 0, 1, 2, 3. If the focus is on none of them
    // it begins at 0.
    for (std::size_t i = 0; i < order_.size(); ++i)
      if (order_[i] == focused) start = i + 1;
    for (std::size_t n = 0; n < order_.size(); ++n) {
      Control* candidate = order_[(start + n) % order_.size()];
      if (candidate->Mnemonic() == letter && candidate->widget()->isEnabled() &&
          !candidate->widget()->isHidden())
        return take();
    }
    return false;
  }
  return Mnemonic(letter, focused) ? take() : false;
}

// Acts on the first enabled, unhidden control with this mnemonic after the focused one. Pressing a
// letter shared by several controls thus moves from one to the next. The conditions must match the
// claiming loop in HandleKey.
bool Dialog::Mnemonic(char letter, Control* focused) {
  if (order_.empty()) return false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < order_.size(); ++i)
    if (order_[i] == focused) start = i + 1;
  for (std::size_t n = 0; n < order_.size(); ++n) {
    const std::size_t index = (start + n) % order_.size();
    Control* candidate = order_[index];
    if (candidate->Mnemonic() != letter) continue;
    if (!candidate->widget()->isEnabled() || candidate->widget()->isHidden()) continue;
    if (candidate->TakesFocus()) {
      candidate->ActivateMnemonic();
      return true;
    }
    // A label: the focus goes to the next control that takes it.
    for (std::size_t m = 1; m < order_.size(); ++m) {
      Control* next = order_[(index + m) % order_.size()];
      if (CanFocus(next)) {
        next->widget()->setFocus(Qt::ShortcutFocusReason);
        return true;
      }
    }
    // A label with nothing to focus still uses up the key, in agreement with the claim already
    // made for it.
    return true;
  }
  return false;
}

bool Dialog::ArrowInGroup(Control* focused, bool forward) {
  const int group = GroupOf(focused);
  std::vector<Control*> members;
  std::size_t at = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (groups_[i] != group) continue;
    if (order_[i] == focused) at = members.size();
    // The focused control is included even if it fails CanFocus, so that `at` is a valid place in
    // the list to step from.
    if (order_[i] == focused || CanFocus(order_[i])) members.push_back(order_[i]);
  }
  if (members.size() < 2) return false;
  const std::size_t n = members.size();
  // The step wraps at both ends. Backward from 0 among three members is (0 + 3 - 1) % 3 = 2;
  // adding n first keeps the unsigned index from going below zero.
  Control* next = members[forward ? (at + 1) % n : (at + n - 1) % n];
  next->widget()->setFocus(Qt::TabFocusReason);
  // Automatic radio buttons are picked as the focus arrives, after it has moved. For other
  // controls, plain radio buttons included, just the focus moves.
  if (auto* radio = dynamic_cast<CheckControl*>(next);
      radio != nullptr && radio->is_radio() && radio->is_automatic())
    radio->Clicked();
  return true;
}

// ---------------------------------------------------------------------------

int RunModalDialog(const DialogTemplate& tmpl, QWidget* owner, DialogProcedure& procedure,
                   const DialogOptions& options) {
  // On the heap: an owner that goes away during the run takes the dialog along.
  const QPointer<QWidget> owner_alive(owner);
  // Handlers run inside Start and exec, and the owner can be destroyed there, deleting the dialog
  // as its child. The QPointer becomes null then, which is why it is tested before each later use.
  QPointer<Dialog> dialog = new Dialog(tmpl, owner, options);
  // Set before the dialog is shown, because Qt does not apply a change of modality to a window
  // that is already visible.
  dialog->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  dialog->Start(&procedure);
  // A procedure may call EndDialog while handling WM_INITDIALOG; exec() would then show a dialog
  // that is already over and wait in it.
  if (dialog != nullptr && !dialog->ended()) dialog->exec();
  // The stored result is used and not exec()'s own, so that a loop left without EndDialog gives -1
  // and is not mistaken for a result of 0.
  const int result = dialog != nullptr && dialog->ended() ? dialog->end_result() : -1;
  // Deleted before returning, while the caller's procedure still exists, so that the destructor
  // can detach it. Deleting null is harmless if the dialog has already gone.
  delete dialog.data();
  RepaintAfterModal(owner_alive);
  return result;
}

std::unique_ptr<Dialog> CreateModelessDialog(const DialogTemplate& tmpl, QWidget* owner,
                                             std::unique_ptr<DialogProcedure> procedure,
                                             const DialogOptions& options) {
  auto dialog = std::make_unique<Dialog>(tmpl, owner, options);
  // The plain pointer is taken before the move empties `procedure`. The dialog owns the procedure
  // before Start runs any of its handlers.
  DialogProcedure* raw = procedure.get();
  dialog->Own(std::move(procedure));
  dialog->Start(raw);
  // A dialog that ended itself during WM_INITDIALOG stays hidden but is still returned, so the
  // caller can look at ended() and end_result().
  if (!dialog->ended() && (tmpl.style & WS_VISIBLE)) dialog->show();
  return dialog;
}

}  // namespace platform
