/*
 * Turns a table of menu items into a Qt menu bar and keeps the state of each command beside the
 * action that shows it. Building walks the table recursively: popups become menus, and commands
 * pass through Register(), which ties the id to the action and to the message sent when it is
 * chosen. A popup with a column break is built from cell widgets that draw and trigger the same
 * kind of action. Later calls look up the id, change the stored state first and then copy it to
 * the action. Accelerator matching stands apart and works on its table alone.
 */
#include "platform/gui/menus.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <utility>

#include "platform/gui/accessibility.h"
#include "platform/gui/qt_text.h"

namespace platform {
namespace {

// Either bit disables the item on screen, but both are stored and reported separately.
constexpr unsigned kDisabledBits = MF_GRAYED | MF_DISABLED;
// The bits an entry remembers; layout bits such as MF_MENUBREAK matter only while the menu is
// built.
constexpr unsigned kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// One item of a popup with columns, drawn as the style draws menu items.
class MenuCell : public QWidget, public AccessibleMenuItem {
 public:
  MenuCell(QAction* action, QWidget* parent) : QWidget(parent), action_(action) {
    InstallAccessibility();
    // "Mencari &ayat\tF1" is announced as "Mencari ayat": the key name after the tab and the
    // mnemonic mark are cut off.
    setAccessibleName(QString(action->text()).section(u'\t', 0, 0).remove(u'&'));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // A new text can change the width as well as the look, so the layout is told too. With the
    // cell as context, the connection ends when the cell is destroyed.
    connect(action, &QAction::changed, this, [this] {
      updateGeometry();
      update();
    });
  }

  QSize sizeHint() const override {
    QStyleOptionMenuItem option = Option();
    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(QString(action_->text()).remove(u'&')) + 4,
                     metrics.height());
    // The style's menu items have a minimum width meant for one column;
    // columns of short items stay narrow.
    QSize size = style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, this);
    // With a font height of 16 and a text width of 24, the cell is at most 24 + 48 = 72 wide,
    // whatever the style asks for.
    size.setWidth(std::min(size.width(), text.width() + 3 * metrics.height()));
    return size;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QStyleOptionMenuItem option = Option();
    style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Releasing the button outside the cell chooses nothing, so a press can be taken back by
    // dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Choose();
  }
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space: Choose(); return;
      // The arrows follow the focus chain, not the geometry, so Left and Right also step by one
      // cell instead of jumping a column.
      case Qt::Key_Up:
      case Qt::Key_Left: focusNextPrevChild(false); return;
      case Qt::Key_Down:
      case Qt::Key_Right: focusNextPrevChild(true); return;
      default: QWidget::keyPressEvent(event);
    }
  }
  void enterEvent(QEnterEvent*) override {
    // Focus follows the mouse, so keyboard and mouse share one highlight. A disabled item doesn't
    // take it.
    if (action_->isEnabled()) setFocus(Qt::MouseFocusReason);
    update();
  }
  void leaveEvent(QEvent*) override { update(); }
  void focusInEvent(QFocusEvent*) override { update(); }
  void focusOutEvent(QFocusEvent*) override { update(); }

 private:
  QStyleOptionMenuItem Option() const {
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.text = action_->text();
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = action_->isCheckable() ? QStyleOptionMenuItem::NonExclusive
                                              : QStyleOptionMenuItem::NotCheckable;
    option.checked = action_->isChecked();
    option.menuRect = rect();
    option.maxIconWidth = 0;
    option.reservedShortcutWidth = 0;
    option.font = font();
    // initFrom() reads the enabled state from the widget, which stays enabled even when its action
    // isn't; the action has to decide.
    option.state &= ~(QStyle::State_Selected | QStyle::State_Enabled);
    if (action_->isEnabled()) {
      option.state |= QStyle::State_Enabled;
      if (hasFocus() || underMouse()) option.state |= QStyle::State_Selected;
    }
    return option;
  }

  void Choose() override {
    // Without this test a click on a disabled item would close the menus, although trigger() would
    // then do nothing.
    if (!action_->isEnabled()) return;
    // The menus close before the command goes out, as with any menu item.
    while (QWidget* popup = QApplication::activePopupWidget()) {
      // A popup that refuses to close would stay the active one and keep this loop running
      // forever.
      if (!popup->close()) break;
    }
    action_->trigger();
  }

  QAction* action_;
};

// A vertical line between columns (MF_MENUBARBREAK).
class ColumnRule : public QWidget {
 public:
  explicit ColumnRule(QWidget* parent) : QWidget(parent) { setFixedWidth(3); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // One pixel stays free on either side of the line and two at each end.
    painter.drawLine(1, 2, 1, height() - 3);
  }
};

}  // namespace

MenuBar::MenuBar(QWidget* parent, const std::vector<MenuItem>& bar, Sink send)
    : send_(std::move(send)), bar_(new QMenuBar(parent)) {
  for (const MenuItem& item : bar) {
    if (item.flags & MF_SEPARATOR) continue;
    if ((item.flags & MF_POPUP) || !item.items.empty()) {
      QMenu* menu = bar_->addMenu(ToQString(item.text));
      // Popups get no entry, so their enabled state is set here once and can't be looked up by id.
      menu->setEnabled(!(item.flags & kDisabledBits));
      AddItems(menu, item.items);
    } else {
      Register(bar_->addAction(ToQString(item.text)), item);
    }
  }
}

// The bar's Qt parent may have deleted it already; the QPointer is then null and the delete does
// nothing.
MenuBar::~MenuBar() { delete bar_.data(); }

void MenuBar::AddItems(QMenu* menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    // One break anywhere puts the whole popup in columns, so this is settled before anything is
    // added to the menu.
    if (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) {
      AddColumns(menu, items);
      return;
    }
  }
  for (const MenuItem& item : items) {
    if (item.flags & MF_SEPARATOR) {
      menu->addSeparator();
    } else if ((item.flags & MF_POPUP) || !item.items.empty()) {
      QMenu* sub = menu->addMenu(ToQString(item.text));
      sub->setEnabled(!(item.flags & kDisabledBits));
      AddItems(sub, item.items);
    } else {
      Register(menu->addAction(ToQString(item.text)), item);
    }
  }
}

// A popup whose items stand in columns: one widget in the menu holding a
// column of cells per break.
void MenuBar::AddColumns(QMenu* menu, const std::vector<MenuItem>& items) {
  auto* panel = new QWidget(menu);
  auto* columns = new QHBoxLayout(panel);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  QVBoxLayout* column = nullptr;
  for (const MenuItem& item : items) {
    // The first item opens a column even without a break flag. Ten plain items followed by one
    // with MF_MENUBREAK give a column of ten and a second one starting with the eleventh.
    if (column == nullptr || (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
      if (column != nullptr) {
        // The stretch takes up the spare height, so a short column keeps its items at the top.
        column->addStretch();
        if (item.flags & MF_MENUBARBREAK) columns->addWidget(new ColumnRule(panel));
      }
      column = new QVBoxLayout;
      column->setSpacing(0);
      columns->addLayout(column);
    }
    if (item.flags & MF_SEPARATOR) {
      auto* line = new QFrame(panel);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      column->addWidget(line);
      continue;
    }
    // A popup inside a popup with columns is shown as its plain item.
    auto* action = new QAction(ToQString(item.text), menu);
    // References into a multimap stay valid when more entries are added, so the cell can be filled
    // in after registering.
    Entry& entry = Register(action, item);
    auto* cell = new MenuCell(action, panel);
    entry.cell = cell;
    column->addWidget(cell);
  }
  if (column != nullptr) column->addStretch();
  auto* holder = new QWidgetAction(menu);
  holder->setText(QString(menu->title()).remove(u'&'));
  holder->setDefaultWidget(panel);
  menu->addAction(holder);
}

MenuBar::Entry& MenuBar::Register(QAction* action, const MenuItem& item) {
  const int id = item.id;
  Entry& entry =
      entries_.emplace(id, Entry{action, item.flags & kStateBits, item.text, nullptr})->second;
  action->setEnabled(!(entry.state & kDisabledBits));
  // An action is checkable only while it is checked, so unchecked items show no empty box.
  action->setCheckable(entry.state & MF_CHECKED);
  action->setChecked(entry.state & MF_CHECKED);
  // Qt flips a checkable action before this runs. The stored mark is put back before sending, so
  // the receiver finds it unchanged and its own CheckMenuItem() call has the last word.
  QObject::connect(action, &QAction::triggered, action, [this, action, id] {
    // Only the program changes a check mark.
    if (const Entry* e = Find(id); e != nullptr && e->action == action)
      action->setChecked(e->state & MF_CHECKED);
    send_(Message::Command(id, kFromMenu));
  });
  return entry;
}

const MenuBar::Entry* MenuBar::Find(int id) const {
  const auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : &found->second;
}

MenuBar::Entry* MenuBar::Find(int id) {
  const auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : &found->second;
}

int MenuBar::EnableMenuItem(int id, unsigned state) {
  Entry* entry = Find(id);
  if (entry == nullptr) return -1;
  const int previous = int(entry->state & kDisabledBits);
  // Only the disabling bits are replaced: MF_GRAYED | MF_CHECKED (9) set to MF_ENABLED returns 1
  // and leaves 8.
  entry->state = (entry->state & ~kDisabledBits) | (state & kDisabledBits);
  entry->action->setEnabled(!(entry->state & kDisabledBits));
  return previous;
}

int MenuBar::CheckMenuItem(int id, unsigned state) {
  Entry* entry = Find(id);
  if (entry == nullptr) return -1;
  const int previous = int(entry->state & MF_CHECKED);
  entry->state = (entry->state & ~MF_CHECKED) | (state & MF_CHECKED);
  entry->action->setCheckable(entry->state & MF_CHECKED);
  entry->action->setChecked(entry->state & MF_CHECKED);
  return previous;
}

bool MenuBar::SetMenuItemText(int id, std::string_view text) {
  Entry* entry = Find(id);
  if (entry == nullptr) return false;
  // The original bytes are kept, so GetMenuString() returns them without a trip through QString.
  entry->text = std::string(text);
  entry->action->setText(ToQString(text));
  return true;
}

int MenuBar::GetMenuState(int id) const {
  const Entry* entry = Find(id);
  // 0 is an existing item, enabled and unchecked; only -1 means that none was found.
  return entry == nullptr ? -1 : int(entry->state);
}

std::string MenuBar::GetMenuString(int id) const {
  const Entry* entry = Find(id);
  return entry == nullptr ? std::string() : entry->text;
}

bool MenuBar::IsEnabled(int id) const {
  const Entry* entry = Find(id);
  return entry != nullptr && !(entry->state & kDisabledBits);
}

QAction* MenuBar::Action(int id) const {
  const Entry* entry = Find(id);
  return entry == nullptr ? nullptr : entry->action;
}

QWidget* MenuBar::ColumnCell(int id) const {
  const Entry* entry = Find(id);
  return entry == nullptr ? nullptr : entry->cell;
}

int MatchAccelerator(const std::vector<Accelerator>& table, int vk, int character,
                     unsigned modifiers) {
  constexpr unsigned kModifierBits = FSHIFT | FCONTROL | FALT;
  // The first matching entry wins, so the order of the table matters.
  for (const Accelerator& entry : table) {
    if (entry.flags & FVIRTKEY) {
      // Modifiers must match exactly: an entry for plain F2 ignores Shift+F2.
      if (vk != 0 && entry.key == vk &&
          (entry.flags & kModifierBits) == (modifiers & kModifierBits))
        return entry.command;
    } else if (character != 0 && entry.key == character && !(modifiers & FCONTROL) &&
               ((entry.flags & FALT) != 0) == ((modifiers & FALT) != 0)) {
      // Shift isn't compared, as it already shaped the character: 'k' with FALT matches Alt+k, but
      // not a typed 'K'. Control rules out every character entry.
      return entry.command;
    }
  }
  return 0;
}

}  // namespace platform
