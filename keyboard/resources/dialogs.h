#pragma once
// The keyboard's dialog templates.

#include "platform/dialog_template.h"

namespace keyboard {

// The font chooser's layout, with the standard chooser's control ids.
extern const platform::DialogTemplate kDlgFont;

}  // namespace keyboard
