// The reader started in a folder of its own, driven through its real window:
// clicks at the window's own coordinates, keys, menu items and the surah box.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/gui/font_chooser.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_box.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/streams.h"
#include "reader/resources/dialogs.h"
#include "reader/start_up.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/store/data_file.h"
#include "tests/support/scroll_bar_parts.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace reader {
namespace {

using platform::Message;
using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

class ReaderTest : public testing_support::ReaderFixture {
 protected:
  // The code a start-up that fails ends with, or 0.
  int StartCode() {
    // Reader::Start() returns either a running reader or the exit code. A reader that did start is
    // dropped on return, so this suits starts that are expected to fail.
    auto started = Reader::Start();
    return std::holds_alternative<int>(started) ? std::get<int>(started) : 0;
  }
};

TEST_F(ReaderTest, AMissingFileEndsTheStartWithItsMessageAndCode) {
  std::remove("kalimo.hlp");
  EXPECT_EQ(StartCode(), -2);
  // Put back so that the second start gets past the check for the help file and fails on QURAN.DAT
  // alone.
  WriteBytes("kalimo.hlp", "");
  std::remove("QURAN.DAT");
  EXPECT_EQ(StartCode(), -3);
  ASSERT_EQ(boxes_.Calls().size(), 2u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 28), "File KALIMO.HLP tidak ketemu");
  EXPECT_EQ(boxes_.Calls()[1].text.substr(0, 27), "File QURAN.DAT tidak ketemu");
  for (const auto& box : boxes_.Calls()) {
    // The whole working directory, and what to do on this desktop.
    EXPECT_NE(box.text.find(std::filesystem::current_path().string() + "\n"), std::string::npos)
        << box.text;
    EXPECT_NE(box.text.find("Jalankan lagi perintah mulai KALIMORA"), std::string::npos);
    EXPECT_EQ(box.caption, "Salah");
    EXPECT_EQ(box.Icon(), platform::MB_ICONSTOP);
    // No window exists yet that could own the box.
    EXPECT_FALSE(box.owned);
  }
  EXPECT_EQ(ReadBytes("kalimo.ini"), "");  // nothing written by a failed start
}

TEST_F(ReaderTest, AScriptureFileThatMayNotBeWrittenIsNotCalledMissing) {
  // Permission bits do not stop root from writing, so the start would succeed and the test would
  // fail for no fault of the reader.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  ASSERT_EQ(::chmod("QURAN.DAT", 0444), 0);
  // The same code as for a missing file; only the message tells the two apart.
  EXPECT_EQ(StartCode(), -3);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 34), "File QURAN.DAT tidak boleh ditulis");
  EXPECT_NE(boxes_.Calls()[0].text.find(std::filesystem::current_path().string()),
            std::string::npos);
}

TEST_F(ReaderTest, FirstStartBuildsTheIndexAndShutdownWritesTheHitNumbers) {
  Start();
  EXPECT_TRUE(boxes_.Calls().empty());
  EXPECT_FALSE(ReadBytes("wosrt.lst").empty());
  EXPECT_EQ(window().window().Title(), "KALIMORA versi 1.0");
  EXPECT_FALSE(window().window().Widget()->windowIcon().isNull());
  EXPECT_FALSE(window().HasVerseBox());
  // Called outright, so the settings can be read while the fixture still holds the reader.
  reader_->ShutDown();
  EXPECT_EQ(Setting("Data", "CariTextTotal"), "0");
  EXPECT_EQ(Setting("Data", "SedangLihatNomer"), "-111");
  EXPECT_NE(Setting("Data", "FileLastUpdate"), "<none>");
  EXPECT_EQ(Setting("Fonts", "Tinggi_DeskFont"), "-11");
}

// What a kill left of the last search and of the writers: the hit file's
// count is the total, a list of another search is told, the temporaries of
// a writer that is gone go, and a running writer's stay.
TEST_F(ReaderTest, AStartAfterAKillTrustsTheHitFileAndRemovesWhatWritersLeft) {
  // Two hits stand in this file while the word list and the settings both say 7. The total has to
  // come out as 2, neither 7 nor the 4 of the first line, and the word list that disagrees brings
  // the message.
  WriteBytes("fundnum.lst", "4\r\n2,5,17\r\n3,12,0\r\n");
  WriteBytes("tabel.lst", "[ mencari kata: \"kata\" ]\r\n\r\n[ jumlah temuan kata: 7 ]");
  WriteBytes("kalimo.ini", "[Data]\r\nCariTextTotal=7\r\n");
  const pid_t gone = ::fork();
  // The child ends with _exit so that it runs none of the exit handlers and flushes none of the
  // buffers it shares with the test. Waiting for it matters too: until it is reaped its process
  // number still exists, and the files named after it would look like those of a running writer.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // A temporary is named after its target, then ".~", the writer's process number, a dash and a
  // count. The number is what tells a dead writer's leftovers from a living one's.
  const std::string left = "QURAN.DAT.~" + std::to_string(gone) + "-0";
  // The reader runs inside the test's own process, so this number belongs to a writer that is
  // certainly alive.
  const std::string running = "tabel.lst.~" + std::to_string(::getpid()) + "-0";
  for (const std::string& name : {left, "wosrt.lst.~" + std::to_string(gone) + "-3", running,
                                  "kalimo.ini.~" + std::to_string(gone) + "-0"})
    WriteBytes(name, "a whole copy");
  Start();
  EXPECT_EQ(state().hit_total, 2);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 29), "File TABEL.LST dan FUNDNUM.LS");
  EXPECT_TRUE(boxes_.Calls()[0].owned);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().find(".~") != std::string::npos)
      names.push_back(entry.path().filename().string());
  // One name is expected, so the order in which the directory lists its entries does not matter.
  EXPECT_EQ(names, std::vector<std::string>{running});
}

TEST_F(ReaderTest, AShutdownThatCannotWriteItsSettingsSaysSoOnce) {
  Start();
  state().hit_total = 5;
  {
    // Holds only inside the braces, so that the fixture can write again afterwards. The second
    // ShutDown() must stay silent although the first could not save.
    platform::ScopedWriteLimit full_disk(0);
    reader_->ShutDown();
    reader_->ShutDown();
  }
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 39), "Pengaturan KALIMORA tidak bisa disimpan");
  EXPECT_NE(boxes_.Calls()[0].text.find(std::filesystem::current_path().string()),
            std::string::npos);
  EXPECT_EQ(boxes_.Calls()[0].caption, "Salah");
}

// Files far past any real size are not read to their end: a settings file
// is told of once and left as it is, a text ends the start with its advice.
TEST_F(ReaderTest, FilesPastTheirSizeBoundAreToldAndLeftAsTheyAre) {
  std::string settings = "[Data]\r\nCariTextTotal=9\r\n";
  // One byte past the bound, the smallest size that is refused. The filler is a comment to a
  // settings file, so nothing but the size is wrong with it, and a reader that took it in would
  // show a total of 9 instead of 0.
  settings.resize(static_cast<size_t>(platform::kMaxProfileBytes) + 1, ';');
  WriteBytes("kalimo.ini", settings);
  Start();
  EXPECT_EQ(state().hit_total, 0);
  // Ending the reader is part of the check: the shutdown must neither write over the file nor
  // bring a second message.
  reader_.reset();
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 32), "File kalimo.ini terlalu besar (l");
  EXPECT_NE(boxes_.Calls()[0].text.find(std::filesystem::current_path().string()),
            std::string::npos);
  EXPECT_EQ(ReadBytes("kalimo.ini"), settings);

  boxes_.Clear();
  std::remove("kalimo.ini");
  // truncate() lengthens the file here. The added part is a hole that reads as zeros, so no large
  // file has to be written for the test.
  ASSERT_EQ(::truncate("QURAN.DAT", store::kMaxDataFileBytes + 1), 0);
  EXPECT_EQ(StartCode(), -5);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 29), "File QURAN.DAT terlalu besar ");
  EXPECT_NE(boxes_.Calls()[0].text.find("--impor-ulang"), std::string::npos);
}

TEST_F(ReaderTest, AnIndexCutShortIsRebuiltAtTheNextStart) {
  Start();
  reader_.reset();
  // The finished index is the measure: the rebuilt one must match it byte for byte, which also
  // requires that building it twice from the same text gives the same bytes.
  const std::string whole = ReadBytes("wosrt.lst");
  WriteBytes("wosrt.lst", whole.substr(0, whole.size() / 2));
  Start();
  EXPECT_EQ(ReadBytes("wosrt.lst"), whole);
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(ReaderTest, ABrokenDataFileIsReportedOnceWithTheSurahItBreaks) {
  std::string data = MakeDataFile();
  // 17 characters and the line end make the 19. The whole line goes, so surah 3 is left with 199
  // lines.
  data.erase(data.find("3:200 (QS. 3:200)\r\n"), 19);
  WriteBytes("QURAN.DAT", data);
  Start();
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");
  EXPECT_NE(boxes_.Calls()[0].text.find("surat 3 (Ali-'Imran) berisi 199 baris ayat"),
            std::string::npos)
      << boxes_.Calls()[0].text;
}

TEST_F(ReaderTest, TheFirstClickAnywhereShowsTheFirstVerse) {
  Start();
  Click(200, 120);
  ASSERT_TRUE(window().HasVerseBox());
  EXPECT_EQ(Verse(), "1:1 (QS. 1:1)\r\n");
  // \xB7 is the middle dot as a single byte, the form the title has here, and not its two bytes in
  // UTF-8.
  EXPECT_EQ(window().window().Title(), "Al-Faatihah \xB7 Juz 1 \xB7 Hizb 1 \xB7 Hal. 1");
  EXPECT_EQ(window().scroll_bar()->GetRange(), (std::pair<int, int>{1, 7}));
  EXPECT_EQ(Setting("Fonts", "Tinggi_BoxFont"), "-13");
}

TEST_F(ReaderTest, KeysStepThroughVersesAndSurahsWithBeeps) {
  Start();
  Click(200, 120);
  // Six steps lead from 1:1 to 1:7 inside the surah and make no sound; the seventh crosses into
  // surah 2 and beeps once.
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Right);
  EXPECT_EQ(Position(), "1:7");
  EXPECT_TRUE(beeps_.Beeps().empty());
  Key(Qt::Key_Right);
  EXPECT_EQ(Position(), "2:1");
  EXPECT_EQ(beeps_.Beeps(), std::vector<int>{-1});
  EXPECT_EQ(window().window().Title(), "Al-Baqarah \xB7 Juz 1 \xB7 Hizb 1 \xB7 Hal. 2");
  EXPECT_EQ(window().scroll_bar()->GetRange(), (std::pair<int, int>{1, 286}));
  EXPECT_EQ(window().surah_box()->GetCurSel(), 1);
  Key(Qt::Key_Left);
  EXPECT_EQ(Position(), "1:7");
  // The status bar's arrows step the same way.
  Click(400, H() - 53);
  EXPECT_EQ(Position(), "2:1");
  Click(330, H() - 53);
  EXPECT_EQ(Position(), "1:7");
  // One beep for each crossing between the two surahs: by the right key, the left key, the next
  // arrow and the previous arrow.
  EXPECT_EQ(beeps_.Beeps().size(), 4u);
}

TEST_F(ReaderTest, BottomElementsKeepTheirDistanceToTheBottomEdge) {
  Start();
  Click(200, 120);
  window().window().SetClientSize(kClientWidth, 400);
  QApplication::processEvents();
  // H() is 42 more than the client height asked for. All the expected places are reckoned from it:
  // the verse box is 442 - 111 = 331 high and the scroll bar starts at 363.
  EXPECT_EQ(H(), 442);
  EXPECT_EQ(window().verse_box().Widget()->geometry(), QRect(0, 33, kClientWidth, 442 - 111));
  EXPECT_EQ(window().scroll_bar()->geometry().top(), 442 - 79);
  // The hot-spots follow: the next-verse arrow is 53 pixels above H.
  Click(400, 442 - 53);
  EXPECT_EQ(Position(), "1:2");

  // Far too small on purpose: the window has to stop at its least height, or the elements tied to
  // the bottom edge would run into the toolbar.
  window().window().SetClientSize(kClientWidth, 20);
  QApplication::processEvents();
  EXPECT_GE(window().window().GetClientRect().bottom, kMinClientHeight);
}

TEST_F(ReaderTest, TheWindowWidensWithItsTextAreaAndKeepsTheWidthItWasGiven) {
  StartReading();
  QWidget* frame = window().window().Widget();
  const auto width = [&] { return window().window().GetClientRect().right; };
  EXPECT_EQ(width(), kClientWidth);
  reader_.reset();
  EXPECT_EQ(Setting("Data", "LebarWindow"), "<none>") << "a window not widened writes no width";

  StartReading();
  // The first frame went with the first reader, so the pointer has to be fetched again before it
  // is used.
  frame = window().window().Widget();
  frame->resize(700, frame->height());  // the user drags the right border
  QApplication::processEvents();
  ASSERT_EQ(width(), 700);
  EXPECT_EQ(window().verse_box().Widget()->geometry(), QRect(0, 33, 700, H() - 111));
  EXPECT_EQ(window().scroll_bar()->geometry(), QRect(0, H() - 79, 700, 17));
  // The toolbar, the surah box and the status bar stay where they were.
  EXPECT_EQ(window().surah_box()->geometry().topLeft(), QPoint(367, 4));
  Click(400, H() - 53);
  EXPECT_EQ(Position(), "1:2");
  // Less than the status bar needs; the window takes kClientWidth instead.
  frame->resize(300, frame->height());
  QApplication::processEvents();
  EXPECT_EQ(width(), kClientWidth) << "never narrower than the status bar";
  frame->resize(640, frame->height());
  frame->showMaximized();
  QApplication::processEvents();
  EXPECT_GT(width(), 640) << "maximised, it is as wide as the screen";
  frame->showNormal();
  QApplication::processEvents();
  // Set again so that the width to be kept is known for certain, whatever showNormal() gave back.
  // The reader is then closed while maximised, where writing the current width would store that of
  // the screen.
  frame->resize(640, frame->height());
  frame->showMaximized();
  QApplication::processEvents();
  reader_.reset();
  EXPECT_EQ(Setting("Data", "LebarWindow"), "640") << "the width it has when not maximised";

  Start();
  EXPECT_EQ(width(), 640);
}

TEST_F(ReaderTest, ScrollBarPagesWithinTheSurah) {
  Start();
  Click(200, 120);
  window().ShowVerse(2, 284);
  // A page down from 2:284 would go past the end and stops at 2:286 instead of running into surah
  // 3. In the same way the page up from 2:3 stops at 2:1. The messages go straight to the window,
  // without the scroll bar widget.
  window().window().Send(Message::Scroll(platform::WM_HSCROLL, 11, platform::SB_PAGEDOWN, 0));
  EXPECT_EQ(Position(), "2:286");
  window().window().Send(Message::Scroll(platform::WM_HSCROLL, 11, platform::SB_THUMBTRACK, 3));
  EXPECT_EQ(Position(), "2:3");
  EXPECT_EQ(window().scroll_bar()->GetPos(), 3);
  window().window().Send(Message::Scroll(platform::WM_HSCROLL, 11, platform::SB_PAGEUP, 0));
  EXPECT_EQ(Position(), "2:1");
}

// The centre of a scroll bar's thumb, moved `along` (0..1) of the groove's
// free length further.
QPoint ThumbPoint(QScrollBar* bar, double along) {
  // The thumb can travel the groove's width less its own: with a groove of 600 and a thumb of 20,
  // 0.5 is 290 pixels to the right. The start is where the thumb stands now, so all points of a
  // drag have to be taken before it begins.
  const QRect thumb = testing_support::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
  const QRect groove = testing_support::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
  return thumb.center() + QPoint(static_cast<int>(along * (groove.width() - thumb.width())), 0);
}

TEST_F(ReaderTest, DraggingTheThumbStepsAsItGoesAndTheWheelStepsToo) {
  Start();
  Click(200, 120);
  window().ShowVerse(2, 1);
  QScrollBar* bar = window().scroll_bar();
  const QPoint grab = ThumbPoint(bar, 0);
  const QPoint halfway = ThumbPoint(bar, 0.5);
  QTest::mousePress(bar, Qt::LeftButton, {}, grab);
  // Moved in small steps, as a hand would, so that the window gets a run of tracking messages and
  // not a single jump.
  for (int x = grab.x(); x < halfway.x(); x += 20) QTest::mouseMove(bar, {x, grab.y()});
  QTest::mouseMove(bar, halfway);
  // Which verse lies halfway depends on the pixels of the style, so the test remembers the verse
  // reached and asks only that it is not the first and that letting go keeps it.
  const std::string held = Position();
  EXPECT_NE(held, "2:1");
  EXPECT_EQ(Verse().substr(0, 1), "2") << "the verse box follows the thumb";
  QTest::mouseRelease(bar, Qt::LeftButton, {}, halfway);
  EXPECT_EQ(Position(), held) << "letting go keeps the verse";
  // The two differ while a drag is not yet taken over, so equal values show that the thumb has
  // settled.
  EXPECT_EQ(bar->sliderPosition(), bar->value());
  EXPECT_EQ(window().scroll_bar()->GetPos(), reader_->scripture().current().verse);

  // Two notches of the wheel towards the end: two verses on.
  const int verse = reader_->scripture().current().verse;
  for (int notch = 0; notch < 2; ++notch) {
    // 120 is one notch of a wheel in Qt's units, and a negative amount turns it towards the user.
    // Each notch should bring one verse.
    QWheelEvent wheel(QPointF(bar->rect().center()),
                      QPointF(bar->mapToGlobal(bar->rect().center())), {}, {0, -120}, Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
  }
  EXPECT_EQ(reader_->scripture().current().verse, verse + 2);
}

bool StartsWith(const std::string& text, const std::string& start) {
  // compare() looks at no more than the text has, so a text shorter than the start gives false and
  // does not throw.
  return text.compare(0, start.size(), start) == 0;
}

// A data file cut short after 50:20, as a full disk or a broken copy leaves
// it: what it holds is shown, a verse it lacks is named with the way to get
// the text back, and the surah box, the scroll bar and the status bar stay
// with the verse on display.
TEST_F(ReaderTest, ADataFileCutShortShowsWhatItHoldsAndSaysWhatItLacks) {
  const std::string whole = MakeDataFile();
  // The cut falls at the start of 50:21, so the line of 50:20 stays whole with its line end and
  // the surah holds 20 verses.
  WriteBytes("QURAN.DAT", whole.substr(0, whole.find("50:21 (QS. 50:21)")));
  Start();
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_NE(boxes_.Calls()[0].text.find("surat 50 (Qaaf) berisi 20 baris ayat"), std::string::npos)
      << boxes_.Calls()[0].text;
  EXPECT_NE(boxes_.Calls()[0].text.find("\n\nUntuk memulihkannya, tutup KALIMORA"),
            std::string::npos);
  EXPECT_NE(boxes_.Calls()[0].text.find("--impor-ulang"), std::string::npos);
  // The start's message has been checked; clearing it lets the counts below speak only of the step
  // just made.
  boxes_.Clear();
  Click(200, 120);
  ASSERT_EQ(Verse(), "1:1 (QS. 1:1)\r\n");

  // Surah 114 picked in the surah box's list.
  QComboBox* box = window().surah_box();
  QTest::mouseClick(box, Qt::LeftButton);
  // The list opens in a window of its own, and keys sent before it is visible could be lost.
  ASSERT_TRUE(testing_support::WaitUntil([&] { return box->view()->isVisible(); }));
  QTest::keyClick(box->view(), Qt::Key_End);
  QTest::keyClick(box->view(), Qt::Key_Return);
  ASSERT_TRUE(testing_support::WaitUntil([&] { return !boxes_.Calls().empty(); }));
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_TRUE(StartsWith(boxes_.Calls()[0].text, "Ayat 114:1 tidak ada di file QURAN.DAT:\n"))
      << boxes_.Calls()[0].text;
  EXPECT_NE(boxes_.Calls()[0].text.find("--impor-ulang"), std::string::npos);
  EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");
  EXPECT_TRUE(boxes_.Calls()[0].owned);
  // The box had already gone to 114 by the user's choice and has to be brought back to the surah
  // still on display.
  EXPECT_EQ(box->currentText().toStdString(), "1");
  EXPECT_EQ(Verse(), "1:1 (QS. 1:1)\r\n");
  EXPECT_EQ(Position(), "1:1");
  EXPECT_EQ(window().window().Title(), "Al-Faatihah \xB7 Juz 1 \xB7 Hizb 1 \xB7 Hal. 1");

  // Stepping past the last verse there is stays on it.
  boxes_.Clear();
  window().ShowVerse(50, 20);
  Click(400, H() - 53);  // the status bar's next-verse arrow
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_TRUE(StartsWith(boxes_.Calls()[0].text, "Ayat 50:21 tidak ada"));
  EXPECT_EQ(Verse(), "50:20 (QS. 50:20)\r\n");
  EXPECT_EQ(Position(), "50:20");
  EXPECT_EQ(box->currentText().toStdString(), "50");
  EXPECT_EQ(window().scroll_bar()->GetPos(), 20);

  // A thumb dragged past it stops at the last verse there is and says so
  // once, when it is let go.
  boxes_.Clear();
  window().ShowVerse(50, 1);
  QScrollBar* bar = window().scroll_bar();
  const QPoint grab = ThumbPoint(bar, 0);
  const QPoint end = ThumbPoint(bar, 1);
  QTest::mousePress(bar, Qt::LeftButton, {}, grab);
  for (int x = grab.x(); x < end.x(); x += 40) QTest::mouseMove(bar, {x, grab.y()});
  QTest::mouseMove(bar, end);
  EXPECT_TRUE(boxes_.Calls().empty()) << "no message while the thumb is held";
  QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  // The verse named is the first one missing after the last that could be shown, not the one at
  // the end of the surah where the thumb was let go.
  EXPECT_TRUE(StartsWith(boxes_.Calls()[0].text, "Ayat 50:21 tidak ada"));
  EXPECT_EQ(Position(), "50:20");
  EXPECT_EQ(Verse(), "50:20 (QS. 50:20)\r\n");
  // The thumb goes back as well, from the end of the bar to the verse on display.
  EXPECT_EQ(bar->value(), 20);
}

TEST_F(ReaderTest, AnEmptyDataFileSaysSoAtStartAndAtTheFirstClick) {
  WriteBytes("QURAN.DAT", "");
  Start();
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_TRUE(StartsWith(boxes_.Calls()[0].text,
                         "File QURAN.DAT tidak sesuai susunannya:\nfile berisi 0 surat, "
                         "seharusnya 114.\n\nUntuk memulihkannya"))
      << boxes_.Calls()[0].text;
  Click(200, 120);
  // The start's message and the click's: the recorder was not cleared between them.
  ASSERT_EQ(boxes_.Calls().size(), 2u);
  EXPECT_TRUE(StartsWith(boxes_.Calls()[1].text, "Ayat 1:1 tidak ada di file QURAN.DAT:\n"))
      << boxes_.Calls()[1].text;
  EXPECT_EQ(Verse(), "");
  // The place stays at 1:1 although no text could be shown for it.
  EXPECT_EQ(Position(), "1:1");
  EXPECT_EQ(window().surah_box()->GetCurSel(), 0);
}

TEST_F(ReaderTest, TheSurahBoxShowsThreeDigitsInAnyDesktopFont) {
  // The first two sizes fit and must be taken as they are. At 27 pixels bold the number would not
  // fit the box, so there it is only asked that the font is smaller.
  const struct {
    const char* height;
    const char* weight;
    int pixels;  // the size the box takes; 0: smaller than asked
  } cases[] = {{"-11", "400", 11}, {"-16", "400", 16}, {"-27", "700", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("height ") + c.height + ", weight " + c.weight);
    // The font is named so that the widths do not depend on the machine's default. All three keys
    // have to be written before Start(), which reads them.
    platform::WritePrivateProfileString("Fonts", "Nama_DeskFont", "DejaVu Sans", "kalimo.ini");
    platform::WritePrivateProfileString("Fonts", "Tinggi_DeskFont", c.height, "kalimo.ini");
    platform::WritePrivateProfileString("Fonts", "Bobot_DeskFont", c.weight, "kalimo.ini");
    Start();
    QComboBox* box = window().surah_box();
    // Item 113 is surah 114, a number of three digits, the most the box has to show.
    box->setCurrentIndex(113);
    QStyleOptionComboBox option;
    option.initFrom(box);
    // The style says which part of the box is left for the text once the frame and the arrow are
    // taken off; the digits must fit into that part, not merely into the box.
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance("114"), field.width());
    // The verse box begins at 33, so 32 is the last row of the toolbar.
    EXPECT_LE(box->geometry().bottom(), 32) << "within the toolbar";
    EXPECT_LE(box->geometry().right(), kClientWidth - 1);
    const int taken = QFontInfo(box->font()).pixelSize();
    if (c.pixels != 0) {
      EXPECT_EQ(taken, c.pixels);
    } else {
      EXPECT_LT(taken, -std::atoi(c.height));
    }
    EXPECT_EQ(Setting("Fonts", "Tinggi_DeskFont"), c.height) << "the record keeps the choice";
    // Ended before the next round writes its keys: the shutdown stores the desktop font too and
    // would otherwise put the old values over the new ones.
    reader_.reset();
  }
}

TEST_F(ReaderTest, TheSurahListDropsBelowTheBoxWithTheTemplatesHeight) {
  Start();
  QComboBox* box = window().surah_box();
  QTest::mouseClick(box, Qt::LeftButton);
  QWidget* list = box->view()->window();
  ASSERT_TRUE(testing_support::WaitUntil([&] { return list->isVisible(); }));
  // The list is a window apart from the reader's, so both are compared in screen coordinates.
  const QRect shown(list->mapToGlobal(QPoint(0, 0)), list->size());
  const QPoint box_bottom = box->mapToGlobal(QPoint(0, box->height()));
  EXPECT_GE(shown.top(), box_bottom.y() - 1) << "below the box, not over it";
  // The template's height counts the closed box together with its open list; the 2 leaves room for
  // the borders.
  EXPECT_LE(box->height() + shown.height(), 180 + 2) << "no taller than the template's 180";
  EXPECT_GT(shown.height(), 60);
  // Closes the list so that it is not still open when the reader is taken down.
  QTest::keyClick(box->view(), Qt::Key_Escape);
}

TEST_F(ReaderTest, SurahBoxAndJuzMenuMoveToTheirFirstVerse) {
  Start();
  Click(200, 120);
  window().ShowVerse(1, 5);
  window().surah_box()->SetCurSel(0);
  // Setting the selection from the program is followed by the notice a user's choice would send,
  // since the test does not rely on SetCurSel to send it.
  window().window().Send(Message::Command(10, platform::CBN_SELCHANGE));
  EXPECT_EQ(Position(), "1:1");
  window().ShowVerse(2, 5);
  window().surah_box()->SetCurSel(1);
  window().window().Send(Message::Command(10, platform::CBN_SELCHANGE));
  // Choosing the surah already on display keeps the verse, so 2:5 stays. Surah 1 is the exception:
  // from 1:5 it went back to 1:1 above.
  EXPECT_EQ(Position(), "2:5");

  // The items of the juz menu are numbered from 700: 704 is juz 4, which begins at 3:92, and 730
  // is juz 30.
  window().window().Menu()->Action(704)->trigger();
  EXPECT_EQ(Position(), "3:92");
  window().window().Menu()->Action(730)->trigger();
  EXPECT_EQ(Position(), "78:1");
  EXPECT_EQ(window().window().Title(), "An-Naba' \xB7 Juz 30 \xB7 Hizb 59 \xB7 Hal. 582");
}

TEST_F(ReaderTest, ToolbarClickInvertsItsButtonAndTheExitSpotEndsTheReader) {
  Start();
  Click(200, 120);
  const QColor before = window().window().Dc().Pixel(90, 10);
  QColor during;
  // Has to be set up before the click, which does not return until the dialog closes. The pixel is
  // read from inside it because the button is inverted only while its command runs.
  WhenDialog("Cari Kata", [&](platform::Dialog& dialog) {
    during = window().window().Dc().Pixel(90, 10);
    ClickItem(dialog, 1300);
  });
  Click(90, 10);
  EXPECT_EQ(during.red(), 255 - before.red());
  EXPECT_EQ(during.green(), 255 - before.green());
  EXPECT_EQ(window().window().Dc().Pixel(90, 10), before) << "drawn plain once it is done";

  Click(24, H() - 53);
  EXPECT_TRUE(window().window().IsDestroyed());
}

// The go-to-verse button is drawn plain again after each use, as the other
// buttons are, however often it is used.
TEST_F(ReaderTest, TheAyatButtonIsClearedAfterEveryUse) {
  StartReading();
  // Taken before the first use, so that each round is compared with the untouched button and not
  // with what the round before left.
  const QColor plain = window().window().Dc().Pixel(30, 10);
  for (int use = 1; use <= 3; ++use) {
    SCOPED_TRACE(use);
    Click(30, 10);
    // This dialog is modeless: the click returns with it still open, so it can be looked up and
    // closed from here.
    platform::Dialog* dialog = Modeless("DLG_CARIAYAT");
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    // The dialog may go only after further events have run, so the pixel is not read until it is
    // gone.
    EXPECT_TRUE(testing_support::WaitUntil([] { return Modeless("DLG_CARIAYAT") == nullptr; }));
    EXPECT_EQ(window().window().Dc().Pixel(30, 10), plain);
  }
}

TEST_F(ReaderTest, AcceleratorsSendTheirCommandsUnlessGrayed) {
  Start();
  Key(Qt::Key_F5);
  // The message is the sign that the key reached its command. With the menus grayed the count
  // stays at 1, while Alt+F4 still ends the reader.
  ASSERT_EQ(boxes_.Calls().size(), 1u);  // the theme dialog finds no theme file
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 20), "File Tema belum ada.");
  window().EnableMenus(platform::MF_GRAYED);
  Key(Qt::Key_F5);
  EXPECT_EQ(boxes_.Calls().size(), 1u);
  Key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(window().window().IsDestroyed());
}

TEST_F(ReaderTest, WithTheDataFileClosedEveryClickSaysWhy) {
  Start();
  Click(200, 120);
  reader_->scripture().CloseDataFile();
  Click(400, H() - 53);
  EXPECT_EQ(Position(), "1:1");
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 38), "1.Anda tutup dulu program Editor exter");
  EXPECT_EQ(boxes_.Calls()[0].Icon(), platform::MB_ICONSTOP);
  // The surah box asks once per choice, not for its focus or its list.
  window().window().Send(Message::Command(10, platform::CBN_SETFOCUS));
  window().window().Send(Message::Command(10, platform::CBN_DROPDOWN));
  EXPECT_EQ(boxes_.Calls().size(), 1u);
  // Only a changed selection tries to move, so only this one brings the second message.
  window().window().Send(Message::Command(10, platform::CBN_SELCHANGE));
  EXPECT_EQ(boxes_.Calls().size(), 2u);
}

TEST_F(ReaderTest, ChoosingAFontChangesOnlyThatFontAndItsKeys) {
  Start();
  Click(200, 120);
  platform::FontChooserRecorder fonts;
  // The answers are used in the order given: the first chooser is accepted with a new height and
  // slant, the second is cancelled.
  fonts.SetNextAnswer(platform::IDOK, [](platform::LogFont& record) {
    record.height = -16;
    record.italic = 1;
  });
  fonts.SetNextAnswer(platform::IDCANCEL);
  window().window().Menu()->Action(33)->trigger();
  EXPECT_EQ(Setting("Fonts", "Tinggi_BoxFont"), "-16");
  EXPECT_EQ(Setting("Fonts", "Miring_BoxFont"), "1");
  EXPECT_EQ(window().verse_box().Font().pixelSize(), 16);
  EXPECT_TRUE(window().verse_box().Font().italic());

  window().window().Menu()->Action(34)->trigger();
  // Still -11 after the cancel, which also shows that the choice made for the verse box did not
  // spill over to this font.
  EXPECT_EQ(Setting("Fonts", "Tinggi_DeskFont"), "-11");
  EXPECT_EQ(window().desk_font().pixelSize(), 11);
  // Each chooser starts from its own record, in the reader's template.
  ASSERT_EQ(fonts.Calls().size(), 2u);
  // The record as the chooser received it, so the old -13 and not the -16 that the answer put in.
  EXPECT_EQ(fonts.Calls()[0].record.height, -13);
  EXPECT_EQ(fonts.Calls()[1].record.height, -11);
  EXPECT_EQ(fonts.Calls()[1].dialog_template, &kDlgFont);
  EXPECT_TRUE(fonts.Calls()[1].owned);
}

}  // namespace
}  // namespace reader
