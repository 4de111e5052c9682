/*
 * Turns one dialog template entry into a live control. The control class, and for edits, combo
 * boxes and buttons also the style bits, choose the type to build. Focus policy, enabled state and
 * visibility are then set in one place for whichever type was made.
 */
#include "platform/gui/control_factory.h"

#include "platform/gui/button_controls.h"
#include "platform/gui/edit_controls.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/gui/static_controls.h"

namespace platform {

// The caller owns the result, yet controls such as PushButton are themselves child widgets of
// `parent`, which deletes its children. Destroy or release the control before the parent goes, or
// it is deleted twice.
std::unique_ptr<Control> CreateControl(const DialogControl& entry, QWidget* parent,
                                       const ControlEnvironment& env) {
  std::unique_ptr<Control> control;
  // Has a meaning for kButton only; other classes use the same low bits for styles of their own.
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
      if ((entry.style & CBS_KINDMASK) == CBS_DROPDOWN ||
          (entry.style & CBS_KINDMASK) == CBS_DROPDOWNLIST) {
        control = std::make_unique<ComboControl>(entry, env, parent);
      } else {
        // The kinds other than the two drop-down ones get the list that is always open.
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
        // Button types not named above, BS_DEFPUSHBUTTON among them, become push buttons.
        control = std::make_unique<PushButton>(entry, env, parent);
      }
      break;
  }
  QWidget* widget = control->widget();
  if (!control->TakesFocus()) {
    widget->setFocusPolicy(Qt::NoFocus);
  } else {
    // With WS_TABSTOP both Tab and a click give the focus, without it only a click.
    widget->setFocusPolicy((entry.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  }
  widget->setEnabled(!(entry.style & WS_DISABLED));
  // An explicit hide keeps the control hidden when its parent is shown. The others are left alone
  // and appear together with the parent.
  if (entry.hidden) widget->setHidden(true);
  return control;
}

}  // namespace platform
