#include "reader/correction_history_dialog.h"

#include <cerrno>
#include <filesystem>

#include "platform/file_names.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/replace_file.h"
#include "reader/editing.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"
#include "reader/resources/strings.h"

namespace reader {
namespace {

// The old and new line under the list, each cut to what the field shows.
constexpr size_t kDetailChars = 130;

std::vector<HistoryRow> ReadRows(store::Scripture& scripture) {
  const std::optional<std::vector<store::Correction>> records = store::ReadCorrectionLog();
  if (!records.has_value()) return {};
  std::string line;
  return HistoryRows(*records, [&](store::VerseRef verse) -> std::optional<std::string> {
    if (!scripture.ReadVerse(verse.surah, verse.verse, line)) return std::nullopt;
    return std::string(store::WithoutLineEnd(line));
  });
}

}  // namespace

bool CorrectionHistoryDialog::OnInitDialog() {
  // The list in the desktop font as the reader's other lists; the two lines
  // under it keep the dialog's font, so that they fit its place whatever
  // the desktop font's size.
  SetItemFont(kHistoryListId, host_.desk_font());
  Fill(0);
  return true;
}

bool CorrectionHistoryDialog::Fill(int select) {
  rows_ = ReadRows(host_.scripture());
  ListResetContent(kHistoryListId);
  for (const HistoryRow& row : rows_) ListAddString(kHistoryListId, RowText(row));
  ListSetCurSel(kHistoryListId, select);
  ShowDetail();
  return !rows_.empty();
}

void CorrectionHistoryDialog::ShowDetail() {
  const HistoryRow* row = Chosen();
  if (row == nullptr) {
    SetItemText(kHistoryDetailId, "");
    return;
  }
  std::string text = "lama: " + FirstWords(row->record.old_line, kDetailChars) +
                     "\nbaru: " + FirstWords(row->record.new_line, kDetailChars);
  if (!row->holds) text.append("\n").append(FormatMessage(kMsgRecordNotHeld));
  SetItemText(kHistoryDetailId, text);
}

const HistoryRow* CorrectionHistoryDialog::Chosen() const {
  const int index = ListGetCurSel(kHistoryListId);
  if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<size_t>(index)];
}

bool CorrectionHistoryDialog::OnCommand(int id, int notification) {
  switch (id) {
    case kHistoryListId:
      if (notification == platform::LBN_SELCHANGE) ShowDetail();
      if (notification == platform::LBN_DBLCLK) ShowChosen();
      return true;
    case kButtonLihat: ShowChosen(); return true;
    case kRevertId: Revert(); return true;
    case kExportId: Export(); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpSave);
      return true;
    case kButtonSelesai:
    case platform::IDCANCEL: EndDialog(0); return true;
    default: return false;
  }
}

void CorrectionHistoryDialog::Tell(const std::string& text, unsigned icon) {
  platform::MessageBox(Window(), text, kCaptionNotice, platform::MB_OK | icon);
}

void CorrectionHistoryDialog::ShowChosen() {
  const HistoryRow* row = Chosen();
  if (row == nullptr || host_.DataFileBusy()) return;
  host_.ShowVerse(row->record.verse.surah, row->record.verse.verse);
}

// Only a verse that still holds the record's new line gets the old one back:
// anything else would undo a later correction, or a save that never happened,
// without the user seeing it.
void CorrectionHistoryDialog::Revert() {
  const HistoryRow* row = Chosen();
  if (row == nullptr || host_.DataFileBusy()) return;
  const store::Correction record = row->record;
  const std::string verse = VerseText(record.verse);
  // Read again: the main window may have saved since the list was filled.
  Fill(ListGetCurSel(kHistoryListId));
  row = Chosen();
  if (row == nullptr || row->record != record || !row->holds) {
    Tell(FormatMessage(kMsgRevertRefused, verse), platform::MB_ICONEXCLAMATION);
    return;
  }
  if (platform::MessageBox(Window(), FormatMessage(kMsgRevertAsk, verse), kCaptionNotice,
                           platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
    return;
  }
  store::Scripture& scripture = host_.scripture();
  scripture.current() = record.verse;
  if (scripture.SaveEditedVerse(record.old_line + "\r\n", true, host_) &&
      scripture.RebuildIndex(host_)) {
    // The box shows the text put back; what was typed into it is gone.
    if (host_.state().edit_mode) host_.SetEditMode(false);
    host_.ShowVerse(record.verse.surah, record.verse.verse);
  }
  // The revert's own record is the newest row now.
  Fill(0);
}

void CorrectionHistoryDialog::Export() {
  const std::string name = platform::ResolveName(kHistoryExportName);
  platform::ReplaceError error;
  const std::string text = HistoryText(rows_);
  const bool written = platform::ReplaceFile(
      name, [&](platform::Stream& out) { return out.Write(text); }, false, std::string(), &error);
  if (written) {
    Tell(FormatMessage(kMsgExportWritten, std::filesystem::absolute(name).string()),
         platform::MB_ICONINFORMATION);
  } else {
    Tell(FormatMessage(kMsgExportFailed, name, WriteFailureReason(error.code)),
         platform::MB_ICONHAND);
  }
}

bool RunCorrectionHistoryDialog(ReaderHost& host) {
  if (!store::ReadCorrectionLog().has_value()) {
    host.ShowMessage(kMsgHistoryUnreadable, kCaptionError, platform::MB_ICONHAND);
    return false;
  }
  CorrectionHistoryDialog dialog(host);
  platform::RunModalDialog(kDlgKoreksi, host.owner(), dialog);
  return true;
}

}  // namespace reader
