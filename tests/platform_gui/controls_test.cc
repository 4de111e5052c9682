// The controls on their own: item lists with the original returns, edits,
// scroll bars, check boxes and the notifications each sends, driven through
// real widgets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/button_controls.h"
#include "platform/gui/control_factory.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/edit_controls.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/scroll_bar_control.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scroll_bar_parts.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps three fields of a Message, the ones the tests compare. ElementsAre matches entries with
// operator==, and gtest prints them with operator<< when a match fails.
struct Sent {
  unsigned message;
  int id;
  int code;
  friend bool operator==(const Sent&, const Sent&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << "{" << s.message << ", " << s.id << ", " << s.code << "}";
  }
};

Sent Cmd(int id, int code) { return {WM_COMMAND, id, code}; }

// A parent window holding one control, recording what it sends.
class ControlsTest : public ::testing::Test {
 protected:
  // Builds a control of the requested kind in a fresh, active window and hands it back unfocused
  // with an empty record, so what a test finds in sent_ comes from its own steps. The pointer is
  // owned by control_ and stays valid until the next Make or the end of the test.
  template <class T>
  T* Make(const DialogControl& entry, QRect rect = QRect(10, 10, 120, 24)) {
    ControlEnvironment env;
    env.sink = [this](const Message& m) { sent_.push_back({m.message, m.id, m.code}); };
    env.pictures = [](std::string_view, qreal) { return QImage(); };
    env.look = DialogClass::kBorDlg;
    // The old control has to go before window_ is replaced. A Qt parent deletes its children, so
    // replacing the window first would destroy a child widget that control_ still owns.
    control_.reset();
    window_ = std::make_unique<QWidget>();
    control_ = CreateControl(entry, window_.get(), env);
    control_->Place(rect);
    window_->resize(300, 200);
    window_->show();
    window_->activateWindow();
    // Focus events reach widgets in the active window, so without this wait a later setFocus or
    // click could fail to produce the focus notifications that tests expect.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QCoreApplication::processEvents();
    // Activation may already have put focus on the control. Taking it away makes the first click
    // or setFocus in a test a real change of focus, and clearing the record afterwards drops
    // whatever the setup itself sent.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    sent_.clear();
    // CreateControl returns the base type, so the cast also checks that the class and style in the
    // entry led the factory to the expected control type.
    auto* typed = dynamic_cast<T*>(control_.get());
    EXPECT_NE(typed, nullptr);
    return typed;
  }

  // Starts as a plain widget so that tests which call CreateControl themselves, without Make,
  // still have a parent to pass.
  std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
  std::unique_ptr<Control> control_;  // destroyed before its window
  std::vector<Sent> sent_;
};

TEST_F(ControlsTest, ItemListReturnsAndErrors) {
  auto* combo =
      Make<ComboControl>({70, ControlClass::kComboBox, "", {}, CBS_DROPDOWNLIST}, {0, 0, 80, 120});
  EXPECT_EQ(CB_ERR, combo->GetCurSel());
  EXPECT_EQ(0, combo->AddString("b"));
  EXPECT_EQ(1, combo->AddString("a"));  // unsorted: at the end
  EXPECT_EQ(CB_ERR, combo->GetCurSel()) << "adding selects nothing";
  // Inserting at 0 pushes the others down, giving c, b, a. The -1 that follows appends and returns
  // the new index 3, for c, b, a, d, while 9 lies past the end and adds nothing.
  EXPECT_EQ(0, combo->InsertString(0, "c"));
  EXPECT_EQ(3, combo->InsertString(-1, "d"));
  EXPECT_EQ(CB_ERR, combo->InsertString(9, "x"));
  EXPECT_EQ(4, combo->GetCount());
  std::string text;
  // The result is the length of the text, 1 for "b", and not a success flag.
  EXPECT_EQ(1, combo->GetText(1, text));
  EXPECT_EQ("b", text);
  EXPECT_EQ(CB_ERR, combo->GetText(4, text));
  EXPECT_EQ(CB_ERR, combo->GetText(-1, text));
  EXPECT_EQ(2, combo->SetCurSel(2));
  EXPECT_EQ(2, combo->GetCurSel());
  EXPECT_EQ("a", combo->Text());
  EXPECT_EQ(CB_ERR, combo->SetCurSel(4));
  EXPECT_EQ(CB_ERR, combo->GetCurSel()) << "an index out of range clears the selection";
  EXPECT_EQ(1, combo->SetCurSel(1));
  // Clearing with -1 returns CB_ERR although it does what was asked, so the return value alone
  // can't tell it from a bad index.
  EXPECT_EQ(CB_ERR, combo->SetCurSel(-1));
  EXPECT_EQ(CB_ERR, combo->GetCurSel());
  // Returns the number of items left: 3 after c goes. Index 3 is then one past the end, which is
  // why the next delete fails.
  EXPECT_EQ(3, combo->DeleteString(0));
  EXPECT_EQ(CB_ERR, combo->DeleteString(3));
  combo->ResetContent();
  EXPECT_EQ(0, combo->GetCount());
  EXPECT_EQ(CB_ERR, combo->FindString(-1, ""));
  EXPECT_THAT(sent_, IsEmpty()) << "the program's own changes send nothing";
}

TEST_F(ControlsTest, SortedBoxesIgnoreCaseAndKeepInsertedPositions) {
  auto* list = Make<ListBoxControl>(
      {300, ControlClass::kListBox, "", {}, LBS_SORT | LBS_NOTIFY | WS_VSCROLL}, {0, 0, 100, 150});
  for (const char* name : {"baqarah", "Ali", "an-Naas", "Abasa", "BAQARAH"}) list->AddString(name);
  std::vector<std::string> items;
  for (int i = 0; i < list->GetCount(); ++i) items.push_back(list->ItemText(i));
  // "baqarah" and "BAQARAH" compare equal without case, so they stay in the order they were added.
  EXPECT_THAT(items, ElementsAre("Abasa", "Ali", "an-Naas", "baqarah", "BAQARAH"));
  EXPECT_EQ(0, list->InsertString(0, "zzz")) << "inserting keeps the given place";
  EXPECT_EQ("zzz", list->ItemText(0));
  // The list now starts zzz, Abasa, Ali, an-Naas, baqarah. Scanning from the top, zzz is the first
  // item greater than "b", so the result is 0. A search that skipped the misplaced item would give
  // 4, just before baqarah.
  EXPECT_EQ(0, list->AddString("b")) << "after an item out of order, before the first greater";

  // A program's own order: here longest first.
  list->ResetContent();
  // Works like strcmp: negative puts a first. Equal lengths return 0, and an equal item goes after
  // those already there, so "dd" lands behind "bb" but ahead of the shorter "a".
  list->SetCollation([](std::string_view a, std::string_view b) {
    return a.size() == b.size() ? 0 : a.size() > b.size() ? -1 : 1;
  });
  for (const char* name : {"bb", "a", "ccc", "dd"}) list->AddString(name);
  items.clear();
  for (int i = 0; i < list->GetCount(); ++i) items.push_back(list->ItemText(i));
  EXPECT_THAT(items, ElementsAre("ccc", "bb", "dd", "a"));
}

TEST_F(ControlsTest, FindStringSearchesAfterStartAndGoesRound) {
  auto* combo =
      Make<ComboControl>({70, ControlClass::kComboBox, "", {}, CBS_DROPDOWN}, {0, 0, 80, 120});
  for (const char* item : {"10", "1", "11", "2", "1"}) combo->AddString(item);
  // The search begins at the item after start and wraps past the end. With start 1 and "1", the
  // prefix search meets "11" at 2, while the exact one goes on to the second "1" at 4. With start
  // 4 it wraps, finding "10" at 0 by prefix and "1" at 1 exactly.
  struct Case {
    int start;
    const char* text;
    int prefix;
    int exact;
  } cases[] = {
      {-1, "1", 0, 1},  {0, "1", 1, 1},      {1, "1", 2, 4},
      {4, "1", 0, 1},   {-1, "2", 3, 3},     {-1, "3", CB_ERR, CB_ERR},
      {99, "11", 2, 2}, {-1, "", 0, CB_ERR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " text " << c.text);
    EXPECT_EQ(c.prefix, combo->FindString(c.start, c.text));
    EXPECT_EQ(c.exact, combo->FindStringExact(c.start, c.text));
  }
  EXPECT_EQ(3, combo->SelectString(-1, "2"));
  EXPECT_EQ("2", combo->Text());
  EXPECT_EQ(CB_ERR, combo->SelectString(-1, "9"));
  EXPECT_EQ(3, combo->GetCurSel()) << "a failed SelectString keeps the selection";
}

TEST_F(ControlsTest, ItemsKeepTheirWindows1252Bytes) {
  auto* combo = Make<SimpleComboControl>(
      {406, ControlClass::kComboBox, "", {}, CBS_SIMPLE | CBS_SORT}, {0, 0, 120, 120});
  // The letter a is written as \x61 because a hex escape swallows all hex digits that follow it:
  // "\x92a" would be read as one oversized number instead of a quote and a letter.
  const std::string quote = "Qur\x92\x61n \x81";  // a right quote and an unassigned byte
  combo->AddString(quote);
  EXPECT_EQ(quote, combo->ItemText(0));
  // The widget holds Unicode: byte 0x92 becomes U+2019, and the unassigned 0x81 becomes U+0081
  // rather than a replacement mark, which is what lets ItemText give back the same bytes.
  EXPECT_EQ(QString::fromUtf8("Qur’an \u0081"), combo->list()->item(0)->text());
  combo->SetCurSel(0);
  EXPECT_EQ(quote, combo->Text());
  combo->edit()->setText(QString::fromUtf8("Mūsā"));
  EXPECT_EQ("Musa", combo->Text()) << "typed text outside the code page comes in its nearest form";
}

TEST_F(ControlsTest, DropDownListReportsChoicesNotProgramChanges) {
  auto* combo =
      Make<ComboControl>({70, ControlClass::kComboBox, "", {}, CBS_DROPDOWNLIST}, {0, 0, 80, 120});
  for (int n = 1; n <= 5; ++n) combo->AddString(std::to_string(n));
  combo->SetCurSel(0);
  // Focus is taken before the record is cleared, so anything focusing sends stays out of the
  // sequence checked at the end.
  combo->setFocus();
  sent_.clear();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(1, combo->GetCurSel());
  // Opening and closing without a pick reports the drop-down and the close-up, but no selection
  // change.
  combo->showPopup();
  combo->hidePopup();
  combo->SetText("4");  // a drop-down list takes its text as a choice, quietly
  EXPECT_EQ(3, combo->GetCurSel());
  // No item reads "9", so the text is refused and the choice stays at index 3.
  combo->SetText("9");
  EXPECT_EQ(3, combo->GetCurSel());
  EXPECT_THAT(sent_,
              ElementsAre(Cmd(70, CBN_SELCHANGE), Cmd(70, CBN_DROPDOWN), Cmd(70, CBN_CLOSEUP)));
}

TEST_F(ControlsTest, DropDownPickFromTheOpenList) {
  auto* combo =
      Make<ComboControl>({71, ControlClass::kComboBox, "", {}, CBS_DROPDOWN}, {0, 0, 80, 120});
  for (int n = 1; n <= 5; ++n) combo->AddString(std::to_string(n));
  combo->SetCurSel(0);
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  // The popup must be on screen before its item rectangles can be relied on and clicked, so a
  // failure here ends the test.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QRect item = view->visualRect(view->model()->index(2, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_EQ(2, combo->GetCurSel());
  EXPECT_EQ("3", combo->Text());
  EXPECT_FALSE(view->window()->isVisible());
  // The order matters: the list reports that it closed before the new selection is reported.
  EXPECT_THAT(sent_,
              ElementsAre(Cmd(71, CBN_DROPDOWN), Cmd(71, CBN_CLOSEUP), Cmd(71, CBN_SELCHANGE)));
  sent_.clear();
  combo->showPopup();  // the same item again is a choice too
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_THAT(sent_,
              ElementsAre(Cmd(71, CBN_DROPDOWN), Cmd(71, CBN_CLOSEUP), Cmd(71, CBN_SELCHANGE)));
}

TEST_F(ControlsTest, TypingIntoADropDownIsAnEditChangeNotAChoice) {
  auto* combo =
      Make<ComboControl>({70, ControlClass::kComboBox, "", {}, CBS_DROPDOWN}, {0, 0, 80, 120});
  for (int n = 1; n <= 3; ++n) combo->AddString(std::to_string(n));
  combo->SetCurSel(1);
  // With all the text selected, the typed "3" replaces "2" in a single edit, hence one
  // CBN_EDITCHANGE. The text now equals the item at index 2, yet the selection stays at 1, because
  // typing doesn't look up items.
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), "3");
  EXPECT_EQ("3", combo->Text());
  EXPECT_EQ(1, combo->GetCurSel());
  EXPECT_THAT(sent_, ElementsAre(Cmd(70, CBN_EDITCHANGE)));
}

TEST_F(ControlsTest, SimpleComboPickDoubleClickAndArrowKeys) {
  auto* combo = Make<SimpleComboControl>(
      {300, ControlClass::kComboBox, "", {}, CBS_SIMPLE | CBS_SORT | WS_VSCROLL}, {0, 0, 90, 120});
  for (const char* ref : {"2:153", "10:5", "3:200"}) combo->AddString(ref);
  // Sorting goes by characters, not by numeric value: '1' comes before '2', so 10:5 precedes
  // 2:153.
  EXPECT_EQ("10:5", combo->ItemText(0));
  QListWidget* list = combo->list();
  const QPoint second = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
  EXPECT_EQ(1, combo->GetCurSel());
  EXPECT_EQ("2:153", combo->Text());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
  // The double click adds just CBN_DBLCLK. The item was already selected, so no second
  // CBN_SELCHANGE is expected.
  EXPECT_THAT(sent_,
              ElementsAre(Cmd(300, CBN_SETFOCUS), Cmd(300, CBN_SELCHANGE), Cmd(300, CBN_DBLCLK)));
  EXPECT_EQ(combo->edit(), QApplication::focusWidget()) << "a click in the list focuses the field";
  sent_.clear();
  // Changes the field while the list still has item 1 selected. The click that follows leaves the
  // selected row as it was, so the text can't be refreshed by reacting to row changes alone.
  combo->edit()->setText("typed");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
  EXPECT_EQ("2:153", combo->Text()) << "pressing the selected item picks it again";
  const QPoint first = list->visualItemRect(list->item(0)).center();
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, second);
  QTest::mouseMove(list->viewport(), first);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, first);
  EXPECT_EQ(0, combo->GetCurSel());
  EXPECT_EQ("10:5", combo->Text()) << "dragging carries the field along";
  // Only the last entry is compared, since the earlier click and press may have added entries of
  // their own.
  EXPECT_EQ(Cmd(300, CBN_SELCHANGE), sent_.back());
  combo->SetCurSel(1);
  sent_.clear();
  // Arrow keys go to the edit field but move the list selection: 1 to 2, then held at 2, then back
  // to 1. The key at the end changes nothing and sends nothing, so three keys give two
  // notifications.
  QTest::keyClick(combo->edit(), Qt::Key_Down);
  EXPECT_EQ("3:200", combo->Text());
  QTest::keyClick(combo->edit(), Qt::Key_Down);  // at the end: stays
  QTest::keyClick(combo->edit(), Qt::Key_Up);
  EXPECT_EQ("2:153", combo->Text());
  EXPECT_THAT(sent_, ElementsAre(Cmd(300, CBN_SELCHANGE), Cmd(300, CBN_SELCHANGE)));
  EXPECT_EQ(2, combo->DeleteString(1));
  EXPECT_EQ(CB_ERR, combo->GetCurSel()) << "the selected item is gone";
  EXPECT_EQ("2:153", combo->Text()) << "deleting leaves the field";
  // Unlike deleting the selected item, emptying the list also empties the field.
  combo->ResetContent();
  EXPECT_EQ("", combo->Text());
}

TEST_F(ControlsTest, ListBoxDoubleClickAndNotifyStyle) {
  // Runs the same clicks with and without LBS_NOTIFY. Without it both the selection change and the
  // double click go unreported, though the selection itself still moves.
  for (const bool notify : {true, false}) {
    SCOPED_TRACE(notify);
    sent_.clear();
    auto* list = Make<ListBoxControl>(
        {300, ControlClass::kListBox, "", {}, (notify ? LBS_NOTIFY : 0u) | WS_VSCROLL},
        {0, 0, 100, 120});
    for (const char* s : {"1. Al-Faatihah", "2. Al-Baqarah", "3. Ali-'Imran"}) list->AddString(s);
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(1, list->GetCurSel());
    EXPECT_EQ("2. Al-Baqarah", list->Text());
    if (notify) {
      EXPECT_THAT(sent_, ElementsAre(Cmd(300, LBN_SETFOCUS), Cmd(300, LBN_SELCHANGE),
                                     Cmd(300, LBN_DBLCLK)));
    } else {
      EXPECT_THAT(sent_, ElementsAre(Cmd(300, LBN_SETFOCUS))) << "focus is always reported";
    }
  }
}

// Takes the spot from the bar's own layout, so the click hits the arrow whatever sizes the current
// style uses.
QPoint ArrowPoint(QScrollBar* bar, QStyle::SubControl part) {
  return testing_support::ScrollBarPart(bar, part).center();
}

TEST_F(ControlsTest, ScrollBarArrowsReportAndTheProgramMovesTheThumb) {
  // An empty range and both ends of 1..7: places where at least one arrow has nowhere to go. The
  // clicks must be reported all the same, so notifications can't depend on the value changing.
  struct Case {
    int min, max, pos;
  } ranges[] = {{0, 0, 0}, {1, 7, 1}, {1, 7, 7}};
  for (const Case& range : ranges) {
    SCOPED_TRACE(testing::Message() << range.min << ".." << range.max << " at " << range.pos);
    // Declared ahead of bar_control, so it outlives the control whose sink writes to it by
    // reference.
    std::vector<Message> scrolls;
    ControlEnvironment env;
    env.sink = [&](const Message& m) { scrolls.push_back(m); };
    auto bar_control =
        CreateControl({99, ControlClass::kScrollBar, "", {}, SBS_VERT}, window_.get(), env);
    auto* bar = dynamic_cast<ScrollBarControl*>(bar_control.get());
    ASSERT_NE(bar, nullptr);
    bar->Place(QRect(200, 10, 17, 40));
    bar->show();
    bar->SetRange(range.min, range.max);
    bar->SetPos(range.pos);
    QTest::mouseClick(bar, Qt::LeftButton, {}, ArrowPoint(bar, QStyle::SC_ScrollBarSubLine));
    QTest::mouseClick(bar, Qt::LeftButton, {}, ArrowPoint(bar, QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(4u, scrolls.size());
    // A click on an arrow gives a pair: the line code, then SB_ENDSCROLL.
    const int codes[] = {SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL};
    // The count check above doesn't stop the test, so the loop is bounded by what really arrived
    // and never reads past the end.
    for (std::size_t i = 0; i < std::min<std::size_t>(4, scrolls.size()); ++i) {
      EXPECT_EQ(WM_VSCROLL, scrolls[i].message);
      EXPECT_EQ(99, scrolls[i].id);
      EXPECT_EQ(codes[i], scrolls[i].code) << "message " << i;
    }
    // Both the control's position and Qt's own slider value are checked, because the two must not
    // drift apart.
    EXPECT_EQ(range.pos, bar->GetPos()) << "a click alone moves nothing";
    EXPECT_EQ(range.pos, bar->value());
  }
}

TEST_F(ControlsTest, ScrollBarHandlerMayMoveTheThumb) {
  auto* bar = Make<ScrollBarControl>({11, ControlClass::kScrollBar, "", {}, SBS_HORZ},
                                     QRect(10, 10, 150, 17));
  bar->SetRange(1, 286);
  // Replaces the sink from Make, so sent_ records nothing from here on. The handler moves the bar
  // while its message is still being delivered, and the SB_ENDSCROLL that follows is ignored.
  control_->set_sink([bar](const Message& m) {
    if (m.code == SB_LINEDOWN) bar->SetPos(bar->GetPos() + 1);
  });
  // SetPos returns the previous position: 1, the bottom of the new range. The click then takes 5
  // to 6, and the later call returns 6 although it stores 286.
  EXPECT_EQ(1, bar->SetPos(5));
  QTest::mouseClick(bar, Qt::LeftButton, {}, ArrowPoint(bar, QStyle::SC_ScrollBarAddLine));
  EXPECT_EQ(6, bar->GetPos());
  EXPECT_EQ(6, bar->value());
  EXPECT_EQ(6, bar->SetPos(999));
  EXPECT_EQ(286, bar->GetPos()) << "clamped to the range";
}

TEST_F(ControlsTest, OneLineEditTextAndNotifications) {
  auto* edit = Make<EditControl>(
      {1001, ControlClass::kEdit, "", {}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP});
  edit->SetText("write.exe");
  EXPECT_EQ("write.exe", edit->Text());
  EXPECT_THAT(sent_, ElementsAre(Cmd(1001, EN_CHANGE))) << "setting a one-line edit notifies";
  sent_.clear();
  edit->setFocus();
  // Puts the cursor after the text with nothing selected, so the typed x is appended instead of
  // replacing a selection.
  edit->end(false);
  QTest::keyClicks(edit, "x");
  EXPECT_EQ("write.exex", edit->Text());
  edit->clearFocus();
  EXPECT_THAT(sent_,
              ElementsAre(Cmd(1001, EN_SETFOCUS), Cmd(1001, EN_CHANGE), Cmd(1001, EN_KILLFOCUS)));
  // The limit applies to typing: of five digits the first three get in and the rest are dropped.
  edit->LimitText(3);
  edit->SetText("");
  QTest::keyClicks(edit, "12345");
  EXPECT_EQ("123", edit->Text());
}

// The style lacks ES_AUTOHSCROLL, so the width could be taken as a limit on the text. At a base
// width of 7, 16 units come to 16 * 7 / 4 = 28 pixels, and three digits must still fit.
TEST_F(ControlsTest, NarrowNumberFieldTakesEveryDigitTyped) {
  // 16 dialog units wide, as the recitation dialog's verse boxes.
  auto* edit = Make<EditControl>({100, ControlClass::kEdit, "", {}, WS_BORDER},
                                 QRect(10, 10, DluToPixelsX(16, {7, 13}), 20));
  edit->setFocus();
  QTest::keyClicks(edit, "286");
  EXPECT_EQ("286", edit->Text());
}

TEST_F(ControlsTest, MultiLineEditUsesCrLfAndTakesNoMoreThanItShows) {
  auto* edit = Make<MultiLineEditControl>(
      {50, ControlClass::kEdit, "", {}, ES_MULTILINE | WS_BORDER}, QRect(10, 10, 140, 40));
  // The second break has an extra \r, which is dropped when the text is read back, leaving plain
  // \r\n between lines.
  edit->SetText("satu\r\ndua\r\r\ntiga");
  EXPECT_EQ("satu\r\ndua\r\ntiga", edit->Text());
  EXPECT_THAT(sent_, IsEmpty()) << "setting a multi-line edit sends nothing";
  edit->SetText("");
  edit->setFocus();
  sent_.clear();
  QTest::keyClicks(edit, "kata");
  EXPECT_EQ("kata", edit->Text());
  // One EN_CHANGE for each of the four characters typed.
  EXPECT_EQ(4, std::count(sent_.begin(), sent_.end(), Cmd(50, EN_CHANGE)));
  // Offers 40 * 5 = 200 more characters after the first 4. Staying under 200 shows that some were
  // refused, and the lower bound catches a box that stops accepting too early.
  for (int i = 0; i < 40; ++i) QTest::keyClicks(edit, " kata");
  const std::string full = edit->Text();
  EXPECT_LT(full.size(), 200u) << "the box refuses text beyond its lines";
  EXPECT_GT(full.size(), 20u);
  QTest::keyClick(edit, Qt::Key_Return);  // Enter belongs to the dialog
  EXPECT_EQ(full, edit->Text());
}

TEST_F(ControlsTest, CheckBoxesAndTheirStates) {
  // kBorCheck toggles itself even with style 0, whereas kButton follows its style: with
  // BS_CHECKBOX a click is reported but the state is left for the program to set.
  struct Case {
    ControlClass cls;
    std::uint32_t style;
    bool automatic;
  } cases[] = {
      {ControlClass::kBorCheck, BS_AUTOCHECKBOX, true},
      {ControlClass::kBorCheck, 0, true},
      {ControlClass::kButton, BS_AUTOCHECKBOX, true},
      {ControlClass::kButton, BS_CHECKBOX, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style);
    sent_.clear();
    auto* check = Make<CheckControl>({80, c.cls, "Backup", {}, c.style}, QRect(10, 10, 70, 18));
    EXPECT_EQ(BST_UNCHECKED, check->check_state());
    // Clicks 3 pixels from the right edge, far from the box mark, because the label has to respond
    // as well.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(check->width() - 3, 9));  // on the text
    EXPECT_EQ(c.automatic ? BST_CHECKED : BST_UNCHECKED, check->check_state());
    EXPECT_THAT(sent_, ElementsAre(Cmd(80, BN_CLICKED)));
    check->set_check_state(BST_UNCHECKED);
    EXPECT_EQ(1u, sent_.size()) << "setting the state sends nothing";
  }
}

TEST_F(ControlsTest, MnemonicLetters) {
  // The letter comes back in upper case, and 0 means none. "&&" stands for a literal ampersand, so
  // "A && B &c" yields C. SS_NOPREFIX, a trailing "&" and the text of an edit give no mnemonic.
  struct Case {
    ControlClass cls;
    const char* text;
    std::uint32_t style;
    char mnemonic;
  } cases[] = {
      {ControlClass::kBorBtn, "&B", 0, 'B'},
      {ControlClass::kBorCheck, "hanya &kata", 0, 'K'},
      {ControlClass::kStatic, "Nama &Surat:", 0, 'S'},
      {ControlClass::kStatic, "A && B &c", 0, 'C'},
      {ControlClass::kStatic, "&Surat", SS_NOPREFIX, 0},
      {ControlClass::kStatic, "no mnemonic", 0, 0},
      {ControlClass::kStatic, "trailing &", 0, 0},
      {ControlClass::kEdit, "&x", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ControlEnvironment env;
    auto control = CreateControl({1, c.cls, c.text, {}, c.style}, window_.get(), env);
    EXPECT_EQ(c.mnemonic, control->Mnemonic());
  }
}

}  // namespace
}  // namespace platform
