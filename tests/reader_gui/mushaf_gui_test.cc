// Finding one's way as in the printed mushaf, through the reader's real
// controls: the page dialog (Ctrl+G), where the verse shown stands, the
// sajdah verses, and what each surah is in the surah table and the surah
// box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <string>

#include "platform/gui/dialog.h"
#include "platform/gui/scroll_bar_control.h"
#include "platform/gui/shell.h"
#include "reader/go_to_page_dialog.h"
#include "reader/resources/commands.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait_until.h"

namespace reader {
namespace {

using platform::Dialog;
using testing_support::Activate;

// Types `text` into edit `id`, replacing what it held.
void Type(Dialog& dialog, int id, const char* text) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.Item(id));
  ASSERT_NE(edit, nullptr);
  Activate(dialog);
  edit->setFocus();
  edit->selectAll();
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
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  const auto part = up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
  const QPoint at = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
  QTest::mouseClick(bar, Qt::LeftButton, {}, at);
}

class MushafTest : public testing_support::ReaderFixture {
 protected:
  void StartAt(int surah, int verse) {
    StartReading();
    window().ShowVerse(surah, verse);
  }
  Dialog& OpenPageDialog() {
    Key(Qt::Key_G, Qt::ControlModifier);
    Dialog* dialog = Modeless("DLG_HALAMAN");
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  platform::HelpRecorder help_;
};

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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(dialog, kPageNumber, c.typed);
    EXPECT_EQ(dialog.ItemText(kPageFirstVerse), std::string("ayat ") + c.first_verse);
    ClickItem(dialog, 1303);
    EXPECT_EQ(Position(), c.first_verse);
    EXPECT_TRUE(dialog.isVisible()) << "Lihat keeps it open";
  }
  Type(dialog, kPageNumber, "50");
  window().ShowVerse(1, 1);
  QTest::keyClick(dialog.Item(kPageNumber), Qt::Key_Return);
  EXPECT_EQ(Position(), "3:1") << "Enter shows the page's first verse";
  EXPECT_FALSE(dialog.isVisible()) << "and closes the dialog";
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(MushafTest, TheSpinStepsThroughThePagesAndShowsEachAtOnce) {
  StartAt(3, 1);
  Dialog& dialog = OpenPageDialog();
  Spin(dialog, kPageSpin, false);
  EXPECT_EQ(dialog.ItemText(kPageNumber), "51");
  EXPECT_EQ(Position(), "3:10");
  Spin(dialog, kPageSpin, true);
  Spin(dialog, kPageSpin, true);
  EXPECT_EQ(Position(), "2:283");
  Type(dialog, kPageNumber, "604");
  Spin(dialog, kPageSpin, false);
  EXPECT_EQ(dialog.ItemText(kPageNumber), "604") << "the last page stays";
  Type(dialog, kPageNumber, "1");
  Spin(dialog, kPageSpin, true);
  EXPECT_EQ(dialog.ItemText(kPageNumber), "1");
  EXPECT_EQ(Position(), "1:1");
}

TEST_F(MushafTest, HizbQuartersComeFromTheSameDialog) {
  StartAt(2, 142);
  Dialog& dialog = OpenPageDialog();
  ClickItem(dialog, kQuarterRadio);
  EXPECT_EQ(dialog.ItemText(kPageNumber), "9") << "the quarter of the verse shown";
  EXPECT_EQ(dialog.ItemText(kPageFirstVerse), "Hizb 3, ayat 2:142");
  Type(dialog, kPageNumber, "20");
  EXPECT_EQ(dialog.ItemText(kPageFirstVerse), "Hizb 5\xBE, ayat 2:283");
  Type(dialog, kPageNumber, "240");
  ClickItem(dialog, 1301);
  EXPECT_EQ(Position(), "100:9");
  EXPECT_FALSE(dialog.isVisible());
  Dialog& again = OpenPageDialog();
  EXPECT_EQ(again.ItemText(kPageNumber), "599") << "a fresh dialog counts pages again";
  ClickItem(again, 1302);
  ASSERT_EQ(help_.Calls().size(), 1u);
  EXPECT_EQ(help_.Calls()[0].topic, 1302);
}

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
    boxes_.Clear();
    ClickItem(dialog, c.button);
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    EXPECT_EQ(boxes_.Calls()[0].text, c.message);
    EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");
    EXPECT_EQ(Position(), "36:5");
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for a better number";
  }
}

}  // namespace
}  // namespace reader
