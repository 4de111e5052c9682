/*
 * Picks the colours for the library's dialogs, classic scroll bars and night-mode text areas out
 * of a given palette. IsDarkPalette is the switch for the first two: fixed greys when it answers
 * false, the palette's own colours when it answers true. Night mode never asks it, and keeps the
 * palette to return to on the widget itself, as a dynamic property.
 */
#include "platform/gui/palette.h"

#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

constexpr char kDayPalette[] = "platform_day_palette";

}  // namespace

// Lightness is the mean of the largest and smallest channel, so #7f7f7f (127) counts as dark and
// #808080 (128) as light.
bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

BorColours BorColoursOf(const QPalette& palette) {
  if (!IsDarkPalette(palette))
    return {QColor(192, 192, 192), QColor(128, 128, 128), QColor(255, 255, 255),
            QColor(255, 255, 255), QColor(0, 0, 0)};
  return {palette.color(QPalette::Button), palette.color(QPalette::Dark),
          palette.color(QPalette::Light), palette.color(QPalette::Base),
          palette.color(QPalette::Text)};
}

QPalette BorDialogPalette(const QPalette& desktop) {
  if (IsDarkPalette(desktop)) return desktop;
  QPalette palette = desktop;
  // Without a group argument, setColor writes the active, inactive and disabled groups alike;
  // roles not named here keep the desktop's colours.
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::Button, QColor(192, 192, 192));
  palette.setColor(QPalette::Light, QColor(255, 255, 255));
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
  return palette;
}

QPalette ScrollBarPalette(const QPalette& desktop) {
  if (IsDarkPalette(desktop)) return desktop;
  QPalette palette = desktop;
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::Button, QColor(236, 236, 236));
  return palette;
}

void ShowNightColours(QWidget* text_area, bool on) {
  const QVariant day = text_area->property(kDayPalette);
  if (!on) {
    if (day.isValid()) text_area->setPalette(day.value<QPalette>());
    // An invalid QVariant removes the dynamic property, so the next switch-on saves the palette
    // afresh.
    text_area->setProperty(kDayPalette, QVariant());
    return;
  }
  // Saved only when nothing is saved yet: a second switch-on would otherwise store the night
  // colours as the day ones, and switching off could not undo them.
  if (!day.isValid())
    text_area->setProperty(kDayPalette, QVariant::fromValue(text_area->palette()));
  QPalette night = day.isValid() ? day.value<QPalette>() : text_area->palette();
  const QColor ground(0x1d, 0x20, 0x24), text(0xe6, 0xe2, 0xd6), panel(0x2c, 0x30, 0x36),
      raised(0x3c, 0x41, 0x48), dim(0x8a, 0x8f, 0x96);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    night.setColor(group, QPalette::Base, ground);
    night.setColor(group, QPalette::Text, text);
    night.setColor(group, QPalette::Window, panel);
    night.setColor(group, QPalette::WindowText, text);
    night.setColor(group, QPalette::Button, raised);
    night.setColor(group, QPalette::ButtonText, text);
    night.setColor(group, QPalette::Light, raised.lighter(140));
    night.setColor(group, QPalette::Midlight, raised.lighter(120));
    night.setColor(group, QPalette::Mid, panel.lighter(130));
    night.setColor(group, QPalette::Dark, ground.darker(130));
    night.setColor(group, QPalette::Shadow, Qt::black);
  }
  night.setColor(QPalette::Disabled, QPalette::Base, ground);
  night.setColor(QPalette::Disabled, QPalette::Text, dim);
  night.setColor(QPalette::Disabled, QPalette::Window, panel);
  night.setColor(QPalette::Disabled, QPalette::WindowText, dim);
  night.setColor(QPalette::Disabled, QPalette::Button, raised);
  night.setColor(QPalette::Disabled, QPalette::ButtonText, dim);
  text_area->setPalette(night);
}

}  // namespace platform
