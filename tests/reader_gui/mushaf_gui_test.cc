// Finding one's way as in the printed mushaf, through the reader's real
// controls: the page dialog (Ctrl+G), where the verse shown stands, the
// sajdah verses, and what each surah is in the surah table and the surah
// box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "platform/gui/dialog.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/gui/shell.h"
#include "platform/gui/text_view.h"
#include "reader/arabic_pane.h"
#include "reader/go_to_page_dialog.h"
#include "reader/main_window.h"
#include "reader/resources/commands.h"
#include "store/mushaf.h"
#include "store/scripture.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scroll_bar_parts.h"
#include "tests/support/wait_until.h"

namespace reader {
namespace {

using platform::Dialog;
using testing_support::Activate;
using testing_support::MakeDataFile;
using testing_support::ModalScript;
using testing_support::WriteBytes;

// Types `text` into edit `id`, replacing what it held.
void Type(Dialog& dialog, int id, const char* text) {
  // A null cast, when the id is missing or not a line edit, ends this helper at the assertion
  // below; the calling test itself runs on with the failure recorded.
  auto* edit = qobject_cast<QLineEdit*>(dialog.Item(id));
  ASSERT_NE(edit, nullptr);
  // Qt gives a widget the focus only while its window is active, so the dialog is activated before
  // setFocus.
  Activate(dialog);
  edit->setFocus();
  edit->selectAll();
  // An empty string makes keyClicks send no key at all, which would leave the selected old text in
  // place; Delete removes it. The empty case of the range test depends on this.
  if (*text == '\0') {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

// A click on the up or down arrow of scroll bar `id`.
void Spin(Dialog& dialog, int id, bool up) {
  auto* bar = dynamic_cast<platform::ScrollBarControl*>(dialog.FindControl(id));
  ASSERT_NE(bar, nullptr);
  // SubLine is the arrow that lowers the value, so "up" means the page before: from page 51 one
  // click up gives 50.
  const auto part = up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
  QTest::mouseClick(bar, Qt::LeftButton, {}, testing_support::ScrollBarPart(bar, part).center());
}

class MushafTest : public testing_support::ReaderFixture {
 protected:
  void StartAt(int surah, int verse) {
    StartReading();
    window().ShowVerse(surah, verse);
  }
  // The dialog is modeless, so the key returns with it still open and the test can drive it step
  // by step, without a ModalScript. The reference must not be used once the dialog is destroyed.
  Dialog& OpenPageDialog() {
    Key(Qt::Key_G, Qt::ControlModifier);
    Dialog* dialog = Modeless("DLG_HALAMAN");
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  // As a member of the fixture it exists before the test body starts the reader, so a help request
  // made at any point in the test is recorded.
  platform::HelpRecorder help_;
};

// Verse 2:255 stands in the middle of page 42, which begins at 2:253; the label thus names the
// start of the page and not the verse the dialog was opened from.
TEST_F(MushafTest, ThePageDialogOpensOnThePageOfTheVerseAndShowsEachPagesFirstVerse) {
  StartAt(2, 255);
  EXPECT_EQ(window().window().Menu()->Action(kCmdGoToPage)->text(), "Buka &halaman...\tCtrl+G");
  Dialog& dialog = OpenPageDialog();
  EXPECT_EQ(dialog.windowTitle(), "Buka halaman");
  EXPECT_EQ(dialog.ItemText(kPageNumber), "42");
  EXPECT_EQ(dialog.ItemText(kPageFirstVerse), "ayat 2:253");

  const struct {
    const char* typed;
    const char* first_verse;
  } cases[] = {
      {"1", "1:1"}, {"604", "112:1"}, {"50", "3:1"}, {"4", "2:17"}, {"585", "80:1"},
  };
  // One dialog serves all the cases, since button 1303 leaves it open. The label is checked before
  // the click and the window's verse after it, so "4" must first give "ayat 2:17" and then move
  // the window to 2:17.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(dialog, kPageNumber, c.typed);
    EXPECT_EQ(dialog.ItemText(kPageFirstVerse), std::string("ayat ") + c.first_verse);
    ClickItem(dialog, 1303);
    EXPECT_EQ(Position(), c.first_verse);
    EXPECT_TRUE(dialog.isVisible()) << "Lihat keeps it open";
  }
  Type(dialog, kPageNumber, "50");
  // The window is moved to 1:1 while the edit still holds 50. Enter must then go by the typed
  // number and not by the verse on show.
  window().ShowVerse(1, 1);
  QTest::keyClick(dialog.Item(kPageNumber), Qt::Key_Return);
  EXPECT_EQ(Position(), "3:1") << "Enter shows the page's first verse";
  EXPECT_FALSE(dialog.isVisible()) << "and closes the dialog";
  EXPECT_TRUE(boxes_.Calls().empty());
}

// Verse 3:1 opens page 50. One click down gives 51, which begins at 3:10; two clicks up give 50
// and then 49, which begins at 2:283. The clicks at 604 and 1 then try to pass the ends of the
// range and leave the number as it was.
TEST_F(MushafTest, TheSpinStepsThroughThePagesAndShowsEachAtOnce) {
  StartAt(3, 1);
  Dialog& dialog = OpenPageDialog();
  Spin(dialog, kPageSpin, false);
  EXPECT_EQ(dialog.ItemText(kPageNumber), "51");
  EXPECT_EQ(Position(), "3:10");
  Spin(dialog, kPageSpin, true);
  Spin(dialog, kPageSpin, true);
  EXPECT_EQ(Position(), "2:283");
  // The spin steps from whatever number the edit holds, so typing is a quick way to either end of
  // the range.
  Type(dialog, kPageNumber, "604");
  Spin(dialog, kPageSpin, false);
  EXPECT_EQ(dialog.ItemText(kPageNumber), "604") << "the last page stays";
  Type(dialog, kPageNumber, "1");
  Spin(dialog, kPageSpin, true);
  EXPECT_EQ(dialog.ItemText(kPageNumber), "1");
  EXPECT_EQ(Position(), "1:1");
}

// A hizb has four quarters, so quarter n lies in hizb (n - 1) / 4 + 1 and the remainder gives the
// fraction. Quarter 9 leaves remainder 0 and reads "Hizb 3"; quarter 20 gives 19 / 4 = 4 remainder
// 3, hence hizb 5 and three quarters.
TEST_F(MushafTest, HizbQuartersComeFromTheSameDialog) {
  StartAt(2, 142);
  Dialog& dialog = OpenPageDialog();
  // The radio button turns the same number field from pages to quarters and fills it anew from the
  // verse on show, so the page number does not linger there as a quarter.
  ClickItem(dialog, kQuarterRadio);
  EXPECT_EQ(dialog.ItemText(kPageNumber), "9") << "the quarter of the verse shown";
  EXPECT_EQ(dialog.ItemText(kPageFirstVerse), "Hizb 3, ayat 2:142");
  Type(dialog, kPageNumber, "20");
  // \xBE is the three-quarters sign in Latin-1. A hex escape runs on through any hex digits that
  // follow, and here the comma ends it.
  EXPECT_EQ(dialog.ItemText(kPageFirstVerse), "Hizb 5\xBE, ayat 2:283");
  Type(dialog, kPageNumber, "240");
  ClickItem(dialog, 1301);
  EXPECT_EQ(Position(), "100:9");
  EXPECT_FALSE(dialog.isVisible());
  Dialog& again = OpenPageDialog();
  // Verse 100:9 was reached as quarter 240, yet the new dialog gives its page, 599: the choice of
  // quarters does not outlive the dialog it was made in.
  EXPECT_EQ(again.ItemText(kPageNumber), "599") << "a fresh dialog counts pages again";
  ClickItem(again, 1302);
  ASSERT_EQ(help_.Calls().size(), 1u);
  EXPECT_EQ(help_.Calls()[0].topic, 1302);
}

// The cases take the numbers just outside both ends, an empty field and a number with a letter
// behind it. For quarters the upper end is 240 and not 604, so 241 is refused there although it
// would be a valid page.
TEST_F(MushafTest, ANumberOutsideTheRangeIsRefusedWithAMessage) {
  const struct {
    bool quarters;
    const char* typed;
    int button;
    const char* message;
  } cases[] = {
      {false, "0", 1301, "Nomor halaman harus\ndari 1 s/d 604."},
      {false, "605", 1303, "Nomor halaman harus\ndari 1 s/d 604."},
      {false, "", 1301, "Nomor halaman harus\ndari 1 s/d 604."},
      {false, "5a", 1301, "Nomor halaman harus\ndari 1 s/d 604."},
      {true, "241", 1301, "Nomor rubu' hizb harus\ndari 1 s/d 240."},
  };
  StartAt(36, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Dialog& dialog = OpenPageDialog();
    if (c.quarters) ClickItem(dialog, kQuarterRadio);
    Type(dialog, kPageNumber, c.typed);
    EXPECT_EQ(dialog.ItemText(kPageFirstVerse), "") << "no first verse for it";
    // Boxes recorded for the previous case are dropped, so that the count of one below belongs to
    // this click alone.
    boxes_.Clear();
    ClickItem(dialog, c.button);
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    EXPECT_EQ(boxes_.Calls()[0].text, c.message);
    EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");
    EXPECT_EQ(Position(), "36:5");
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for a better number";
  }
}

// The starting verses are picked so that the move crosses a border: 2:25 is the first verse of
// page 5, and 2:286 is the last of its surah. A title left over from the starting verse would
// therefore differ from the one wanted.
TEST_F(MushafTest, TheTitleTellsWhereTheVerseStandsAfterEveryKindOfMove) {
  const struct {
    const char* name;
    store::VerseRef from;
    std::function<void()> move;
    const char* want;
    const char* title;
  } cases[] = {
      {"next verse onto a new page",
       {2, 24},
       [this] { Key(Qt::Key_Right); },
       "2:25",
       "Al-Baqarah \xB7 Juz 1 \xB7 Hizb 1 \xB7 Hal. 5"},
      {"previous verse back into the quarter before",
       {2, 26},
       [this] { Key(Qt::Key_Left); },
       "2:25",
       "Al-Baqarah \xB7 Juz 1 \xB7 Hizb 1 \xB7 Hal. 5"},
      {"the status bar's next-verse spot into a new surah",
       {2, 286},
       [this] { Click(406, H() - 53); },
       "3:1",
       "Ali-'Imran \xB7 Juz 3 \xB7 Hizb 5\xBE \xB7 Hal. 50"},
      {"the juz menu",
       {1, 1},
       [this] { Command(kCmdJuzFirst + 1); },
       "2:142",
       "Al-Baqarah \xB7 Juz 2 \xB7 Hizb 3 \xB7 Hal. 22"},
      {"the surah box",
       {1, 1},
       [this] {
         // The list index counts from 0, so 95 is surah 96. The CBN_SELCHANGE command is sent by
         // hand after the selection, because it is this notification that tells the window of a
         // choice.
         window().surah_box()->SetCurSel(95);
         window().window().Send(platform::Message::Command(10, platform::CBN_SELCHANGE));
       },
       "96:1",
       "Al-'Alaq \xB7 Juz 30 \xB7 Hizb 60\xBD \xB7 Hal. 597"},
      {"the surah table",
       {1, 1},
       [this] {
         // The script has to exist before F7 is sent: the table is modal, so the key does not
         // return until a step has closed it. Index 35 is surah 36.
         ModalScript table({[](Dialog& d) {
           d.ListSetCurSel(300, 35);
           ClickItem(d, 1301);
         }});
         Key(Qt::Key_F7);
       },
       "36:1",
       "Yaasiin \xB7 Juz 22 \xB7 Hizb 44\xBE \xB7 Hal. 440"},
      {"the page dialog",
       {1, 1},
       [this] {
         Dialog& d = OpenPageDialog();
         Type(d, kPageNumber, "604");
         ClickItem(d, 1301);
       },
       "112:1",
       "Al-Ikhlaash \xB7 Juz 30 \xB7 Hizb 60\xBE \xB7 Hal. 604"},
      {"a verse shown on 80:40, which holds the mushaf's 80:40-42",
       {1, 1},
       [this] { window().ShowVerse(80, 40); },
       "80:40",
       "'Abasa \xB7 Juz 30 \xB7 Hizb 59\xBC \xB7 Hal. 585"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(c.from.surah, c.from.verse);
    c.move();
    EXPECT_EQ(Position(), c.want);
    EXPECT_EQ(window().window().Title(), c.title);
    // Dropping the reader lets the next case start a new one, so nothing the last move left behind
    // can make its title come out right.
    reader_.reset();
  }
}

// A verse of the test's ARAB.DAT: "ب", its reference and its mark; 96:19
// carries the sajdah mark already, as the published text does.
std::string ArabicLine(int s, int v) {
  // The two bytes are the letter in UTF-8. ArabicLine(7, 205) gives the letter, "7:205", a space
  // and the end mark; for 96:19 the sajdah sign comes between the reference and the space.
  return "\xD8\xA8" + std::to_string(s) + ":" + std::to_string(v) +
         (s == 96 && v == 19 ? "\u06E9" : "") + " " + store::EndOfVerseMark(v);
}

TEST_F(MushafTest, AVerseOfProstrationIsMarkedInTheArabicAndNamedInTheStatusBar) {
  // The data file is written before the reader starts, so that the reader finds this text when it
  // opens its files.
  WriteBytes("ARAB.DAT", MakeDataFile(ArabicLine));
  StartReading();
  Key(Qt::Key_F11);
  const auto shown = [this] {
    platform::TextView* box = window().arabic_pane().box();
    return box == nullptr ? std::string("<none>") : box->Text().toStdString();
  };
  // The word stands green on black where the program's name is.
  const auto word = [this] {
    const platform::Surface& dc = window().window().Dc();
    const int h = H();
    // The corner of the field must be black before the scan starts. One clearly green pixel among
    // the 46 by 11 scanned is then enough; the bounds on red and blue let softened letter edges
    // pass but keep white or grey lettering out.
    if (dc.Pixel(31, h - 58) != QColor(Qt::black)) return false;
    for (int x = 32; x < 78; ++x) {
      for (int y = h - 58; y < h - 47; ++y) {
        const QColor c = dc.Pixel(x, y);
        if (c.green() > 150 && c.red() < 100 && c.blue() < 100) return true;
      }
    }
    return false;
  };
  // Marked and unmarked verses take turns, so the word must also vanish again, as at 96:18 after
  // 7:206. The lines of 7:206 and 22:77 carry no sign in the file and must gain one; 96:19 has its
  // own and must not get a second. The literals are split after \xA8 because the escape would
  // otherwise swallow the digits of the reference.
  const struct {
    store::VerseRef verse;
    bool sajdah;
    std::string arabic;
  } cases[] = {
      {{7, 205}, false, ArabicLine(7, 205)},
      {{7, 206},
       true,
       "\xD8\xA8"
       "7:206\u06E9 " +
           store::EndOfVerseMark(206)},
      {{96, 18}, false, ArabicLine(96, 18)},
      {{96, 19}, true, ArabicLine(96, 19)},
      {{22, 77},
       true,
       "\xD8\xA8"
       "22:77\u06E9 " +
           store::EndOfVerseMark(77)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.verse.surah) + ":" + std::to_string(c.verse.verse));
    window().ShowVerse(c.verse.surah, c.verse.verse);
    EXPECT_EQ(shown(), c.arabic);
    EXPECT_EQ(word(), c.sajdah);
  }
}

// The rows of the surah table as they show, and the entries' own texts.
struct Rows {
  // The two vectors run in step: index i is the same row in both, once with its tab-separated
  // columns and once as the bare entry.
  std::vector<std::string> shown, entries;
  int selected = -1;
};
Rows RowsOf(Dialog& d) {
  Rows rows;
  auto* list = dynamic_cast<platform::ListBoxControl*>(d.FindControl(300));
  // Without a list the result stays empty, and the size checks made after the script then fail.
  if (list == nullptr) return rows;
  for (int i = 0; i < d.ListGetCount(300); ++i) {
    rows.shown.push_back(list->ShownRow(i).toStdString());
    std::string entry;
    d.ListGetText(300, i, entry);
    rows.entries.push_back(entry);
  }
  rows.selected = d.ListGetCurSel(300);
  return rows;
}

// The steps run while F7 is still waiting. They read the list before clicking the button that
// reorders it, so the next step finds the new order. The rows are copied out and compared once the
// dialog is gone.
TEST_F(MushafTest, TheSurahTableSaysWhatEachSurahIsAndListsInTheOrderOfRevelation) {
  StartAt(1, 1);
  Rows numeric, alphabetic, revealed, back;
  ModalScript script({
      [&](Dialog& d) {
        numeric = RowsOf(d);
        ClickItem(d, 1306);
      },
      [&](Dialog& d) {
        alphabetic = RowsOf(d);
        ClickItem(d, 1310);
      },
      [&](Dialog& d) {
        revealed = RowsOf(d);
        ClickItem(d, 1307);
      },
      [&](Dialog& d) {
        back = RowsOf(d);
        ClickItem(d, 1310);
      },
      [&](Dialog& d) {
        // Row 1 in the order of revelation is surah 68. Going by row number instead of by entry
        // would lead to surah 2, which the last check tells apart.
        d.ListSetCurSel(300, 1);
        ClickItem(d, 1301);
      },
  });
  Key(Qt::Key_F7);
  ASSERT_EQ(script.played(), 5u);
  ASSERT_EQ(numeric.shown.size(), 114u);
  EXPECT_EQ(numeric.shown[1], "2. Al-Baqarah\tMadaniyah\t286 ayat\tSapi Betina");
  // The count is the mushaf's 42, although the reader holds 80:40-42 together as its verse 80:40.
  EXPECT_EQ(numeric.shown[79],
            std::string("80. 'Abasa\tMakkiyah\t42 ayat\t") + store::FactsOf(80)->meaning);
  EXPECT_EQ(numeric.entries[1], "2. Al-Baqarah") << "the entry keeps its text";
  ASSERT_EQ(alphabetic.shown.size(), 114u);
  EXPECT_EQ(alphabetic.shown[0],
            std::string("'Aadiyat,al   100\tMakkiyah\t11 ayat\t") + store::FactsOf(100)->meaning);

  ASSERT_EQ(revealed.entries.size(), 114u);
  EXPECT_EQ(revealed.selected, 0);
  EXPECT_EQ(revealed.entries[0], "96. Al-'Alaq");
  EXPECT_EQ(revealed.entries[1], "68. Al-Qalam");
  EXPECT_EQ(revealed.entries[113], "110. An-Nashr");
  EXPECT_EQ(revealed.shown[0], "96. Al-'Alaq\tMakkiyah\t19 ayat\tSegumpal Darah");
  // 114 distinct entries in 114 rows mean that no surah is listed twice.
  EXPECT_EQ(std::set<std::string>(revealed.entries.begin(), revealed.entries.end()).size(), 114u);
  EXPECT_EQ(back.entries, numeric.entries) << "Nomor puts number order back";
  EXPECT_EQ(back.shown, numeric.shown);
  EXPECT_EQ(Position(), "68:1") << "OK goes to the surah chosen in the third order";
}

TEST_F(MushafTest, TheSurahBoxTellsWhatItsSurahIsInATip) {
  const struct {
    std::function<void()> move;
    const char* tip;
  } cases[] = {
      {[] {}, "Al-Faatihah (Pembukaan)\nMakkiyah, 7 ayat\nurutan turun ke-5"},
      {[this] { Command(kCmdJuzFirst + 1); },
       "Al-Baqarah (Sapi Betina)\nMadaniyah, 286 ayat\nurutan turun ke-87"},
      {[this] {
         window().ShowVerse(96, 19);
         Key(Qt::Key_Right);
       },
       "Al-Qadr (Kemuliaan)\nMakkiyah, 5 ayat\nurutan turun ke-25"},
  };
  // One reader serves all the cases and the moves follow one another. The empty first move checks
  // the tip right after the start, and the last one steps from 96:19, the end of its surah, into
  // surah 97.
  StartAt(1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    c.move();
    EXPECT_EQ(window().surah_box()->toolTip().toStdString(), c.tip);
  }
}

}  // namespace
}  // namespace reader
