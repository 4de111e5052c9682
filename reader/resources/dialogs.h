#pragma once
// The reader's dialog templates.

#include "platform/dialog_template.h"

namespace reader {

// The font chooser's layout, with the standard chooser's control ids.
extern const platform::DialogTemplate kDlgFont;

}  // namespace reader
