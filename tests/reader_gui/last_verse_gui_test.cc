// Where the reader left off: AyatTerakhir written at shutdown and shown at
// the first click of the next start, through the real window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>
#include <utility>

#include "platform/gui/scroll_bar_control.h"
#include "platform/profile.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/store/data_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace reader {
namespace {

using testing_support::MakeDataFile;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

class LastVerseTest : public testing_support::ReaderFixture {
 protected:
  // The status bar's field of the program's name.
  QImage NameField() { return window().window().Dc().Image().copy(30, H() - 59, 48, 13); }
};

TEST_F(LastVerseTest, TheReaderOpensAgainWhereItWasClosed) {
  StartReading();
  window().ShowVerse(2, 254);
  Key(Qt::Key_Right);
  ASSERT_EQ(Position(), "2:255");
  reader_.reset();
  EXPECT_EQ(Setting("Data", "AyatTerakhir"), "2:255");

  // The title picture first, as always, with the page of the place on the
  // status bar; the first click shows 2:255 and the program's name again.
  Start();
  EXPECT_FALSE(window().HasVerseBox());
  EXPECT_EQ(window().window().Title(), "KALIMORA versi 1.0");
  // The page stands on black where the program's name was.
  EXPECT_TRUE(WaitUntil([&] { return NameField().pixelColor(1, 1) == QColor(Qt::black); }));
  Click(200, 120);
  EXPECT_NE(NameField().pixelColor(1, 1), QColor(Qt::black));
  EXPECT_EQ(Verse(), "2:255 (QS. 2:255)\r\n");
  EXPECT_EQ(Position(), "2:255");
  EXPECT_THAT(window().window().Title(), testing::StartsWith("Al-Baqarah \xB7 Juz "));
  EXPECT_EQ(window().surah_box()->GetCurSel(), 1);
  EXPECT_EQ(window().scroll_bar()->GetRange(), (std::pair<int, int>{1, 286}));
  EXPECT_EQ(window().scroll_bar()->GetPos(), 255);
  EXPECT_TRUE(boxes_.Calls().empty());
  Key(Qt::Key_Right);
  EXPECT_EQ(Verse(), "2:256 (QS. 2:256)\r\n");

  // A run that shows no verse leaves the place as it was.
  reader_.reset();
  Start();
  reader_.reset();
  EXPECT_EQ(Setting("Data", "AyatTerakhir"), "2:256");
}

TEST_F(LastVerseTest, WithoutTheKeyTheReaderStartsAtTheFirstVerseAndWritesNone) {
  Start();
  reader_.reset();
  // No verse shown: the settings file gains what it always did, and no place.
  EXPECT_EQ(Setting("Data", "AyatTerakhir"), "<none>");
  Start();
  Click(200, 120);
  EXPECT_EQ(Verse(), "1:1 (QS. 1:1)\r\n");
  EXPECT_THAT(window().window().Title(), testing::StartsWith("Al-Faatihah \xB7 Juz "));
  EXPECT_EQ(window().scroll_bar()->GetPos(), 1);
  EXPECT_TRUE(boxes_.Calls().empty());
}

TEST_F(LastVerseTest, AKeyThatNamesNoVerseIsIgnored) {
  for (const char* value : {"115:1", "2:300", "x", "2:0", ""}) {
    SCOPED_TRACE(value);
    platform::WritePrivateProfileString("Data", "AyatTerakhir", value, "kalimo.ini");
    Start();
    Click(200, 120);
    EXPECT_EQ(Verse(), "1:1 (QS. 1:1)\r\n");
    EXPECT_EQ(Position(), "1:1");
    EXPECT_THAT(window().window().Title(), testing::StartsWith("Al-Faatihah \xB7 Juz "));
    EXPECT_TRUE(boxes_.Calls().empty());
    reader_.reset();
    EXPECT_EQ(Setting("Data", "AyatTerakhir"), "1:1");
  }
}

TEST_F(LastVerseTest, APlaceTheDataFileLacksIsToldAndTheReaderStartsAtTheFirstVerse) {
  const std::string whole = MakeDataFile();
  WriteBytes("QURAN.DAT", whole.substr(0, whole.find("50:21 (QS. 50:21)")));
  platform::WritePrivateProfileString("Data", "AyatTerakhir", "60:3", "kalimo.ini");
  Start();
  boxes_.Clear();  // the start's word on the short file
  Click(200, 120);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.rfind("Ayat 60:3 tidak ada di file QURAN.DAT:\n", 0), 0u)
      << boxes_.Calls()[0].text;
  EXPECT_EQ(Verse(), "1:1 (QS. 1:1)\r\n");
  EXPECT_THAT(window().window().Title(), testing::StartsWith("Al-Faatihah \xB7 Juz "));
  EXPECT_EQ(window().surah_box()->GetCurSel(), 0);
}

}  // namespace
}  // namespace reader
