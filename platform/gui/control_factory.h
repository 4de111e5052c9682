#pragma once
// The control that a dialog template's entry names, of whichever family
// (control.h).

#include <QWidget>
#include <memory>

#include "platform/dialog_template.h"
#include "platform/gui/control.h"

namespace platform {

// Creates the control of `entry` as a child of `parent` (not yet placed).
// Unknown class and style combinations make the nearest plain control.
std::unique_ptr<Control> CreateControl(const DialogControl& entry, QWidget* parent,
                                       const ControlEnvironment& env);

}  // namespace platform
