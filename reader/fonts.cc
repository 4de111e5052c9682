/*
 * Keeps one font chooser for the whole program and turns a stored font record into a QFont, after
 * the user's changes if asked.
 */
#include "reader/fonts.h"

#include <utility>

#include "platform/gui/log_font.h"

namespace reader {
namespace {

FontChooser& Chooser() {
  static FontChooser chooser;
  return chooser;
}

}  // namespace

void SetFontChooser(FontChooser chooser) { Chooser() = std::move(chooser); }

const QFont& FontFromSettings(QFont& slot, bool ask, const FontKeys& keys, QWidget* owner) {
  platform::LogFont record = ReadFontRecord(keys);
  // Without an installed chooser, asking counts as a cancel: the slot keeps its font and nothing
  // is written.
  if (ask && (!Chooser() || !Chooser()(owner, record))) return slot;
  slot = platform::FontFromLogFont(record);
  WriteFontRecord(keys, record);
  return slot;
}

}  // namespace reader
