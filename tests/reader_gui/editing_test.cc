// Edit mode, copying, the save and re-index dialogs and the outside editor,
// driven through the reader's real window and dialogs.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <filesystem>

#include "platform/gui/button_controls.h"
#include "platform/gui/menus.h"
#include "platform/gui/shell.h"
#include "reader/resources/commands.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/support/scroll_bar_parts.h"
#include "tests/support/wait_until.h"

namespace reader {
namespace {

using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The data file with the line of verse `ref` replaced by `line`.
std::string WithVerse(const std::string& data, const std::string& ref, const std::string& line) {
  // The whole line that MakeDataFile gives a verse: for 2:255 it is "2:255 (QS. 2:255)" and the
  // line end.
  const std::string old = ref + " (QS. " + ref + ")\r\n";
  // The leading "\n" ties the match to the start of a line, and + 1 steps past it to the line's
  // first byte. The verse must be in `data`: npos + 1 wraps to 0, which is right only for the
  // first line of the file.
  const size_t at = data.find("\n" + old) + 1;
  return data.substr(0, at) + line + data.substr(at + old.size());
}

// Key presses that type `text`, letters beyond ASCII included.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // The letter travels as the event's text with key code 0. QTest::keyClicks would pass it
    // through Latin-1, which has no ū.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

class EditingTest : public testing_support::ReaderFixture {
 protected:
  platform::MenuBar& Menu() { return *window().window().Menu(); }
  // Measured from the bottom edge, so the spot follows the status bar at any window height. The
  // tests click the bar's other spots in the same row.
  QColor Lamp() { return window().window().Dc().Pixel(167, H() - 53); }
  QPlainTextEdit* Editor() { return window().verse_box().Editor(); }
  // Edit mode on and `text` typed at the start of the verse box.
  void TypeIntoVerse(const QString& text) {
    // The command is a toggle: sent while the mode is on, it would switch it off.
    if (!reader_->state().edit_mode) Command(kCmdEditMode);
    Editor()->setFocus();
    Editor()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(Editor(), text);
  }
};

TEST_F(EditingTest, EditModeSwitchesTheMenuTextTheSaveItemTheBoxAndTheLamp) {
  Start();
  Click(200, 120);
  // Kept for comparison, so the test asks that the lamp changes and changes back, not for a
  // certain colour.
  const QColor lamp_off = Lamp();
  // The item names the state it would switch to: ON stands there while edit mode is off.
  EXPECT_EQ(Menu().GetMenuString(kCmdEditMode), "&Edit ayat ON");
  EXPECT_FALSE(Menu().IsEnabled(kCmdSaveChanges));
  EXPECT_TRUE(window().verse_box().IsReadOnly());

  Command(kCmdEditMode);
  EXPECT_EQ(Menu().GetMenuString(kCmdEditMode), "&Edit ayat OFF");
  EXPECT_TRUE(Menu().IsEnabled(kCmdSaveChanges));
  EXPECT_FALSE(window().verse_box().IsReadOnly());
  EXPECT_NE(Lamp(), lamp_off);
  QTest::keyClicks(Editor(), "x");
  EXPECT_EQ(Verse(), "x1:1 (QS. 1:1)\r\n");

  // The status bar's lamp spot sends the same command.
  Click(115, H() - 53);
  EXPECT_EQ(Menu().GetMenuString(kCmdEditMode), "&Edit ayat ON");
  EXPECT_FALSE(Menu().IsEnabled(kCmdSaveChanges));
  EXPECT_TRUE(window().verse_box().IsReadOnly());
  EXPECT_EQ(Lamp(), lamp_off);
  // The typed "x" was never saved, yet leaving edit mode asked nothing.
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(EditingTest, CopyTakesTheSelectionOrTheWholeBoxAndLeavesNothingSelected) {
  Start();
  Click(200, 120);
  Key(Qt::Key_F3);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1:1 (QS. 1:1)") << "without the line end";
  // Nothing was selected before F3, so the whole verse was copied; afterwards the selection is
  // empty again.
  EXPECT_EQ(window().verse_box().GetSel().start, window().verse_box().GetSel().end);

  // Positions count from 0 and the end is left out: in "1:1 (QS. 1:1)" the characters 4, 5 and 6
  // are "(QS".
  window().verse_box().SetSel(4, 7);
  Click(270, 10);  // the toolbar's copy spot
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "(QS");
  EXPECT_EQ(window().verse_box().GetSel().start, window().verse_box().GetSel().end);
}

TEST_F(EditingTest, SavingWithBackupWritesTheEditAndEndsEditMode) {
  Start();
  Click(200, 120);
  window().ShowVerse(2, 255);
  TypeIntoVerse("Allah: ");
  platform::HelpRecorder help;
  WhenDialog("Simpan File", [](platform::Dialog& dialog) {
    // The help button leaves the dialog open, so the backup box can still be ticked before 1305
    // saves.
    ClickItem(dialog, 1302);
    auto* backup = static_cast<platform::CheckControl*>(dialog.ItemControl(80));
    QTest::mouseClick(backup, Qt::LeftButton, {}, backup->IndicatorRect().center());
    ClickItem(dialog, 1305);
  });
  Command(kCmdSaveChanges);
  // The rest of the file must stay byte for byte. The line grows by the 7 bytes of "Allah: ",
  // which moves all later verses by as much.
  const std::string saved = WithVerse(MakeDataFile(), "2:255", "Allah: 2:255 (QS. 2:255)\r\n");
  EXPECT_EQ(ReadBytes("QURAN.DAT"), saved);
  EXPECT_EQ(ReadBytes("quran.bak"), MakeDataFile());
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].topic, 1303);
  EXPECT_FALSE(reader_->state().edit_mode);
  EXPECT_EQ(Menu().GetMenuString(kCmdEditMode), "&Edit ayat ON");
  // The index was rebuilt: later verses are found where they moved to.
  window().ShowVerse(2, 256);
  EXPECT_EQ(Verse(), "2:256 (QS. 2:256)\r\n");
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(EditingTest, ACancelledSaveChangesNothingAndARefusedTextKeepsEditMode) {
  Start();
  Click(200, 120);
  TypeIntoVerse("baru ");
  WhenDialog("Simpan File", [](platform::Dialog& dialog) { ClickItem(dialog, 1300); });
  Command(kCmdSaveChanges);
  EXPECT_EQ(ReadBytes("QURAN.DAT"), MakeDataFile());
  EXPECT_TRUE(reader_->state().edit_mode);

  // The caret still stands behind "baru ", so the sign lands between it and the verse: "baru
  // #1:1".
  QTest::keyClicks(Editor(), "#");
  WhenDialog("Simpan File",
             [](platform::Dialog& dialog) { QTest::keyClick(dialog.Item(1305), Qt::Key_Return); });
  Command(kCmdSaveChanges);
  EXPECT_EQ(ReadBytes("QURAN.DAT"), MakeDataFile());
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  // Only the opening words are compared; the wording after them is free to change. The box list is
  // not cleared in this test, so its size runs 1, 2, 3.
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 37), "Tanda # tidak boleh ada di teks ayat:");
  EXPECT_TRUE(reader_->state().edit_mode);
  EXPECT_EQ(Verse(), "baru #1:1 (QS. 1:1)\r\n") << "the text stays for the user to correct";

  // Letters the data file's code page lacks are named, not written as "?".
  Editor()->selectAll();
  TypeText(Editor(), QString::fromUtf8("Mūsā"));
  WhenDialog("Simpan File", [](platform::Dialog& dialog) { ClickItem(dialog, 1305); });
  Command(kCmdSaveChanges);
  ASSERT_EQ(boxes_.Calls().size(), 2u);
  // The two letters are named in the order they stand in the text: ū is U+016B, ā is U+0101.
  EXPECT_NE(boxes_.Calls()[1].text.find("U+016B, U+0101"), std::string::npos)
      << boxes_.Calls()[1].text;
  EXPECT_EQ(ReadBytes("QURAN.DAT"), MakeDataFile());

  // A paste past the longest line that a read takes.
  Editor()->selectAll();
  QApplication::clipboard()->setText(QString(1800, QChar('a')));
  QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
  WhenDialog("Simpan File", [](platform::Dialog& dialog) { ClickItem(dialog, 1305); });
  Command(kCmdSaveChanges);
  ASSERT_EQ(boxes_.Calls().size(), 3u);
  // 1802 is the 1800 pasted letters and the two bytes of the line end.
  EXPECT_EQ(boxes_.Calls()[2].text.substr(0, 37), "Teks ayat terlalu panjang: 1802 byte.");
  EXPECT_EQ(ReadBytes("QURAN.DAT"), MakeDataFile());
  EXPECT_TRUE(reader_->state().edit_mode);
}

TEST_F(EditingTest, TheReindexDialogRebuildsOnlyWithOk) {
  Start();
  Click(200, 120);
  // The text changed behind the reader's back: verse 100:1 is longer now.
  WriteBytes("QURAN.DAT", WithVerse(MakeDataFile(), "100:1", "panjang sekali 100:1\r\n"));
  WhenDialog("Aktualisasi File", [](platform::Dialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Return);  // the default button: Batal
  });
  Command(kCmdReindex);
  // The index still has the old place of 100:2. The new line before it has 20 characters instead
  // of 17, so the verse now starts 3 bytes later than the index says.
  window().ShowVerse(100, 2);
  EXPECT_NE(Verse(), "100:2 (QS. 100:2)\r\n") << "not rebuilt yet";

  platform::HelpRecorder help;
  WhenDialog("Aktualisasi File", [](platform::Dialog& dialog) {
    ClickItem(dialog, 1302);
    ClickItem(dialog, 1301);
  });
  Command(kCmdReindex);
  // Asked for again, because the box still shows what the stale index found.
  window().ShowVerse(100, 2);
  EXPECT_EQ(Verse(), "100:2 (QS. 100:2)\r\n");
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].topic, 1305);
}

TEST_F(EditingTest, AMissingEditorIsToldAndTheTextStaysOpen) {
  WriteBytes("kalimo.ini", "[Desktop]\r\nNamaFileEditor=tidak-ada-editor\r\n");
  StartReading();
  Command(kCmdOpenEditor);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 25), "File Editor tidak ketemu!");
  EXPECT_EQ(boxes_.Calls()[0].Icon(), platform::MB_ICONSTOP);
  // data_file() is null while an editor holds the text. A start that failed must leave it open, or
  // the click on the next-verse arrow below would be refused.
  EXPECT_NE(reader_->scripture().data_file(), nullptr);
  Click(400, H() - 53);
  EXPECT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(Verse(), "1:2 (QS. 1:2)\r\n");
}

// While the editor runs, every command that reads the text says why it
// cannot, the scroll bar once for each use; the end of the editor lifts the
// lock by itself.
TEST_F(EditingTest, TheStartedEditorIsNamedAndWhileItRunsEveryLockedCommandSaysWhy) {
  StartReading();
  // Takes the place of real program starts, so nothing runs and the editor counts as running until
  // EndEditor. It must exist before the command is sent.
  platform::ProgramStartRecorder starts;
  Command(kCmdOpenEditor);
  ASSERT_EQ(starts.Calls().size(), 1u);
  EXPECT_EQ(starts.Calls()[0].program, "write.exe");
  EXPECT_EQ(starts.Calls()[0].argument, "QURAN.DAT");
  EXPECT_EQ(reader_->scripture().data_file(), nullptr);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 41), "File QURAN.DAT dibuka di editor write.exe");
  EXPECT_EQ(boxes_.Calls()[0].Icon(), platform::MB_ICONINFORMATION);
  // says_why expects exactly one box since the last clearing, so the box about the started editor
  // has to go first.
  boxes_.Clear();

  // Checks for one refusal and clears it for the next step. A failed ASSERT_EQ leaves only the
  // lambda, so the test goes on to the next command.
  const auto says_why = [&](const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 30), "1.Anda tutup dulu program Edit");
    boxes_.Clear();
  };
  for (int id :
       {kCmdGoToVerse, kCmdWordSearch, kCmdEditMode, kCmdThemes, kCmdRecitation, kCmdSurahTable}) {
    // The locked commands are not greyed: the user can choose them and is told the reason.
    EXPECT_TRUE(Menu().IsEnabled(id)) << id;
    Command(id);
    says_why(std::to_string(id).c_str());
  }
  Click(400, H() - 53);
  says_why("the status bar's arrow");
  QScrollBar* bar = window().scroll_bar();
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    testing_support::ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
  says_why("the scroll bar's arrow");
  // The refused step leaves the bar at the verse shown, 1:1, so the bar and the text still agree.
  EXPECT_EQ(bar->value(), 1);
  // A save while the editor holds the text writes nothing.
  WhenDialog("Simpan File", [](platform::Dialog& dialog) { ClickItem(dialog, 1305); });
  // Sent straight to the window: edit mode was refused above, and outside it the save item is
  // disabled. The dialog itself still opens; the refusal comes with its save button.
  window().window().Send(platform::Message::Command(kCmdSaveChanges, platform::kFromMenu));
  says_why("a save");
  EXPECT_EQ(ReadBytes("QURAN.DAT"), MakeDataFile());

  // No command follows the end of the editor: the reader has to open the text again on its own.
  starts.EndEditor();
  EXPECT_NE(reader_->scripture().data_file(), nullptr);
  Click(400, H() - 53);
  EXPECT_EQ(Verse(), "1:2 (QS. 1:2)\r\n");
  EXPECT_TRUE(boxes_.Calls().empty());
}

// A real editor, started on the file as its one argument: when it ends
// having changed the text, the text is indexed again and shown as it is now.
TEST_F(EditingTest, AnEditorThatEndsLiftsTheLockAndAChangedTextIsIndexedAgain) {
  // The pause keeps the editor running for a while after the command has returned. The sed pattern
  // is not tied to the start of the line, so lines such as 11:1 and 21:1 match as well as 1:1; a
  // matching line grows by the 5 bytes of " baru".
  WriteBytes("ubah", "#!/bin/sh\n/bin/sleep 0.2\n/bin/sed -i 's/1:1 (QS/1:1 (QS baru/' \"$1\"\n");
  std::filesystem::permissions("ubah", std::filesystem::perms::owner_all);
  WriteBytes("kalimo.ini", "[Desktop]\r\nNamaFileEditor=" + dir_.path() + "/ubah\r\n");
  StartReading();
  window().ShowVerse(2, 5);
  Command(kCmdOpenEditor);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  // The setting holds the full path, but the message names just the file.
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 36), "File QURAN.DAT dibuka di editor ubah");
  // The editor ends at a time of its own, so the test waits until the text is open again, which is
  // the sign that the lock is lifted.
  ASSERT_TRUE(testing_support::WaitUntil([&] { return reader_->scripture().data_file(); }));
  EXPECT_EQ(Verse(), "2:5 (QS. 2:5)\r\n");
  window().ShowVerse(1, 1);
  EXPECT_EQ(Verse(), "1:1 (QS baru. 1:1)\r\n");
  // This verse comes after all the lengthened lines, so their growth adds up before it and a stale
  // index would miss it.
  window().ShowVerse(114, 6);
  EXPECT_EQ(Verse(), "114:6 (QS. 114:6)\r\n") << "the index follows the longer line";
  EXPECT_EQ(boxes_.Calls().size(), 1u);
}

}  // namespace
}  // namespace reader
