// The Latin pane and the recitation view in Latin, driven through the real
// window: keys, clicks, menu items and the dialogs of the moves.
#include "reader/latin_pane.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/gui/desktop.h"
#include "platform/gui/font_chooser.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/menus.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/profile.h"
#include "reader/arabic_pane.h"
#include "reader/recitation_dialog.h"
#include "reader/resources/commands.h"
#include "reader/resources/dialogs.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/store/data_file.h"
#include "tests/support/modal_script.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scroll_bar_parts.h"
#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using platform::Dialog;
using testing_support::MakeDataFile;
using testing_support::ModalScript;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// A verse of the test's LATIN.DAT and of its ARAB.DAT.
std::string LatinLine(int s, int v) {
  // Both numbers are in the text, so a line shown under another verse's number fails the
  // comparison: LatinLine(2, 255) gives "lā 2:255 (255)".
  return "l\u0101 " + std::to_string(s) + ":" + std::to_string(v) + " (" + std::to_string(v) + ")";
}
std::string ArabicLine(int s, int v) {
  return "\xD8\xA8" + std::to_string(s) + ":" + std::to_string(v) + " " + store::EndOfVerseMark(v);
}

void Press(Dialog& dialog, int id) { QTest::mouseClick(dialog.Item(id), Qt::LeftButton); }
// Clicks near the left end, where the box itself is drawn. QTest's default is the middle of the
// widget, which can lie past a short label, where a Qt check box takes no click.
void Tick(Dialog& dialog, int id) {
  QTest::mouseClick(dialog.Item(id), Qt::LeftButton, {}, QPoint(4, 4));
}

// Chooses item `index` of a drop-down list from its open list.
void Pick(QComboBox& combo, int index) {
  // The item is clicked as a user would, so the box's own signals fire. scrollTo comes before
  // visualRect because a row outside the viewport has no place there to click, and processEvents
  // lets what the click queued run before the caller looks.
  combo.showPopup();
  QAbstractItemView* view = combo.view();
  const QModelIndex item = view->model()->index(index, 0);
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  QApplication::processEvents();
}

class LatinPaneTest : public testing_support::ReaderFixture {
 protected:
  // The base class goes first, since LATIN.DAT is written by a relative name and has to land in
  // the directory the reader starts in. The pane itself stays off until a test presses F12 or sets
  // TeksLatin.
  void SetUp() override {
    ReaderFixture::SetUp();
    WriteBytes("LATIN.DAT", MakeDataFile(LatinLine));
  }

  // Dialogs and open lists take the activation away from the frame. The ASSERT ends only this
  // helper: a window that does not become active is recorded as a failure while the test goes on.
  void Activate() {
    QWidget* frame = window().window().Widget();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  }
  LatinPane& pane() { return window().latin_pane(); }
  // The pane's text as it shows, or "<hidden>".
  std::string Shown() {
    platform::TextView* box = pane().box();
    // The box does not exist until the pane is first shown, and stays on as a hidden widget after
    // the pane is turned off. Both count as hidden, which keeps them apart from a visible pane
    // without text.
    if (box == nullptr || !box->isVisible()) return "<hidden>";
    return box->Text().toStdString();
  }
  bool Ticked() {
    const QAction* item = window().window().Menu()->Action(kCmdLatinPane);
    return item != nullptr && item->isChecked();
  }
  QRect VerseBox() { return window().verse_box().Widget()->geometry(); }
};

TEST_F(LatinPaneTest, WithoutLatinDatTheReaderIsAsItWas) {
  // SetUp has just written the file, so it is taken away again before the start. The setting still
  // asks for the pane, and the start has to pass over that without a message.
  std::filesystem::remove("LATIN.DAT");
  platform::WritePrivateProfileString("Data", "TeksLatin", "1", "kalimo.ini");
  StartReading();
  EXPECT_TRUE(boxes_.Calls().empty());
  EXPECT_EQ(pane().box(), nullptr);
  EXPECT_EQ(VerseBox(), QRect(0, 33, kClientWidth, H() - 111));
  EXPECT_FALSE(Ticked());

  // Asked for, the pane says where its file comes from, and stays off.
  Key(Qt::Key_F12);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 36), "Teks Latin belum ada: file LATIN.DAT");
  EXPECT_NE(boxes_.Calls()[0].text.find("kalimora-import"), std::string::npos);
  EXPECT_EQ(pane().box(), nullptr);
  EXPECT_FALSE(Ticked());

  // The recitation dialog is the one it always was.
  bool has_latin = true;
  // Starts as true, the failing value, so a dialog that never opens cannot pass for one without
  // the check box.
  ModalScript script({[&](Dialog& d) {
    has_latin = d.FindControl(kRecitationLatinCheck) != nullptr;
    Press(d, 1300);
  }});
  Key(Qt::Key_F6);
  EXPECT_FALSE(has_latin);
  // Shutting down first brings the keys written at the end of a run into the file as well.
  reader_->ShutDown();
  const std::string ini = ReadBytes("kalimo.ini");
  // Searched as parts of names: "LatinFont" also catches Nama_LatinFont and Tinggi_LatinFont, and
  // "FileLatin" catches FileLatinLastUpdate. TeksLatin is left out because the test wrote it
  // itself.
  for (const char* key : {"LatinFont", "FileLatin", "TilawahLatin"}) {
    EXPECT_EQ(ini.find(key), std::string::npos) << key;
  }
  EXPECT_FALSE(std::filesystem::exists("latin.lst"));
}

TEST_F(LatinPaneTest, AFileThatBreaksTheLayoutIsNotShownAndIsCheckedAgain) {
  // Surah 5 a verse short: every verse after it would stand under another's
  // number.
  const std::string whole = MakeDataFile(LatinLine);
  // The line end goes with the verse, so no empty line is left to hold its place: surah 5 keeps
  // 119 lines and 6:1 moves up to where 5:120 stood.
  const std::string cut = LatinLine(5, 120) + "\r\n";
  WriteBytes("LATIN.DAT",
             whole.substr(0, whole.find(cut)) + whole.substr(whole.find(cut) + cut.size()));
  StartReading();
  Key(Qt::Key_F12);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 40), "File LATIN.DAT tidak sesuai susunannya,\n");
  EXPECT_EQ(Shown(), "<hidden>");
  EXPECT_FALSE(Ticked());
  EXPECT_EQ(Setting("Data", "FileLatinLastUpdate"), "");
  EXPECT_EQ(Position(), "1:1");

  // Made anew, it is read at the next try.
  WriteBytes("LATIN.DAT", whole);
  reader_.reset();
  StartReading();
  Key(Qt::Key_F12);
  // Still the one message of the first try, as the recorder was not cleared: the mended file
  // brings no second one.
  EXPECT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(Shown(), LatinLine(1, 1));
}

TEST_F(LatinPaneTest, TheKeyAndTheMenuItemToggleThePaneBetweenTheArabicAndTheVerse) {
  StartReading();
  window().ShowVerse(2, 255);
  // The height the panes and the verse box share between them; every rectangle below is a part of
  // it.
  const int area = H() - 111;

  Key(Qt::Key_F12);
  EXPECT_EQ(Shown(), LatinLine(2, 255));
  EXPECT_TRUE(Ticked());
  EXPECT_EQ(Setting("Data", "TeksLatin"), "1");
  // Whole-number division, with the remainder going to the verse box. An area of 331 pixels gives
  // the Latin 132 and the verse 199; with the Arabic shown too it is 132, 82 and 117.
  EXPECT_EQ(pane().box()->geometry(), QRect(0, 33, kClientWidth, area * 2 / 5));
  EXPECT_EQ(VerseBox(), QRect(0, 33 + area * 2 / 5, kClientWidth, area - area * 2 / 5));
  EXPECT_EQ(pane().font().family(), "DejaVu Sans");
  EXPECT_EQ(Setting("Fonts", "Nama_LatinFont"), "DejaVu Sans");
  EXPECT_EQ(pane().box()->layoutDirection(), Qt::LeftToRight);

  // With the Arabic: the Arabic on top, the Latin, then the verse.
  WriteBytes("ARAB.DAT", MakeDataFile(ArabicLine));
  // ARAB.DAT was written after the start, so this key press has to find it without a restart.
  Key(Qt::Key_F11);
  ArabicPane& arabic = window().arabic_pane();
  ASSERT_NE(arabic.box(), nullptr);
  EXPECT_EQ(arabic.box()->Text().toStdString(), ArabicLine(2, 255));
  EXPECT_EQ(arabic.box()->geometry(), QRect(0, 33, kClientWidth, area * 2 / 5));
  EXPECT_EQ(pane().box()->geometry(), QRect(0, 33 + area * 2 / 5, kClientWidth, area / 4));
  EXPECT_EQ(VerseBox(),
            QRect(0, 33 + area * 2 / 5 + area / 4, kClientWidth, area - area * 2 / 5 - area / 4));

  window().window().Menu()->Action(kCmdLatinPane)->trigger();
  EXPECT_EQ(Shown(), "<hidden>");
  EXPECT_FALSE(Ticked());
  EXPECT_EQ(Setting("Data", "TeksLatin"), "0");
  // The Arabic alone above the verse again, in the whole lines it takes.
  EXPECT_EQ(arabic.box()->geometry().top(), 33);
  // QRect::bottom() is the last row inside the rectangle, hence the 1 for two boxes that touch.
  // The height is not fixed here because the Arabic pane rounds it to its lines.
  EXPECT_EQ(VerseBox().top(), arabic.box()->geometry().bottom() + 1);
  EXPECT_EQ(Position(), "2:255");

  // The choice survives a restart, which opens where the reader was.
  Key(Qt::Key_F12);
  reader_.reset();
  StartReading();
  EXPECT_TRUE(Ticked());
  EXPECT_EQ(Shown(), LatinLine(2, 255));
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(LatinPaneTest, ThePaneFollowsEveryKindOfMove) {
  // One theme with one reference, which the last move of the table below goes to.
  WriteBytes("tema.tma", "[Doa]\r\n1=114:6\r\n");
  platform::WritePrivateProfileString("Data", "TeksLatin", "1", "kalimo.ini");
  StartReading();
  ASSERT_EQ(Shown(), LatinLine(1, 1));
  const auto scroll_bar_arrow = [this] {
    platform::ScrollBarControl* bar = window().scroll_bar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      testing_support::ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
  };
  // The moves run in this order and each starts from the verse the one before it reached: 1:1,
  // 1:2, back to 1:1, then 1:2 and 1:3. A row added or moved in the first four changes what the
  // following rows should expect.
  const struct {
    const char* name;
    std::function<void()> move;
    const char* want;
  } moves[] = {
      {"the right arrow key", [&] { Key(Qt::Key_Right); }, "1:2"},
      {"the left arrow key", [&] { Key(Qt::Key_Left); }, "1:1"},
      {"the status bar's next verse", [&] { Click(406, H() - 53); }, "1:2"},
      {"the scroll bar", scroll_bar_arrow, "1:3"},
      {"the surah box", [&] { Pick(*window().surah_box(), 2); }, "3:1"},
      {"the juz menu", [&] { window().window().Menu()->Action(704)->trigger(); }, "3:92"},
      {"the surah table",
       [&] {
         // The script has to stand ready before F7 is pressed, because the key does not return
         // until the modal dialog is closed.
         ModalScript script({[](Dialog& d) {
           auto* list = dynamic_cast<platform::ListBoxControl*>(d.FindControl(300));
           const int index = d.ListFindStringExact(300, -1, "80. 'Abasa");
           list->scrollToItem(list->item(index));
           QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                             list->visualItemRect(list->item(index)).center());
           Press(d, 1301);
         }});
         Key(Qt::Key_F7);
       },
       "80:1"},
      {"the first search hit",
       [&] {
         WriteBytes("fundnum.lst", "3\r\n56,7,0\r\n36,2,0\r\n");
         // No search has run here, so the total is set by hand to match the two hits just written.
         // The click should go to the first of them, 56:7, and not to 36:2.
         reader_->state().hit_total = 2;
         Click(261, H() - 53);
       },
       "56:7"},
      {"a theme's reference",
       [&] {
         Key(Qt::Key_F5);
         Dialog* themes = Modeless("DLG_TEMA");
         ASSERT_NE(themes, nullptr);
         Press(*themes, 1303);
         // This dialog is modeless and would stay open beside the reader; closing it lets
         // Activate() give the frame its keys back.
         themes->close();
       },
       "114:6"},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    m.move();
    QApplication::processEvents();
    EXPECT_EQ(Position(), m.want);
    // std::stoi stops at the colon, so "3:92" gives surah 3, and the text after the colon gives
    // verse 92.
    EXPECT_EQ(Shown(), LatinLine(std::stoi(m.want), std::stoi(std::strchr(m.want, ':') + 1)));
    Activate();
  }
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(LatinPaneTest, CopyTakesWhatIsShownInItsOrder) {
  WriteBytes("ARAB.DAT", MakeDataFile(ArabicLine));
  StartReading();
  window().ShowVerse(2, 255);
  Key(Qt::Key_F12);
  Key(Qt::Key_F3);
  // The pieces are joined by a line end in the order they have on the screen, and the line end
  // that closes the verse box's own text is not copied.
  EXPECT_EQ(platform::ClipboardText().toStdString(), LatinLine(2, 255) + "\r\n2:255 (QS. 2:255)");
  Key(Qt::Key_F11);
  Key(Qt::Key_F3);
  EXPECT_EQ(platform::ClipboardText().toStdString(),
            ArabicLine(2, 255) + "\r\n" + LatinLine(2, 255) + "\r\n2:255 (QS. 2:255)");
  // A part the user chose goes alone.
  window().verse_box().SetSel(0, 5);
  Key(Qt::Key_F3);
  EXPECT_EQ(platform::ClipboardText().toStdString(), "2:255");
}

TEST_F(LatinPaneTest, RecitationInLatinIsOneTextAndTheChoiceIsStored) {
  WriteBytes("ARAB.DAT", MakeDataFile(ArabicLine));
  StartReading();
  ModalScript script({[](Dialog& d) {
    ASSERT_NE(d.FindControl(kRecitationLatinCheck), nullptr);
    EXPECT_EQ(d.IsChecked(kRecitationLatinCheck), platform::BST_UNCHECKED);
    // The list counts from 0, so item 111 is surah 112.
    Pick(*qobject_cast<QComboBox*>(d.Item(70)), 111);
    // The Arabic first, then the Latin, which unticks it.
    Tick(d, 56);
    Tick(d, kRecitationLatinCheck);
    EXPECT_EQ(d.IsChecked(56), platform::BST_UNCHECKED);
    Press(d, 1301);
  }});
  Key(Qt::Key_F6);
  // The checks inside the script count only if the dialog was really shown, which this makes sure
  // of.
  ASSERT_EQ(script.played(), 1u);
  Activate();
  EXPECT_EQ(Setting("Data", "TilawahLatin"), "1");
  EXPECT_EQ(Setting("Data", "TilawahArab"), "0");
  // The four verses run on with single spaces between them and no line ends.
  EXPECT_EQ(Shown(), LatinLine(112, 1) + " " + LatinLine(112, 2) + " " + LatinLine(112, 3) + " " +
                         LatinLine(112, 4));
  const int wide = window().window().GetClientRect().right;  // the recitation widened it
  EXPECT_EQ(pane().box()->geometry(), QRect(0, 33, wide, H() - 111));
  EXPECT_FALSE(window().verse_box().Widget()->isVisible());
  EXPECT_EQ(window().arabic_pane().box(), nullptr);
  // The place moves to the last verse recited, so the next step leads to 113:1 and not to 112:2.
  EXPECT_EQ(Position(), "112:4");
  EXPECT_EQ(window().window().Title(), "Al-Ikhlaash");
  // No verse is shown to copy from the pane.
  EXPECT_TRUE(pane().ShownVerse().isEmpty());

  // The next verse ends it: the pane is off, so the verse box alone.
  Key(Qt::Key_Right);
  EXPECT_EQ(Position(), "113:1");
  EXPECT_EQ(Shown(), "<hidden>");
  EXPECT_EQ(VerseBox(), QRect(0, 33, wide, H() - 111));

  // The dialog remembers the Latin.
  int ticked = -1;
  ModalScript again({[&](Dialog& d) {
    ticked = d.IsChecked(kRecitationLatinCheck);
    Press(d, 1300);
  }});
  Key(Qt::Key_F6);
  EXPECT_EQ(ticked, platform::BST_CHECKED);
}

TEST_F(LatinPaneTest, TheLatinFontIsChosenAndStoredLikeTheOthers) {
  StartReading();
  Key(Qt::Key_F12);
  platform::FontChooserRecorder fonts;
  // The recorder answers in place of the real chooser and has to exist before the menu item is
  // triggered. A negative height is the size of the characters in pixels, so -20 must come back as
  // a pixel size of 20.
  fonts.SetNextAnswer(platform::IDOK, [](platform::LogFont& record) { record.height = -20; });
  window().window().Menu()->Action(kCmdLatinFont)->trigger();
  EXPECT_EQ(Setting("Fonts", "Tinggi_LatinFont"), "-20");
  EXPECT_EQ(pane().box()->Font().pixelSize(), 20);
  ASSERT_EQ(fonts.Calls().size(), 1u);
  EXPECT_EQ(fonts.Calls()[0].record.face_name, "DejaVu Sans");
  // The record as it was offered, before the answer changed it: the font's starting height, not
  // the chosen -20.
  EXPECT_EQ(fonts.Calls()[0].record.height, -15);
}

}  // namespace
}  // namespace reader
