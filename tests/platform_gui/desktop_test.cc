// The clipboard and the wait cursor.
#include "platform/gui/desktop.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "tests/support/qt_printers.h"

namespace platform {
namespace {

TEST(ClipboardTest, TextGoesAndComesBackAsGiven) {
  // The CR LF and the character outside Latin-1 must both come back unchanged.
  const QString text = QStringLiteral("1. Alif Laam Miim.\r\n\u2019");
  SetClipboardText(text);
  EXPECT_EQ(ClipboardText(), text);
}

TEST(CursorTest, OneArrowEndsAnyNumberOfWaits) {
  // A cursor left by an earlier test would spoil the null checks below.
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  SetCursor(Cursor::kWait);
  // Qt stacks override cursors, so a wait pushed twice would outlast one arrow.
  SetCursor(Cursor::kWait);
  EXPECT_EQ(CurrentCursor(), Cursor::kWait);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  SetCursor(Cursor::kArrow);
  EXPECT_EQ(CurrentCursor(), Cursor::kArrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // An arrow with no wait pending changes nothing.
  SetCursor(Cursor::kArrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace platform
