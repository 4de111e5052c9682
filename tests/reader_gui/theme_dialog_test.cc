// The theme dialog of a running reader, opened with F5 and driven through
// its real controls: typing into the fields, clicking the buttons and the
// list items, Enter and Esc. After every action the test reads the theme file
// on disk.
#include "reader/theme_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/resources/buttons.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace reader {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

constexpr char kExample[] = "[Sabar]\r\n1=2:153\r\n2=3:200\r\n\r\n[Syukur]\r\n1=14:7\r\n";

class ThemeDialogTest : public testing_support::ReaderFixture {
 protected:
  // F5 in the main window; the dialog it opened.
  platform::Dialog& Open() {
    QTest::keyClick(reader_->main_window().window().Client(), Qt::Key_F5);
    dialog_ = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = dynamic_cast<platform::Dialog*>(widget);
      if (dialog != nullptr && dialog->dialog_template().name == "DLG_TEMA" &&
          dialog->isVisible()) {
        dialog_ = dialog;
      }
    }
    EXPECT_NE(dialog_, nullptr);
    return *dialog_;
  }

  platform::SimpleComboControl& Combo(int id) {
    return *dynamic_cast<platform::SimpleComboControl*>(dialog_->ItemControl(id));
  }
  // Replaces the text of a combo box's field as the user does.
  void Type(int id, const std::string& text) {
    QLineEdit* edit = Combo(id).edit();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromLatin1(text.data(), static_cast<int>(text.size())));
  }
  void Click(int id) { QTest::mouseClick(dialog_->Item(id), Qt::LeftButton); }
  QPoint ItemCentre(int id, int index) {
    QListWidget* list = Combo(id).list();
    return list->visualItemRect(list->item(index)).center();
  }
  void Pick(int id, int index) {
    QTest::mouseClick(Combo(id).list()->viewport(), Qt::LeftButton, {}, ItemCentre(id, index));
  }
  // A double click begins with a click.
  void DoubleClick(int id, int index) {
    Pick(id, index);
    QTest::mouseDClick(Combo(id).list()->viewport(), Qt::LeftButton, {}, ItemCentre(id, index));
  }
  std::vector<std::string> Items(int id) {
    std::vector<std::string> items;
    for (int i = 0; i < Combo(id).GetCount(); ++i) items.push_back(Combo(id).ItemText(i));
    return items;
  }
  std::string Field(int id) { return Combo(id).Text(); }
  // Answers the next DLG_DELTEMA with its button `id`, or with Esc (0).
  void AnswerConfirmation(int id) {
    QTimer::singleShot(0, [this, id] {
      auto* confirm = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(confirm, nullptr);
      EXPECT_EQ(confirm->dialog_template().name, "DLG_DELTEMA");
      if (id == 0) {
        QTest::keyClick(confirm, Qt::Key_Escape);
      } else {
        QTest::mouseClick(confirm->Item(id), Qt::LeftButton);
      }
    });
  }
  std::string File() { return ReadBytes("tema.tma"); }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& call : boxes_.Calls()) texts.push_back(call.text);
    boxes_.Clear();
    return texts;
  }

  platform::HelpRecorder help_;
  platform::Dialog* dialog_ = nullptr;
};

TEST_F(ThemeDialogTest, AFirstThemeFromNoFileAtAll) {
  Start();
  Open();
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");
  EXPECT_EQ(boxes_.Calls()[0].Icon(), platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(boxes_.Calls()[0].text, "File Tema belum ada. File baru akan disimpan\ndalam file " +
                                        dir_.path() +
                                        "/tema.tma\n(atau tulis nama baru di menu set parameter)");
  boxes_.Clear();
  EXPECT_EQ(dialog_->Caption(), "Kumpulan tema ayat: tema.tma");
  for (int id : {kAddThemeId, kDeleteThemeId, kAddReferenceId, kRemoveReferenceId}) {
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), dialog_->Item(id)->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(dialog_->Item(id), &hover);
    EXPECT_TRUE(testing_support::WaitUntil([] { return QToolTip::isVisible(); })) << id;
    EXPECT_EQ(QToolTip::text(), dialog_->Item(id)->toolTip()) << id;
    EXPECT_FALSE(dialog_->Item(id)->toolTip().isEmpty()) << id;
    QToolTip::hideText();
  }
  EXPECT_EQ(dialog_->Item(kAddReferenceId)->toolTip(),
            "Tambah ayat yang ditulis (surat:ayat) ke tema ini");
  EXPECT_THAT(Items(kThemeListId), IsEmpty());
  EXPECT_THAT(Items(kReferenceListId), IsEmpty());

  // A new theme is in the list only, until its first reference.
  Type(kThemeListId, "Sabar");
  Click(kAddThemeId);
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Sabar"));
  EXPECT_FALSE(std::filesystem::exists("tema.tma"));
  Type(kThemeListId, "SABAR");
  Click(kAddThemeId);
  EXPECT_THAT(Texts(), ElementsAre("\"SABAR\"\nsudah tertulis"));
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Sabar"));

  // The verse on screen, twice.
  reader_->main_window().ShowVerse(2, 255);
  Type(kThemeListId, "Sabar");
  Click(kCopyVerseId);
  EXPECT_EQ(File(), "[Sabar]\r\n1=2:255\r\n");
  Click(kCopyVerseId);
  EXPECT_THAT(Texts(), ElementsAre("\"2:255\" sudah tertulis"));
  EXPECT_EQ(File(), "[Sabar]\r\n1=2:255\r\n");

  // 2: 255 is another reference, and shows the same verse.
  Type(kReferenceListId, "2: 255");
  Click(kAddReferenceId);
  EXPECT_EQ(File(), "[Sabar]\r\n1=2:255\r\n2=2: 255\r\n");
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("2: 255", "2:255"));
  reader_->main_window().ShowVerse(1, 1);
  Pick(kReferenceListId, 0);
  Click(kButtonLihat);
  EXPECT_EQ(Position(), "2:255");

  // A theme that gets no reference is forgotten with the dialog.
  Type(kThemeListId, "Doa");
  Click(kAddThemeId);
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Doa", "Sabar"));
  EXPECT_THAT(Items(kReferenceListId), IsEmpty());
  Click(kButtonSelesai);
  EXPECT_FALSE(dialog_->isVisible());
  Open();
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Sabar"));
  EXPECT_EQ(File(), "[Sabar]\r\n1=2:255\r\n2=2: 255\r\n");
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(ThemeDialogTest, RemovingReferencesRenumbersThemAndTheLastTakesTheThemeAlong) {
  WriteBytes("tema.tma", std::string(kExample) + "\r\n[Doa]\r\n1=2:153\r\n2=10:5\r\n3=3:200\r\n");
  Start();
  Open();
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Doa", "Sabar", "Syukur"));
  EXPECT_EQ(Field(kThemeListId), "Doa");  // the remembered position starts at 0
  // Shown in the order of the text; written in the order the file always
  // had them in.
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("2:153", "3:200", "10:5"));

  Pick(kReferenceListId, 0);
  Click(kRemoveReferenceId);
  EXPECT_EQ(File(), std::string(kExample) + "\r\n[Doa]\r\n1=10:5\r\n2=3:200\r\n");
  EXPECT_EQ(ReadBytes("tema.bak"),
            std::string(kExample) + "\r\n[Doa]\r\n1=2:153\r\n2=10:5\r\n3=3:200\r\n");
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("3:200", "10:5"));
  EXPECT_EQ(Field(kReferenceListId), "3:200");

  // Syukur's only reference: the theme goes from the file and the list, the
  // first theme is shown, and its place is remembered.
  Pick(kThemeListId, 2);
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("14:7"));
  Click(kRemoveReferenceId);
  EXPECT_EQ(File(), "[Sabar]\r\n1=2:153\r\n2=3:200\r\n\r\n[Doa]\r\n1=10:5\r\n2=3:200\r\n");
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Doa", "Sabar"));
  EXPECT_EQ(Field(kThemeListId), "Doa");
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("3:200", "10:5"));
  EXPECT_EQ(reader_->state().theme_position, 2);
  Pick(kThemeListId, 1);
  EXPECT_EQ(reader_->state().theme_position, 1);
  QTest::keyClick(Combo(kThemeListId).edit(), Qt::Key_Escape);
  Open();
  EXPECT_EQ(Field(kThemeListId), "Sabar");
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(ThemeDialogTest, DeletingAThemeAsksFirst) {
  WriteBytes("tema.tma", kExample);
  Start();
  Open();
  AnswerConfirmation(kButtonBatal);
  Click(kDeleteThemeId);
  AnswerConfirmation(0);
  Click(kDeleteThemeId);
  EXPECT_EQ(File(), kExample);
  EXPECT_FALSE(std::filesystem::exists("tema.bak"));
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Sabar", "Syukur"));

  AnswerConfirmation(kButtonOk);
  Click(kDeleteThemeId);
  EXPECT_EQ(File(), "[Syukur]\r\n1=14:7\r\n");
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Syukur"));
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("14:7"));

  // A name the list does not have: its section goes if there is one, the
  // list stays, and no theme is remembered.
  WriteBytes("tema.tma", "[Syukur]\r\n1=14:7\r\n[Doa]\r\n1=1:1\r\n");
  Type(kThemeListId, "Doa");
  AnswerConfirmation(kButtonOk);
  Click(kDeleteThemeId);
  EXPECT_EQ(File(), "[Syukur]\r\n1=14:7\r\n");
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Syukur"));
  EXPECT_EQ(reader_->state().theme_position, -1);
  Open();
  EXPECT_EQ(Field(kThemeListId), "");
  EXPECT_EQ(Combo(kThemeListId).GetCurSel(), platform::CB_ERR);

  std::filesystem::remove("tema.tma");
  AnswerConfirmation(kButtonOk);
  Click(kDeleteThemeId);
  EXPECT_THAT(Texts(), ElementsAre(testing::StartsWith("File Tema belum ada.")));
}

TEST_F(ThemeDialogTest, EnterADoubleClickOrLihatShowsTheVerseOfTheReferenceField) {
  WriteBytes("tema.tma", "[Doa]\r\n1=114:6\r\n2=2:0\r\n3=abc\r\n4=2\r\n5=115:1\r\n6=3:8\r\n");
  Start();
  Open();
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("abc", "2", "2:0", "3:8", "114:6", "115:1"));
  QTest::keyClick(Combo(kThemeListId).edit(), Qt::Key_Return);
  EXPECT_EQ(Position(), "1:1") << "\"abc\" names no verse";
  DoubleClick(kReferenceListId, 4);
  EXPECT_EQ(Position(), "114:6");
  DoubleClick(kReferenceListId, 3);
  EXPECT_EQ(Position(), "3:8");
  for (const char* nothing : {"115:1", "2:0", "abc", "2", ""}) {
    SCOPED_TRACE(nothing);
    Type(kReferenceListId, nothing);
    QTest::keyClick(Combo(kReferenceListId).edit(), Qt::Key_Return);
    EXPECT_EQ(Position(), "3:8");
  }
  Type(kReferenceListId, "1:7");
  Click(kButtonLihat);
  EXPECT_EQ(Position(), "1:7");
  EXPECT_EQ(reader_->main_window().window().Title(),
            "Al-Faatihah \xB7 Juz 1 \xB7 Hizb 1 \xB7 Hal. 1");

  Click(kButtonInfo);
  ASSERT_EQ(help_.Calls().size(), 1u);
  EXPECT_EQ(help_.Calls()[0].file, "kalimo.hlp");
  EXPECT_EQ(help_.Calls()[0].command, platform::HELP_CONTEXT);
  EXPECT_EQ(help_.Calls()[0].topic, 1306);
  EXPECT_EQ(File(), "[Doa]\r\n1=114:6\r\n2=2:0\r\n3=abc\r\n4=2\r\n5=115:1\r\n6=3:8\r\n");
}

// The reference list always belongs to the theme in the field, so a reference
// never goes under another theme's key count.
TEST_F(ThemeDialogTest, ATypedThemeNameIsTheThemeAReferenceGoesTo) {
  WriteBytes("tema.tma", kExample);
  Start();
  Open();
  ASSERT_EQ(Field(kThemeListId), "Sabar");
  // Another theme of the list: its own next key.
  Type(kThemeListId, "syukur");
  Type(kReferenceListId, "2:152");
  Click(kAddReferenceId);
  EXPECT_EQ(File(), std::string(kExample) + "2=2:152\r\n");
  EXPECT_EQ(Field(kThemeListId), "Syukur");
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("2:152", "14:7"));
  // A new one: into the list, key 1.
  Type(kThemeListId, "Doa");
  reader_->main_window().ShowVerse(1, 5);
  Click(kCopyVerseId);
  EXPECT_EQ(File(), std::string(kExample) + "2=2:152\r\n\r\n[Doa]\r\n1=1:5\r\n");
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Doa", "Sabar", "Syukur"));
  // Removing takes the reference from the theme in the field.
  Type(kThemeListId, "Sabar");
  Type(kReferenceListId, "3:200");
  Click(kRemoveReferenceId);
  EXPECT_EQ(File(),
            "[Syukur]\r\n1=14:7\r\n2=2:152\r\n\r\n[Doa]\r\n1=1:5\r\n\r\n[Sabar]\r\n1=2:153\r\n");
  // No theme, or a name that would break the file: told, nothing written.
  const std::string before = File();
  Type(kThemeListId, "");
  Click(kCopyVerseId);
  Type(kThemeListId, "Doa] pagi");
  Click(kCopyVerseId);
  Click(kAddThemeId);
  Type(kThemeListId, "=Doa");
  Click(kAddThemeId);
  EXPECT_THAT(Texts(), ElementsAre("Tulis atau pilih dulu\nnama TEMA.",
                                   testing::StartsWith("Nama TEMA tidak boleh"),
                                   testing::StartsWith("Nama TEMA tidak boleh"),
                                   testing::StartsWith("Nama TEMA tidak boleh")));
  EXPECT_EQ(File(), before);
  EXPECT_THAT(Items(kThemeListId), ElementsAre("Doa", "Sabar", "Syukur"));
}

TEST_F(ThemeDialogTest, ALongThemeNameIsListedAndRemovedLikeAnyOther) {
  const std::string long_name =
      "Kisah para nabi dan rasul yang disebut namanya dalam al-Qur'an, "
      "dengan ayat-ayat tentang kaum mereka";
  ASSERT_GT(long_name.size(), 80u);
  WriteBytes("tema.tma", "[" + long_name + "]\r\n1=2:136\r\n2=4:163\r\n");
  Start();
  Open();
  EXPECT_THAT(Items(kThemeListId), ElementsAre(long_name));
  Click(kCopyVerseId);  // 1:1, the verse shown when the dialog opened
  EXPECT_EQ(File(), "[" + long_name + "]\r\n1=2:136\r\n2=4:163\r\n3=1:1\r\n");
  Pick(kReferenceListId, 0);
  Click(kRemoveReferenceId);
  EXPECT_EQ(File(), "[" + long_name + "]\r\n1=2:136\r\n2=4:163\r\n");
  AnswerConfirmation(kButtonOk);
  Click(kDeleteThemeId);
  EXPECT_EQ(File(), "");
  EXPECT_THAT(Items(kThemeListId), IsEmpty());
}

TEST_F(ThemeDialogTest, AFileThatCannotBeWrittenKeepsItsReferencesOnScreenToo) {
  WriteBytes("tema.tma", kExample);
  std::filesystem::create_directory("tema.bak");
  WriteBytes("tema.bak/x", "");
  Start();
  Open();
  Pick(kReferenceListId, 0);
  Click(kRemoveReferenceId);
  EXPECT_THAT(Texts(), ElementsAre(testing::StartsWith("File cadangan " + dir_.path())));
  EXPECT_EQ(File(), kExample);
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("2:153", "3:200"));

  // A theme file whose name leaves no room beside it for the new content.
  const std::string name(250, 't');
  WriteBytes(name, kExample);
  ASSERT_TRUE(platform::WritePrivateProfileString("Desktop", "NamaFileTema", name, "kalimo.ini"));
  Open();
  Type(kReferenceListId, "2:45");
  Click(kAddReferenceId);
  EXPECT_THAT(Texts(), ElementsAre("Ayat \"2:45\" tidak bisa disimpan\ndalam file " + dir_.path() +
                                   "/" + name));
  EXPECT_THAT(Items(kReferenceListId), ElementsAre("2:153", "3:200"));
  EXPECT_EQ(ReadBytes(name), kExample);
}

}  // namespace
}  // namespace reader
