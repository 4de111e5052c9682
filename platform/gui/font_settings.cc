/*
 * Passes a font record from the settings through the optional chooser and back to the settings,
 * then turns it into a QFont for callers that want one.
 */
#include "platform/gui/font_settings.h"

#include "platform/gui/log_font.h"

namespace platform {

std::optional<LogFont> FontFromSettings(bool ask, const FontKeys& keys, QWidget* owner,
                                        const DialogTemplate& chooser,
                                        const FontChooserOptions& options) {
  LogFont record = ReadFontRecord(keys);
  // Returning before the write is what keeps a cancelled choice out of the settings; the empty
  // result also tells the overload below to leave `slot` alone.
  if (ask && !ChooseFont(owner, record, chooser, options)) return std::nullopt;
  WriteFontRecord(keys, record);
  return record;
}

const QFont& FontFromSettings(QFont& slot, bool ask, const FontKeys& keys, QWidget* owner,
                              const DialogTemplate& chooser, const FontChooserOptions& options) {
  if (const std::optional<LogFont> record = FontFromSettings(ask, keys, owner, chooser, options)) {
    slot = FontFromLogFont(*record);
  }
  return slot;
}

}  // namespace platform
