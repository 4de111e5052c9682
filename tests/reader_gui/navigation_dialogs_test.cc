// The reader's navigation dialogs driven through their real controls: the
// modeless go-to-verse dialog (F1), the surah name table (F7) and the
// recitation view (F6), in a reader started in a folder of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/message_box.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/surah_table.h"
#include "store/tables.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/store/data_file.h"
#include "tests/support/modal_script.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scroll_bar_parts.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace reader {
namespace {

using platform::Dialog;
using testing::ElementsAre;
using testing_support::Activate;
using testing_support::MakeDataFile;
using testing_support::ModalScript;
using testing_support::WriteBytes;

// Chooses item `index` of combo box `id` from its open list, as the user does.
void Pick(Dialog& dialog, int id, int index) {
  auto* combo = dynamic_cast<platform::ComboControl*>(dialog.FindControl(id));
  ASSERT_NE(combo, nullptr);
  // The item has a place to click only in the open list. It is scrolled into view before its
  // rectangle is taken, since far down a list of 114 the centre would lie outside the viewport.
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  const QModelIndex item = view->model()->index(index, 0);
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  // Events still queued by the click are worked off here, so the caller can read the fields that
  // depend on the choice straight away.
  QApplication::processEvents();
}

// Types `text` into the edit field of combo box or edit `id`, replacing what
// it held.
void Type(Dialog& dialog, int id, const char* text) {
  QWidget* item = dialog.Item(id);
  auto* edit = qobject_cast<QLineEdit*>(item);
  // For a combo box the typing goes to its inner line edit. One that cannot be edited has none,
  // and the assertion below then stops the helper.
  if (auto* combo = qobject_cast<QComboBox*>(item)) edit = combo->lineEdit();
  ASSERT_NE(edit, nullptr);
  Activate(dialog);
  edit->setFocus();
  edit->selectAll();
  // keyClicks with an empty text would press nothing and leave the old text selected but still
  // there.
  if (*text == '\0') {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

// A click on the up or down arrow of the spin.
void Spin(Dialog& dialog, bool up) {
  auto* bar = dynamic_cast<platform::ScrollBarControl*>(dialog.FindControl(99));
  ASSERT_NE(bar, nullptr);
  // The up arrow lowers the value, so it leads to the verse before: from 36:7 to 36:6.
  const auto part = up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
  QTest::mouseClick(bar, Qt::LeftButton, {}, testing_support::ScrollBarPart(bar, part).center());
}

// Collects the entries' own texts in list order, so item i of the result is row i; an empty list
// gives an empty vector.
std::vector<std::string> Items(Dialog& dialog, int id) {
  std::vector<std::string> items;
  for (int i = 0; i < dialog.ListGetCount(id); ++i) {
    std::string text;
    dialog.ListGetText(id, i, text);
    items.push_back(text);
  }
  return items;
}

class NavigationTest : public testing_support::ReaderFixture {
 protected:
  // Starts the reader and shows the verse `surah`:`verse`.
  void StartAt(int surah, int verse) {
    StartReading();
    window().ShowVerse(surah, verse);
  }

  // The go-to-verse dialog on screen, or null.
  static Dialog* GoToVerse() { return Modeless("DLG_CARIAYAT"); }
  // F1 opens a modeless dialog, so control comes back with it on screen. A later open command
  // destroys it and puts a new one in its place, after which this reference is dead.
  Dialog& OpenGoToVerse() {
    Key(Qt::Key_F1);
    Dialog* dialog = GoToVerse();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  // Lives as long as the fixture, so it is already recording when a test starts the reader.
  platform::HelpRecorder help_;
};

// ---------------------------------------------------------------------------
// The go-to-verse dialog

TEST_F(NavigationTest, GoToVerseOpensOnTheCurrentVerseAndTheNextCommandReplacesIt) {
  StartAt(36, 5);
  Dialog& first = OpenGoToVerse();
  EXPECT_EQ(first.windowTitle(), "Cari ayat");
  EXPECT_EQ(first.ItemText(70), "36");
  EXPECT_EQ(first.ItemText(71), "5");
  EXPECT_EQ(first.ComboGetCount(70), 114);
  // The verse list follows the surah on show: 83 entries for surah 36 here, and 286 once the
  // dialog has been opened again on surah 2.
  EXPECT_EQ(first.ComboGetCount(71), 83);
  // A QPointer turns null by itself when its object is destroyed. That lets the test ask about the
  // old dialog without touching the reference, which dangles by then.
  QPointer<Dialog> old(&first);

  // The main window's keys still work while the dialog is open.
  window().ShowVerse(2, 255);
  // The table is modal, so its closing click has to be scripted before F7 is pressed; a played
  // count of 1 proves that the key reached the main window.
  ModalScript table({[](Dialog& d) { ClickItem(d, 1300); }});
  Key(Qt::Key_F7);
  EXPECT_EQ(table.played(), 1u);
  // Alt+A is a second way to the same dialog. It must take its numbers from 2:255, the verse shown
  // meanwhile, and not from the old dialog's 36:5.
  Key(Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(old.isNull()) << "the old dialog is destroyed";
  Dialog* fresh = GoToVerse();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->ItemText(70), "2");
  EXPECT_EQ(fresh->ItemText(71), "255");
  EXPECT_EQ(fresh->ComboGetCount(71), 286);

  ClickItem(*fresh, 1302);
  ASSERT_EQ(help_.Calls().size(), 1u);
  EXPECT_EQ(help_.Calls()[0].file, "kalimo.hlp");
  EXPECT_EQ(help_.Calls()[0].topic, 1302);
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(NavigationTest, TheSpinStepsWithinTheSurahOfItsList) {
  // When the remembered surah matches the list, the spin counts from the verse on show: 2:284 and
  // four clicks down stop at 286. When it differs, as with 0 after start-up or a newly typed
  // surah, counting begins at verse 1, so one click down gives 2 and one click up stays at 1.
  const struct {
    const char* name;
    store::VerseRef shown;
    uint8_t spin_surah;
    const char* typed_surah;  // null: the list keeps the current surah
    const char* clicks;       // u: up arrow, d: down arrow
    const char* want;
  } cases[] = {
      {"the first spin after start-up, up: verse 1", {36, 5}, 0, nullptr, "u", "36:1"},
      {"the first spin after start-up, down: verse 2", {36, 5}, 0, nullptr, "d", "36:2"},
      {"up at verse 1 stays", {1, 1}, 1, nullptr, "u", "1:1"},
      {"down at the last verse stays in the surah", {1, 6}, 1, nullptr, "ddd", "1:7"},
      {"surah 2 goes up to 286", {2, 284}, 2, nullptr, "dddd", "2:286"},
      {"a typed surah starts at verse 1", {1, 3}, 1, "2", "d", "2:2"},
      {"a typed number that names no surah changes nothing", {1, 3}, 1, "115", "d", "1:3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(c.shown.surah, c.shown.verse);
    // Written straight into the state after the start and before the dialog opens, so a case can
    // pose as the first spin or as one that carries on in the same surah.
    state().spin_surah = c.spin_surah;
    Dialog& dialog = OpenGoToVerse();
    if (c.typed_surah != nullptr) Type(dialog, 70, c.typed_surah);
    for (const char* click = c.clicks; *click != '\0'; ++click) Spin(dialog, *click == 'u');
    EXPECT_EQ(Position(), c.want);
    // The part behind the colon is cut out of the wanted position: "2:286" has it at index 1,
    // which leaves "286". The dialog's verse field must agree with the verse in the window.
    EXPECT_EQ(dialog.ItemText(71), std::string(c.want).substr(std::string(c.want).find(':') + 1));
    // The next case needs a reader of its own, since a spin leaves its surah behind in the state.
    reader_.reset();
  }
}

TEST_F(NavigationTest, ChoosingASurahRefillsTheVerseListAndShowsNothingUntilAsked) {
  StartAt(1, 3);
  Dialog& dialog = OpenGoToVerse();
  // Indexes count from 0: 35 picks surah 36 here, and 9 picks verse 10 in the verse list further
  // down.
  Pick(dialog, 70, 35);
  EXPECT_EQ(dialog.ItemText(70), "36");
  EXPECT_EQ(dialog.ComboGetCount(71), 83);
  EXPECT_EQ(dialog.ComboGetCurSel(71), 0);
  EXPECT_EQ(dialog.ItemText(71), "1");
  Pick(dialog, 71, 9);
  EXPECT_EQ(Position(), "1:3") << "choosing shows nothing yet";
  ClickItem(dialog, 1303);
  EXPECT_EQ(Position(), "36:10");
  EXPECT_TRUE(dialog.isVisible()) << "Lihat keeps the dialog open";

  // Picking from the list refills the verses, typing does not, so the list still has the 83
  // entries of surah 36. Enter must therefore go by the two typed texts, 5 and 2, and not by the
  // list's selection.
  Type(dialog, 70, "5");
  EXPECT_EQ(dialog.ComboGetCount(71), 83) << "a typed surah leaves the verse list";
  Type(dialog, 71, "2");
  QTest::keyClick(dialog.Item(71), Qt::Key_Return);
  EXPECT_EQ(Position(), "5:2");
  EXPECT_FALSE(dialog.isVisible()) << "OK closes it";
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(NavigationTest, TheKeyboardWorksInsideTheGoToVerseDialog) {
  StartAt(36, 5);
  // With the surah remembered, the arrow keys step on from verse 5. Left at 0, the first Down
  // would have shown verse 2.
  state().spin_surah = 36;
  Dialog& dialog = OpenGoToVerse();
  Activate(dialog);
  dialog.Focus(70);
  // Keys go to whatever has the focus at that moment, as real ones do, so a wrong tab stop also
  // sends the following keys astray.
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
  };
  // The order starts behind the surah list and ends on the spin, 99, which leaves the focus where
  // the arrow keys below need it.
  for (int id : {71, 1302, 1300, 1301, 1303, 99}) {
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Item(id)) << "Tab to " << id;
  }
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_EQ(Position(), "36:7") << "the arrows work the focused spin";
  key(Qt::Key_Up);
  EXPECT_EQ(Position(), "36:6");
  // Inside the dialog Alt+A belongs to a label and moves the focus; in the main window the same
  // keys open the dialog.
  key(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.Item(71)) << "the label leads to the verse list";
  // Escape closes without undoing anything: the verse stays at 36:6, where the spin left it, and
  // does not fall back to the 36:5 it was opened on.
  key(Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Position(), "36:6");
}

TEST_F(NavigationTest, NumbersThatNameNoVerseShowNothingAndCloseKeepsTheVerse) {
  // 115 and 1:8 lie one past the end, and 65537 would turn into 1 if it were cut to 16 bits. The
  // twenty-digit verse is too large even for 64 bits. Button 1301 closes the dialog even when the
  // numbers name no verse, while 1303 keeps it open; the two 36:5 rows are valid numbers given up
  // by cancelling.
  const struct {
    const char* surah;
    const char* verse;
    int button;  // or Qt::Key_Escape
    bool stays_open;
  } cases[] = {
      {"115", "1", 1303, true},
      {"1", "0", 1303, true},
      {"1", "8", 1301, false},
      {"65537", "1", 1303, true},
      {"-1", "1", 1303, true},
      {"2", "99999999999999999999", 1303, true},
      {"abc", "1", 1301, false},
      {"36", "5", 1300, false},
      {"36", "5", Qt::Key_Escape, false},
  };
  // One reader is enough for all the cases, because none of them may move it away from 1:3.
  StartAt(1, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.surah) + ":" + c.verse + " with " + std::to_string(c.button));
    Dialog& dialog = OpenGoToVerse();
    Type(dialog, 70, c.surah);
    Type(dialog, 71, c.verse);
    // The key code of Escape is far above the button ids, so both can share one field without
    // being mistaken for each other.
    if (c.button == Qt::Key_Escape) {
      QTest::keyClick(dialog.Item(71), Qt::Key_Escape);
    } else {
      ClickItem(dialog, c.button);
    }
    EXPECT_EQ(Position(), "1:3");
    EXPECT_EQ(Verse(), "1:3 (QS. 1:3)\r\n");
    EXPECT_EQ(dialog.isVisible(), c.stays_open);
  }
  EXPECT_TRUE(boxes_.Calls().empty());
}

// ---------------------------------------------------------------------------
// The surah name table

TEST_F(NavigationTest, SurahTableListsByNumberAndByNameAndSwitchesBack) {
  StartAt(1, 3);
  std::vector<std::string> numeric, alphabetic, restored;
  int alphabetic_selection = -1;
  // The values are copied into the test's own variables during the steps, because the dialog is
  // gone by the time F7 returns.
  ModalScript script({
      [&](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), "Tabel Nama Surat");
        numeric = Items(d, 300);
        ClickItem(d, 1306);
      },
      [&](Dialog& d) {
        alphabetic = Items(d, 300);
        alphabetic_selection = d.ListGetCurSel(300);
        ClickItem(d, 1307);
      },
      [&](Dialog& d) {
        restored = Items(d, 300);
        EXPECT_EQ(d.ListGetCurSel(300), 0);
        EXPECT_EQ(d.ItemText(300), "1. Al-Faatihah");
        // Help is asked for before 1300 closes the table. It must arrive as topic 1309, the
        // table's own, and not as the button's id as in the go-to-verse dialog.
        ClickItem(d, 1302);
        ClickItem(d, 1300);
      },
  });
  Key(Qt::Key_F7);
  ASSERT_EQ(script.played(), 3u);
  ASSERT_EQ(numeric.size(), 114u);
  for (int n = 1; n <= store::kSurahCount; ++n)
    EXPECT_EQ(numeric[n - 1], store::SurahNameText(n)) << "whole and in number order";
  EXPECT_EQ(numeric[82], "83. Al-Muthaffifiin");
  EXPECT_EQ(restored, numeric);

  ASSERT_EQ(alphabetic.size(), 114u);
  // In the name order the article moves behind the name, "Al-Baqarah" becoming "Baqarah,al", and
  // the surah number stands at the end. "Yuunus" and "Alam Nasyrah" have no article to move. The
  // list is searched for these entries, so their rows do not matter here.
  for (const char* entry : {"Faatihah,al   1", "Baqarah,al   2", "'Imran,ali   3", "Yuunus   10",
                            "'Abasa   80", "Alam Nasyrah   94", "Naas,an   114"}) {
    EXPECT_NE(std::find(alphabetic.begin(), alphabetic.end(), entry), alphabetic.end()) << entry;
  }
  // SurahTableOrder gives a negative number when the first name comes earlier. Testing for less
  // than zero makes it the strict comparison is_sorted requires; neighbours that compare equal
  // would pass.
  EXPECT_TRUE(std::is_sorted(
      alphabetic.begin(), alphabetic.end(),
      [](const std::string& a, const std::string& b) { return SurahTableOrder(a, b) < 0; }));
  EXPECT_EQ(alphabetic_selection, 0);
  EXPECT_EQ(alphabetic[0], "'Aadiyat,al   100");
  // at() throws if no help was recorded, which fails the test instead of reading past the end.
  EXPECT_EQ(help_.Calls().at(0).topic, 1309);
  EXPECT_EQ(Position(), "1:3") << "Batal goes nowhere";
}

TEST_F(NavigationTest, SurahTableGoesToTheFirstVerseOfTheChosenSurah) {
  enum How { kOk, kEnter, kDoubleClick };
  const struct {
    bool alphabetic;
    const char* entry;
    How how;
    const char* want;
  } cases[] = {
      {true, "Baqarah,al   2", kOk, "2:1"},
      {false, "2. Al-Baqarah", kEnter, "2:1"},
      {true, "Naas,an   114", kDoubleClick, "114:1"},
      {false, "80. 'Abasa", kDoubleClick, "80:1"},
  };
  StartAt(1, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Two neighbouring cases both want 2:1. Going back to 1:3 first makes sure that each of them
    // really moves the window.
    window().ShowVerse(1, 3);
    ModalScript script({
        [&](Dialog& d) {
          // In number order this step does nothing and leaves the list as it opened. The second
          // step plays all the same, so the count is 2 for both orders.
          if (c.alphabetic) ClickItem(d, 1306);
        },
        [&](Dialog& d) {
          // The search begins at the top with -1 and wants the whole text. If it fails, the
          // assertion ends this step alone and not the test.
          const int index = d.ListFindStringExact(300, -1, c.entry);
          ASSERT_GE(index, 0);
          auto* list = dynamic_cast<platform::ListBoxControl*>(d.FindControl(300));
          // The rectangle is taken after scrolling, since a row out of sight, such as "Naas,an
          // 114", would give a point outside the viewport.
          list->scrollToItem(list->item(index));
          const QPoint at = list->visualItemRect(list->item(index)).center();
          // A double click chooses and closes in one go, so there is nothing left to press in this
          // dialog.
          if (c.how == kDoubleClick) {
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            return;
          }
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
          if (c.how == kEnter) {
            QTest::keyClick(list, Qt::Key_Return);
          } else {
            ClickItem(d, 1301);
          }
        },
    });
    Key(Qt::Key_F7);
    EXPECT_EQ(script.played(), 2u);
    EXPECT_EQ(Position(), c.want);
    // The choice must have closed the table; a modal dialog left behind would block the next case.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// ---------------------------------------------------------------------------
// The recitation view

TEST_F(NavigationTest, RecitationOpensOnTheCurrentSurahAndTheListResetsTheRange) {
  StartAt(2, 40);
  ModalScript script({
      [](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), "Tilawah al-Qur'an");
        EXPECT_EQ(d.ItemText(70), "2. Al-Baqarah");
        EXPECT_EQ(d.ComboGetCount(70), 114);
        EXPECT_EQ(d.ItemText(100), "1");
        EXPECT_EQ(d.ItemText(101), "286");
        EXPECT_EQ(d.IsChecked(55), platform::BST_CHECKED) << "no setting: ticked";
        // 5 and 9 differ from the full range 1 to 286, so a reset cannot go unnoticed. It is
        // provoked twice: once by the focus merely entering the list, and once by choosing another
        // surah.
        Type(d, 101, "9");
        Type(d, 100, "5");
        QTest::keyClick(d.Item(100), Qt::Key_Backtab);  // the focus into the list
        EXPECT_EQ(QApplication::focusWidget(), d.Item(70));
        EXPECT_EQ(d.ItemText(100), "1");
        EXPECT_EQ(d.ItemText(101), "286");
        Type(d, 101, "9");
        // Index 2 is surah 3, whose last verse, 200, must replace the typed 9 as the end of the
        // range.
        Pick(d, 70, 2);
        EXPECT_EQ(d.ItemText(70), "3. Ali-'Imran");
        EXPECT_EQ(d.ItemText(100), "1");
        EXPECT_EQ(d.ItemText(101), "200");
        Pick(d, 70, 82);
        EXPECT_EQ(d.ItemText(70), "83. Al-Muthaffifiin") << "the whole name";
        ClickItem(d, 1302);
        QTest::keyClick(d.Item(70), Qt::Key_Escape);
      },
  });
  Key(Qt::Key_F6);
  EXPECT_EQ(script.played(), 1u);
  // The button is 1302, but the topic asked for is the recitation dialog's own, 1308.
  EXPECT_EQ(help_.Calls().at(0).topic, 1308);
  EXPECT_EQ(Position(), "2:40");
  EXPECT_FALSE(state().recitation_mode);
  EXPECT_EQ(Setting("Data", "WindowTilawahMax"), "<none>") << "cancelling stores nothing";
}

// Builds the text expected of a recitation: Pieces(1, 5, 5) is "(5) 1:5 " and two line ends. The
// "(QS. 1:5)" that closes a verse when shown singly is absent here. A first verse beyond the last
// gives an empty string.
std::string Pieces(int surah, int first, int last) {
  std::string text;
  for (int v = first; v <= last; ++v) {
    text += "(" + std::to_string(v) + ") " + std::to_string(surah) + ":" + std::to_string(v) +
            " \r\n\r\n";
  }
  return text;
}

TEST_F(NavigationTest, RecitationRangesAreShownCorrectedOrRefused) {
  const char* backwards = "Tidak mungkin ayat\ntilawah mundur.";
  const char* no_verse = "Nomor ayat tilawah\nharus dari 1 s/d 7.";
  // Only an end that is too large is corrected: 1 to 300 brings a message, and the view then shows
  // 1 to 7. A start that is out of range, a field without a valid number and a backwards range are
  // refused, with the dialog left open.
  const struct {
    const char* name;
    const char* first;
    const char* last;
    std::vector<std::string> messages;
    std::optional<std::string> view;  // none: refused, the dialog stays open
  } cases[] = {
      {"one verse", "5", "5", {}, Pieces(1, 5, 5)},
      {"the whole surah", "1", "7", {}, Pieces(1, 1, 7)},
      {"an end beyond the surah",
       "1",
       "300",
       {"Batas akhir Surat\ntadi seharusnya 7"},
       Pieces(1, 1, 7)},
      {"backwards", "5", "3", {backwards}, std::nullopt},
      {"start 0", "0", "3", {no_verse}, std::nullopt},
      {"empty start", "", "3", {no_verse}, std::nullopt},
      {"empty end", "1", "", {no_verse}, std::nullopt},
      {"not a number", "1x", "3", {no_verse}, std::nullopt},
      {"start beyond the surah", "8", "9", {no_verse}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(1, 3);
    // The recorder belongs to the fixture and outlasts the reader, so messages of the case before
    // have to be cleared.
    boxes_.Clear();
    bool open_after_ok = false;
    ModalScript script({
        [&](Dialog& d) {
          Type(d, 100, c.first);
          Type(d, 101, c.last);
          ClickItem(d, 1301);
          // Only the address is compared, so this holds even when OK has already closed the
          // dialog. If it is still up, it has to be cancelled here, or F6 would never return.
          open_after_ok = QApplication::activeModalWidget() == &d;
          if (open_after_ok) ClickItem(d, 1300);
        },
    });
    Key(Qt::Key_F6);
    std::vector<std::string> messages;
    for (const auto& box : boxes_.Calls()) {
      messages.push_back(box.text);
      EXPECT_EQ(box.caption, "Informasi");
      EXPECT_EQ(box.Icon(), platform::MB_ICONSTOP);
      EXPECT_TRUE(box.owned);
    }
    // Comparing the whole list checks the number and order of the messages as well as their
    // wording; for an accepted range it must be empty.
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(open_after_ok, !c.view.has_value());
    if (c.view) {
      EXPECT_EQ(Verse(), *c.view);
      EXPECT_TRUE(state().recitation_mode);
      // In recitation the title is the bare surah name, without juz, hizb or page.
      EXPECT_EQ(window().window().Title(), "Al-Faatihah");
    } else {
      EXPECT_EQ(Verse(), "1:3 (QS. 1:3)\r\n");
      EXPECT_FALSE(state().recitation_mode);
    }
    // The mode goes with the reader, so a refused range that follows an accepted one really tests
    // that recitation was not switched on.
    reader_.reset();
  }
}

TEST_F(NavigationTest, RecitationOfSurah36FillsTheWindowAndBlanksTheStatusFields) {
  StartAt(1, 3);
  ModalScript script({[](Dialog& d) {
    Pick(d, 70, 35);
    ClickItem(d, 1301);
  }});
  Key(Qt::Key_F6);
  ASSERT_EQ(script.played(), 1u);
  // Lets the events still waiting after the dialog be handled before text, scroll position and
  // window state are read.
  QApplication::processEvents();
  EXPECT_EQ(Verse(), Pieces(36, 1, 83));
  // The text is shown from its top although the reader's position is already the last verse,
  // 36:83.
  EXPECT_EQ(window().verse_box().GetFirstVisibleLine(), 0);
  EXPECT_EQ(window().window().Title(), "Yaasiin");
  EXPECT_EQ(window().surah_box()->GetCurSel(), 35);
  EXPECT_EQ(Position(), "36:83");
  EXPECT_TRUE(state().recitation_mode);
  EXPECT_TRUE(window().window().IsMaximised());
  // No setting had been stored, so the box came up ticked; accepting it writes "1" and maximises
  // the window.
  EXPECT_EQ(Setting("Data", "WindowTilawahMax"), "1");
  // The maximised window is painted again, the status fields still blank.
  const auto blank = [this] {
    // The height is read at every try, since maximising changes it and the status fields are
    // measured from the bottom edge. The six x values are the points sampled along the row.
    const int h = window().OuterHeight();
    for (int x : {238, 260, 286, 345, 368, 393})
      if (window().window().Dc().Pixel(x, h - 53) != QColor(Qt::black)) return false;
    return true;
  };
  // Painting comes later through the event loop, so the pixels are polled; on a timeout the colour
  // at one of the points is printed.
  EXPECT_TRUE(testing_support::WaitUntil(blank))
      << testing::PrintToString(window().window().Dc().Pixel(260, window().OuterHeight() - 53));

  // The next verse shown ends recitation mode, and the window's title, surah
  // box and scroll bar follow that verse.
  Key(Qt::Key_F1);
  Dialog* go = GoToVerse();
  ASSERT_NE(go, nullptr);
  Type(*go, 70, "1");
  Type(*go, 71, "1");
  ClickItem(*go, 1301);
  EXPECT_FALSE(state().recitation_mode);
  EXPECT_EQ(window().window().Title(), "Al-Faatihah \xB7 Juz 1 \xB7 Hizb 1 \xB7 Hal. 1");
  EXPECT_EQ(window().surah_box()->GetCurSel(), 0);
  // The scroll bar runs over the verses of the surah on show, so leaving surah 36 for surah 1 must
  // shrink its range to 1 to 7.
  EXPECT_EQ(window().scroll_bar()->GetRange(), (std::pair<int, int>{1, 7}));
}

// After a click into the verse box, ← and → still turn verses while the box
// is only read, and Esc leaves the recitation view for the verse it ended on;
// in edit mode they are the box's again.
TEST_F(NavigationTest, KeysInTheVerseBoxTurnVersesAndEscLeavesTheRecitation) {
  StartAt(1, 3);
  ModalScript script({[](Dialog& d) {
    Type(d, 100, "2");
    Type(d, 101, "5");
    ClickItem(d, 1301);
  }});
  Key(Qt::Key_F6);
  ASSERT_TRUE(state().recitation_mode);
  QPlainTextEdit* box = window().verse_box().Editor();
  window().window().Widget()->activateWindow();
  // The click below can give the box the focus only in an active window, and activation may take a
  // while, so the test waits for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window().window().Widget()));
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
  ASSERT_EQ(QApplication::focusWidget(), box);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_FALSE(state().recitation_mode);
  // The range was 2 to 5, so Esc lands on 1:5 and not on 1:3, where the recitation was started
  // from.
  EXPECT_EQ(Verse(), "1:5 (QS. 1:5)\r\n");
  QTest::keyClick(box, Qt::Key_Right);
  EXPECT_EQ(Position(), "1:6");
  // From 1:6 two presses give 5 and then 4, although the focus has stayed in the text box
  // throughout.
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_Left);
  EXPECT_EQ(Verse(), "1:4 (QS. 1:4)\r\n");

  Command(22);  // edit mode
  // From the very start of the text one Right gives the caret position 1. The empty selection {1,
  // 1} shows that the key moved the caret, while the verse stays at 1:4.
  box->moveCursor(QTextCursor::Start);
  QTest::keyClick(box, Qt::Key_Right);
  EXPECT_EQ(Position(), "1:4");
  EXPECT_EQ(window().verse_box().GetSel(), (platform::Selection{1, 1}));
}

TEST_F(NavigationTest, WideWindowChoiceIsRememberedAndCancelLeavesAllButEditMode) {
  StartAt(1, 3);
  // Stored after the reader has started, yet the dialog must open unticked: the setting has to be
  // read when the dialog comes up.
  platform::WritePrivateProfileString("Data", "WindowTilawahMax", "0", "kalimo.ini");
  const QSize before = window().window().Widget()->size();
  int ticked = -1;
  ModalScript narrow({[&](Dialog& d) {
    ticked = d.IsChecked(55);
    ClickItem(d, 1301);
  }});
  Key(Qt::Key_F6);
  EXPECT_EQ(ticked, platform::BST_UNCHECKED);
  QApplication::processEvents();
  EXPECT_FALSE(window().window().IsMaximised());
  EXPECT_EQ(window().window().Widget()->size(), before);
  EXPECT_EQ(Setting("Data", "WindowTilawahMax"), "0");
  ASSERT_TRUE(state().recitation_mode);

  const std::string view = Verse();
  // Edit mode is switched on so that the cancelled dialog has something to change. Opening it ends
  // that mode, and cancelling does not bring it back.
  window().SetEditMode(true);
  ModalScript cancel({[](Dialog& d) {
    // The box is ticked before cancelling, so a dialog that stored its state anyway would turn the
    // "0" into "1".
    QTest::mouseClick(d.Item(55), Qt::LeftButton, {}, QPoint(4, 4));
    ClickItem(d, 1300);
  }});
  Key(Qt::Key_F6);
  EXPECT_FALSE(state().edit_mode) << "switched off before the dialog";
  EXPECT_TRUE(state().recitation_mode);
  EXPECT_EQ(Verse(), view);
  EXPECT_EQ(window().window().Title(), "Al-Faatihah");
  EXPECT_EQ(window().window().Widget()->size(), before);
  EXPECT_EQ(Setting("Data", "WindowTilawahMax"), "0");

  // The box comes up unticked again, so one click ticks it; this time OK stores the choice and the
  // window is maximised.
  ModalScript wide({[](Dialog& d) {
    QTest::mouseClick(d.Item(55), Qt::LeftButton, {}, QPoint(4, 4));
    ClickItem(d, 1301);
  }});
  Key(Qt::Key_F6);
  EXPECT_EQ(Setting("Data", "WindowTilawahMax"), "1");
  EXPECT_TRUE(window().window().IsMaximised());
}

TEST_F(NavigationTest, ALongSurahIsShownWhole) {
  // The reference is padded with x to 290 characters, so the 286 verses of surah 2 make more than
  // 82,000 characters, well above the 65,535 that a 16-bit length can hold. The file must be in
  // place before the reader starts.
  WriteBytes("QURAN.DAT", MakeDataFile([](int s, int v) {
               const std::string ref = std::to_string(s) + ":" + std::to_string(v);
               return ref + std::string(290 - ref.size(), 'x') + " (QS. " + ref + ")";
             }));
  StartAt(2, 1);
  ModalScript script({[](Dialog& d) { ClickItem(d, 1301); }});
  Key(Qt::Key_F6);
  ASSERT_EQ(script.played(), 1u);
  EXPECT_TRUE(boxes_.Calls().empty());
  const std::string text = Verse();
  EXPECT_GT(window().verse_box().TextLength(), 65535);
  EXPECT_EQ(text.substr(0, 8), "(1) 2:1x");
  // "2:286" has 5 characters, which leaves 285 of padding. The comparison runs to the end of the
  // text, so the last verse must be complete and nothing may follow it.
  EXPECT_EQ(text.substr(text.rfind("(286) ")), "(286) 2:286" + std::string(285, 'x') + " \r\n\r\n");
}

}  // namespace
}  // namespace reader
