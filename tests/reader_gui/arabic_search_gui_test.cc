// The search of the Arabic through the reader's real window: the search
// dialog's "teks &Arab" with a Latin spelling, pasted Arabic and zukel's
// keys; list and interactive mode; the hits browsed in the Arabic pane, F8
// and a restart; and the dialog without ARAB.DAT.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <string>

#include "platform/gui/button_controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/text_view.h"
#include "reader/arabic_pane.h"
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

// The search dialog's check boxes: the first chooses the Arabic, the second zukel's keys, and the
// second is enabled only while the first is ticked.
constexpr int kArabicCheck = 55;
constexpr int kZukelCheck = 56;

void ClickButton(Dialog& dialog, int id) { QTest::mouseClick(dialog.Item(id), Qt::LeftButton); }

void ClickCheck(Dialog& dialog, int id) {
  auto* check = dynamic_cast<platform::CheckControl*>(dialog.FindControl(id));
  ASSERT_NE(check, nullptr) << id;
  // Aims at the indicator itself, because the middle of the whole control may lie beside the box
  // and its label.
  QTest::mouseClick(check, Qt::LeftButton, {}, check->IndicatorRect().center());
}

// Item 50 is the box for the search pattern. Its text comes back as UTF-8, so it can be compared
// with the Arabic literals here.
std::string BoxText(Dialog& dialog) {
  return qobject_cast<QPlainTextEdit*>(dialog.Item(50))->toPlainText().toStdString();
}

// 1:1 and 1:3 hold ar-rahman, 2:153 sabr twice; every other verse "كذلك".
std::string ArabicVerse(int s, int v) {
  // The words stand with their article and with different signs on purpose: the searches must find
  // them inside the word, and the offsets in the hit file depend on each sign here.
  if (s == 1 && v == 1)
    return "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ۝١";
  if (s == 1 && v == 3) return "ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ۝٣";
  if (s == 2 && v == 153)
    return "ٱسۡتَعِينُواْ بِٱلصَّبۡرِ وَٱلصَّلَوٰةِۚ إِنَّ ٱللَّهَ مَعَ ٱلصَّٰبِرِينَ "
           "۝١٥٣";
  return "كَذَٰلِكَ " + store::EndOfVerseMark(v);
}

class ArabicSearchGuiTest : public testing_support::ReaderFixture {
 protected:
  void SetUp() override {
    ReaderFixture::SetUp();
    WriteBytes("ARAB.DAT", MakeDataFile(ArabicVerse));
  }
  // The old reader goes before the new one starts, so whatever the new one knows has come from the
  // files.
  void Restart() {
    reader_.reset();
    StartReading();
  }
  ArabicPane& pane() { return window().arabic_pane(); }
  // The pane's selection as the text it covers, or "<hidden>".
  std::string PaneSelection() {
    platform::TextView* box = pane().box();
    if (box == nullptr || !box->isVisible()) return "<hidden>";
    // With a visible pane and nothing selected this gives an empty string, which keeps that case
    // apart from "<hidden>".
    const auto [start, end] = box->Selection();
    return box->Text().mid(start, end - start).toStdString();
  }
  // Hits are browsed with the hot spots of the status bar, as in the real window; they are placed
  // from its lower edge, so they follow its height.
  void NextHit() { Click(300, H() - 53); }
  void PreviousHit() { Click(222, H() - 53); }
};

TEST_F(ArabicSearchGuiTest, ALatinSpellingListsTheArabicHitsInFilesOfTheirOwn) {
  // The translation gets a pattern and a hit file beforehand, so that the test can show that the
  // Arabic search leaves both alone.
  WriteBytes("kalimo.ini", "[Data]\r\nKataYangDicari=sabar\r\n");
  WriteBytes("fundnum.lst", "5\r\n2,45,3\r\n");
  StartReading();
  ModalScript search({[&](Dialog& d) {
    EXPECT_TRUE(d.IsEnabled(kArabicCheck));
    EXPECT_FALSE(d.IsEnabled(kZukelCheck)) << "only for the Arabic";
    EXPECT_EQ(d.Item(kArabicCheck)->font(), window().desk_font()) << "as the other choices";
    EXPECT_EQ(d.Item(kZukelCheck)->font(), window().desk_font());
    ClickCheck(d, kArabicCheck);
    EXPECT_TRUE(d.IsEnabled(kZukelCheck));
    QTest::mouseClick(d.Item(50), Qt::LeftButton);
    // Selects what the box holds, so that the typed word replaces it.
    QTest::keyClick(d.Item(50), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.Item(50), "Rahman");
    // This button makes a list of all hits; the interactive searches below press 1301 instead.
    ClickButton(d, 1304);
  }});
  Key(Qt::Key_F2);
  ASSERT_EQ(search.played(), 1u);
  // The setting keeps the pattern as it was typed, while the list shows it in small letters.
  EXPECT_EQ(Setting("Data", "KataArabYangDicari"), "Rahman");
  EXPECT_EQ(Setting("Data", "CariTeksArab"), "1");
  EXPECT_EQ(Setting("Data", "KataYangDicari"), "sabar") << "the translation's pattern stays";
  // A hit is surah, verse and the offset in UTF-8 bytes, counted from 0. In 1:3 two letters of two
  // bytes stand before the match, so 4. In 1:1 it is 12 for the first word, a space, 14 for the
  // second, a space and 4 for the article: 32.
  EXPECT_EQ(ReadBytes("fundarab.lst"), "6\r\n1,1,32\r\n1,3,4\r\n");
  EXPECT_EQ(ReadBytes("fundnum.lst"), "5\r\n2,45,3\r\n");
  const std::string list =
      "[ mencari kata: \"rahman\" ]\r\n\r\n(1) Al-Faatihah: 1, 3, \r\n\r\n[ jumlah temuan kata: 2 "
      "]";
  EXPECT_EQ(ReadBytes("tabelarab.lst"), list);
  EXPECT_EQ(Verse(), list);
  EXPECT_EQ(Setting("Data", "CariArabTotal"), "2");

  // F8 after a verse brings back the Arabic search's list.
  window().ShowVerse(2, 1);
  // The verse shown just before has replaced the list, so the list must be brought back from its
  // file.
  Key(Qt::Key_F8);
  EXPECT_EQ(Verse(), list);

  // The dialog opens on the Arabic and its pattern, typed in Latin.
  ModalScript again({[&](Dialog& d) {
    EXPECT_EQ(d.IsChecked(kArabicCheck), platform::BST_CHECKED);
    EXPECT_EQ(d.IsChecked(kZukelCheck), platform::BST_UNCHECKED);
    EXPECT_EQ(BoxText(d), "Rahman");
    // Back to the translation: its own pattern goes on being searched.
    ClickCheck(d, kArabicCheck);
    QTest::mouseClick(d.Item(50), Qt::LeftButton);
    QTest::keyClick(d.Item(50), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.Item(50), "sabar");
    ClickButton(d, 1304);
  }});
  Key(Qt::Key_F2);
  EXPECT_EQ(Setting("Data", "CariTeksArab"), "0");
  // The 26 characters end with the line break after the pattern; the hits that follow are not
  // compared.
  EXPECT_EQ(Verse().substr(0, 26), "[ mencari kata: \"sabar\" ]\r");
  EXPECT_FALSE(state().arabic_search);
  EXPECT_EQ(ReadBytes("fundarab.lst"), "6\r\n1,1,32\r\n1,3,4\r\n") << "the Arabic's stay";
}

TEST_F(ArabicSearchGuiTest, PastedArabicTurnsTheChoiceOnAndEachHitIsSelectedInThePane) {
  StartReading();
  ModalScript script({
      [&](Dialog& d) {
        QApplication::clipboard()->setText(QString::fromUtf8("ٱلصَّبۡرِ"));
        QTest::mouseClick(d.Item(50), Qt::LeftButton);
        QTest::keyClick(d.Item(50), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(BoxText(d), "ٱلصَّبۡرِ") << "not question marks";
        // Nobody has clicked the choice: pasting Arabic letters is enough to tick it.
        EXPECT_EQ(d.IsChecked(kArabicCheck), platform::BST_CHECKED);
        // From the start of the text the two Delete keys take off the article's two letters, so
        // the search is for the bare word and can match both words of 2:153.
        QTest::keyClick(d.Item(50), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(d.Item(50), Qt::Key_Delete);  // a letter with its signs
        QTest::keyClick(d.Item(50), Qt::Key_Delete);
        EXPECT_EQ(BoxText(d), "صَّبۡرِ");
        // Return starts the interactive search, and the next step of the script runs with the
        // first hit on show.
        QTest::keyClick(d.Item(50), Qt::Key_Return);
      },
      [&](Dialog& d) {
        EXPECT_TRUE(pane().on()) << "turned on for the hit";
        EXPECT_EQ(Position(), "2:153");
        EXPECT_EQ(PaneSelection(), "صَّبۡرِ");
        ClickButton(d, 1301);
      },
      [&](Dialog& d) {
        // The second hit is in the same verse and has other signs than the pattern; only the
        // letters have to agree.
        EXPECT_EQ(PaneSelection(), "صَّٰبِرِ");
        ClickButton(d, 1309);
      },
  });
  Key(Qt::Key_F2);
  ASSERT_EQ(script.played(), 3u);
  EXPECT_EQ(Setting("Data", "KataArabYangDicari"), "صَّبۡرِ");
  // Before the first match stand 26 bytes of the first word, a space and 8 bytes for the four
  // characters in front of the match: 35.
  EXPECT_EQ(ReadBytes("fundarab.lst"), "6\r\n2,153,35\r\n2,153,118\r\n");
  EXPECT_EQ(state().arabic_hit_total, 2);

  // Browsed after a restart, in the pane, with the stored total.
  window().ShowVerse(1, 1);
  Restart();
  EXPECT_TRUE(state().arabic_search);
  EXPECT_EQ(state().arabic_hit_total, 2);
  NextHit();
  EXPECT_EQ(Position(), "2:153");
  EXPECT_EQ(PaneSelection(), "صَّبۡرِ");
  // Hits are counted from 1. With two of them, a step forward from 2 comes round to 1, and a step
  // back from 1 to 2.
  EXPECT_EQ(state().current_hit, 1);
  NextHit();
  EXPECT_EQ(PaneSelection(), "صَّٰبِرِ");
  NextHit();
  EXPECT_EQ(state().current_hit, 1);
  PreviousHit();
  EXPECT_EQ(state().current_hit, 2);
  Key(Qt::Key_F8);
  EXPECT_EQ(Verse().substr(0, 17), "[ mencari kata: \"");
  EXPECT_NE(Verse().find("(2) Al-Baqarah: 153, "), std::string::npos);
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(ArabicSearchGuiTest, AnInteractiveSearchThatReachesTheEndSaysHowManyItFound) {
  StartReading();
  // Three steps for two hits: the first fills in the dialog and starts, the others run at 1:1 and
  // 1:3. The last press finds nothing more and brings up the message.
  ModalScript script({
      [&](Dialog& d) {
        ClickCheck(d, kArabicCheck);
        QTest::mouseClick(d.Item(50), Qt::LeftButton);
        QTest::keyClicks(d.Item(50), "rahman");
        ClickButton(d, 1301);
      },
      [&](Dialog& d) {
        EXPECT_EQ(Position(), "1:1");
        ClickButton(d, 1301);
      },
      [&](Dialog& d) {
        EXPECT_EQ(Position(), "1:3");
        ClickButton(d, 1301);
      },
  });
  Key(Qt::Key_F2);
  ASSERT_EQ(script.played(), 3u);
  // One message only, and it comes at the end; the hits themselves raise none.
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text, "Pencarian sudah sampai akhir.\nJumlah temuan kata: 2");
  EXPECT_EQ(PaneSelection(), "رَّحۡمَٰنِ") << "the last hit stays selected";
}

TEST_F(ArabicSearchGuiTest, ZukelsKeysTypeArabicLettersByTheirPlace) {
  StartReading();
  ModalScript script({[&](Dialog& d) {
    ClickCheck(d, kArabicCheck);
    // Has to follow the click on the Arabic, since this box is disabled until then.
    ClickCheck(d, kZukelCheck);
    QTest::mouseClick(d.Item(50), Qt::LeftButton);
    // f, h, k on the keys' labels: beh, alef, noon.
    QTest::keyClicks(d.Item(50), "fhk");
    // By its place: the key right of L, which a German keyboard labels ö
    // (kaf), whatever the desktop's layout.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Semicolon, Qt::NoModifier, 47, 0, 0, ";");
    // The event is made by hand to carry the scan code 47, which is what names the key's place;
    // keyClick() has no parameter for it.
    QApplication::sendEvent(d.Item(50), &press);
    // Space and Backspace keep their usual work in this mode: the space is added and removed
    // again, and four letters remain.
    QTest::keyClick(d.Item(50), Qt::Key_Space);
    QTest::keyClick(d.Item(50), Qt::Key_Backspace);
    EXPECT_EQ(BoxText(d), "بانك");
    ClickButton(d, 1300);
  }});
  Key(Qt::Key_F2);
  EXPECT_EQ(script.played(), 1u);
}

TEST_F(ArabicSearchGuiTest, WithoutArabDatTheChoiceIsGrayedAndNothingOfItIsStored) {
  // SetUp() wrote the file; it has to go before the reader starts.
  std::filesystem::remove("ARAB.DAT");
  StartReading();
  ModalScript script({[&](Dialog& d) {
    EXPECT_FALSE(d.IsEnabled(kArabicCheck));
    QTest::keyClicks(d.Item(50), "sabar");
    ClickButton(d, 1304);
  }});
  Key(Qt::Key_F2);
  ASSERT_EQ(script.played(), 1u);
  const std::string ini = ReadBytes("kalimo.ini");
  // Looks for "Arab" anywhere in the settings, which covers the pattern, the choice and the total
  // at once. On failure the whole file is printed.
  EXPECT_EQ(ini.find("Arab"), std::string::npos) << ini;
  EXPECT_FALSE(std::filesystem::exists("fundarab.lst"));
  // The search of the translation still works and shows its list when the Arabic is missing.
  EXPECT_EQ(Verse().substr(0, 26), "[ mencari kata: \"sabar\" ]\r");
}

}  // namespace
}  // namespace reader
