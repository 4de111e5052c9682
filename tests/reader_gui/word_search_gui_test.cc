// The word search through the reader's real window: the search dialog
// driven by its own controls, the continue dialog after each hit, the
// status bar's hit hot-spots, command 32, and browsing after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <map>
#include <string>

#include "platform/gui/button_controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/store/data_file.h"
#include "tests/support/modal_script.h"
#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using testing_support::MakeDataFile;
using testing_support::ModalScript;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using Dialog = platform::Dialog;

// Sends a real mouse press and release to the item's widget, so the dialog reacts as it would to
// the user.
void ClickButton(Dialog& dialog, int id) { QTest::mouseClick(dialog.Item(id), Qt::LeftButton); }

// The click goes to the centre of the indicator, not of the whole control. It toggles, so a step
// calls this only for a box it expects to be unticked. A failed ASSERT leaves this helper alone
// and the calling step goes on.
void ClickCheck(Dialog& dialog, int id) {
  auto* check = dynamic_cast<platform::CheckControl*>(dialog.FindControl(id));
  ASSERT_NE(check, nullptr) << id;
  QTest::mouseClick(check, Qt::LeftButton, {}, check->IndicatorRect().center());
}

// Each test calls StartReading itself, after SetUp has written the text, so a test can still
// change the files in the working directory before the reader opens them.
class WordSearchGuiTest : public testing_support::ReaderFixture {
 protected:
  void SetUp() override {
    ReaderFixture::SetUp();
    // The callback gives the text of verse s:v. The five verses in the map carry the words
    // searched for: 1:3 has two hits in one verse, 2:3 a hit at the same verse number in the next
    // surah, and 3:5, 8:46 and 16:126 have a word inside a longer one.
    WriteBytes("QURAN.DAT", MakeDataFile([](int s, int v) -> std::string {
                 static const std::map<std::pair<int, int>, std::string> verses = {
                     {{1, 3}, "Allah dan Allah"},
                     {{2, 3}, "kata Allah, 10% %s"},
                     {{3, 5}, "perkataan itu"},
                     {{8, 46}, "Dan bersabarlah. Dia beserta orang-orang yang sabar."},
                     {{16, 126}, "Bersabar itu baik; Sabar!"},
                 };
                 // A verse outside the map reads as its own reference, such as "2:255". It holds
                 // no letters, so it can't add a hit to a search for a word, and it shows which
                 // verse is on display.
                 const auto found = verses.find({s, v});
                 if (found != verses.end()) return found->second;
                 return std::to_string(s) + ":" + std::to_string(v);
               }));
  }

  // The old reader is destroyed before the new one starts. What the new one knows of the last
  // search, such as the hit total, has to come from the files left in the working directory.
  void Restart() {
    reader_.reset();
    StartReading();
  }

  // Start and end offsets in the verse box's text, the end not included: {0, 5} is the first
  // "Allah" of "Allah dan Allah".
  platform::Selection Selected() { return window().verse_box().GetSel(); }
  // The status bar's field of the hit number.
  QImage HitField() { return window().window().Dc().Image().copy(237, H() - 59, 50, 13); }

  // The status bar's hot-spots.
  void FirstHit() { Click(260, H() - 53); }
  // The previous and next spots lie on either side of the number field, which covers x 237 to 286.
  // The first-hit spot at 260 is inside that field.
  void PreviousHit() { Click(222, H() - 53); }
  void NextHit() { Click(300, H() - 53); }
  void ListSpot() { Click(200, H() - 53); }

  // Takes the dialog's help calls for the length of a test. The button is 1302 but the topic it
  // asks for is 1301.
  platform::HelpRecorder help_;
};

TEST_F(WordSearchGuiTest, TheDialogStoresItsChoicesAndTabelListsTheHits) {
  StartReading();
  window().ShowVerse(3, 1);
  // The script must be in place before F2 is sent, because the modal dialog runs inside that key
  // press. Each step drives one dialog and has to end by closing it.
  ModalScript search({[&](Dialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Cari Kata"));
    EXPECT_EQ(d.IsChecked(51), platform::BST_CHECKED);
    EXPECT_EQ(d.IsChecked(53), platform::BST_UNCHECKED);
    // List positions count from 0, so surah 3 is at 2.
    EXPECT_EQ(d.ComboGetCurSel(70), 2) << "the surah being read";
    EXPECT_EQ(d.Item(70)->font(), window().desk_font());
    QTest::mouseClick(d.Item(50), Qt::LeftButton);
    // Typed in capitals on purpose: the ini file keeps "ALLAH", the list's heading shows "allah",
    // and the verses' "Allah" still matches.
    QTest::keyClicks(d.Item(50), "ALLAH");
    ClickCheck(d, 53);
    ClickCheck(d, 54);
    // Help leaves the dialog open, so the same step can go on to 1304, which runs the search in
    // list mode.
    ClickButton(d, 1302);
    ClickButton(d, 1304);
  }});
  Key(Qt::Key_F2);
  ASSERT_EQ(search.played(), 1u);
  ASSERT_EQ(help_.Calls().size(), 1u);
  EXPECT_EQ(help_.Calls()[0].topic, 1301);
  // Stored in their order, the whole text as "0" whatever the list shows.
  const std::string ini = ReadBytes("kalimo.ini");
  // The search for the four keys starts at this heading, so they must stand after it, together and
  // in this order. Without the heading the position is npos and the check fails.
  const size_t data = ini.find("[Data]");
  EXPECT_NE(ini.find("CariKodeSurat=0\r\nCariKataSaja=1\r\nCariHurufKecil=1\r\n"
                     "KataYangDicari=ALLAH\r\n",
                     data),
            std::string::npos)
      << ini;
  // A verse is listed once however many hits it has, but the footer counts hits: 1:3 gives two and
  // 2:3 one, so two verses make a total of 3.
  const std::string list =
      "[ mencari kata: \"allah\" ]\r\n\r\n(1) Al-Faatihah: 3, \r\n\r\n(2) Al-Baqarah: 3, "
      "\r\n\r\n[ jumlah temuan kata: 3 ]";
  EXPECT_EQ(ReadBytes("tabel.lst"), list);
  // After the first line each row is surah, verse and offset of a hit. The two rows for 1:3 differ
  // only in the offset, 0 and 10.
  EXPECT_EQ(ReadBytes("fundnum.lst"), "5\r\n1,3,0\r\n1,3,10\r\n2,3,5\r\n");
  EXPECT_EQ(Verse(), list);
  EXPECT_EQ(window().verse_box().GetFirstVisibleLine(), 0);
  EXPECT_EQ(state().hit_total, 3);
  // List mode shows no single hit, so the total is known while no hit counts as viewed.
  EXPECT_EQ(state().current_hit, kNoHitViewed);
  EXPECT_THAT(window().window().Title(), testing::StartsWith("Ali-'Imran \xB7 Juz "));
  EXPECT_EQ(window().surah_box()->GetCurSel(), 2) << "back from the scan's end on the verse read";
  EXPECT_TRUE(boxes_.Calls().empty());

  // The dialog opens again with what was stored, the list on the surah read.
  ModalScript again({[&](Dialog& d) {
    EXPECT_EQ(d.ItemText(50), "ALLAH");
    EXPECT_EQ(d.IsChecked(53), platform::BST_CHECKED);
    EXPECT_EQ(d.IsChecked(54), platform::BST_CHECKED);
    EXPECT_EQ(d.ComboGetCurSel(70), 2);
    // The list taking the focus chooses "hanya surat".
    d.Item(70)->setFocus();
    // Lets pending events run, so the focus change has taken effect before the choice is checked.
    QApplication::processEvents();
    EXPECT_EQ(d.IsChecked(52), platform::BST_CHECKED);
    QTest::keyClick(d.Item(50), Qt::Key_Escape);
  }});
  // Set by hand to a value other than kNoHitViewed, which the list search left. Otherwise a reset
  // by the cancelled dialog would go unnoticed.
  state().current_hit = 2;
  Key(Qt::Key_F2);
  EXPECT_EQ(again.played(), 1u);
  EXPECT_EQ(Setting("Data", "CariKodeSurat"), "0") << "Esc stores nothing";
  EXPECT_EQ(state().current_hit, 2);

  // F8 brings the list back after a verse was shown.
  window().ShowVerse(1, 1);
  Key(Qt::Key_F8);
  EXPECT_EQ(Verse(), list);
}

// The first step answers the search dialog and the other three the continue dialog, once for each
// hit: 1:3 at 0, 1:3 at 10 and 2:3 at 5. The second half walks the same hits from the status bar
// after a restart.
TEST_F(WordSearchGuiTest, EachHitIsShownAndAskedAboutThenBrowsedAfterARestart) {
  StartReading();
  ModalScript script({
      [](Dialog& d) {
        QTest::keyClicks(d.Item(50), "allah");
        ClickCheck(d, 53);
        QTest::keyClick(d.Item(50), Qt::Key_Return);  // the default button, OK
      },
      [&](Dialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("DLG_CARITERUS"));
        EXPECT_EQ(Verse(), "Allah dan Allah\r\n");
        EXPECT_EQ(Selected(), (platform::Selection{0, 5}));
        QTest::keyClick(d.Item(1301), Qt::Key_Escape);
        EXPECT_FALSE(d.ended()) << "the question cannot be cancelled";
        EXPECT_EQ(d.focusWidget(), d.Item(1301));
        QTest::keyClick(d.Item(1301), Qt::Key_Return);
      },
      [&](Dialog& d) {
        // The second hit is in the verse already shown, so only the selection moves on.
        EXPECT_EQ(Selected(), (platform::Selection{10, 15}));
        ClickButton(d, 1301);
      },
      [&](Dialog& d) {
        EXPECT_EQ(Verse(), "kata Allah, 10% %s\r\n");
        EXPECT_EQ(Selected(), (platform::Selection{5, 10}));
        // \xB7 is the middle dot as a single byte, so the title is compared in a one-byte
        // encoding, not in UTF-8.
        EXPECT_EQ(window().window().Title(), "Al-Baqarah \xB7 Juz 1 \xB7 Hizb 1 \xB7 Hal. 2");
        ClickButton(d, 1309);
      },
  });
  Key(Qt::Key_K, Qt::AltModifier);
  ASSERT_EQ(script.played(), 4u);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "5\r\n1,3,0\r\n1,3,10\r\n2,3,5\r\n");
  EXPECT_EQ(Verse(), "kata Allah, 10% %s\r\n") << "the last hit stays on display";
  EXPECT_EQ(Selected(), (platform::Selection{5, 10}));
  // Stopping at a hit moves the reading position there too, not only the text on display.
  EXPECT_EQ(reader_->scripture().current(), (store::VerseRef{2, 3}));

  Restart();
  EXPECT_EQ(state().hit_total, 3);
  // Taken before any browsing, as the picture to which the field must return later.
  const QImage idle = HitField();
  NextHit();
  EXPECT_EQ(Verse(), "Allah dan Allah\r\n");
  EXPECT_EQ(Selected(), (platform::Selection{0, 5}));
  EXPECT_EQ(state().current_hit, 1);
  EXPECT_TRUE(state().hit_browsing);
  EXPECT_NE(HitField(), idle) << "No.1 in place of the picture";
  NextHit();  // the same verse: only the selection moves
  EXPECT_EQ(Selected(), (platform::Selection{10, 15}));
  NextHit();  // the same verse number in another surah
  EXPECT_EQ(Verse(), "kata Allah, 10% %s\r\n");
  EXPECT_EQ(Selected(), (platform::Selection{5, 10}));
  NextHit();  // round to the first
  EXPECT_EQ(state().current_hit, 1);
  EXPECT_EQ(Verse(), "Allah dan Allah\r\n");
  PreviousHit();  // round to the last
  EXPECT_EQ(state().current_hit, 3);
  FirstHit();
  EXPECT_EQ(state().current_hit, 1);
  EXPECT_EQ(Selected(), (platform::Selection{0, 5}));
  // A key ends browsing: the picture comes back with the next status bar.
  Key(Qt::Key_Up);
  EXPECT_FALSE(state().hit_browsing);
  window().status_bar().Draw();
  EXPECT_EQ(HitField(), idle);
  ListSpot();
  // 26 characters are the list's whole heading and its \r.
  EXPECT_EQ(Verse().substr(0, 26), "[ mencari kata: \"allah\" ]\r");
  EXPECT_TRUE(boxes_.Calls().empty());
  // Shutting down writes the settings. The current hit is still the 1 that FirstHit left, although
  // browsing has ended and the list is on display.
  reader_->ShutDown();
  EXPECT_EQ(Setting("Data", "CariTextTotal"), "3");
  EXPECT_EQ(Setting("Data", "SedangLihatNomer"), "1");
}

// Whatever a search showed on its way, the window's title, surah box and
// scroll bar name the verse being read when it ends and at every verse after.
TEST_F(WordSearchGuiTest, TitleSurahBoxAndScrollBarFollowTheVerseAfterASearch) {
  const auto search = [&](const char* word, int button) {
    ModalScript script({[&](Dialog& d) {
      QTest::mouseClick(d.Item(50), Qt::LeftButton);
      QTest::keyClicks(d.Item(50), word);
      ClickButton(d, button);
    }});
    Key(Qt::Key_F2);
    EXPECT_EQ(script.played(), 1u);
  };
  // The surah box counts from 0, so surah 2 is at 1, while the scroll bar runs over the verse
  // numbers themselves, 1 to 286 in this surah. The trace tells which call failed.
  const auto expect_on = [&](int verse, const char* trace) {
    SCOPED_TRACE(trace);
    EXPECT_EQ(Position(), "2:" + std::to_string(verse));
    EXPECT_THAT(window().window().Title(), testing::StartsWith("Al-Baqarah \xB7 Juz "));
    EXPECT_EQ(window().surah_box()->GetCurSel(), 1);
    EXPECT_EQ(window().scroll_bar()->GetRange(), (std::pair<int, int>{1, 286}));
    EXPECT_EQ(window().scroll_bar()->GetPos(), verse);
  };
  StartReading();
  window().ShowVerse(2, 45);
  search("perkataan", 1304);  // in list mode, through to surah 114
  expect_on(45, "after the list");
  Click(400, H() - 53);  // the status bar's next-verse arrow
  expect_on(46, "at the next verse");

  window().ShowVerse(2, 255);
  // Nothing is found: a continue dialog would stay open past the search
  // dialog's one step, and fail the test.
  search("tiada", 1301);
  EXPECT_THAT(Verse(), testing::HasSubstr("2:255"));
  expect_on(255, "after a search without a hit");
  Click(400, H() - 53);
  expect_on(256, "at the verse after it");
}

// In 8:46 "bersabarlah" holds the word at offset 7, but the hit has to be the separate "sabar" at
// 46. In 16:126 "Bersabar" is passed over in the same way for "Sabar" at 19.
TEST_F(WordSearchGuiTest, AWholeWordAfterALongerOneIsFoundAndTheEndTellsTheTotal) {
  StartReading();
  ModalScript script({
      [&](Dialog& d) {
        QTest::keyClicks(d.Item(50), "sabar");
        ClickCheck(d, 53);
        ClickCheck(d, 54);
        ClickButton(d, 1301);
      },
      [&](Dialog& d) {
        EXPECT_EQ(reader_->scripture().current(), (store::VerseRef{8, 46}));
        EXPECT_EQ(Selected(), (platform::Selection{46, 51}));
        ClickButton(d, 1301);
      },
      [&](Dialog& d) {
        EXPECT_EQ(reader_->scripture().current(), (store::VerseRef{16, 126}));
        EXPECT_EQ(Selected(), (platform::Selection{19, 24}));
        // The continue dialog of the last hit is still open here. The total may be told only after
        // it is answered and the search runs on to the end.
        EXPECT_TRUE(boxes_.Calls().empty()) << "nothing told before the end";
        ClickButton(d, 1301);
      },
  });
  Key(Qt::Key_F2);
  ASSERT_EQ(script.played(), 3u);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "5\r\n8,46,46\r\n16,126,19\r\n");
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");
  EXPECT_EQ(boxes_.Calls()[0].text, "Pencarian sudah sampai akhir.\nJumlah temuan kata: 2");

  // Stopped at a hit, or in list mode with its footer, nothing more is said.
  ModalScript stop(
      {[&](Dialog& d) { ClickButton(d, 1301); }, [&](Dialog& d) { ClickButton(d, 1309); }});
  // Nothing is typed this time: the stored word and ticks come back with the dialog, so the first
  // step only presses OK.
  Key(Qt::Key_F2);
  ASSERT_EQ(stop.played(), 2u);
  // The one box is still that of the first search.
  EXPECT_EQ(boxes_.Calls().size(), 1u);
}

// Ctrl+Return puts a line break into the word without pressing OK. The break is stored as one
// space, so the word matches the "10% %s" of 2:3, and the percent signs must come through as plain
// text.
TEST_F(WordSearchGuiTest, ALineBreakAndAPercentSignAreStoredAndShownAsTyped) {
  StartReading();
  ModalScript script({[](Dialog& d) {
    QTest::keyClicks(d.Item(50), "10%");
    QTest::keyClick(d.Item(50), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(d.Item(50), "%s");
    ClickButton(d, 1304);
  }});
  Click(90, 16);  // the toolbar's second button
  EXPECT_EQ(Setting("Data", "KataYangDicari"), "10% %s");
  // "10% " is four characters, so the "%s" that ends the line must start four after the word does.
  // A real line break in the value would part the two.
  EXPECT_EQ(ReadBytes("kalimo.ini").find("%s\r\n"), ReadBytes("kalimo.ini").find("10% %s") + 4);
  EXPECT_EQ(
      Verse(),
      "[ mencari kata: \"10% %s\" ]\r\n\r\n(2) Al-Baqarah: 3, \r\n\r\n[ jumlah temuan kata: 1 ]");
}

// The whole value must be a number: "12x" gives 0, not 12, and a negative one gives 0 as well.
// 196620 needs more than 16 bits; cut to 16 it would be 12.
TEST_F(WordSearchGuiTest, AStoredHitTotalIsReadOnlyAsANumber) {
  for (const auto& [stored, total] : {std::pair{"196620", 196620}, {"12x", 0}, {"-5", 0}}) {
    SCOPED_TRACE(stored);
    WriteBytes("kalimo.ini", std::string("[Data]\r\nCariTextTotal=") + stored + "\r\n");
    StartReading();
    EXPECT_EQ(state().hit_total, total);
    // The reader goes before the next round writes its own kalimo.ini, so each value meets a fresh
    // start.
    reader_.reset();
  }
}

TEST_F(WordSearchGuiTest, WithoutTheTextTheSearchSaysWhy) {
  StartReading();
  reader_->scripture().CloseDataFile();
  Key(Qt::Key_F2);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 38), "1.Anda tutup dulu program Editor exter");
  // The message comes in place of the search dialog, and no dialog is left open behind it.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WordSearchGuiTest, MissingHitFilesAndFilesThatCannotBeWrittenAreToldAbout) {
  StartReading();
  NextHit();  // no search yet
  Key(Qt::Key_F8);
  ASSERT_EQ(boxes_.Calls().size(), 2u);
  EXPECT_EQ(boxes_.Calls()[0].text,
            "Fungsi \"Cari Kata\" belum dipakai\natau kata yang dicari nihil.");
  // The hot-spot and F8 give the same text but not the same icon: exclamation for the first, stop
  // for the second.
  EXPECT_EQ(boxes_.Calls()[0].Icon(), platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(boxes_.Calls()[1].text, boxes_.Calls()[0].text);
  EXPECT_EQ(boxes_.Calls()[1].Icon(), platform::MB_ICONSTOP);
  EXPECT_EQ(Verse(), "1:1\r\n") << "the box keeps its text";

  // A total from the last run whose hit file has gone.
  state().hit_total = 2;
  // The total says there are hits but no fundnum.lst exists, so the file is reported and no hit
  // becomes the current one.
  NextHit();
  ASSERT_EQ(boxes_.Calls().size(), 3u);
  EXPECT_EQ(boxes_.Calls()[2].text.substr(0, 30), "File FUNDNUM.LST tidak ketemu:");
  EXPECT_EQ(state().current_hit, kNoHitViewed);

  // A list that cannot take the old one's place: no finished search.
  WriteBytes("fundnum.lst", "4\r\n1,1,0\r\n1,2,0\r\n");
  // A folder under the list's name keeps a file from being put there. The search itself would find
  // hits, so only the writing fails.
  std::filesystem::create_directory("tabel.lst");
  ModalScript script({[](Dialog& d) {
    QTest::keyClicks(d.Item(50), "Allah");
    ClickButton(d, 1304);
  }});
  Key(Qt::Key_F2);
  ASSERT_EQ(boxes_.Calls().size(), 4u);
  EXPECT_EQ(boxes_.Calls()[3].caption, "Salah");
  EXPECT_EQ(boxes_.Calls()[3].text.substr(0, 30), "File FUNDNUM.LST dan TABEL.LST");
  EXPECT_EQ(Verse().find("jumlah temuan"), std::string::npos);
  // A failed search must leave the earlier result whole: total and hit file still agree on two
  // hits, and fundnum.lst is not replaced on its own.
  EXPECT_EQ(state().hit_total, 2);
  EXPECT_EQ(ReadBytes("fundnum.lst"), "4\r\n1,1,0\r\n1,2,0\r\n");
}

}  // namespace
}  // namespace reader
