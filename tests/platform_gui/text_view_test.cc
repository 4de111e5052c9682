// The read-only text view on a real widget, offscreen.
#include "platform/gui/text_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "tests/support/qt_printers.h"

namespace platform {
namespace {

// Shows a TextView inside a real parent window and checks wrapping, scrolling and text direction.
// The constructor sets size and font before it waits for the window to be exposed, so each test
// starts with a finished layout. Layout is judged by line counts and by InkColumns, which grabs
// the viewport and finds the outermost dark columns.
class TextViewTest : public testing::Test {
 protected:
  TextViewTest() {
    parent.resize(425, 260);
    view.setGeometry(0, 33, 421, 150);
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    view.SetFont(font);
    parent.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
  }

  // The columns of the viewport that hold ink (anything darker than the
  // background), left and right.
  std::pair<int, int> InkColumns() {
    const QImage image = view.viewport()->grab().toImage();
    // The starting values are reversed, so a viewport without ink returns a left beyond its right.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return {left, right};
  }

  QWidget parent;
  TextView view{&parent};
};

TEST_F(TextViewTest, WrapsAtItsWidthAndScrollsByLines) {
  QString text;
  // A thousand characters cannot fit on a line of 421 pixels at this font size, so the text must
  // wrap.
  for (int i = 0; i < 200; ++i) text += QStringLiteral("kata ");
  view.SetText(text);
  EXPECT_EQ(view.Text(), text);
  const int lines = view.LineCount();
  EXPECT_GT(lines, 4);
  EXPECT_EQ(view.FirstVisibleLine(), 0);
  view.LineScroll(2);
  EXPECT_EQ(view.FirstVisibleLine(), 2);
  view.LineScroll(-10);
  EXPECT_EQ(view.FirstVisibleLine(), 0);
  view.LineScroll(1000);
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());

  // A new text starts at its top; a narrower view takes more lines.
  view.SetText(text);
  EXPECT_EQ(view.FirstVisibleLine(), 0);
  view.setGeometry(0, 33, 200, 150);
  EXPECT_GT(view.LineCount(), lines);
  EXPECT_FALSE(view.hasFocus());
  EXPECT_EQ(view.focusPolicy(), Qt::NoFocus);
}

TEST_F(TextViewTest, RightToLeftTextStartsAtTheRightEdgeWithTheScrollBarOnTheLeft) {
  view.SetText(QStringLiteral("abc"));
  const auto [left_start, left_end] = InkColumns();
  EXPECT_LT(left_start, 20);
  view.SetRightToLeft(true);
  view.SetText(QString::fromUtf8("\xD9\x82\xD9\x8F\xD9\x84\xDB\xA1 \xDB\x9D\xD9\xA1"));
  const auto [start, end] = InkColumns();
  EXPECT_GT(start, view.viewport()->width() / 2);
  // Within 20 pixels of the right edge proves alignment, where the middle alone would not.
  EXPECT_GT(end, view.viewport()->width() - 20);
  EXPECT_LT(view.verticalScrollBar()->geometry().right(), view.viewport()->geometry().left());
  EXPECT_EQ(view.LineCount(), 1);
}

}  // namespace
}  // namespace platform
