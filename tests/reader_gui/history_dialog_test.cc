// The history of corrections through the reader's real menu and dialog:
// newest first, a revert that puts the old line back byte for byte and is
// recorded itself, the history after a restart and after the text was
// imported anew, and its export.
#include <filesystem>

#include "platform/gui/shell.h"
#include "reader/correction_history.h"
#include "reader/correction_history_dialog.h"
#include "reader/resources/buttons.h"
#include "reader/resources/commands.h"
#include "store/correction_log.h"
#include "tests/reader_gui/reader_fixture.h"

namespace reader {
namespace {

using testing_support::MakeDataFile;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

class HistoryDialogTest : public testing_support::ReaderFixture {
 protected:
  // Saves `line` as verse `surah`:`verse` the way the save dialog does.
  void Save(int surah, int verse, const std::string& line) {
    store::Scripture& scripture = reader_->scripture();
    ASSERT_TRUE(scripture.FetchVerse(surah, verse));
    ASSERT_TRUE(scripture.SaveEditedVerse(line, false, window()));
    ASSERT_TRUE(scripture.RebuildIndex(window()));
  }
  static std::vector<std::string> Rows(platform::Dialog& dialog) {
    std::vector<std::string> rows(static_cast<size_t>(dialog.ListGetCount(kHistoryListId)));
    for (size_t i = 0; i < rows.size(); ++i)
      dialog.ListGetText(kHistoryListId, static_cast<int>(i), rows[i]);
    return rows;
  }
  static void Choose(platform::Dialog& dialog, int row) {
    dialog.ListSetCurSel(kHistoryListId, row);
    dialog.SendCommand(kHistoryListId, platform::LBN_SELCHANGE);
  }

  store::FixedCorrectionTime time_{"2027-01-01 08:30:00"};
};

TEST_F(HistoryDialogTest, RevertPutsTheOldLineBackAsASaveOfItsOwn) {
  StartReading();
  Save(2, 255, "Allah, tiada tuhan selain Dia\r\n");
  {
    store::FixedCorrectionTime later("2027-01-02 10:00:00");
    Save(1, 1, "Dengan nama Allah\r\n");
  }
  const std::string edited = ReadBytes("QURAN.DAT");
  std::vector<std::string> before;
  std::vector<std::string> after;
  std::string detail;
  boxes_.SetNextAnswer(platform::IDYES);
  WhenDialog("Riwayat koreksi", [&](platform::Dialog& dialog) {
    before = Rows(dialog);
    Choose(dialog, 1);
    detail = dialog.ItemText(kHistoryDetailId);
    ClickItem(dialog, kRevertId);
    after = Rows(dialog);
    // Lihat shows the verse of the row chosen.
    Choose(dialog, 2);
    ClickItem(dialog, kButtonLihat);
    ClickItem(dialog, kButtonSelesai);
  });
  Command(kCmdCorrectionHistory);
  EXPECT_EQ(before, (std::vector<std::string>{
                        "   1:1       2027-01-02 10:00   1:1 (QS. 1:1) | Dengan nama Allah",
                        "   2:255     2027-01-01 08:30   2:255 (QS. 2:255) | Allah, tiada tuhan "
                        "selain Dia"}));
  EXPECT_EQ(detail, "lama: 2:255 (QS. 2:255)\nbaru: Allah, tiada tuhan selain Dia");
  // The old line back byte for byte, the rest as it was; its own record on top.
  std::string reverted = edited;
  reverted.replace(reverted.find("Allah, tiada tuhan selain Dia\r\n"), 31, "2:255 (QS. 2:255)\r\n");
  EXPECT_EQ(ReadBytes("QURAN.DAT"), reverted);
  const auto records = store::ReadCorrectionLog();
  ASSERT_EQ(records->size(), 3u);
  EXPECT_EQ(
      records->back(),
      (store::Correction{
          "2027-01-01 08:30:00", {2, 255}, "Allah, tiada tuhan selain Dia", "2:255 (QS. 2:255)"}));
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0],
            "   2:255     2027-01-01 08:30   Allah, tiada tuhan selain Dia | 2:255 (QS. "
            "2:255)");
  EXPECT_EQ(after[2][0], '*') << "2:255 no longer holds the first save's line";
  EXPECT_EQ(Position(), "2:255");
  EXPECT_EQ(Verse(), "2:255 (QS. 2:255)\r\n");
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text, "Teks lama ayat 2:255 dikembalikan\nsebagai perubahan baru?");
}

// After a restart the history is there; after the text was imported anew its
// records name lines the verses no longer hold: they are marked, and a revert
// is refused rather than undoing what the import put there.
TEST_F(HistoryDialogTest, TheHistoryOutlivesARestartAndAnImport) {
  StartReading();
  Save(2, 255, "baru\r\n");
  reader_.reset();
  for (const bool imported : {false, true}) {
    SCOPED_TRACE(imported ? "after an import" : "after a restart");
    if (imported) WriteBytes("QURAN.DAT", MakeDataFile());
    const std::string data = ReadBytes("QURAN.DAT");
    StartReading();
    boxes_.Clear();
    if (!imported) boxes_.SetNextAnswer(platform::IDNO);
    std::vector<std::string> rows;
    WhenDialog("Riwayat koreksi", [&](platform::Dialog& dialog) {
      rows = Rows(dialog);
      ClickItem(dialog, kRevertId);
      ClickItem(dialog, kButtonSelesai);
    });
    Command(kCmdCorrectionHistory);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], imported ? '*' : ' ');
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    if (imported) {
      EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 46),
                "Ayat 2:255 di file QURAN.DAT tidak lagi\nberisi");
    } else {
      // The question, answered no.
      EXPECT_EQ(boxes_.Calls()[0].Icon(), platform::MB_ICONQUESTION);
    }
    EXPECT_EQ(ReadBytes("QURAN.DAT"), data);
    EXPECT_EQ(store::ReadCorrectionLog()->size(), 1u);
    reader_.reset();
  }
}

// The save dialog's Simpan with a log that cannot be written: the message
// says why, the text stays as it was, and the edit stays in the box.
TEST_F(HistoryDialogTest, ASaveWhoseRecordCannotBeWrittenIsRefusedWithItsMessage) {
  StartReading();
  window().ShowVerse(2, 255);
  Command(kCmdEditMode);
  window().verse_box().SetSel(0, 0);
  window().verse_box().ReplaceSel("Allah: ");
  std::filesystem::create_directory("KOREKSI.LOG");
  WhenDialog("Simpan File", [](platform::Dialog& dialog) { ClickItem(dialog, kButtonSimpan); });
  Command(kCmdSaveChanges);
  EXPECT_EQ(ReadBytes("QURAN.DAT"), MakeDataFile());
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 72),
            "File QURAN.DAT tidak disimpan, karena\ncatatan koreksi tidak bisa ditulis");
  EXPECT_TRUE(state().edit_mode);
  EXPECT_EQ(Verse(), "Allah: 2:255 (QS. 2:255)\r\n");
}

TEST_F(HistoryDialogTest, ExportWritesTheHistoryAsText) {
  StartReading();
  Save(2, 255, "baru\r\n");
  platform::HelpRecorder help;
  WhenDialog("Riwayat koreksi", [&](platform::Dialog& dialog) {
    ClickItem(dialog, kExportId);
    ClickItem(dialog, 1302);
    ClickItem(dialog, kButtonSelesai);
  });
  Command(kCmdCorrectionHistory);
  EXPECT_EQ(ReadBytes("koreksi.txt"),
            "Riwayat koreksi (KOREKSI.LOG)\r\n=============================\r\n\r\n"
            "QS. 2:255, 2027-01-01 08:30:00\r\n  lama: 2:255 (QS. 2:255)\r\n  baru: baru\r\n\r\n");
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text,
            "Ditulis ke file:\n" + std::filesystem::absolute("koreksi.txt").string());
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].topic, 1303);
}

}  // namespace
}  // namespace reader
