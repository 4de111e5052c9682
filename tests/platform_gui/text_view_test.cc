// The read-only text view on a real widget, offscreen.
#include "platform/gui/text_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QWidget>
#include <cmath>

#include "tests/support/qt_printers.h"

namespace platform {
namespace {

// Checks a text view inside a shown parent widget: each test sets a text, then reads line counts,
// scroll positions or pixels grabbed from the viewport. The fixture gives the view a fixed size
// and a font in pixels, so wrapping does not hang on the screen's resolution. The long-text test
// lays the same text out in one go with QTextLayout and asks the view for the same picture at
// several scroll positions.
class TextViewTest : public testing::Test {
 protected:
  TextViewTest() {
    parent.resize(425, 260);
    view.setGeometry(0, 33, 421, 150);
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    view.SetFont(font);
    parent.show();
    // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor cannot use
    // it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
  }

  // The columns of the viewport that hold ink (anything darker than the
  // background), left and right.
  std::pair<int, int> InkColumns() {
    const QImage image = view.viewport()->grab().toImage();
    // Start values past both ends spare a first-pixel case; a viewport without ink gives {width,
    // -1}.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Only pixels under half grey count, so the pale edges of smoothed glyphs are left out.
        if (qGray(image.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return {left, right};
  }

  // The parent comes first: members are destroyed in reverse, so the view leaves its parent before
  // the parent deletes its children.
  QWidget parent;
  TextView view{&parent};
};

TEST_F(TextViewTest, WrapsAtItsWidthAndScrollsByLines) {
  QString text;
  // One paragraph of 1000 characters without a line break, so every line comes from wrapping.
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
  // No new SetText follows: the change of width alone must wrap the text again.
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
  // The text is short enough for one line, so its ink must begin past the middle and end within 20
  // pixels of the right edge.
  EXPECT_GT(start, view.viewport()->width() / 2);
  EXPECT_GT(end, view.viewport()->width() - 20);
  EXPECT_LT(view.verticalScrollBar()->geometry().right(), view.viewport()->geometry().left());
  EXPECT_EQ(view.LineCount(), 1);
}

TEST_F(TextViewTest, ALongTextIsLaidOutInPiecesThatMakeTheLinesOfOneParagraph) {
  // Words of many lengths, with the marks and digits of the Arabic text.
  const QStringList words = {QString::fromUtf8("\xD9\x82\xD9\x8F\xD9\x84\xDB\xA1"),
                             QString::fromUtf8("\xD9\x87\xD9\x8F\xD9\x88\xD9\x8E"),
                             QString::fromUtf8("\xD9\xB1\xD9\x84\xD9\x84\xD9\x91\xD9\x8E"
                                               "\xD9\x87\xD9\x8F"),
                             QString::fromUtf8("\xDB\x9D\xD9\xA1\xD9\xA2"), QStringLiteral("kata")};
  QString text;
  // With five words the index runs 0, 2, 4, 1, 3, then 1, 3, 0, 2, 4: each group of five holds
  // every word once, but starts elsewhere.
  for (int i = 0; i < 4000; ++i) text += words[(i * 7 + i / 5) % words.size()] + u' ';
  QFont font("Amiri Quran");
  font.setPixelSize(22);
  view.SetFont(font);
  view.SetRightToLeft(true);
  view.SetText(text);
  EXPECT_FALSE(view.LaidOutWhole()) << "only what the view shows at first";

  // The reference must share the view's font, width, wrapping and direction, or its lines would
  // break at other words.
  const QMargins margins = view.TextMargins();
  QTextLayout whole(text, view.Font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(Qt::RightToLeft);
  option.setAlignment(Qt::AlignRight);
  whole.setTextOption(option);
  qreal y = 0;
  whole.beginLayout();
  for (QTextLine line = whole.createLine(); line.isValid(); line = whole.createLine()) {
    line.setLineWidth(view.viewport()->width() - margins.left() - margins.right());
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  whole.endLayout();

  // The top, the middle and the end, before and after the rest is there.
  for (const int scroll : {0, whole.lineCount() / 2, whole.lineCount()}) {
    SCOPED_TRACE(scroll);
    // LineScroll moves by a difference, so the present first line is taken off the target. The
    // last target lies past the end and stops at the maximum, which the drawing below follows
    // through the scroll bar's value.
    view.LineScroll(scroll - view.FirstVisibleLine());
    QImage expected(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(view.palette().color(QPalette::Base));
    QPainter painter(&expected);
    painter.setPen(view.palette().color(QPalette::Text));
    whole.draw(&painter,
               QPointF(margins.left(), margins.top() - view.verticalScrollBar()->value()));
    painter.end();
    // Images of different formats do not compare equal, so the grab is converted first.
    EXPECT_EQ(view.viewport()->grab().toImage().convertToFormat(expected.format()), expected);
  }
  EXPECT_EQ(view.LineCount(), whole.lineCount());
  // The fractional line heights are summed and rounded up once; rounding each piece would make the
  // range too long.
  EXPECT_EQ(view.verticalScrollBar()->maximum(), static_cast<int>(std::ceil(y)) + margins.top() +
                                                     margins.bottom() - view.viewport()->height());

  // Once painted, the program lays out the rest by itself when idle.
  view.SetText(text + u' ');
  // A new text drops the finished layout of the last one.
  EXPECT_FALSE(view.LaidOutWhole());
  view.viewport()->repaint();
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.LaidOutWhole(); }));
}

}  // namespace
}  // namespace platform
