// FontFromSettings and the font chooser's recorder: what is read, offered,
// made and written back, and that a cancelled chooser writes nothing.
#include "platform/gui/font_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/gui/font_chooser.h"
#include "platform/profile.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Never built: the recorder answers for the chooser.
constexpr DialogTemplate kTestFontDialog{"DLG_FONT", "Memilih Font baru", 0, "Helv", 8, {}, {}, {}};

// The settings path lies inside a temporary directory, and fonts_ exists before each test body
// runs, so chooser calls reach the recorder instead of opening a dialog. A test sets up the file
// and queues answers first, then calls FontFromSettings and checks the slot, the calls and the
// file.
class FontSettingsTest : public ::testing::Test {
 protected:
  TempDir dir_;
  // Built from dir_, which therefore has to be declared above it.
  FontKeys box_{dir_ / "kalimo.ini", kBoxFontSuffix, kBoxFontHeight};
  FontChooserRecorder fonts_;
};

TEST_F(FontSettingsTest, WithoutAskingTheRecordIsReadMadeAndWrittenBack) {
  WriteBytes(box_.settings_path, "[Fonts]\r\nTinggi_BoxFont=-16\r\nMiring_BoxFont=1\r\n");
  QFont slot;
  const QFont& font = FontFromSettings(slot, false, box_, nullptr, kTestFontDialog);
  EXPECT_EQ(&font, &slot);
  // A negative height is the character height in pixels, so -16 becomes 16.
  EXPECT_EQ(slot.pixelSize(), 16);
  EXPECT_TRUE(slot.italic());
  EXPECT_TRUE(fonts_.Calls().empty());
  EXPECT_EQ(ReadFontRecord(box_).height, -16);
  // The file never held this key: writing back stores the defaults too. 18 is FF_SWISS (16) plus
  // VARIABLE_PITCH (2).
  EXPECT_EQ(GetPrivateProfileString("Fonts", "PitchAndFamily_BoxFont", "", 10, box_.settings_path),
            "18");
}

TEST_F(FontSettingsTest, ACancelledChooserChangesNothingAndWritesNothing) {
  // The comment line and the absent keys make the byte comparison below strict, as any write-back
  // would add keys.
  const std::string before = "[Fonts]\r\nTinggi_BoxFont=-16\r\n; kept as it is\r\n";
  WriteBytes(box_.settings_path, before);
  QWidget owner;
  QFont slot("Some Face");
  slot.setPixelSize(30);
  // The edit to -40 comes with a cancel, so it must reach neither the slot nor the file.
  fonts_.SetNextAnswer(IDCANCEL, [](LogFont& record) { record.height = -40; });
  FontFromSettings(slot, true, box_, &owner, kTestFontDialog);
  // Nothing queued: cancelled as well.
  EXPECT_FALSE(FontFromSettings(true, box_, &owner, kTestFontDialog).has_value());
  // Still the slot's own 30, not 16 from the file or 40 from the chooser.
  EXPECT_EQ(slot.pixelSize(), 30);
  EXPECT_EQ(ReadBytes(box_.settings_path), before);
  ASSERT_EQ(fonts_.Calls().size(), 2u);
  // Calls keep the record as offered, before the queued edit.
  EXPECT_EQ(fonts_.Calls()[0].record.height, -16);
  EXPECT_EQ(fonts_.Calls()[0].record.face_name, "MS Sans Serif");
  EXPECT_EQ(fonts_.Calls()[0].dialog_template, &kTestFontDialog);
  EXPECT_TRUE(fonts_.Calls()[0].owned);
  EXPECT_EQ(fonts_.Calls()[1].answer, IDCANCEL);
  // No chooser was shown.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FontSettingsTest, AConfirmedChoiceStartsFromTheShownFaceAndIsWrittenBack) {
  FontChooserOptions options;
  options.shown_face = [](const std::string& face) { return face + " Arabic"; };
  fonts_.SetNextAnswer(IDOK, [](LogFont& record) { record.weight = 700; });
  // Answers are used in order: this one serves the slot call further down.
  fonts_.SetNextAnswer(IDOK);
  const std::optional<LogFont> chosen =
      FontFromSettings(true, box_, nullptr, kTestFontDialog, options);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->face_name, "MS Sans Serif Arabic");
  EXPECT_EQ(chosen->weight, 700);
  EXPECT_EQ(ReadFontRecord(box_), *chosen);
  EXPECT_EQ(fonts_.Calls()[0].record.face_name, "MS Sans Serif Arabic");
  EXPECT_EQ(fonts_.Calls()[0].answer, IDOK);
  EXPECT_FALSE(fonts_.Calls()[0].owned);

  // Confirmed unchanged: the record as offered.
  QFont slot;
  FontFromSettings(slot, true, box_, nullptr, kTestFontDialog);
  EXPECT_TRUE(slot.bold());
  // Bold was written back by the first call; 13 is the default height, as no file was prepared.
  EXPECT_EQ(slot.pixelSize(), 13);
  {
    FontChooserRecorder inner;  // the innermost recorder takes the calls
    FontFromSettings(true, box_, nullptr, kTestFontDialog);
    EXPECT_EQ(inner.Calls().size(), 1u);
  }
  EXPECT_EQ(fonts_.Calls().size(), 2u);
}

}  // namespace
}  // namespace platform
