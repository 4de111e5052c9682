#include "reader/editing.h"

#include <sys/stat.h>

#include <QPointer>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/file_names.h"
#include "platform/gui/desktop.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/gui/text_editor.h"
#include "platform/profile.h"
#include "reader/arabic_pane.h"
#include "reader/latin_pane.h"
#include "reader/reindex_dialog.h"
#include "reader/resources/strings.h"
#include "reader/save_dialog.h"
#include "reader/settings_keys.h"
#include "store/verse_text.h"

namespace reader {
namespace {

// The letters a verse line cannot hold, as code points: "U+0101, U+1E63".
std::string LetterList(const std::vector<char32_t>& letters) {
  // Lists at most six letters and marks the rest with dots: seven letters give six codes and ",
  // ...". The longest code, "U+" with eight hex digits and the closing zero, takes 11 of the 16
  // bytes.
  std::string list;
  constexpr size_t kShown = 6;
  for (size_t i = 0; i < letters.size() && i < kShown; ++i) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(letters[i]));
    if (!list.empty()) list += ", ";
    list += code;
  }
  if (letters.size() > kShown) list += ", ...";
  return list;
}

}  // namespace

std::string WriteFailureReason(int error) {
  switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return FormatMessage(kStrReasonDiskFull);
    case EACCES:
    case EPERM:
    case EROFS: return FormatMessage(kStrReasonNoWrite);
    default: return FormatMessage(kStrReasonOther, error);
  }
}

namespace {

void ShowRefusal(ReaderHost& host, const std::string& text) {
  platform::MessageBox(host.owner(), text, kCaptionNotice,
                       platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// The verse box's text as one verse line; empty after a refusal's message,
// or for an empty box.
std::string VerseLine(ReaderHost& host) {
  const store::VerseText text =
      store::VerseLineFromBox(host.verse_box().Text().toUtf8().toStdString());
  using Problem = store::VerseText::Problem;
  switch (text.problem) {
    case Problem::kNone: return text.line;
    case Problem::kEmpty: break;
    case Problem::kTooLong:
      ShowRefusal(host, FormatMessage(kStrVerseTooLong, text.length, store::kMaxLineBytes));
      break;
    case Problem::kNotInCodePage:
      ShowRefusal(host, FormatMessage(kStrVerseNotInCodePage, LetterList(text.letters).c_str()));
      break;
    case Problem::kHash: ShowRefusal(host, FormatMessage(kStrVerseHash)); break;
  }
  return {};
}

}  // namespace

void CopyVerse(ReaderHost& host) {
  platform::EditBox& box = host.verse_box();
  const platform::Selection selection = box.GetSel();
  const bool whole = selection.start == selection.end;
  if (whole) {
    // The whole box without the line end after its last line: pasted into a
    // chat or a document it adds no empty line.
    const QString text = box.Text();
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r')) --end;
    box.SetSel(0, static_cast<int>(end));
  }
  box.Copy();
  // The whole verse goes as it is shown: its Arabic and its Latin, when the
  // panes show them, each on a line before the translation.
  if (whole) {
    QString shown;
    for (const QString& pane : {host.arabic_pane().ShownVerse(), host.latin_pane().ShownVerse()}) {
      if (!pane.isEmpty()) shown += pane + QStringLiteral("\r\n");
    }
    if (!shown.isEmpty()) platform::SetClipboardText(shown + platform::ClipboardText());
  }
  box.SetSel(-1, 0);
  host.DrawToolbar();
  box.ScrollToTop();
}

bool SaveChanges(ReaderHost& host) {
  const SaveAnswer answer = RunSaveDialog(host.owner());
  if (!answer.save) return false;
  store::Scripture& scripture = host.scripture();
  if (host.DataFileBusy()) return false;  // the outside editor holds the text
  const std::string line = VerseLine(host);
  if (line.empty() || !scripture.SaveEditedVerse(line, answer.backup, host)) return false;
  if (scripture.RebuildIndex(host)) {
    // The box shows what the file now holds (inner line breaks joined).
    const store::VerseRef current = scripture.current();
    host.ShowVerse(current.surah, current.verse);
  }
  return true;
}

void Reindex(ReaderHost& host) {
  if (RunReindexDialog(host.owner())) host.scripture().RebuildIndex(host);
}

namespace {

// What tells that an editor changed a file: its time and size.
struct FileStamp {
  long long seconds = -1, nanoseconds = 0, size = -1;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {static_cast<long long>(info.st_mtim.tv_sec), static_cast<long long>(info.st_mtim.tv_nsec),
          static_cast<long long>(info.st_size)};
}

// The editor the reader started has ended: the text is read again, through
// a new index when the editor changed it.
void EditorEnded(ReaderHost& host, const std::string& data_name, const FileStamp& before) {
  store::Scripture& scripture = host.scripture();
  if (StampOf(data_name) != before) {
    if (!scripture.RebuildIndex(host)) return;
  } else if (scripture.data_file() == nullptr && !scripture.OpenDataFile()) {
    return;
  }
  const store::VerseRef current = scripture.current();
  host.ShowVerse(current.surah, current.verse);
}

}  // namespace

void OpenOutsideEditor(ReaderHost& host) {
  platform::SetCursor(platform::Cursor::kWait);
  store::Scripture& scripture = host.scripture();
  // The file's own name: on this file system "quran.dat" may name no file
  // or another one than QURAN.DAT.
  const std::string data_name = scripture.data_file() != nullptr
                                    ? scripture.data_file()->path()
                                    : platform::ResolveName("quran.dat");
  const FileStamp before = StampOf(data_name);
  scripture.CloseDataFile();
  const std::string editor = platform::GetPrivateProfileString(
      kDesktopSection, kEditorKey, kEditorDefault, kMessageBufferSize, host.state().settings_path);
  const QPointer<QWidget> owner = host.owner();
  const std::optional<std::string> started =
      platform::StartTextEditor(editor, data_name, [&host, owner, data_name, before] {
        if (owner != nullptr) EditorEnded(host, data_name, before);
      });
  platform::SetCursor(platform::Cursor::kArrow);
  if (!started) {
    // Nothing holds the text: the reader goes on with it.
    scripture.OpenDataFile();
    host.ShowMessage(kStrEditorMissing, kCaptionNotice, platform::MB_ICONHAND);
    return;
  }
  platform::MessageBox(host.owner(), FormatMessage(kStrEditorStarted, *started), kCaptionNotice,
                       platform::MB_OK | platform::MB_ICONINFORMATION);
}

void ShowSaveProblem(ReaderHost& host, const store::SaveProblem& problem) {
  using Kind = store::SaveProblem::Kind;
  std::string text;
  switch (problem.kind) {
    case Kind::kReopenFailed:
      host.ShowMessage(kStrDataFileMissing, kCaptionError, platform::MB_OK);
      return;
    case Kind::kVerseNotFound: {
      const store::VerseRef current = host.scripture().current();
      text = FormatMessage(kStrVerseNotFound, current.surah, current.verse);
      break;
    }
    case Kind::kReadFailed:
      text = FormatMessage(kStrSaveFailed, FormatMessage(kStrReasonReadFailed).c_str());
      break;
    case Kind::kBackupFailed:
      text = FormatMessage(kStrBackupFailed, WriteFailureReason(problem.error).c_str());
      break;
    case Kind::kRecordFailed:
      text = FormatMessage(kStrRecordFailed, WriteFailureReason(problem.error).c_str());
      break;
    case Kind::kWriteFailed:
    case Kind::kReplaceFailed:
      text = FormatMessage(kStrSaveFailed, WriteFailureReason(problem.error).c_str());
      break;
  }
  platform::MessageBox(host.owner(), text, kCaptionError, platform::MB_OK | platform::MB_ICONHAND);
}

}  // namespace reader
