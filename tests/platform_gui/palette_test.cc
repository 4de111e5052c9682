// The colours of the library's dialogs and of night mode: greys on a light
// desktop, the desktop's own colours on a dark one, and a text area light on
// dark and back.
#include "platform/gui/palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <memory>

#include "platform/gui/dialog.h"
#include "platform/gui/scroll_bar_control.h"
#include "tests/support/qt_printers.h"

namespace platform {
namespace {

using enum ControlClass;

// clang-format off
constexpr DialogControl kControls[] = {
    {53, kBorCheck,  "hanya &kata", {8, 8, 47, 8},  BS_AUTOCHECKBOX | WS_TABSTOP},
    {99, kScrollBar, "",            {8, 20, 60, 9}, SBS_HORZ},
};
// clang-format on
constexpr DialogTemplate kBorTemplate{
    "DLG_T",  "T", WS_POPUP | WS_CAPTION, "Arial", 8, {0, 0, 80, 40}, DialogClass::kBorDlg,
    kControls};

QPalette DarkDesktop() {
  QPalette dark(QColor(0x40, 0x40, 0x48), QColor(0x30, 0x30, 0x36));
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x24));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  return dark;
}

// The application's palette for one test.
class DesktopPalette {
 public:
  explicit DesktopPalette(const QPalette& palette) : old_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  ~DesktopPalette() { QApplication::setPalette(old_); }

 private:
  QPalette old_;
};

QColor ColourAt(QWidget* widget, QPoint point) {
  return widget->grab().toImage().pixelColor(point);
}

TEST(PaletteTest, TheLibrarysDialogsKeepTheirGreysOnALightDesktopAndFollowADarkOne) {
  const QPalette light(QColor(0xef, 0xef, 0xef), QColor(0xf4, 0xf4, 0xf4));
  const struct {
    const char* name;
    QPalette desktop;
    QColor panel, groove;
  } kCases[] = {
      {"light", light, QColor(192, 192, 192), QColor(192, 192, 192)},
      {"dark", DarkDesktop(), QColor(0x30, 0x30, 0x36), QColor(0x30, 0x30, 0x36)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DesktopPalette desktop(c.desktop);
    Dialog dialog(kBorTemplate, nullptr, {});
    EXPECT_EQ(dialog.palette().color(QPalette::Window), c.panel);
    EXPECT_EQ(ColourAt(&dialog, QPoint(dialog.width() - 3, dialog.height() - 3)), c.panel);
    auto* bar = dynamic_cast<ScrollBarControl*>(dialog.ItemControl(99));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->palette().color(QPalette::Window), c.groove);
    // The box of the check box: white on a light desktop, the desktop's
    // text ground on a dark one.
    auto* check = dialog.Item(53);
    const QColor box = ColourAt(check, QPoint(5, check->height() / 2));
    EXPECT_EQ(IsDarkPalette(c.desktop), box.lightness() < 128) << box.name().toStdString();
  }
}

TEST(PaletteTest, NightColoursTurnATextAreaLightOnDarkAndGiveItsOwnColoursBack) {
  QPlainTextEdit box;
  QPalette own = box.palette();
  own.setColor(QPalette::Inactive, QPalette::Highlight, QColor(1, 2, 3));
  box.setPalette(own);

  ShowNightColours(&box, true);
  ShowNightColours(&box, true);  // twice on keeps the day's colours to go back to
  EXPECT_LT(box.palette().color(QPalette::Base).lightness(), 64);
  EXPECT_GT(box.palette().color(QPalette::Text).lightness(), 192);
  EXPECT_EQ(box.palette().color(QPalette::Inactive, QPalette::Highlight), QColor(1, 2, 3));

  ShowNightColours(&box, false);
  EXPECT_EQ(box.palette().color(QPalette::Base), own.color(QPalette::Base));
  EXPECT_EQ(box.palette().color(QPalette::Text), own.color(QPalette::Text));
  EXPECT_EQ(box.palette().color(QPalette::Inactive, QPalette::Highlight), QColor(1, 2, 3));
}

}  // namespace
}  // namespace platform
