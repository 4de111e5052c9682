// The window surface on its own: bitmaps, inversion, text, rectangles and
// lines, read back pixel by pixel.
#include "platform/gui/surface.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <string>

#include "platform/gui/bitmaps.h"
#include "tests/support/qt_printers.h"

namespace platform {
namespace {

// A new surface is white, so tests measure what was drawn as whatever differs from kWhite.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);

// The smallest rectangle holding every pixel that differs from `background`.
QRect InkBounds(const Surface& dc, const QColor& background) {
  // Uniting with a null rectangle gives the other one, so the first differing pixel starts the
  // bounds. With none the result stays QRect(), which the tests compare against for "nothing
  // drawn".
  QRect bounds;
  for (int y = 0; y < dc.Size().height(); ++y)
    for (int x = 0; x < dc.Size().width(); ++x)
      if (dc.Pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// TEST_PIC is 20x10, its left half red and its right half blue.
TEST(BitmapTest, SvgAtItsDeclaredSizeAndRatio) {
  EXPECT_EQ(BitmapSize("TEST_PIC"), QSize(20, 10));
  const QImage one = LoadBitmap("TEST_PIC");
  EXPECT_EQ(one.size(), QSize(20, 10));
  const QImage two = LoadBitmap("TEST_PIC", 2.0);
  EXPECT_EQ(two.size(), QSize(40, 20));
  EXPECT_EQ(two.devicePixelRatio(), 2.0);
  // The last device pixel is blue, so the picture was scaled to the full 40x20 and not left at its
  // own size in a corner.
  EXPECT_EQ(two.pixelColor(39, 19), kBlue);
  EXPECT_EQ(BitmapSize("TEST_PNG"), QSize(3, 2));
  // An unknown name gives a null image and an empty size.
  EXPECT_TRUE(LoadBitmap("NO_SUCH_BITMAP").isNull());
  EXPECT_TRUE(BitmapSize("NO_SUCH_BITMAP").isEmpty());
}

// Pictures rendered ahead on a thread of their own are the pictures a
// plain load renders: asked for while the thread runs, a load waits for it.
TEST(BitmapTest, RenderedAheadTheSamePictures) {
  // Rendered before any thread starts, to be compared with a load at the end.
  const QImage plain = LoadBitmap("TEST_PIC", 3.0);
  for (int round = 0; round < 20; ++round) {
    // Ratios 4 to 23, a new one each round, so a picture kept from an earlier round cannot answer
    // the load.
    const qreal ratio = 4.0 + round;  // none of them rendered yet
    // The list holds a duplicate, an unknown name and an empty one, none of which may upset the
    // others. The result is kept in a variable so that it lives to the end of the round, past the
    // loads below.
    const auto ahead = RenderBitmapsAhead(
        {{"TEST_PIC", ratio}, {"NO_SUCH_BITMAP", ratio}, {"TEST_PIC", ratio}, {"", ratio}});
    const QImage early = LoadBitmap("TEST_PIC", ratio);
    // Round 0 has ratio 4 and expects 80x40.
    ASSERT_EQ(early.size(), QSize(int(20 * ratio), int(10 * ratio)));
    EXPECT_EQ(early.pixelColor(early.width() - 1, early.height() - 1), kBlue);
    EXPECT_TRUE(LoadBitmap("NO_SUCH_BITMAP", ratio).isNull());
  }
  EXPECT_EQ(LoadBitmap("TEST_PIC", 3.0), plain) << "one already there is kept";
}

TEST(SurfaceTest, BlitBitmapCopiesAtOwnSize) {
  Surface dc(QSize(40, 20));
  EXPECT_TRUE(dc.BlitBitmap(5, 4, "TEST_PIC"));
  // Placed at (5, 4), the picture covers columns 5 to 24 and rows 4 to 13.
  EXPECT_EQ(InkBounds(dc, kWhite), QRect(5, 4, 20, 10));
  EXPECT_EQ(dc.Pixel(5, 4), kRed);
  // The red half is ten columns wide, 5 to 14, so blue starts at 15.
  EXPECT_EQ(dc.Pixel(14, 13), kRed);
  EXPECT_EQ(dc.Pixel(15, 4), kBlue);
  EXPECT_EQ(dc.Pixel(24, 13), kBlue);

  EXPECT_TRUE(dc.BlitBitmap(0, 0, "TEST_PNG"));
  // The bottom right pixel of a 3x2 picture.
  EXPECT_EQ(dc.Pixel(2, 1), QColor(255, 255, 0));
  EXPECT_FALSE(dc.BlitBitmap(0, 0, "NO_SUCH_BITMAP"));
  EXPECT_EQ(dc.Pixel(3, 0), kWhite);
}

TEST(SurfaceTest, BlitReplacesWhatWasThereAlsoThroughTransparentParts) {
  Surface dc(QSize(10, 10));
  // Black ground tells the two outcomes apart: a blend would leave black under the transparent
  // part, while the blit must put white there.
  dc.FillRect({0, 0, 10, 10}, SolidBrush(RGB(0, 0, 0)));
  dc.BlitBitmap(0, 0, "TEST_HOLE");
  EXPECT_EQ(dc.Pixel(1, 1), kGreen);
  EXPECT_EQ(dc.Pixel(3, 3), kWhite);  // transparent in the picture
  EXPECT_EQ(dc.Pixel(4, 4), kBlack);  // outside it
}

TEST(SurfaceTest, HighRatioSurfaceKeepsLogicalCoordinates) {
  Surface dc(QSize(40, 20), 2.0);
  // The image counts device pixels, two for each logical one in both directions.
  EXPECT_EQ(dc.Image().size(), QSize(80, 40));
  dc.BlitBitmap(5, 4, "TEST_PIC");
  EXPECT_EQ(dc.Pixel(24, 13), kBlue);
  EXPECT_EQ(dc.Pixel(25, 13), kWhite);
  // Logical columns 5 to 24 are device columns 10 to 49, and rows 4 to 13 are 8 to 27.
  EXPECT_EQ(dc.Image().pixelColor(49, 27), kBlue);  // last device pixel of the picture
  EXPECT_EQ(dc.Image().pixelColor(50, 27), kWhite);
  // One logical pixel is a 2x2 block of device pixels: (1, 1) is still inside it, (2, 2) is not.
  dc.InvertRect({0, 0, 1, 1});
  EXPECT_EQ(dc.Image().pixelColor(1, 1), kBlack);
  EXPECT_EQ(dc.Image().pixelColor(2, 2), kWhite);
}

TEST(SurfaceTest, HitTestUsesPointInRectAndInvertsOnlyHits) {
  struct Case {
    Point point;
    bool hit;
  } cases[] = {
      {{1, 1}, true},   {{58, 31}, true}, {{59, 10}, false}, {{10, 32}, false},
      {{0, 10}, false}, {{10, 0}, false}, {{30, 10}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "point " << c.point.x << "," << c.point.y);
    Surface dc(QSize(64, 40));
    EXPECT_EQ(HitTest(dc, c.point, 1, 1, 59, 32, true), c.hit);
    // The four numbers are edges, not a size, so the inverted area is 59 - 1 = 58 wide and 32 - 1
    // = 31 high.
    EXPECT_EQ(InkBounds(dc, kWhite), c.hit ? QRect(1, 1, 58, 31) : QRect());
    // The last argument chooses whether a hit inverts. With false the answer is the same and the
    // pixels stay as the first call left them.
    EXPECT_EQ(HitTest(dc, c.point, 1, 1, 59, 32, false), c.hit);
    EXPECT_EQ(InkBounds(dc, kWhite), c.hit ? QRect(1, 1, 58, 31) : QRect());  // no second inversion
  }
}

TEST(SurfaceTest, InversionStaysUntilDrawnOverAndTwiceRestores) {
  Surface dc(QSize(40, 20));
  dc.BlitBitmap(0, 0, "TEST_PIC");
  // Covers columns 2 to 11, which takes in the last red columns and the first two blue ones;
  // column 12 must stay blue.
  dc.InvertRect({2, 2, 12, 8});
  // Each channel becomes 255 minus itself, so (255, 0, 0) turns to (0, 255, 255).
  EXPECT_EQ(dc.Pixel(3, 3), QColor(0, 255, 255));   // red inverted
  EXPECT_EQ(dc.Pixel(11, 3), QColor(255, 255, 0));  // blue inverted
  EXPECT_EQ(dc.Pixel(12, 3), kBlue);
  dc.InvertRect({2, 2, 12, 8});
  EXPECT_EQ(dc.Pixel(3, 3), kRed);
  dc.InvertRect({2, 2, 12, 8});
  // The blit replaces the inverted pixels; it does not draw the picture inverted.
  dc.BlitBitmap(0, 0, "TEST_PIC");
  EXPECT_EQ(dc.Pixel(3, 3), kRed);
}

TEST(SurfaceTest, TextOutOpaqueFillsTheCellInTheBackgroundColour) {
  Surface dc(QSize(200, 40));
  dc.SelectStockObject(ANSI_VAR_FONT);
  dc.SetTextColor(RGB(0, 255, 0));
  dc.SetBkColor(RGB(0, 0, 0));
  dc.TextOut(10, 5, "2:255");
  const TextSize extent = dc.GetTextExtent("2:255");
  // In opaque mode the whole cell is painted, black ground included, so the ink is exactly the
  // text's extent.
  EXPECT_EQ(InkBounds(dc, kWhite), QRect(10, 5, extent.cx, extent.cy));
  // Smoothed edges give mixed shades, so one pixel of the pure text colour is enough.
  bool green = false;
  for (int y = 5; y < 5 + extent.cy; ++y)
    for (int x = 10; x < 10 + extent.cx; ++x) green = green || dc.Pixel(x, y) == kGreen;
  EXPECT_TRUE(green);

  // Returns the previous mode, which also shows that a new surface starts opaque.
  EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
  dc.TextOut(10, 25, "2:255");
  // The bounds span both texts; the cut to rows 22 to 39 leaves out the first one, whose 13 pixel
  // cell ends at row 17.
  const QRect lower = InkBounds(dc, kWhite).intersected(QRect(0, 22, 200, 18));
  EXPECT_GT(lower.left(), 10 - 2);
  // Green blended into white never gives black, so a black pixel would mean that the background
  // had been filled.
  for (int y = lower.top(); y <= lower.bottom(); ++y)
    for (int x = lower.left(); x <= lower.right(); ++x) EXPECT_NE(dc.Pixel(x, y), kBlack);
}

TEST(SurfaceTest, CentredTextStandsHalfItsWidthLeftOfX) {
  for (const std::string text : {"2:255", "114:6", "1:1", "No.12"}) {
    SCOPED_TRACE(text);
    Surface dc(QSize(400, 30));
    dc.SelectStockObject(ANSI_VAR_FONT);
    // A background unlike the white ground makes the whole cell measurable, not just the strokes.
    dc.SetBkColor(RGB(0, 0, 0));
    dc.CentredText(368 - 200, 4, text);
    const int width = dc.GetTextExtent(text).cx;
    // The half is an integer division: a width of 31 would start the text 15 pixels left of x.
    EXPECT_EQ(InkBounds(dc, kWhite), QRect(168 - width / 2, 4, width, dc.GetTextExtent(text).cy));
  }
}

TEST(SurfaceTest, DrawTextPlacesByFlags) {
  // The calendar's title rectangle: without DT_SINGLELINE the vertical flags
  // do nothing and the text stands at the top.
  struct Case {
    const char* name;
    unsigned flags;
    // The edges or centres to be checked for a case; one across and one down are set in each.
    bool left, centre, right, top, middle;
  } cases[] = {
      {"left top", DT_VCENTER, true, false, false, true, false},
      {"centre top", DT_CENTER | DT_VCENTER, false, true, false, true, false},
      {"right top", DT_RIGHT | DT_VCENTER, false, false, true, true, false},
      {"centre middle", DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface dc(QSize(200, 60));
    dc.SelectStockObject(ANSI_VAR_FONT);
    dc.SetBkColor(RGB(0, 0, 0));
    const Rect box{17, 14, 188, 54};
    dc.DrawText("12:255", box, c.flags);
    const QRect ink = InkBounds(dc, kWhite);
    const int width = dc.GetTextExtent("12:255").cx;
    const int height = dc.GetTextExtent("12:255").cy;
    EXPECT_EQ(ink.size(), QSize(width, height));
    if (c.left) {
      EXPECT_EQ(ink.left(), box.left);
    }
    if (c.right) {
      // QRect::right() is the last column inside, while Rect::right is the first one outside,
      // hence the + 1.
      EXPECT_EQ(ink.right() + 1, box.right);
    }
    if (c.centre) {
      // The middle is (17 + 188) / 2 = 102; a pixel either way is allowed for rounding.
      EXPECT_NEAR(ink.center().x(), (box.left + box.right) / 2, 1);
    }
    if (c.top) {
      EXPECT_EQ(ink.top(), box.top);
    }
    if (c.middle) {
      EXPECT_NEAR(ink.center().y(), (box.top + box.bottom) / 2, 1);
    }
  }
}

TEST(SurfaceTest, DrawTextCalcRectAndPrefix) {
  Surface dc(QSize(200, 60));
  dc.SelectStockObject(ANSI_VAR_FONT);
  // Starts one pixel in size, so its final width must come from the text.
  Rect box{10, 10, 11, 11};
  // DT_CALCRECT writes the measured size into the box and draws nothing; the return value is the
  // text's height.
  const int height = dc.DrawText("&Nama Font:", box, DT_CALCRECT);
  EXPECT_EQ(height, dc.GetTextExtent("Nama Font:").cy);
  EXPECT_EQ(box.Width(), dc.GetTextExtent("Nama Font:").cx);  // the "&" takes no room
  EXPECT_EQ(InkBounds(dc, kWhite), QRect());                  // nothing drawn
  Rect two_lines{0, 0, 200, 0};
  // CR and LF together count as one line break, so this is two lines and not three.
  EXPECT_EQ(dc.DrawText("a\r\nb", two_lines, DT_CALCRECT), 2 * dc.GetTextExtent("a").cy);
}

TEST(SurfaceTest, RectanglesAndLinesByThePixel) {
  Surface dc(QSize(30, 30));
  dc.SelectStockObject(BLACK_PEN);
  dc.SelectStockObject(GRAY_BRUSH);
  // Right and bottom are exclusive, giving 6x4 pixels with the outline inside: columns 2 and 7 and
  // rows 2 and 5 are pen, the rest brush.
  dc.Rectangle({2, 2, 8, 6});
  EXPECT_EQ(InkBounds(dc, kWhite), QRect(2, 2, 6, 4));
  EXPECT_EQ(dc.Pixel(2, 2), kBlack);
  EXPECT_EQ(dc.Pixel(7, 5), kBlack);
  EXPECT_EQ(dc.Pixel(3, 3), QColor(128, 128, 128));
  EXPECT_EQ(dc.Pixel(6, 4), QColor(128, 128, 128));

  Surface line(QSize(30, 30));
  line.SelectStockObject(BLACK_PEN);
  line.MoveTo(3, 10);
  line.LineTo(20, 10);  // the end point is not drawn
  // Columns 3 to 19, which is 17 pixels.
  EXPECT_EQ(InkBounds(line, kWhite), QRect(3, 10, 17, 1));
  // Goes on from (20, 10), the end of the line before, which is now drawn as a start point. Rows
  // 10 down to 5 are added in column 20, so the bounds become 18x6.
  line.LineTo(20, 4);
  EXPECT_EQ(InkBounds(line, kWhite), QRect(3, 5, 18, 6));
  EXPECT_EQ(line.Pixel(20, 4), kWhite);
  line.SelectStockObject(NULL_PEN);
  // A null pen leaves no mark, so the bounds stay as they were.
  line.LineTo(0, 0);
  EXPECT_EQ(InkBounds(line, kWhite), QRect(3, 5, 18, 6));

  Surface fill(QSize(30, 30));
  fill.FillRect({1, 1, 4, 3}, StockBrush(DKGRAY_BRUSH));
  // A null brush fills nothing, so only the first rectangle shows in the bounds.
  fill.FillRect({10, 10, 20, 20}, StockBrush(NULL_BRUSH));
  EXPECT_EQ(InkBounds(fill, kWhite), QRect(1, 1, 3, 2));
  EXPECT_EQ(fill.Pixel(1, 1), QColor(64, 64, 64));
}

TEST(StockObjectTest, ColoursAndPinnedFonts) {
  // Red is the lowest byte, green the next and blue the third: 255 * 256 = 65280, and 255 + 255 *
  // 65536 = 16711935.
  EXPECT_EQ(RGB(0, 255, 0), 65280u);
  EXPECT_EQ(RGB(255, 0, 255), 16711935u);
  EXPECT_EQ(ToQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
  const COLORREF brushes[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                              RGB(64, 64, 64), RGB(0, 0, 0)};
  // The ids run without a gap from white to black, so they serve as the index of the table.
  for (int id = WHITE_BRUSH; id <= BLACK_BRUSH; ++id) EXPECT_EQ(StockBrush(id).colour, brushes[id]);
  EXPECT_TRUE(StockBrush(NULL_BRUSH).null);
  EXPECT_EQ(StockPen(WHITE_PEN).colour, RGB(255, 255, 255));
  EXPECT_EQ(StockPen(BLACK_PEN).colour, RGB(0, 0, 0));
  EXPECT_TRUE(StockPen(NULL_PEN).null);

  struct Font {
    int id;
    const char* family;
    // The full line height, ascent and descent together, not the pixel size of the characters.
    int cell;
    bool fixed;
  } fonts[] = {{ANSI_VAR_FONT, "DejaVu Sans", 13, false},
               {SYSTEM_FONT, "DejaVu Sans", 16, false},
               {OEM_FIXED_FONT, "DejaVu Sans Mono", 13, true}};
  for (const Font& f : fonts) {
    SCOPED_TRACE(f.id);
    const QFont font = StockFont(f.id);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(f.family));
    EXPECT_EQ(QFontMetrics(font).height(), f.cell);
    EXPECT_EQ(QFontInfo(font).fixedPitch(), f.fixed);
  }
  Surface dc(QSize(10, 10));
  // No stock object has the number 9; the call must report that and not pick a neighbour.
  EXPECT_FALSE(dc.SelectStockObject(9));
  EXPECT_TRUE(dc.SelectStockObject(ANSI_VAR_FONT));
  EXPECT_EQ(dc.Font(), StockFont(ANSI_VAR_FONT));
}

}  // namespace
}  // namespace platform
