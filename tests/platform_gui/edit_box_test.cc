// The verse box's edit-control semantics on a real widget, offscreen.
#include "platform/gui/edit_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <vector>

#include "platform/gui/desktop.h"
#include "tests/support/qt_printers.h"

namespace platform {
namespace {

// Stands in as the box's owner and keeps the notification codes of WM_COMMAND messages in order of
// arrival. Other messages are accepted but not recorded, so Count tells exactly how often the box
// sent a given code.
class Notifications : public Procedure {
 public:
  bool OnMessage(const Message& message) override {
    if (message.message == WM_COMMAND) codes.push_back(message.code);
    return true;
  }
  int Count(int code) const { return int(std::count(codes.begin(), codes.end(), code)); }
  std::vector<int> codes;
};

// Members are built in declaration order, so parent and owner exist before box receives their
// addresses, and they outlive it on destruction. The box starts read-only; tests that type must
// call SetReadOnly(false) first.
class EditBoxTest : public testing::Test {
 protected:
  EditBoxTest() {
    parent.resize(425, 260);
    box.SetGeometry(0, 33, 421, 150);
    parent.show();
    // The window must be shown and active before a test gives the box focus, or the focus
    // notification could not be relied on. EXPECT is used because ASSERT returns from the
    // function, which a constructor does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    parent.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&parent));
  }
  QWidget parent;
  Notifications owner;
  EditBox box{&parent,
              0,
              &owner,
              {.read_only = true, .vertical_scroll_bar = true, .no_hide_selection = true}};
};

// CR LF, a lone CR, a lone LF and CR CR LF each count as one break. In "a\r\r\r\nb" the first CR
// is a break by itself and the remaining CR CR LF is another, giving three lines. The line after a
// final break counts too, so an empty text has one line and "\r\n" has two.
TEST_F(EditBoxTest, LineBreaksGoInAnyFormAndComeOutAsCrLf) {
  struct Case {
    const char* in;
    const char* out;
    int lines;
  } cases[] = {
      {"1. Alif Laam Miim.\r\n", "1. Alif Laam Miim.\r\n", 2},
      {"a\r\r\nb", "a\r\nb", 2},
      {"(1) a\r\r\n\r\r\n(2) b\r\r\n\r\r\n", "(1) a\r\n\r\n(2) b\r\n\r\n", 5},
      {"a\nb\rc", "a\r\nb\r\nc", 3},
      {"a\r\r\r\nb", "a\r\n\r\nb", 3},
      {"", "", 1},
      {"\r\n", "\r\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
    box.SetText(QString::fromLatin1(c.in));
    EXPECT_EQ(box.Text().toStdString(), c.out);
    // The length counts a break as two characters, matching the text that comes out rather than
    // the text that went in.
    EXPECT_EQ(box.TextLength(), int(std::string(c.out).size()));
    EXPECT_EQ(box.GetLineCount(), c.lines);
  }
  // The letter a is written as \x61 because a hex escape takes in all hex digits that follow, so
  // "\x92a" would be read as one escape. Byte 0x92 becomes U+2019 and has to return as the same
  // byte.
  box.SetTextCp1252("Qur\x92\x61n\xA0\xE9\r\n");
  EXPECT_EQ(box.Text(), QStringLiteral("Qur\u2019an\u00A0\u00E9\r\n"));
  EXPECT_EQ(box.TextCp1252(), "Qur\x92\x61n\xA0\xE9\r\n");
}

TEST_F(EditBoxTest, SelectionsAreOffsetsInTheCrLfText) {
  box.SetText("abc\r\ndef\r\nghi");  // offsets: d = 5, g = 10
  // The text is 13 characters long, and offset 4 lies between the CR and LF of the first break, so
  // a start there moves back to 3. Reversed ends are swapped, while an end of -1 or past the text
  // becomes 13.
  struct Case {
    int start, end;
    Selection sel;
  } cases[] = {
      {5, 8, {5, 8}}, {8, 5, {5, 8}},   {0, -1, {0, 13}},   {2, 99, {2, 13}},
      {4, 6, {3, 6}}, {3, 10, {3, 10}}, {13, 13, {13, 13}}, {99, 99, {13, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "," << c.end);
    box.SetSel(c.start, c.end);
    EXPECT_EQ(box.GetSel(), c.sel);
  }
  box.SetSel(3, 10);
  box.Copy();
  // A copied break must come out as CR LF, so offsets 3 to 10 give seven characters: two, then
  // "def", then two.
  EXPECT_EQ(ClipboardText(), QStringLiteral("\r\ndef\r\n"));
  box.SetSel(6, 7);
  box.SetSel(-1, 0);  // no selection; the caret stays
  // A start of -1 ignores the end passed with it: the selection collapses to 7, where the previous
  // one ended, not to 0.
  EXPECT_EQ(box.GetSel(), (Selection{7, 7}));
  // The marker text would be overwritten if Copy put an empty string on the clipboard.
  SetClipboardText("unchanged");
  box.Copy();  // nothing selected: nothing copied
  EXPECT_EQ(ClipboardText(), QStringLiteral("unchanged"));
  box.SetSel(0, -1);
  box.Copy();
  EXPECT_EQ(ClipboardText(), QStringLiteral("abc\r\ndef\r\nghi"));
}

// Typing a key, typing a break and ReplaceSel add one EN_CHANGE each, which makes the final count
// 3; the SetText before them adds none.
TEST_F(EditBoxTest, ChangeNotifiedForTheUserAndReplaceSelNotForSetText) {
  box.SetReadOnly(false);
  box.SetText("verse");
  EXPECT_EQ(owner.Count(EN_CHANGE), 0);
  box.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(owner.Count(EN_SETFOCUS), 1);
  box.SetSel(5, 5);
  QTest::keyClicks(box.Editor(), "s");
  EXPECT_EQ(owner.Count(EN_CHANGE), 1);
  // Qt's text editors by default insert a line separator for Shift+Return, not a new paragraph.
  // Here the key must produce an ordinary CR LF like plain Return.
  QTest::keyClick(box.Editor(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(box.Text(), QStringLiteral("verses\r\n"));
  box.ReplaceSel("(2) x\r\r\n");
  EXPECT_EQ(box.Text(), QStringLiteral("verses\r\n(2) x\r\n"));
  // "verses" and its break take 8 characters, "(2) x" and its break 7 more, so the caret stands at
  // 15, after the inserted text.
  EXPECT_EQ(box.GetSel(), (Selection{15, 15}));
  EXPECT_EQ(owner.Count(EN_CHANGE), 3);

  box.SetReadOnly(true);
  QTest::keyClicks(box.Editor(), "zz");
  EXPECT_EQ(box.Text(), QStringLiteral("verses\r\n(2) x\r\n"));
  // Read-only blocks changes to the text but not caret movement: Ctrl+Home goes to 0 and
  // Shift+Right extends to 1.
  QTest::keyClick(box.Editor(), Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(box.Editor(), Qt::Key_Right, Qt::ShiftModifier);  // selecting still works
  EXPECT_EQ(box.GetSel(), (Selection{0, 1}));
}

TEST_F(EditBoxTest, LimitHoldsTypingAndPastingButNotTheProgram) {
  box.SetReadOnly(false);
  // The limit is measured in CR LF characters. Six are present, so of "ghij" only "gh" fits, and
  // the refused keys must produce EN_MAXTEXT. The exact number of those notifications is left
  // open.
  box.LimitText(8);
  box.SetText("abcdef");
  box.SetFocus();
  box.SetSel(6, 6);
  QTest::keyClicks(box.Editor(), "ghij");
  EXPECT_EQ(box.Text(), QStringLiteral("abcdefgh"));
  EXPECT_GE(owner.Count(EN_MAXTEXT), 1);
  box.SetSel(6, 8);
  QTest::keyClick(box.Editor(), Qt::Key_Return);  // a break counts two: fits in place of "gh"
  EXPECT_EQ(box.Text(), QStringLiteral("abcdef\r\n"));
  // The text is at its limit of 8, but the two selected characters are given up first, leaving
  // room for "12"; the rest of the clipboard is cut off.
  box.SetSel(0, 2);
  SetClipboardText("12\r\n34");
  box.Paste();
  EXPECT_EQ(box.Text(), QStringLiteral("12cdef\r\n"));  // only two fit where "ab" was
  // SetText is not held to the limit of 8, so all 20 characters stay.
  box.SetText(QString(20, u'x'));
  EXPECT_EQ(box.TextLength(), 20);
  // Zero does not forbid input; it selects the largest limit.
  box.LimitText(0);
  EXPECT_EQ(box.Limit(), EditBox::kMaxLimit);
}

TEST_F(EditBoxTest, LinesCountAsShownAndScrollBackToTheTop) {
  QString text;
  for (int i = 0; i < 40; ++i)
    text += QStringLiteral(
                "(%1) kata demi kata dalam ayat yang panjang, dan lebih panjang lagi dari lebar "
                "kotak\r\n")
                .arg(i);
  box.SetText(text);
  const int lines = box.GetLineCount();
  // Forty breaks make 41 lines without wrapping, so a higher count proves that wrapped rows are
  // counted.
  EXPECT_GT(lines, 41);  // lines wrap at the box's width
  box.LineScroll(10);
  EXPECT_EQ(box.GetFirstVisibleLine(), 10);
  box.LineScroll(-3);
  EXPECT_EQ(box.GetFirstVisibleLine(), 7);
  box.LineScroll(1 - lines);
  EXPECT_EQ(box.GetFirstVisibleLine(), 0);
  box.LineScroll(100000);
  EXPECT_EQ(box.GetFirstVisibleLine(), box.Editor()->verticalScrollBar()->maximum());
  box.ScrollToTop();
  EXPECT_EQ(box.GetFirstVisibleLine(), 0);
  box.SetText("short\r\n");
  EXPECT_EQ(box.GetFirstVisibleLine(), 0);
}

TEST_F(EditBoxTest, LargeTextsAreSetAtOnce) {
  QString list;
  while (list.size() < 1200000)
    list += QStringLiteral("Surat 2 ayat 255: Allah, tidak ada Tuhan\r\r\n");
  QElapsedTimer clock;
  clock.start();
  box.SetText(list);
  const qint64 set_ms = clock.elapsed();
  // Every break in the list is CR CR LF and loses one CR on the way in, so the stored length is
  // shorter by half the number of CRs.
  EXPECT_EQ(box.TextLength(), list.size() - list.count(u'\r') / 2);
  clock.restart();
  for (int v = 1; v <= 286; ++v) box.ReplaceSel(QStringLiteral("(%1) ayat\r\r\n\r\r\n").arg(v));
  const qint64 pieces_ms = clock.elapsed();
  // The timings go into the test report as well, so a slowdown can be seen before it reaches the
  // three-second bounds.
  RecordProperty("set_1_2_mb_ms", int(set_ms));
  RecordProperty("replace_286_pieces_ms", int(pieces_ms));
  EXPECT_LT(set_ms, 3000);
  EXPECT_LT(pieces_ms, 3000);
}

// AppendText holds pieces back and inserts them together, which keeps thousands of small appends
// cheap. Reading through Text() must nevertheless include whatever is still held.
TEST_F(EditBoxTest, AppendedPiecesGoInTogetherAtTheEndAndKeepTheCaretThere) {
  box.SetText("[ mencari kata: \"a\" ]");
  box.SetSel(0, 3);
  QTextDocument* document = box.Editor()->document();
  // The document is inspected directly, because Text() has to report waiting pieces too and so
  // could not show that they wait.
  const int before = document->characterCount();
  box.AppendText("\r\r\n\r\r\n(1) Al-Faatihah: ");
  box.AppendText("1, ");
  EXPECT_EQ(document->characterCount(), before) << "pieces wait";
  // Once the interval has passed, the next piece takes all in and shows them.
  QTest::qWait(EditBox::kAppendInterval + 10);
  box.AppendTextCp1252("2, (2) Ali-'Imran: \xe9");
  EXPECT_GT(document->characterCount(), before);
  for (int v = 1; v <= 20000; ++v) box.AppendText(QString::number(v) + ", ");
  EXPECT_TRUE(box.Text().startsWith(
      QStringLiteral("[ mencari kata: \"a\" ]\r\n\r\n(1) Al-Faatihah: 1, 2, (2) Ali-'Imran: "
                     "\u00e9") +
      "1, 2, 3, "));
  EXPECT_TRUE(box.Text().endsWith("19999, 20000, "));
  // The earlier selection of 0 to 3 is gone: appending leaves the caret at the end of the text. It
  // also sends no EN_CHANGE, like SetText.
  EXPECT_EQ(box.GetSel().start, box.TextLength());
  EXPECT_EQ(owner.Count(EN_CHANGE), 0);
  // What waits when the event loop runs goes in then.
  box.AppendText("x");
  QApplication::processEvents();
  EXPECT_EQ(document->lastBlock().text().right(1), QStringLiteral("x"));
  // A new text replaces what waits as well.
  box.AppendText("y");
  // The waiting "y" must be dropped; if it were inserted later, the text would become "1:1y".
  box.SetText("1:1");
  EXPECT_EQ(box.Text(), QStringLiteral("1:1"));
}

}  // namespace
}  // namespace platform
