// ComboControl and SimpleComboControl of list_controls.h.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <algorithm>
#include <string>

#include "platform/gui/list_controls.h"
#include "platform/gui/qt_text.h"

namespace platform {

using control_detail::IgnoredFocusChange;
using control_detail::SetScrollPolicy;

// ---------------------------------------------------------------------------
// ComboControl

namespace {

// Styles that open a drop-down list as a menu over the box (Fusion among
// them) let it grow to the screen's height; the template gives the list's
// height, so it drops below the box and scrolls.
class ListBelowTheBox : public QProxyStyle {
 public:
  // Only the pop-up hint is changed. The rest comes from the style underneath, so the box still
  // looks like the desktop's.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

// One style object serves the combo boxes of this file, since QWidget::setStyle does not take
// ownership. The application owns it, and the QPointer turns null when the application deletes it,
// so a later call makes a new one instead of returning a dangling pointer.
QStyle* DropDownStyle() {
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
  // The base constructor copied the template's text. A combo box keeps its text in the edit field
  // or the selected item, so the copy is dropped.
  text_.clear();
  setStyle(DropDownStyle());
  // Only CBS_DROPDOWN gets an edit field. NoInsert keeps Enter from adding the typed text to the
  // items, and without a completer the field holds just what was typed.
  if ((entry.style & CBS_KINDMASK) == CBS_DROPDOWN) {
    setEditable(true);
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

// With an edit field the text goes there and the selection stays. Without one the text picks the
// item that matches, and a text that no item has changes nothing.
void ComboControl::SetText(std::string_view cp1252) {
  if (isEditable()) {
    // quiet_ is a plain flag, not a count: each function that sets it clears it at its end.
    // Calling one of them inside another's quiet stretch would end that stretch early.
    quiet_ = true;
    lineEdit()->setText(ToQString(cp1252));
    quiet_ = false;
    return;
  }
  const int index = FindStringExact(-1, cp1252);
  if (index != CB_ERR) RawSelect(index);
}

std::string ComboControl::Text() const {
  if (isEditable()) return ToCp1252(lineEdit()->text());
  return ItemText(currentIndex());
}

void ComboControl::Place(const QRect& pixels) {
  placed_ = pixels;
  Layout();
}

// The placed rectangle covers the box and its dropped list together. The box takes its preferred
// height, and the rest becomes a number of rows: with 100 pixels, a box of 24 and a font height of
// 14, a row is 16 and (100 - 24) / 16 gives 4 visible items. At least one row stays visible,
// however low the rectangle.
void ComboControl::Layout() {
  if (placed_.isNull()) return;
  const int box_height = sizeHint().height();
  setGeometry(placed_.x(), placed_.y(), placed_.width(), box_height);
  const int row = std::max(fontMetrics().height() + 2, 1);
  setMaxVisibleItems(std::max(1, (placed_.height() - box_height) / row));
}

void ComboControl::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  // The box height and the row height both come from the font, so the kept rectangle is divided
  // anew.
  if (event->type() == QEvent::FontChange) Layout();
}

// Zero or a negative limit restores the 65535 set at construction. A drop-down list has no field
// to limit.
void ComboControl::LimitText(int max_chars) {
  if (isEditable()) lineEdit()->setMaxLength(max_chars <= 0 ? 65535 : max_chars);
}

void ComboControl::showPopup() {
  // Sent before the list opens, so items added in answer to it are there when the list is shown.
  Notify(CBN_DROPDOWN);
  QComboBox::showPopup();
}

void ComboControl::hidePopup() {
  QComboBox::hidePopup();
  Notify(CBN_CLOSEUP);
}

int ComboControl::RawCount() const { return count(); }

// The item's user data holds the original Windows-1252 bytes, so reading an item gives back
// exactly what was inserted, with no way through QString.
std::string ComboControl::RawItem(int index) const {
  return itemData(index).toByteArray().toStdString();
}

void ComboControl::RawInsert(int index, std::string_view text) {
  quiet_ = true;
  const int selection = currentIndex();
  const QString edit_text = isEditable() ? lineEdit()->text() : QString();
  insertItem(index, ToQString(text), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  // Qt selects the first item put into an empty combo box and copies its text to the edit field.
  // Both are put back here, so that filling a list selects nothing and keeps typed text.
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
  // Qt would move the selection to a neighbour of the removed item; here nothing stays selected.
  // Removing an item above the selected one just shifts the index, from 2 to 1 for example. The
  // edit field keeps its text in either case.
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
  // The edit field follows the selection: the item's text, or empty for a negative index.
  if (isEditable()) lineEdit()->setText(index < 0 ? QString() : itemText(index));
  quiet_ = false;
}

// The open list takes the keyboard for a while; the box keeps the focus.
void ComboControl::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // has_focus_ pairs the two notifications: CBN_SETFOCUS is sent once, and not again when the
  // focus comes back from the open list, because focusOutEvent left the flag set.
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
  // The list never takes the keyboard. The edit field holds the focus for the whole control, and
  // eventFilter turns its arrow keys into list choices.
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // WS_VSCROLL is added whatever the template says, so a list longer than its space can be
  // scrolled.
  SetScrollPolicy(list_, entry.style | WS_VSCROLL, (entry.style & CBS_DISABLENOSCROLL) != 0);
  setFocusProxy(edit_);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, [this] {
    if (!quiet_) Notify(CBN_EDITCHANGE);
  });
  // The filter sees a press before the list handles it. It sets pressing_, then a changed
  // selection sets changed_in_press_ and reports, and itemPressed reports only if that did not
  // happen. One press on an item thus gives one CBN_SELCHANGE, whether the item was selected
  // before or not.
  list_->viewport()->installEventFilter(this);
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (quiet_) return;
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
  edit_->setText(ToQString(cp1252));
  quiet_ = false;
}

std::string SimpleComboControl::Text() const { return ToCp1252(edit_->text()); }

void SimpleComboControl::Place(const QRect& pixels) { setGeometry(pixels); }

void SimpleComboControl::Layout() {
  // The edit field sits on top and the list gets the rest: of 100 pixels with a field of 24, the
  // list has 76. In a control only 20 high the field shrinks to 20 and the list to 0.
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

// The common path of mouse and arrow keys. The edit field is filled before the notification, so a
// handler that asks for Text() gets the new choice. An index of -1, from a selection that was
// cleared, is ignored.
void SimpleComboControl::UserSelected(int index) {
  if (index < 0 || index >= RawCount()) return;
  RawSelect(index);
  edit_->selectAll();
  Notify(CBN_SELCHANGE);
}

// Returning false lets the event go on to its widget; only plain Up and Down are kept from the
// edit field.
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
      // With nothing selected, either arrow starts at the first item. At the ends the clamp gives
      // the same index, so Up on item 0 sends nothing.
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
  auto* item = new QListWidgetItem(ToQString(text));
  item->setData(Qt::UserRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  list_->insertItem(index, item);
  quiet_ = false;
}

void SimpleComboControl::RawRemove(int index) {
  quiet_ = true;
  const int selection = RawSelection();
  // takeItem hands the item over to the caller, so it must be deleted here.
  delete list_->takeItem(index);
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

// Asks for the selected item, not the current row, since a list can have a current row with
// nothing selected.
int SimpleComboControl::RawSelection() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

// Moves list and edit field together without notifying. An index of 0 or more must name an
// existing item, because the item is dereferenced.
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

}  // namespace platform
