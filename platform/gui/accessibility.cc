/*
 * Gives Qt's accessibility layer interfaces for the widgets whose role, name or actions the
 * toolkit could not tell by itself. Factory looks at a widget and picks a hot-spot host, a menu
 * item or a control, and leaves the rest to Qt. A host makes a child interface for a spot when it
 * is first asked for, keeps its id and deletes it when it goes itself; the child holds only a
 * number and asks the host for the current spot on each call. NameUnlabelledControls works apart
 * from this, by setting accessible names on the widgets.
 */
#include "platform/gui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "platform/gui/button_controls.h"
#include "platform/gui/control.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/static_controls.h"

namespace platform {
namespace {

// True for the classes whose own text can serve as their name. The others get a name from
// NameUnlabelledControls, save kBorShade, which is passed over there.
bool HasLabel(ControlClass control_class) {
  switch (control_class) {
    case ControlClass::kEdit:
    case ControlClass::kComboBox:
    case ControlClass::kListBox:
    case ControlClass::kScrollBar:
    case ControlClass::kBorShade: return false;
    default: return true;
  }
}

// A control that the factory gives an interface of its own: picture
// buttons, check boxes and radio buttons, statics, group boxes and frames.
class ControlInterface : public QAccessibleWidget {
 public:
  ControlInterface(QWidget* widget, Control* control, QAccessible::Role role)
      : QAccessibleWidget(widget, role), control_(control) {}

  // The sources are tried in order: a name set on the widget, the title of the picture, then the
  // control's text. Requests other than for the name go to the toolkit.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    if (auto* picture = dynamic_cast<PictureButton*>(control_)) {
      const QString title = picture->PictureTitle();
      if (!title.isEmpty()) return title;
    }
    // An icon static stays without a name; its text is not offered as one.
    if (control_->control_class() == ControlClass::kStatic &&
        (control_->control_style() & SS_TYPEMASK) == SS_ICON)
      return {};
    // With SS_NOPREFIX an ampersand is an ordinary character, so the text must not pass through
    // AccessibleLabel, which would drop it.
    if (control_->control_class() == ControlClass::kStatic &&
        (control_->control_style() & SS_NOPREFIX))
      return ToQString(control_->Text());
    return AccessibleLabel(control_->Text());
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (auto* check = dynamic_cast<CheckControl*>(control_)) {
      s.checkable = true;
      // Any state other than BST_UNCHECKED is reported as checked.
      s.checked = check->check_state() != BST_UNCHECKED;
    }
    if (auto* picture = dynamic_cast<PictureButton*>(control_)) {
      s.pressed = picture->isDown();
      s.defaultButton = picture->is_default();
    }
    return s;
  }

  QStringList actionNames() const override {
    if (Clickable() == nullptr) return QAccessibleWidget::actionNames();
    return {pressAction()};
  }

  // The press goes through click(), so it takes the same path as a mouse click, down to the
  // notification. A disabled button is not clicked here.
  void doAction(const QString& name) override {
    QAbstractButton* button = Clickable();
    if (button != nullptr && name == pressAction() && button->isEnabled()) {
      button->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  // The button that a press can act on, or null. A picture button that does not take focus counts
  // as a mere picture and offers no press, which agrees with its Graphic role in RoleOf.
  QAbstractButton* Clickable() const {
    if (auto* check = dynamic_cast<CheckControl*>(control_)) return check;
    auto* picture = dynamic_cast<PictureButton*>(control_);
    return picture != nullptr && picture->TakesFocus() ? picture : nullptr;
  }

  Control* control_;
};

class MenuItemInterface : public QAccessibleWidget {
 public:
  MenuItemInterface(QWidget* widget, AccessibleMenuItem* item)
      : QAccessibleWidget(widget, QAccessible::MenuItem), item_(item) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) item_->Choose();
  }

 private:
  AccessibleMenuItem* item_;
};

class SpotInterface;

// A client area with hot-spots: its child widgets, then one button for each
// spot.
class SpotHostInterface : public QAccessibleWidget {
 public:
  SpotHostInterface(QWidget* widget, SpotHost* host)
      : QAccessibleWidget(widget, QAccessible::Client), host_(host) {}
  ~SpotHostInterface() override;

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(host_->Spots().size());
  }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // Spots are tried before child widgets, and where two overlap the first in the list wins. Spot
  // numbers follow the widgets in the child order: with 2 child widgets, spot 0 is child 2.
  QAccessibleInterface* childAt(int x, int y) const override {
    const std::vector<AccessibleSpot> spots = host_->Spots();
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (std::size_t i = 0; i < spots.size(); ++i)
      if (spots[i].rect.contains(local))
        return child(QAccessibleWidget::childCount() + static_cast<int>(i));
    return QAccessibleWidget::childAt(x, y);
  }

  std::vector<AccessibleSpot> Spots() const { return host_->Spots(); }
  QWidget* area() const { return widget(); }
  void Press(const AccessibleSpot& spot) { host_->PressSpot(spot); }

 private:
  SpotHost* host_;
  // Filled by child(), which is const, hence mutable. It holds ids and not pointers, because Qt
  // keeps the registered interfaces.
  mutable std::map<int, QAccessible::Id> spots_;  // by spot number
};

// One hot-spot as a button. It stores the spot's number, not the spot, so a changed list shows at
// once in its name and place; when the list becomes too short for the number, the interface turns
// invalid instead of reading past the end. The parent pointer is not owned and must outlive it,
// which the host's destructor sees to.
class SpotInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  SpotInterface(SpotHostInterface* parent, int number) : parent_(parent), number_(number) {}

  bool isValid() const override { return parent_->isValid() && Spot().has_value(); }
  // A spot has no QObject behind it, which is why the host has to register and delete the
  // interface by hand.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    const std::optional<AccessibleSpot> spot = Spot();
    if (!spot) return {};
    if (t == QAccessible::Name) return spot->name;
    if (t == QAccessible::Description) return spot->description;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const std::optional<AccessibleSpot> spot = Spot();
    if (!spot) return {};
    const QWidget* area = parent_->area();
    // Only the corner is mapped to the screen; the size carries over unchanged.
    return QRect(area->mapToGlobal(spot->rect.topLeft()), spot->rect.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!Spot()) s.invalid = true;
    if (!parent_->area()->isVisible()) s.invisible = true;
    return s;
  }
  // The cast matters: the action interface is a second base class, so its address differs from
  // that of the object, and a plain void pointer to this would be wrong.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    const std::optional<AccessibleSpot> spot = Spot();
    if (spot && name == pressAction()) parent_->Press(*spot);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  int number() const { return number_; }

 private:
  std::optional<AccessibleSpot> Spot() const {
    const std::vector<AccessibleSpot> spots = parent_->Spots();
    if (number_ < 0 || number_ >= static_cast<int>(spots.size())) return std::nullopt;
    return spots[static_cast<std::size_t>(number_)];
  }

  SpotHostInterface* parent_;
  int number_;
};

// Nothing else deletes these interfaces, and each of them points back to this host.
SpotHostInterface::~SpotHostInterface() {
  for (const auto& [number, id] : spots_) QAccessible::deleteAccessibleInterface(id);
}

// Indexes below the count of child widgets are the toolkit's; the rest are spots. The interface of
// a spot is made once and reused, so a client sees the same object for the same number each time.
QAccessibleInterface* SpotHostInterface::child(int index) const {
  const int widgets = QAccessibleWidget::childCount();
  if (index < widgets) return QAccessibleWidget::child(index);
  const int number = index - widgets;
  if (number >= static_cast<int>(host_->Spots().size())) return nullptr;
  auto found = spots_.find(number);
  if (found == spots_.end()) {
    // The cast is needed because a press through the spot calls the host's non-const Press.
    auto* spot = new SpotInterface(const_cast<SpotHostInterface*>(this), number);
    found = spots_.emplace(number, QAccessible::registerAccessibleInterface(spot)).first;
  }
  return QAccessible::accessibleInterface(found->second);
}

// Searching the ids made so far is enough, as a spot's interface comes into being only through
// child().
int SpotHostInterface::indexOfChild(const QAccessibleInterface* child) const {
  for (const auto& [number, id] : spots_)
    if (QAccessible::accessibleInterface(id) == child)
      return QAccessibleWidget::childCount() + number;
  return QAccessibleWidget::indexOfChild(child);
}

// NoRole means that the toolkit's own interface will do, and Factory then declines the widget. An
// edit or a plain push button ends there.
QAccessible::Role RoleOf(const Control& control) {
  switch (control.control_class()) {
    case ControlClass::kBorBtn:
      return control.TakesFocus() ? QAccessible::Button : QAccessible::Graphic;
    case ControlClass::kBorShade: return QAccessible::Grouping;
    case ControlClass::kStatic:
      return (control.control_style() & SS_TYPEMASK) == SS_ICON ? QAccessible::Graphic
                                                                : QAccessible::StaticText;
    default: break;
  }
  if (auto* check = dynamic_cast<const CheckControl*>(&control))
    return check->is_radio() ? QAccessible::RadioButton : QAccessible::CheckBox;
  if (dynamic_cast<const GroupBox*>(&control) != nullptr) return QAccessible::Grouping;
  return QAccessible::NoRole;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (auto* host = dynamic_cast<SpotHost*>(widget)) return new SpotHostInterface(widget, host);
  if (auto* item = dynamic_cast<AccessibleMenuItem*>(widget))
    return new MenuItemInterface(widget, item);
  auto* control = dynamic_cast<Control*>(widget);
  // A control is served only through the widget it names as its own. Null lets Qt go on to its
  // other factories.
  if (control == nullptr || control->widget() != widget) return nullptr;
  const QAccessible::Role role = RoleOf(*control);
  if (role == QAccessible::NoRole) return nullptr;  // the toolkit's own
  return new ControlInterface(widget, control, role);
}

}  // namespace

// An ampersand is dropped and the character after it copied unread, so "&&" gives one ampersand.
// One at the very end has nothing to mark and stays: "A&" gives "A&".
QString AccessibleLabel(std::string_view cp1252) {
  std::string text;
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    if (cp1252[i] == '&' && i + 1 < cp1252.size()) ++i;
    text.push_back(cp1252[i]);
  }
  return ToQString(text);
}

void InstallAccessibility() {
  // The initialiser of a static local runs once, so later calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

// The order must be that of the template, since the latest label seen names what follows. With the
// caption "Cari", an edit, a static "&Kata" and two more edits are named "Cari", then "Kata"
// twice: a label is not used up by its first control.
void NameUnlabelledControls(const std::vector<Control*>& order, std::string_view caption) {
  QString label = AccessibleLabel(caption);
  for (Control* control : order) {
    if (HasLabel(control->control_class())) {
      const bool icon = control->control_class() == ControlClass::kStatic &&
                        (control->control_style() & SS_TYPEMASK) == SS_ICON;
      const QString text = AccessibleLabel(control->Text());
      // Icons, empty texts and picture buttons do not count as labels, so the label before them
      // stays in force.
      if (!icon && !text.isEmpty() && control->control_class() != ControlClass::kBorBtn)
        label = text;
      continue;
    }
    if (control->control_class() == ControlClass::kBorShade) continue;
    QWidget* widget = control->widget();
    // A name given earlier is kept.
    if (widget->accessibleName().isEmpty()) widget->setAccessibleName(label);
  }
}

}  // namespace platform
