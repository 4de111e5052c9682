// The word search through the reader's real window: the search dialog
// driven by its own controls, the continue dialog after each hit, the
// status bar's hit hot-spots, command 32, and browsing after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/start_up.h"
#include "tests/store/data_file.h"
#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;
using Dialog = platform::Dialog;

// Answers the modal dialogs as they open, one action per dialog, in order.
class ModalDriver {
 public:
  ModalDriver() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  void Then(std::function<void(Dialog&)> action) { actions_.push_back(std::move(action)); }
  int handled() const { return handled_; }
  bool done() const { return actions_.empty(); }

 private:
  void Poll() {
    auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog == last_.data() || actions_.empty()) return;
    last_ = dialog;
    ++handled_;
    const auto action = std::move(actions_.front());
    actions_.pop_front();
    action(*dialog);
  }

  QTimer timer_;
  QPointer<Dialog> last_;
  std::deque<std::function<void(Dialog&)>> actions_;
  int handled_ = 0;
};

void ClickButton(Dialog& dialog, int id) { QTest::mouseClick(dialog.Item(id), Qt::LeftButton); }

void ClickCheck(Dialog& dialog, int id) {
  auto* check = dynamic_cast<platform::CheckControl*>(dialog.FindControl(id));
  ASSERT_NE(check, nullptr) << id;
  QTest::mouseClick(check, Qt::LeftButton, {}, check->IndicatorRect().center());
}

class WordSearchGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes("QURAN.DAT", MakeDataFile([](int s, int v) -> std::string {
                 static const std::map<std::pair<int, int>, std::string> verses = {
                     {{1, 3}, "Allah dan Allah"},
                     {{2, 3}, "kata Allah, 10% %s"},
                     {{3, 5}, "perkataan itu"},
                 };
                 const auto found = verses.find({s, v});
                 if (found != verses.end()) return found->second;
                 return std::to_string(s) + ":" + std::to_string(v);
               }));
    WriteBytes("kalimo.hlp", "[0]\r\n");
  }

  void Start() {
    auto started = Reader::Start();
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Reader>>(started));
    reader_ = std::move(std::get<std::unique_ptr<Reader>>(started));
    QWidget* frame = window().window().Widget();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    Click(200, 120);  // the verse box, 1:1
  }
  void Restart() {
    reader_.reset();
    Start();
  }

  MainWindow& window() { return reader_->main_window(); }
  ReaderState& state() { return reader_->state(); }
  int H() { return window().H(); }
  void Click(int x, int y) {
    QTest::mouseClick(window().window().Client(), Qt::LeftButton, {}, QPoint(x, y));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window().window().Client(), key, modifiers);
  }
  std::string Box() { return window().verse_box()->TextCp1252(); }
  platform::Selection Selected() { return window().verse_box()->GetSel(); }
  std::string Setting(const char* key) {
    return platform::GetPrivateProfileString("Data", key, "<none>", 201, "kalimo.ini");
  }
  // The status bar's field of the hit number.
  QImage HitField() { return window().window().Dc().Image().copy(237, H() - 59, 50, 13); }

  // The status bar's hot-spots.
  void FirstHit() { Click(260, H() - 53); }
  void PreviousHit() { Click(222, H() - 53); }
  void NextHit() { Click(300, H() - 53); }
  void ListSpot() { Click(200, H() - 53); }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  platform::MessageBoxRecorder boxes_;
  platform::HelpRecorder help_;
  std::unique_ptr<Reader> reader_;
};

TEST_F(WordSearchGuiTest, TheDialogStoresItsChoicesAndTabelListsTheHits) {
  Start();
  window().ShowVerse(3, 1);
  ModalDriver driver;
  driver.Then([&](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Cari Kata"));
    EXPECT_EQ(d.IsChecked(51), platform::BST_CHECKED);
    EXPECT_EQ(d.IsChecked(53), platform::BST_UNCHECKED);
    EXPECT_EQ(d.ComboGetCurSel(70), 2) << "the surah being read";
    EXPECT_EQ(d.Item(70)->font(), window().desk_font());
    QTest::mouseClick(d.Item(50), Qt::LeftButton);
    QTest::keyClicks(d.Item(50), "ALLAH");
    ClickCheck(d, 53);
    ClickCheck(d, 54);
    ClickButton(d, 1302);
    ClickButton(d, 1304);
  });
  Key(Qt::Key_F2);
  ASSERT_TRUE(driver.done());
  ASSERT_EQ(help_.Calls().size(), 1u);
  EXPECT_EQ(help_.Calls()[0].topic, 1301);
  // Stored in their order, the whole text as "0" whatever the list shows.
  const std::string ini = ReadBytes("kalimo.ini");
  const size_t data = ini.find("[Data]");
  EXPECT_NE(ini.find("CariKodeSurat=0\r\nCariKataSaja=1\r\nCariHurufKecil=1\r\n"
                     "KataYangDicari=ALLAH\r\n",
                     data),
            std::string::npos)
      << ini;
  const std::string list =
      "[ mencari kata: \"allah\" ]\r\n\r\n(1) Al-Faatihah: 3, \r\n\r\n(2) Al-Baqarah: 3, "
      "\r\n\r\n[ jumlah temuan kata: 3 ]";
  EXPECT_EQ(ReadBytes("tabel.lst"), list);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "5\r\n1,3,0\r\n1,3,10\r\n2,3,5\r\n");
  EXPECT_EQ(Box(), list);
  EXPECT_EQ(window().verse_box()->GetFirstVisibleLine(), 0);
  EXPECT_EQ(state().hit_total, 3);
  EXPECT_EQ(state().current_hit, kNoHitViewed);
  EXPECT_EQ(window().window().Title(), "KALIMORA versi 1.0");
  EXPECT_EQ(window().surah_box()->GetCurSel(), 113) << "the box followed the scan to its end";
  EXPECT_TRUE(boxes_.Calls().empty());

  // The dialog opens again with what was stored, the list on the surah read.
  driver.Then([&](Dialog& d) {
    EXPECT_EQ(d.ItemText(50), "ALLAH");
    EXPECT_EQ(d.IsChecked(53), platform::BST_CHECKED);
    EXPECT_EQ(d.IsChecked(54), platform::BST_CHECKED);
    EXPECT_EQ(d.ComboGetCurSel(70), 2);
    // The list taking the focus chooses "hanya surat".
    d.Item(70)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d.IsChecked(52), platform::BST_CHECKED);
    QTest::keyClick(d.Item(50), Qt::Key_Escape);
  });
  state().current_hit = 2;
  Key(Qt::Key_F2);
  EXPECT_EQ(driver.handled(), 2);
  EXPECT_EQ(Setting("CariKodeSurat"), "0") << "Esc stores nothing";
  EXPECT_EQ(state().current_hit, 2);

  // F8 brings the list back after a verse was shown.
  window().ShowVerse(1, 1);
  Key(Qt::Key_F8);
  EXPECT_EQ(Box(), list);
}

TEST_F(WordSearchGuiTest, EachHitIsShownAndAskedAboutThenBrowsedAfterARestart) {
  Start();
  ModalDriver driver;
  driver.Then([](Dialog& d) {
    QTest::keyClicks(d.Item(50), "allah");
    ClickCheck(d, 53);
    QTest::keyClick(d.Item(50), Qt::Key_Return);  // the default button, OK
  });
  driver.Then([&](Dialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("DLG_CARITERUS"));
    EXPECT_EQ(Box(), "Allah dan Allah\r\n");
    EXPECT_EQ(Selected(), (platform::Selection{0, 5}));
    QTest::keyClick(d.Item(1301), Qt::Key_Escape);
    EXPECT_FALSE(d.ended()) << "the question cannot be cancelled";
    EXPECT_EQ(d.focusWidget(), d.Item(1301));
    QTest::keyClick(d.Item(1301), Qt::Key_Return);
  });
  driver.Then([&](Dialog& d) {
    EXPECT_EQ(Selected(), (platform::Selection{10, 15}));
    ClickButton(d, 1301);
  });
  driver.Then([&](Dialog& d) {
    EXPECT_EQ(Box(), "kata Allah, 10% %s\r\n");
    EXPECT_EQ(Selected(), (platform::Selection{5, 10}));
    EXPECT_EQ(window().window().Title(), "Al-Baqarah");
    ClickButton(d, 1309);
  });
  Key(Qt::Key_K, Qt::AltModifier);
  ASSERT_TRUE(driver.done());
  EXPECT_EQ(ReadBytes("fundnum.lst"), "5\r\n1,3,0\r\n1,3,10\r\n2,3,5\r\n");
  EXPECT_EQ(Box(), "kata Allah, 10% %s\r\n") << "the last hit stays on display";
  EXPECT_EQ(Selected(), (platform::Selection{5, 10}));
  EXPECT_EQ(reader_->scripture().current(), (store::VerseRef{2, 3}));

  Restart();
  EXPECT_EQ(state().hit_total, 3);
  const QImage idle = HitField();
  NextHit();
  EXPECT_EQ(Box(), "Allah dan Allah\r\n");
  EXPECT_EQ(Selected(), (platform::Selection{0, 5}));
  EXPECT_EQ(state().current_hit, 1);
  EXPECT_TRUE(state().hit_browsing);
  EXPECT_NE(HitField(), idle) << "No.1 in place of the picture";
  NextHit();  // the same verse: only the selection moves
  EXPECT_EQ(Selected(), (platform::Selection{10, 15}));
  NextHit();  // the same verse number in another surah
  EXPECT_EQ(Box(), "kata Allah, 10% %s\r\n");
  EXPECT_EQ(Selected(), (platform::Selection{5, 10}));
  NextHit();  // round to the first
  EXPECT_EQ(state().current_hit, 1);
  EXPECT_EQ(Box(), "Allah dan Allah\r\n");
  PreviousHit();  // round to the last
  EXPECT_EQ(state().current_hit, 3);
  FirstHit();
  EXPECT_EQ(state().current_hit, 1);
  EXPECT_EQ(Selected(), (platform::Selection{0, 5}));
  // A key ends browsing: the picture comes back with the next status bar.
  Key(Qt::Key_Up);
  EXPECT_FALSE(state().hit_browsing);
  window().DrawStatusBar();
  EXPECT_EQ(HitField(), idle);
  ListSpot();
  EXPECT_EQ(Box().substr(0, 26), "[ mencari kata: \"allah\" ]\r");
  EXPECT_TRUE(boxes_.Calls().empty());
  reader_->ShutDown();
  EXPECT_EQ(Setting("CariTextTotal"), "3");
  EXPECT_EQ(Setting("SedangLihatNomer"), "1");
}

TEST_F(WordSearchGuiTest, ALineBreakAndAPercentSignAreStoredAndShownAsTyped) {
  Start();
  ModalDriver driver;
  driver.Then([](Dialog& d) {
    QTest::keyClicks(d.Item(50), "10%");
    QTest::keyClick(d.Item(50), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(d.Item(50), "%s");
    ClickButton(d, 1304);
  });
  Click(90, 16);  // the toolbar's second button
  EXPECT_EQ(Setting("KataYangDicari"), "10% %s");
  EXPECT_EQ(ReadBytes("kalimo.ini").find("%s\r\n"), ReadBytes("kalimo.ini").find("10% %s") + 4);
  EXPECT_EQ(
      Box(),
      "[ mencari kata: \"10% %s\" ]\r\n\r\n(2) Al-Baqarah: 3, \r\n\r\n[ jumlah temuan kata: 1 ]");
}

TEST_F(WordSearchGuiTest, AStoredHitTotalIsReadOnlyAsANumber) {
  for (const auto& [stored, total] : {std::pair{"196620", 196620}, {"12x", 0}, {"-5", 0}}) {
    SCOPED_TRACE(stored);
    WriteBytes("kalimo.ini", std::string("[Data]\r\nCariTextTotal=") + stored + "\r\n");
    Start();
    EXPECT_EQ(state().hit_total, total);
    reader_.reset();
  }
}

TEST_F(WordSearchGuiTest, WithoutTheTextTheSearchSaysWhy) {
  Start();
  reader_->scripture().CloseDataFile();
  Key(Qt::Key_F2);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 38), "1.Anda tutup dulu program Editor exter");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WordSearchGuiTest, MissingHitFilesAndFilesThatCannotBeWrittenAreToldAbout) {
  Start();
  NextHit();  // no search yet
  Key(Qt::Key_F8);
  ASSERT_EQ(boxes_.Calls().size(), 2u);
  EXPECT_EQ(boxes_.Calls()[0].text,
            "Fungsi \"Cari Kata\" belum dipakai\natau kata yang dicari nihil.");
  EXPECT_EQ(boxes_.Calls()[0].Icon(), platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(boxes_.Calls()[1].text, boxes_.Calls()[0].text);
  EXPECT_EQ(boxes_.Calls()[1].Icon(), platform::MB_ICONSTOP);
  EXPECT_EQ(Box(), "1:1\r\n") << "the box keeps its text";

  // A total from the last run whose hit file has gone.
  state().hit_total = 2;
  NextHit();
  ASSERT_EQ(boxes_.Calls().size(), 3u);
  EXPECT_EQ(boxes_.Calls()[2].text.substr(0, 30), "File FUNDNUM.LST tidak ketemu:");
  EXPECT_EQ(state().current_hit, kNoHitViewed);

  // A list that cannot take the old one's place: no finished search.
  WriteBytes("fundnum.lst", "4\r\n1,1,0\r\n1,2,0\r\n");
  std::filesystem::create_directory("tabel.lst");
  ModalDriver driver;
  driver.Then([](Dialog& d) {
    QTest::keyClicks(d.Item(50), "Allah");
    ClickButton(d, 1304);
  });
  Key(Qt::Key_F2);
  ASSERT_EQ(boxes_.Calls().size(), 4u);
  EXPECT_EQ(boxes_.Calls()[3].caption, "Salah");
  EXPECT_EQ(boxes_.Calls()[3].text.substr(0, 30), "File FUNDNUM.LST dan TABEL.LST");
  EXPECT_EQ(Box().find("jumlah temuan"), std::string::npos);
  EXPECT_EQ(state().hit_total, 2);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n1,1,0\r\n1,2,0\r\n");
}

}  // namespace
}  // namespace reader
