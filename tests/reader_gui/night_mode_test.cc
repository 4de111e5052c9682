// Night mode: "Mode malam" turns the verse box and the Arabic pane light on
// dark, is kept in kalimo.ini and comes back at the next start; a reader in
// which it was never used writes nothing of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QPalette>
#include <string>

#include "platform/gui/menus.h"
#include "platform/gui/text_view.h"
#include "reader/arabic_pane.h"
#include "reader/resources/commands.h"
#include "store/scripture.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/store/data_file.h"

namespace {

using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

std::string ArabicLine(int s, int v) {
  return "\xD8\xA8" + std::to_string(s) + ":" + std::to_string(v) + " " + store::EndOfVerseMark(v);
}

bool Dark(QWidget* widget) { return widget->palette().color(QPalette::Base).lightness() < 128; }

class NightModeTest : public testing_support::ReaderFixture {
 protected:
  bool Checked() { return window().window().Menu()->Action(reader::kCmdNightMode)->isChecked(); }
  void Restart() {
    reader_.reset();
    StartReading();
  }
};

TEST_F(NightModeTest, TheTextAreasGoLightOnDarkAndStaySoAfterARestart) {
  WriteBytes("ARAB.DAT", MakeDataFile(ArabicLine));
  StartReading();
  Command(reader::kCmdArabicPane);
  ASSERT_NE(window().arabic_pane().box(), nullptr);
  EXPECT_FALSE(Checked());
  EXPECT_FALSE(Dark(window().verse_box().Widget()));

  Command(reader::kCmdNightMode);
  EXPECT_TRUE(Checked());
  EXPECT_TRUE(Dark(window().verse_box().Widget()));
  EXPECT_TRUE(Dark(window().arabic_pane().box()));
  EXPECT_EQ(Setting("Desktop", "ModeMalam"), "1");

  Restart();
  EXPECT_TRUE(Checked());
  EXPECT_TRUE(Dark(window().verse_box().Widget()));
  EXPECT_TRUE(Dark(window().arabic_pane().box()));

  Command(reader::kCmdNightMode);
  EXPECT_FALSE(Checked());
  EXPECT_FALSE(Dark(window().verse_box().Widget()));
  EXPECT_FALSE(Dark(window().arabic_pane().box()));
  EXPECT_EQ(Setting("Desktop", "ModeMalam"), "0");
}

TEST_F(NightModeTest, AReaderThatNeverUsedItWritesNothingOfIt) {
  StartReading();
  reader_.reset();
  EXPECT_EQ(ReadBytes("kalimo.ini").find("ModeMalam"), std::string::npos);
}

}  // namespace
