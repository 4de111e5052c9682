// Top-level windows driven offscreen: what reaches the procedure, the paint
// cycle, the surface over child windows, and the frame's sizing.
#include "platform/gui/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/gui/control_factory.h"
#include "platform/gui/message_box.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait_until.h"

namespace platform {
namespace {

// Drives top-level windows and checks both the messages their procedure receives and the pixels
// they show. Recorder stores each message before on_message may answer it; without an answer it
// returns false, which leaves the message to the window's own handling. Tests set up handlers and
// children, call ShowAndPaint, and often clear the stored messages, so that only what the next
// action causes is counted. Pixels are read from the drawing surface, from a grab of the client
// area, or from the screen itself.
class Recorder : public Procedure {
 public:
  bool OnMessage(const Message& message) override {
    messages.push_back(message);
    if (on_message) return on_message(message);
    return false;
  }
  std::vector<Message> Of(unsigned kind) const {
    std::vector<Message> found;
    for (const Message& m : messages)
      if (m.message == kind) found.push_back(m);
    return found;
  }
  std::vector<Message> messages;
  std::function<bool(const Message&)> on_message;
};

// The background is the colour the tests look for wherever the surface was erased, and 150 is the
// height the sizing test runs into.
WindowOptions Options() {
  return {.title = "Test",
          .client_width = 425,
          .client_height = 230,
          .sizing = Sizing::kHeightOnly,
          .min_client_height = 150,
          .background = RGB(0, 0, 128)};
}

class WindowTest : public testing::Test {
 protected:
  // A failed ASSERT here leaves only this function; the calling test goes on. The window is made
  // active because key and focus checks need it, and the last step delivers events still queued,
  // so tests begin after the first paint.
  void ShowAndPaint() {
    window.Create();
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Widget()));
    window.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget()));
    QApplication::processEvents();
  }
  // The window is given the procedure's address, so the procedure is declared first and outlives
  // it.
  Recorder procedure;
  Window window{&procedure, Options()};
};

TEST_F(WindowTest, ShowingSizesAndPaintsOnAnErasedSurface) {
  procedure.on_message = [this](const Message& m) {
    if (m.message == WM_PAINT) {
      EXPECT_EQ(window.Dc().Pixel(10, 10), QColor(0, 0, 128));  // erased to the background
      window.Dc().BlitBitmap(0, 0, "TEST_PIC");
    }
    return false;
  };
  // Drawn before the window exists. The point (10, 10) checked in WM_PAINT lies inside this yellow
  // square, so it is the background colour only if the surface was erased before painting.
  window.Dc().FillRect({0, 0, 50, 50}, SolidBrush(RGB(255, 255, 0)));
  ShowAndPaint();
  ASSERT_FALSE(procedure.messages.empty());
  EXPECT_EQ(procedure.messages.front().message, WM_CREATE);
  ASSERT_EQ(procedure.Of(WM_PAINT).size(), 1u);
  const std::vector<Message> sizes = procedure.Of(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().point, (Point{425, 230}));
  EXPECT_EQ(window.GetClientRect(), (Rect{0, 0, 425, 230}));
  const QImage shown = window.Grab();
  EXPECT_EQ(shown.size(), QSize(425, 230));
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(255, 0, 0));
  // Outside the picture, the erased background stays.
  EXPECT_EQ(shown.pixelColor(30, 30), QColor(0, 0, 128));

  // Invalidate marks the window and UpdateWindow paints at once: the count rises to 2 without the
  // event loop running.
  window.Invalidate();
  window.UpdateWindow();
  EXPECT_EQ(procedure.Of(WM_PAINT).size(), 2u);
  window.UpdateWindow();  // nothing pending
  EXPECT_EQ(procedure.Of(WM_PAINT).size(), 2u);
}

TEST_F(WindowTest, MouseAndKeysOfTheClientAreaOnly) {
  // The client area owns the child and deletes it, so the test does not.
  auto* child = new QPlainTextEdit(window.Client());
  child->setGeometry(0, 100, 425, 50);
  ShowAndPaint();
  procedure.messages.clear();

  QTest::mouseClick(window.Client(), Qt::LeftButton, {}, QPoint(30, 10));
  QTest::mouseDClick(window.Client(), Qt::LeftButton, {}, QPoint(31, 11));
  std::vector<Message> downs = procedure.Of(WM_LBUTTONDOWN);
  // At least two, since QTest may send plain presses along with the double-click; the last one
  // must carry the double-click's point.
  ASSERT_GE(downs.size(), 2u);
  EXPECT_EQ(downs.front().point, (Point{30, 10}));
  EXPECT_EQ(downs.back().point, (Point{31, 11}));
  QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(procedure.Of(WM_LBUTTONDOWN).size(), downs.size());  // the child's click is its own

  window.Client()->setFocus();
  procedure.messages.clear();
  QTest::keyClick(window.Client(), Qt::Key_Left);
  QTest::keyClick(window.Client(), Qt::Key_PageDown);
  QTest::keyClick(window.Client(), Qt::Key_Tab);  // a key, not a focus move
  QTest::keyClick(window.Client(), Qt::Key_T);
  std::vector<int> keys;
  for (const Message& m : procedure.Of(WM_KEYDOWN)) keys.push_back(m.code);
  // A letter key arrives as the code of its capital, whether or not Shift is held; the typed
  // lower-case letter comes separately in WM_CHAR. The arrow and Page Down give no WM_CHAR.
  EXPECT_EQ(keys, (std::vector<int>{VK_LEFT, VK_NEXT, VK_TAB, 'T'}));
  EXPECT_TRUE(window.Client()->hasFocus());
  ASSERT_EQ(procedure.Of(WM_CHAR).size(), 2u);  // tab and t
  EXPECT_EQ(procedure.Of(WM_CHAR).back().code, 't');

  child->setFocus();
  procedure.messages.clear();
  QTest::keyClick(child, Qt::Key_Left);
  QTest::keyClick(child, Qt::Key_F7);  // the child ignores it; still not the window's
  EXPECT_TRUE(procedure.Of(WM_KEYDOWN).empty());
}

TEST_F(WindowTest, CloseDestroysUnlessHandled) {
  ShowAndPaint();
  // Answering true to WM_CLOSE takes the message over, so the window must stay open and visible.
  procedure.on_message = [](const Message& m) { return m.message == WM_CLOSE; };
  window.Widget()->close();
  EXPECT_EQ(procedure.Of(WM_CLOSE).size(), 1u);
  EXPECT_FALSE(window.IsDestroyed());
  EXPECT_TRUE(window.Widget()->isVisible());

  procedure.on_message = [](const Message& m) {
    if (m.message == WM_DESTROY) PostQuitMessage(0);
    return false;
  };
  // The posted quit is not held by the window, so one left from earlier could pass for this one;
  // it is cleared again at the end for the tests that follow.
  ClearPostedQuit();
  QTest::keyClick(window.Client(), Qt::Key_F4, Qt::AltModifier);
  // The messages were not cleared, so this counts the refused close and the one from Alt+F4.
  EXPECT_EQ(procedure.Of(WM_CLOSE).size(), 2u);
  EXPECT_TRUE(window.IsDestroyed());
  EXPECT_FALSE(window.Widget()->isVisible());
  EXPECT_EQ(PostedQuitCode(), 0);
  // Destroying a second time must not send a second WM_DESTROY.
  window.Destroy();
  EXPECT_EQ(procedure.Of(WM_DESTROY).size(), 1u);
  ClearPostedQuit();
}

// The busy picture drawn over a child shows over it until the next paint
// cycle; children made later are covered the same way.
TEST_F(WindowTest, DrawingOverChildrenShowsUntilThePaintCycle) {
  auto* early = new QPlainTextEdit(window.Client());
  early->setGeometry(0, 33, 421, 100);
  ShowAndPaint();
  auto* late = new QPlainTextEdit(window.Client());
  late->setGeometry(0, 140, 421, 60);
  // Qt keeps a child hidden when it is added to a parent already visible, until it is shown.
  late->show();
  QApplication::processEvents();

  const QColor edit_colour = early->palette().color(QPalette::Base);
  // These three checks make the later ones mean something: both points start in the edit's colour,
  // and that colour differs from the window's background.
  ASSERT_EQ(window.Grab().pixelColor(105, 60), edit_colour);
  ASSERT_EQ(window.Grab().pixelColor(105, 160), edit_colour);
  ASSERT_NE(edit_colour, QColor(0, 0, 128));
  // The first picture falls on the early child (y 33 to 132), the second on the late one (y 140 to
  // 199). The picture is red at offset (5, 5) and blue at (15, 5), which gives the points checked
  // below.
  window.Dc().BlitBitmap(100, 50, "TEST_PIC");
  window.Dc().BlitBitmap(100, 150, "TEST_PIC");
  window.Dc().BlitBitmap(300, 10, "TEST_PIC");  // over no child
  QImage shown = window.Grab();
  EXPECT_EQ(shown.pixelColor(105, 55), QColor(255, 0, 0));
  // On the screen at once, before the event loop runs again.
  const QImage screen = window.Widget()->screen()->grabWindow(window.Widget()->winId()).toImage();
  // The screen grab shows the whole window widget, so a client point is first mapped to the
  // widget's coordinates.
  const QPoint at = window.Client()->mapTo(window.Widget(), QPoint(105, 55));
  EXPECT_EQ(screen.pixelColor(at), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(115, 155), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(305, 15), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(105, 70), edit_colour);  // below the picture

  // An inversion over a child shows too.
  window.Dc().InvertRect({100, 50, 110, 60});
  // Red (255, 0, 0) inverted is (0, 255, 255).
  EXPECT_EQ(window.Grab().pixelColor(105, 55), QColor(0, 255, 255));

  // No on_message is set, so this paint erases and draws nothing: the children show again, and the
  // picture beside them is gone.
  window.Invalidate();
  window.UpdateWindow();
  shown = window.Grab();
  EXPECT_EQ(shown.pixelColor(105, 55), edit_colour);
  EXPECT_EQ(shown.pixelColor(115, 155), edit_colour);
  EXPECT_EQ(shown.pixelColor(305, 15), QColor(0, 0, 128));  // erased, not redrawn

  // Saves a picture to look at when the variable names a directory; nothing is checked here.
  if (const char* dir = std::getenv("KALIMORA_SCREENSHOTS")) {
    window.Dc().BlitBitmap(100, 100, "TEST_PIC");
    window.Grab().save(QString::fromLocal8Bit(dir) + "/window_over_children.png");
  }
}

TEST_F(WindowTest, ABatchOfDrawingReachesTheScreenWhenItEnds) {
  ShowAndPaint();
  // Reads what the screen shows, where Grab gives what has been drawn; the test rests on the two
  // differing while a batch is open.
  const auto on_screen = [this](int x, int y) {
    const QImage screen = window.Widget()->screen()->grabWindow(window.Widget()->winId()).toImage();
    return screen.pixelColor(window.Client()->mapTo(window.Widget(), QPoint(x, y)));
  };
  {
    // Batches nest. The inner one ends first, yet drawing after it must still be held back until
    // the outer one ends.
    Window::DrawingBatch outer(window);
    {
      Window::DrawingBatch inner(window);
      window.Dc().BlitBitmap(10, 150, "TEST_PIC");
    }
    window.Dc().BlitBitmap(300, 150, "TEST_PIC");
    EXPECT_EQ(window.Grab().pixelColor(305, 155), QColor(255, 0, 0)) << "drawn";
    EXPECT_EQ(on_screen(305, 155), QColor(0, 0, 128)) << "not yet shown";
  }
  // Both pictures appear, the one from the inner batch too, as soon as the outer batch goes out of
  // scope.
  EXPECT_EQ(on_screen(15, 155), QColor(255, 0, 0));
  EXPECT_EQ(on_screen(305, 155), QColor(255, 0, 0));
}

TEST_F(WindowTest, WidthStaysWhileHeightFollowsTheUser) {
  ShowAndPaint();
  window.Widget()->resize(600, 300);
  QApplication::processEvents();
  // Of the 600 by 300 asked for, only the height is taken.
  EXPECT_EQ(window.GetClientRect(), (Rect{0, 0, 425, 300}));
  EXPECT_EQ(procedure.Of(WM_SIZE).back().point, (Point{425, 300}));
  // The drawing surface must grow with the client area, or the new strip could not be drawn on.
  EXPECT_EQ(window.Dc().Size(), QSize(425, 300));
  window.Widget()->resize(425, 20);
  QApplication::processEvents();
  EXPECT_EQ(window.GetClientRect().bottom, 150);  // the minimum height
  window.SetClientSize(425, 250);
  QApplication::processEvents();
  EXPECT_EQ(window.GetClientRect(), (Rect{0, 0, 425, 250}));
}

// A control of controls.h as the window's child reports to its procedure.
TEST_F(WindowTest, ScrollBarChildReportsThroughTheWindow) {
  ControlEnvironment env;
  // The control reports to this sink, and Send passes the message on to the window's procedure,
  // where Recorder stores it.
  env.sink = [this](const Message& m) { window.Send(m); };
  std::unique_ptr<Control> bar =
      CreateControl(DialogControl{11, ControlClass::kScrollBar, "", {0, 0, 0, 0}, SBS_HORZ},
                    window.Client(), env);
  // The control was made with an empty rectangle and gets its place only here.
  bar->widget()->setGeometry(0, 151, 421, 17);
  ShowAndPaint();
  procedure.messages.clear();
  // At x 415 of 421 the click hits the arrow at the right end. One click gives two reports: the
  // step at the press, then the end of scrolling.
  QTest::mouseClick(bar->widget(), Qt::LeftButton, {}, QPoint(415, 8));
  const std::vector<Message> scrolls = procedure.Of(WM_HSCROLL);
  ASSERT_EQ(scrolls.size(), 2u);
  EXPECT_EQ(scrolls[0].id, 11);
  EXPECT_EQ(scrolls[0].code, SB_LINEDOWN);
  EXPECT_EQ(scrolls[1].code, SB_ENDSCROLL);
}

TEST_F(WindowTest, TitleInWindows1252) {
  // Byte 0x92 is the right single quote in Windows-1252, U+2019 in the widget's title, while Title
  // gives back the bytes as set. The letter a is written \x61 because a hex escape takes in every
  // hex digit after it, so a plain a would join the 0x92.
  window.SetTitle("Al-Qur\x92\x61n");
  EXPECT_EQ(window.Widget()->windowTitle(), QStringLiteral("Al-Qur\u2019an"));
  EXPECT_EQ(window.Title(), "Al-Qur\x92\x61n");
}

TEST(VirtualKeyTest, QtKeysToVirtualKeys) {
  // Letters and digits keep their ASCII codes, B being 66. The keypad's Enter counts as Return,
  // and a key without a virtual key gives 0.
  const std::pair<int, int> keys[] = {
      {Qt::Key_F1, VK_F1},
      {Qt::Key_F10, VK_F10},
      {Qt::Key_PageUp, VK_PRIOR},
      {Qt::Key_PageDown, VK_NEXT},
      {Qt::Key_Up, VK_UP},
      {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Tab, VK_TAB},
      {Qt::Key_B, 66},
      {Qt::Key_T, 84},
      {Qt::Key_7, '7'},
      {Qt::Key_Enter, VK_RETURN},
      {Qt::Key_Eacute, 0},
  };
  for (const auto& [qt, vk] : keys) EXPECT_EQ(VirtualKeyFromQt(qt), vk) << qt;
}

TEST_F(WindowTest, AnInversionClearsWhenAMessageBoxOverTheWindowCloses) {
  // As a toolbar button does: inverted at the click, a message, and the
  // window's paint draws the button anew.
  procedure.on_message = [this](const Message& m) {
    if (m.message == WM_PAINT) window.Dc().FillRect({0, 0, 60, 32}, SolidBrush(RGB(200, 200, 0)));
    if (m.message == WM_LBUTTONDOWN) {
      window.Dc().InvertRect({0, 0, 60, 32});
      // MessageBox returns only when the box is closed, so the timer must be running beforehand.
      // It fires every 5 ms until a modal box is up, then presses Return; deleteLater puts off the
      // timer's end because its own slot is still running.
      auto* closer = new QTimer;
      QObject::connect(closer, &QTimer::timeout, closer, [closer] {
        if (QWidget* box = QApplication::activeModalWidget()) {
          closer->deleteLater();
          QTest::keyClick(box, Qt::Key_Return);
        }
      });
      closer->start(5);
      MessageBox(window.Widget(), "Fungsi ini belum tersedia", "Informasi", MB_OK);
    }
    return false;
  };
  ShowAndPaint();
  QTest::mouseClick(window.Client(), Qt::LeftButton, {}, QPoint(30, 10));
  // The paint colour (200, 200, 0) inverted is (55, 55, 255). The box has closed by now, but the
  // window has not been painted since.
  EXPECT_EQ(window.Dc().Pixel(30, 10), QColor(55, 55, 255));  // inverted under the box
  // The result of the wait is not used: if it runs out, the check below fails and prints the
  // colour found.
  testing_support::WaitUntil([this] { return window.Dc().Pixel(30, 10) == QColor(200, 200, 0); });
  EXPECT_EQ(window.Dc().Pixel(30, 10), QColor(200, 200, 0));
}

}  // namespace
}  // namespace platform
