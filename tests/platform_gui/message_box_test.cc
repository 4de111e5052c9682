// Message boxes through the recorder, real boxes driven by their buttons,
// and the beep.
#include "platform/gui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "tests/support/qt_printers.h"

namespace platform {
namespace {

TEST(MessageBoxTest, RecorderSeesTheCallAndAnswersInOrderThenByDefault) {
  MessageBoxRecorder boxes;
  QWidget owner;
  // Queues one answer, used up by the first call; the calls after it fall back to their default
  // button.
  boxes.SetNextAnswer(IDNO);
  EXPECT_EQ(MessageBox(&owner, "Simpan?", "Informasi", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBox(nullptr, "File QURAN.DAT tidak ketemu", "Salah", MB_OK | MB_ICONSTOP), IDOK);
  // With nothing queued the default button answers: the third of Yes, No, Cancel here, the second
  // of Retry, Cancel below.
  EXPECT_EQ(MessageBox(nullptr, "x", "", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  EXPECT_EQ(MessageBox(nullptr, "x", "", MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
  ASSERT_EQ(boxes.Calls().size(), 4u);
  EXPECT_EQ(boxes.Calls()[0].text, "Simpan?");
  EXPECT_EQ(boxes.Calls()[0].caption, "Informasi");
  EXPECT_EQ(boxes.Calls()[0].Icon(), MB_ICONQUESTION);
  EXPECT_EQ(boxes.Calls()[0].Buttons(), MB_YESNO);
  EXPECT_TRUE(boxes.Calls()[0].owned);
  // MB_ICONHAND and MB_ICONSTOP are two names for one value.
  EXPECT_EQ(boxes.Calls()[1].Icon(), MB_ICONHAND);
  EXPECT_FALSE(boxes.Calls()[1].owned);
  EXPECT_EQ(boxes.Calls()[1].answer, IDOK);
  {
    MessageBoxRecorder inner;  // the innermost recorder takes the calls
    MessageBox(nullptr, "inner", "", MB_OK);
    EXPECT_EQ(inner.Calls().size(), 1u);
  }
  MessageBox(nullptr, "outer", "", MB_OK);
  // Four calls from above and "outer"; "inner" went to the recorder that has since gone out of
  // scope.
  EXPECT_EQ(boxes.Calls().size(), 5u);
}

// The order counts as well as the set, since MB_DEFBUTTON2 and MB_DEFBUTTON3 pick a button by its
// place.
TEST(MessageBoxTest, ButtonsOfEachKind) {
  EXPECT_EQ(MessageBoxButtons(MB_OK), (std::vector<int>{IDOK}));
  // The icon bits share the word with the button kind and must not disturb it.
  EXPECT_EQ(MessageBoxButtons(MB_OKCANCEL | MB_ICONSTOP), (std::vector<int>{IDOK, IDCANCEL}));
  EXPECT_EQ(MessageBoxButtons(MB_ABORTRETRYIGNORE), (std::vector<int>{IDABORT, IDRETRY, IDIGNORE}));
  EXPECT_EQ(MessageBoxButtons(MB_YESNOCANCEL), (std::vector<int>{IDYES, IDNO, IDCANCEL}));
  EXPECT_EQ(MessageBoxButtons(MB_YESNO), (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(MessageBoxButtons(MB_RETRYCANCEL), (std::vector<int>{IDRETRY, IDCANCEL}));
}

// Runs `act` on the box once it shows.
void WhenShown(std::function<void(QMessageBox*)> act) {
  // MessageBox blocks until it is answered, so this has to be called first; the timer then fires
  // inside the box's own event loop.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    // With no modal widget, or one of another class, the cast gives null and the timer tries again
    // at its next tick.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      // Stopped before `act`, which may run events itself and would otherwise be entered again for
      // the same box. deleteLater() is used because the timer is still emitting its signal.
      timer->stop();
      timer->deleteLater();
      act(box);
    }
  });
  timer->start(5);
}

// Compares the text with its mnemonic mark, so "&No" matches and "No" does not. Null if no button
// has it.
QPushButton* ButtonNamed(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons())
    if (button->text() == text) return qobject_cast<QPushButton*>(button);
  return nullptr;
}

TEST(MessageBoxTest, RealBoxShowsTextIconAndAnswersByButton) {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Capturing by reference works because the locals outlive the MessageBox call during which this
  // runs.
  WhenShown([&](QMessageBox* box) {
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    // A picture of the box is saved only when the variable names a directory.
    if (const char* dir = std::getenv("KALIMORA_SCREENSHOTS"))
      box->grab().save(QString::fromLocal8Bit(dir) + "/message_box.png");
    QTest::keyClick(box, Qt::Key_Escape);  // no Cancel button: Escape does nothing
    // Gives a wrongly accepted Escape time to close the box before it is checked.
    QTest::qWait(20);
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(ButtonNamed(box, "&No"), Qt::LeftButton);
  });
  // The trailing byte 0x92 must show as U+2019, and the line break must survive.
  EXPECT_EQ(MessageBox(nullptr, "Tidak mungkin ayat\ntilawah mundur \x92", "Informasi",
                       MB_YESNO | MB_ICONSTOP),
            IDNO);
  EXPECT_EQ(caption, QStringLiteral("Informasi"));
  EXPECT_EQ(text, QStringLiteral("Tidak mungkin ayat\ntilawah mundur \u2019"));
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(MessageBoxTest, ABoxStandsOverItsOwnerOrTheMiddleOfTheScreen) {
  QWidget owner;
  owner.setGeometry(40, 30, 420, 260);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  // An owner not yet shown, as the main window while the reader starts.
  QWidget hidden;
  // Its own centre would be near (210, 130), but as it is not on the screen the box has to stand
  // in the middle of the screen instead.
  hidden.setGeometry(0, 0, 420, 260);
  const QRect screen = owner.screen()->availableGeometry();
  // The cast gives the list one element type; a bare nullptr would keep it from being deduced.
  for (QWidget* over : {&owner, static_cast<QWidget*>(nullptr), &hidden}) {
    const QPoint expected = over == &owner ? owner.frameGeometry().center() : screen.center();
    QPoint centre;
    WhenShown([&](QMessageBox* box) {
      // Read before the key press, which closes the box.
      centre = box->geometry().center();
      QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBox(over, "Fungsi ini belum tersedia\ndalam versi ini.", "Informasi", MB_OK);
    // geometry() leaves out the window frame while the owner's frameGeometry() includes it, so the
    // centres may differ by a few pixels.
    EXPECT_LE((centre - expected).manhattanLength(), 8)
        << (over == &owner    ? "owned"
            : over == nullptr ? "no owner"
                              : "hidden owner")
        << ": centre " << centre.x() << "," << centre.y() << ", expected " << expected.x() << ","
        << expected.y();
  }
}

TEST(MessageBoxTest, EscapeAnswersCancelOrTheOneOk) {
  // Each WhenShown serves one box, so it is armed anew before every call.
  WhenShown([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(MessageBox(nullptr, "a", "", MB_OKCANCEL), IDCANCEL);
  WhenShown([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(MessageBox(nullptr, "b", "", MB_OK | MB_ICONEXCLAMATION), IDOK);
  // Return presses the default button, here the second, No.
  WhenShown([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  EXPECT_EQ(MessageBox(nullptr, "c", "", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

TEST(BeepTest, RecorderCountsBeeps) {
  BeepRecorder beeps;
  // The recorder keeps the argument of each beep in order, -1 included.
  MessageBeep(-1);
  MessageBeep(int(MB_ICONHAND));
  EXPECT_EQ(beeps.Beeps(), (std::vector<int>{-1, int(MB_ICONHAND)}));
}

}  // namespace
}  // namespace platform
