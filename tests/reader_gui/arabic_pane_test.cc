// The Arabic pane and the recitation view in Arabic, driven through the real
// window: keys, clicks, menu items and the dialogs of the moves.
#include "reader/arabic_pane.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRawFont>
#include <QScrollBar>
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
#include "platform/gui/message_box.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/gui/static_controls.h"
#include "platform/profile.h"
#include "reader/resources/commands.h"
#include "reader/resources/dialogs.h"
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
using testing_support::MakeDataFile;
using testing_support::ModalScript;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// A verse of the test's ARAB.DAT: "ب", its reference and its mark.
std::string ArabicLine(int s, int v) {
  // Each verse's text names its own place: for 2:255 it is the letter, "2:255", a space and the
  // mark of 255. Comparing the pane with this line therefore proves which verse it shows.
  return "\xD8\xA8" + std::to_string(s) + ":" + std::to_string(v) + " " + store::EndOfVerseMark(v);
}

// Clicks the middle of the item with a real mouse event, so the item must be visible and enabled
// to react.
void Press(Dialog& dialog, int id) { QTest::mouseClick(dialog.Item(id), Qt::LeftButton); }

// Replaces the text of a combo box's field in the dialog as the user does.
void Type(Dialog& dialog, int id, const char* text) {
  auto* combo = qobject_cast<QComboBox*>(dialog.Item(id));
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_NE(combo, nullptr);
  QLineEdit* edit = combo->lineEdit();
  edit->setFocus();
  // With everything selected, the first key replaces the old text instead of adding to it.
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// Chooses item `index` of a drop-down list from its open list.
void Pick(QComboBox& combo, int index) {
  combo.showPopup();
  QAbstractItemView* view = combo.view();
  const QModelIndex item = view->model()->index(index, 0);
  // An item far down the list, such as 111 in the recitation test, lies outside the viewport until
  // it is scrolled to, and a click on its rectangle would miss.
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  // Lets the events that the choice has queued run before the caller looks at the result.
  QApplication::processEvents();
}

class ArabicPaneTest : public testing_support::ReaderFixture {
 protected:
  // The data file must be in place before a test calls StartReading(). Tests that need another
  // file, or none, replace or remove this one first.
  void SetUp() override {
    ReaderFixture::SetUp();
    WriteBytes("ARAB.DAT", MakeDataFile(ArabicLine));
  }

  // The main window active again after a dialog, as the desktop makes it.
  void Activate() {
    QWidget* frame = window().window().Widget();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  }
  // Looked up at each call and not kept, because a test may replace reader_ midway.
  ArabicPane& pane() { return window().arabic_pane(); }
  // The pane's text as it shows, or "<hidden>".
  std::string Shown() {
    platform::TextView* box = pane().box();
    // Two cases count as hidden: no box has been made yet, as after a start without ARAB.DAT, and
    // a box that exists but is not on screen.
    if (box == nullptr || !box->isVisible()) return "<hidden>";
    return box->Text().toStdString();
  }
  bool Ticked() {
    const QAction* item = window().window().Menu()->Action(kCmdArabicPane);
    return item != nullptr && item->isChecked();
  }
};

TEST_F(ArabicPaneTest, WithoutArabDatTheReaderIsAsItWas) {
  std::filesystem::remove("ARAB.DAT");
  // Even a settings file that asks for the pane.
  platform::WritePrivateProfileString("Data", "TeksArab", "1", "kalimo.ini");
  StartReading();
  EXPECT_TRUE(boxes_.Calls().empty());
  EXPECT_EQ(pane().box(), nullptr);
  // The pane and the verse box share the area that starts at 33 and is H() - 111 high. Without a
  // pane the verse box has all of it.
  EXPECT_EQ(window().verse_box().Widget()->geometry(), QRect(0, 33, kClientWidth, H() - 111));
  EXPECT_FALSE(Ticked());
  Key(Qt::Key_Right);
  EXPECT_EQ(Position(), "1:2");
  EXPECT_EQ(pane().box(), nullptr);

  // Asked for, the pane says where its file should be, and stays off.
  Key(Qt::Key_F11);
  // Must be an ASSERT: the lines below index the first call.
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  // Only the first 34 characters are compared, up to and including the file's name; the rest of
  // the message is left open.
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 34), "Teks Arab belum ada: file ARAB.DAT");
  EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");
  EXPECT_EQ(pane().box(), nullptr);
  EXPECT_FALSE(Ticked());
  EXPECT_EQ(Position(), "1:2");

  // The recitation dialog has nothing to offer in Arabic.
  int enabled = -1;
  ModalScript script({[&](Dialog& d) {
    // Read into a variable that starts at -1, so that a dialog that never opened is told apart
    // from a disabled item, which gives 0.
    enabled = d.IsEnabled(56);
    Press(d, 1300);
  }});
  Key(Qt::Key_F6);
  EXPECT_EQ(enabled, 0);
  // Shut down before the file is read, so that settings written on closing are seen as well.
  reader_->ShutDown();
  const std::string ini = ReadBytes("kalimo.ini");
  // TeksArab is not among the keys looked for, since the test wrote that one itself.
  EXPECT_EQ(ini.find("ArabFont"), std::string::npos);
  EXPECT_EQ(ini.find("FileArab"), std::string::npos);
  EXPECT_EQ(ini.find("TilawahArab"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("arab.lst"));
}

TEST_F(ArabicPaneTest, TheKeyAndTheMenuItemToggleThePaneAndTheChoiceSurvivesARestart) {
  StartReading();
  EXPECT_EQ(Shown(), "<hidden>");
  // The setting is not stored until the user first makes a choice.
  EXPECT_EQ(Setting("Data", "TeksArab"), "<none>");
  window().ShowVerse(2, 255);

  Key(Qt::Key_F11);
  EXPECT_EQ(Shown(), ArabicLine(2, 255));
  EXPECT_TRUE(Ticked());
  EXPECT_EQ(Setting("Data", "TeksArab"), "1");
  // The height that the two boxes divide between them.
  const int area = H() - 111;
  const int pane_height = pane().box()->HeightForLines(2);  // two whole lines in this window
  EXPECT_EQ(pane().box()->geometry(), QRect(0, 33, kClientWidth, pane_height));
  // The verse box begins where the pane ends and loses just the pane's height: a pane of 100 would
  // put it at 133 with area - 100 left, so the lower edge of both together stays put.
  EXPECT_EQ(window().verse_box().Widget()->geometry(),
            QRect(0, 33 + pane_height, kClientWidth, area - pane_height));
  EXPECT_EQ(window().verse_box().TextCp1252(), "2:255 (QS. 2:255)\r\n");
  // Right to left, in the Qur'an face at 18 points.
  EXPECT_EQ(pane().box()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(pane().font().family(), "Amiri Quran");
  // 18 points at 96 dots to the inch are 18 * 96 / 72 = 24 pixels.
  EXPECT_EQ(pane().font().pixelSize(), 24);
  EXPECT_EQ(Setting("Fonts", "Nama_ArabFont"), "Amiri Quran");

  // The key turned the pane on and the menu item turns it off, so both must work on the same
  // state.
  window().window().Menu()->Action(kCmdArabicPane)->trigger();
  EXPECT_EQ(Shown(), "<hidden>");
  EXPECT_FALSE(Ticked());
  EXPECT_EQ(Setting("Data", "TeksArab"), "0");
  EXPECT_EQ(window().verse_box().Widget()->geometry(), QRect(0, 33, kClientWidth, area));
  EXPECT_EQ(Position(), "2:255");

  // Turned on again, so that the restart has a stored "1" to find.
  Key(Qt::Key_F11);
  // The old reader is destroyed before the new one starts, so the tick and the verse can reach the
  // new one only through what was stored.
  reader_.reset();
  StartReading();
  EXPECT_TRUE(Ticked());
  // The reader opens again on the verse it was closed at.
  EXPECT_EQ(Shown(), ArabicLine(2, 255));
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(ArabicPaneTest, ThePaneFollowsEveryKindOfMove) {
  // Gives the themes dialog the reference 114:6, which the last row of the table goes to.
  WriteBytes("tema.tma", "[Doa]\r\n1=114:6\r\n");
  platform::WritePrivateProfileString("Data", "TeksArab", "1", "kalimo.ini");
  StartReading();
  ASSERT_EQ(Shown(), ArabicLine(1, 1));
  // The arrow's place is worked out when the lambda runs, from the bar as it stands at that
  // moment.
  const auto scroll_bar_arrow = [this] {
    platform::ScrollBarControl* bar = window().scroll_bar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      testing_support::ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
  };

  // The rows run in this order in one window, and the relative moves build on the row before: the
  // scroll bar's arrow reaches 1:3 only because the status bar left the reader at 1:2. A row put
  // in between or moved can change what the next ones should expect.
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
      {"the go-to-verse dialog",
       [&] {
         Key(Qt::Key_F1);
         Dialog* go = Modeless("DLG_CARIAYAT");
         // Leaves only this lambda. The loop still compares the position afterwards, and so
         // reports the row by its name.
         ASSERT_NE(go, nullptr);
         Type(*go, 70, "2");
         Type(*go, 71, "255");
         Press(*go, 1301);
         // The dialog is modeless and is closed here by hand, so that it does not stay open over
         // the next rows.
         go->close();
       },
       "2:255"},
      {"the surah table",
       [&] {
         // The script has to exist before the key is pressed, because it plays while the dialog is
         // open.
         ModalScript script({[](Dialog& d) {
           auto* list = dynamic_cast<platform::ListBoxControl*>(d.FindControl(300));
           const int index = d.ListFindStringExact(300, -1, "80. 'Abasa");
           // Row 80 of the table may be out of view, and the click needs a rectangle inside the
           // viewport.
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
         // Takes the place of a finished search: two hits, 56:7 and 36:2, with the total set to
         // match. The row after this one steps on to the second hit and needs the same file.
         WriteBytes("fundnum.lst", "3\r\n56,7,0\r\n36,2,0\r\n");
         reader_->state().hit_total = 2;
         Click(261, H() - 53);
       },
       "56:7"},
      {"the next search hit", [&] { Click(300, H() - 53); }, "36:2"},
      {"a theme's reference",
       [&] {
         Key(Qt::Key_F5);
         Dialog* themes = Modeless("DLG_TEMA");
         ASSERT_NE(themes, nullptr);
         Press(*themes, 1303);
         themes->close();
       },
       "114:6"},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    m.move();
    // Changes of layout and visibility that are still queued take effect before the pane is read.
    QApplication::processEvents();
    EXPECT_EQ(Position(), m.want);
    // For "2:255" the first stoi stops at the colon and gives 2; the second starts just after it
    // and gives 255.
    EXPECT_EQ(Shown(), ArabicLine(std::stoi(m.want), std::stoi(std::strchr(m.want, ':') + 1)));
    // Some rows opened a dialog, which takes the activation away; the next row must start with the
    // main window active.
    Activate();
  }
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(ArabicPaneTest, RecitationInArabicIsOneFlowingTextAndTheChoiceIsStored) {
  StartReading();
  ModalScript script({[](Dialog& d) {
    EXPECT_EQ(d.IsChecked(56), platform::BST_UNCHECKED);
    // The index counts from 0, so 111 is surah 112, whose four verses are expected below.
    Pick(*qobject_cast<QComboBox*>(d.Item(70)), 111);
    QTest::mouseClick(d.Item(56), Qt::LeftButton, {}, QPoint(4, 4));
    Press(d, 1301);
  }});
  Key(Qt::Key_F6);
  // Without this a dialog that never opened would pass unnoticed, as the first check sits inside
  // the script.
  ASSERT_EQ(script.played(), 1u);
  Activate();
  EXPECT_EQ(Setting("Data", "TilawahArab"), "1");
  // The four verses are joined by single spaces, with no line breaks between them.
  EXPECT_EQ(Shown(), ArabicLine(112, 1) + " " + ArabicLine(112, 2) + " " + ArabicLine(112, 3) +
                         " " + ArabicLine(112, 4));
  // The wide window is maximised, as wide as the screen.
  const int wide = window().window().GetClientRect().right;
  EXPECT_GT(wide, kClientWidth);
  // During the recitation the pane takes the whole area, and the verse box is hidden instead of
  // sharing it.
  EXPECT_EQ(pane().box()->geometry(), QRect(0, 33, wide, H() - 111));
  EXPECT_FALSE(window().verse_box().Widget()->isVisible());
  EXPECT_TRUE(reader_->state().recitation_mode);
  // A recitation leaves the position on the surah's last verse, which is why the next verse below
  // is 113:1 and not 112:2.
  EXPECT_EQ(Position(), "112:4");
  EXPECT_EQ(window().window().Title(), "Al-Ikhlaash");
  EXPECT_EQ(pane().box()->Font().family(), "Amiri Quran");

  // The next verse shown ends it: the pane is off, so the verse box alone.
  Key(Qt::Key_Right);
  EXPECT_EQ(Position(), "113:1");
  EXPECT_FALSE(reader_->state().recitation_mode);
  EXPECT_EQ(Shown(), "<hidden>");
  EXPECT_TRUE(window().verse_box().Widget()->isVisible());
  // The window keeps its wide size after the recitation, so the width is still `wide` and not
  // kClientWidth.
  EXPECT_EQ(window().verse_box().Widget()->geometry(), QRect(0, 33, wide, H() - 111));

  // The dialog remembers; the translation's view hides the pane for its
  // time, and the next verse brings it back.
  Key(Qt::Key_F11);
  int ticked = -1;
  ModalScript translation({[&](Dialog& d) {
    ticked = d.IsChecked(56);
    // The box comes up ticked from the last time, so this click clears it and "0" is stored.
    QTest::mouseClick(d.Item(56), Qt::LeftButton, {}, QPoint(4, 4));
    Press(d, 1301);
  }});
  Key(Qt::Key_F6);
  Activate();
  EXPECT_EQ(ticked, platform::BST_CHECKED);
  EXPECT_EQ(Setting("Data", "TilawahArab"), "0");
  EXPECT_EQ(Shown(), "<hidden>");
  // These 18 characters reach from the first verse's number, over the empty line, to the number of
  // the second.
  EXPECT_EQ(window().verse_box().TextCp1252().substr(0, 18), "(1) 113:1 \r\n\r\n(2) ");
  // Surah 113 was recited to its end, 113:5, so one verse back is 113:4. The pane returns because
  // F11 had left it on.
  Key(Qt::Key_Left);
  EXPECT_EQ(Shown(), ArabicLine(113, 4));
}

TEST_F(ArabicPaneTest, CopyTakesTheArabicWithTheVerseAndAListHidesThePane) {
  StartReading();
  window().ShowVerse(2, 255);
  Key(Qt::Key_F3);
  // With the pane off, the copy is the translation's text alone; with it on, the Arabic comes
  // first on a line of its own.
  EXPECT_EQ(platform::ClipboardText().toStdString(), "2:255 (QS. 2:255)");
  Key(Qt::Key_F11);
  Key(Qt::Key_F3);
  EXPECT_EQ(platform::ClipboardText().toStdString(), ArabicLine(2, 255) + "\r\n2:255 (QS. 2:255)");
  // A part the user chose goes alone.
  window().verse_box().SetSel(0, 5);
  Key(Qt::Key_F3);
  EXPECT_EQ(platform::ClipboardText().toStdString(), "2:255");

  // The result list is no verse: the verse box holds it alone until the
  // next verse is shown.
  WriteBytes("TABEL.LST", "[ mencari kata: \"x\" ]\r\n");
  // Opens the list from the file just written, with no search having been run.
  window().window().Menu()->Action(kCmdResultList)->trigger();
  EXPECT_EQ(Shown(), "<hidden>");
  // The pane is still turned on, but it gives up its room: the verse box has the whole area for
  // the list.
  EXPECT_EQ(window().verse_box().Widget()->geometry(), QRect(0, 33, kClientWidth, H() - 111));
  Key(Qt::Key_F3);
  // The file ends in a line break; the copied text does not.
  EXPECT_EQ(platform::ClipboardText().toStdString(), "[ mencari kata: \"x\" ]");
  Key(Qt::Key_Right);
  // The list has left the position at 2:255, so the next verse is 2:256, and the pane shows again
  // without a new F11.
  EXPECT_EQ(Shown(), ArabicLine(2, 256));
}

TEST_F(ArabicPaneTest, TheArabicFontIsChosenAndStoredLikeTheOtherTwo) {
  StartReading();
  Key(Qt::Key_F11);
  platform::FontChooserRecorder fonts;
  // The answers are used in the order they are queued: the first chooser is accepted with a new
  // height, the second cancelled.
  fonts.SetNextAnswer(platform::IDOK, [](platform::LogFont& record) { record.height = -30; });
  fonts.SetNextAnswer(platform::IDCANCEL);
  window().window().Menu()->Action(kCmdArabicFont)->trigger();
  EXPECT_EQ(Setting("Fonts", "Tinggi_ArabFont"), "-30");
  // A negative height in the font record is the letters' height in pixels, so -30 gives a pixel
  // size of 30.
  EXPECT_EQ(pane().box()->Font().pixelSize(), 30);
  window().window().Menu()->Action(kCmdArabicFont)->trigger();
  EXPECT_EQ(Setting("Fonts", "Tinggi_ArabFont"), "-30");
  ASSERT_EQ(fonts.Calls().size(), 2u);
  EXPECT_EQ(fonts.Calls()[0].record.face_name, "Amiri Quran");
  // The chooser opens on the font in use: -24 for the 24 pixels of the start, then -30 after the
  // first choice.
  EXPECT_EQ(fonts.Calls()[0].record.height, -24);
  EXPECT_EQ(fonts.Calls()[1].record.height, -30);
  EXPECT_EQ(fonts.Calls()[0].dialog_template, &kDlgFont);
  // The verse box's font has its own key, which choosing the Arabic font must not touch.
  EXPECT_EQ(Setting("Fonts", "Tinggi_BoxFont"), "-13");
}

TEST_F(ArabicPaneTest, TheArabicFontChooserShowsArabicInFacesThatHaveIt) {
  StartReading();
  QStringList faces;
  QString sample;
  WhenDialog("Memilih Font baru", [&](Dialog& dialog) {
    std::string face;
    // The names are copied out while the dialog is open; the faces themselves are checked after it
    // has closed.
    for (int i = 0; i < dialog.ComboGetCount(platform::kFontFaceList); ++i) {
      dialog.ComboGetLBText(platform::kFontFaceList, i, face);
      faces << QString::fromStdString(face);
    }
    if (auto* shown =
            dynamic_cast<platform::StaticControl*>(dialog.FindControl(platform::kFontSample)))
      sample = shown->screen_text();
    Press(dialog, platform::IDCANCEL);
  });
  window().window().Menu()->Action(kCmdArabicFont)->trigger();
  // This check and the next one also guard the loop below, which would pass without testing
  // anything if the list of faces or the sample were empty.
  EXPECT_EQ(sample, QString::fromUtf16(platform::kArabicFontSample));
  EXPECT_TRUE(faces.contains("Amiri Quran")) << faces.join(", ").toStdString();
  for (const QString& face : faces) {
    QFont font(face);
    // Without this Qt may take a missing letter from another font, and a face without Arabic could
    // appear to have it.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    for (const QChar letter : sample)
      EXPECT_TRUE(letter == ' ' || raw.supportsCharacter(letter)) << face.toStdString();
  }
}

// A line of words with marks high above and low below their letters.
std::string MarkedLine(int, int) {
  // The surah and verse numbers are ignored: every verse of this data file gets the same text.
  std::string line;
  for (int i = 0; i < 12; ++i) line += "\xD9\x84\xD9\x91\xD9\x8E\xD9\xB0\xD9\x93 \xD8\xA8\xD9\x8D ";
  return line;
}

// True when no ink stands in the rows `rows` and the columns `columns` of
// the picture.
bool Blank(const QImage& picture, int rows_from, int rows_to, int columns_from, int columns_to) {
  // The paper colour is taken from the middle of the bottom row, so that pixel must be free of
  // ink. The ranges leave out their end: rows 0 to 2 means rows 0 and 1.
  const QRgb paper = picture.pixel(picture.width() / 2, picture.height() - 1);
  for (int y = rows_from; y < rows_to; ++y)
    for (int x = columns_from; x < columns_to; ++x)
      if (picture.pixel(x, y) != paper) return false;
  return true;
}

TEST_F(ArabicPaneTest, ThePaneShowsWholeLinesWithItsMarksInsideAndGrowsWithTheWindow) {
  // Replaces the file from SetUp(), and must do so before the reader starts.
  WriteBytes("ARAB.DAT", MakeDataFile(MarkedLine));
  WriteBytes("kalimo.ini", "[Data]\r\nTeksArab=1\r\n");
  StartReading();
  platform::TextView* box = pane().box();
  ASSERT_NE(box, nullptr);
  const auto lines_shown = [&] {
    // Counts the lines that fit into the box's height. If two lines need 100 and three need 150, a
    // height of 120 gives 2, and the check for whole lines below fails because 100 is not 120.
    int lines = 0;
    while (box->HeightForLines(lines + 1) <= box->height()) ++lines;
    return lines;
  };
  const auto check = [&](const char* window_size) {
    SCOPED_TRACE(window_size);
    QApplication::processEvents();
    EXPECT_EQ(box->height(), box->HeightForLines(lines_shown())) << "whole lines only";
    EXPECT_GE(lines_shown(), 2);
    // Only the viewport is grabbed, so the frame around it cannot be taken for ink.
    const QImage picture = box->viewport()->grab().toImage();
    EXPECT_TRUE(Blank(picture, 0, 2, 0, picture.width())) << "a mark cut at the top";
    EXPECT_TRUE(Blank(picture, 0, picture.height(), picture.width() - 6, picture.width()))
        << "text against the right border";
    // The verse box keeps two lines of its own below it.
    EXPECT_GE(window().verse_box().Widget()->height(),
              2 * window().verse_box().Widget()->fontMetrics().lineSpacing());
  };
  check("as it opens");
  EXPECT_EQ(lines_shown(), 2);
  QWidget* frame = window().window().Widget();
  // The added 200 pixels must bring at least two more lines, from the 2 at the start to 4 or more.
  frame->resize(700, frame->height() + 200);
  check("wider and taller");
  EXPECT_EQ(box->width(), 700);
  EXPECT_GE(lines_shown(), 4);
}

}  // namespace
}  // namespace reader
