/*
 * Asks the user for a file with Qt's own file dialog, or takes a queued answer when a recorder
 * exists. GetOpenFileName builds the dialog from the request and puts a proxy model between it and
 * the file system model; each change of file type sets the proxy's mode, which decides what is
 * listed and usable. On confirming, FileDialog checks the directory before the dialog may close.
 * The path then gets its default extension if it needs one.
 */
#include "platform/gui/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStringList>

#include "platform/gui/message_box.h"
#include "platform/gui/qt_text.h"

namespace platform {
namespace {

// The newest living recorder, or null for real dialogs. Each recorder keeps the one before it and
// puts it back, so they must be destroyed in reverse order.
FileChooserRecorder* g_chooser_recorder = nullptr;

// Executable files stay usable under an "*.exe" type, which the file system
// model would gray: programs here have no extension. Under "*.*" every file
// is shown and usable, as that pattern meant on the old desktop, also a name
// without a point (which the model's "*.*" would leave out).
class ProgramsToo : public QSortFilterProxyModel {
 public:
  // kPattern leaves filtering to the file system model, which hides what does not match. In the
  // other two modes the model only grays such files, and the proxy enables all of them or just the
  // programs.
  enum class Mode { kPattern, kProgramsToo, kEveryFile };
  explicit ProgramsToo(QObject* parent) : QSortFilterProxyModel(parent) {}
  void set_mode(Mode mode) {
    mode_ = mode;
    // Grayed rather than hidden, so that the programs can be found.
    if (auto* model = qobject_cast<QFileSystemModel*>(sourceModel()))
      model->setNameFilterDisables(mode != Mode::kPattern);
    // Rows already judged under the old mode must be filtered again.
    invalidate();
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
    if (mode_ == Mode::kEveryFile || (mode_ == Mode::kProgramsToo && IsProgram(mapToSource(index))))
      flags |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return flags;
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    if (mode_ != Mode::kProgramsToo) return true;
    // The row and parent belong to the source model, so this index goes straight to the model and
    // IsProgram, without mapToSource as in flags().
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    auto* model = static_cast<QFileSystemModel*>(sourceModel());
    // What the name filter grays and is no program: left out.
    return model->isDir(index) || IsProgram(index) ||
           (model->flags(index) & Qt::ItemIsEnabled) != 0;
  }

 private:
  bool IsProgram(const QModelIndex& source) const {
    auto* model = static_cast<QFileSystemModel*>(sourceModel());
    const QFileInfo info = model->fileInfo(source);
    // isFile() is needed because directories usually carry the execute bit too.
    return info.isFile() && info.isExecutable();
  }
  Mode mode_ = Mode::kPattern;
};

class FileDialog : public QFileDialog {
 public:
  FileDialog(QWidget* owner, const OpenFileRequest& request)
      : QFileDialog(owner), request_(request) {}

  void accept() override {
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
      const QFileInfo info(files.first());
      // A directory passes, since the base class handles it by opening it. For
      // "/home/ani/x/new.tma" it is "/home/ani/x" that must exist. Returning without the base
      // accept() keeps the dialog open.
      if (!info.isDir() && !info.absoluteDir().exists()) {
        MessageBox(this, request_.missing_path_text, request_.title, MB_OK | MB_ICONEXCLAMATION);
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  const OpenFileRequest& request_;
};

ProgramsToo::Mode ModeOf(const std::string& pattern) {
  if (pattern == "*.*") return ProgramsToo::Mode::kEveryFile;
  // The whole pattern must be "*.exe", in either case; a list such as "*.exe;*.com" counts as an
  // ordinary pattern.
  if (QString::fromStdString(pattern).compare(QStringLiteral("*.exe"), Qt::CaseInsensitive) == 0)
    return ProgramsToo::Mode::kProgramsToo;
  return ProgramsToo::Mode::kPattern;
}

}  // namespace

std::optional<std::string> GetOpenFileName(QWidget* owner, const OpenFileRequest& request) {
  if (g_chooser_recorder != nullptr) {
    g_chooser_recorder->calls_.push_back(request);
    // The call is recorded even when no answer is left; an empty queue and a queued nullopt both
    // read as cancel.
    if (g_chooser_recorder->answers_.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(g_chooser_recorder->answers_.front());
    g_chooser_recorder->answers_.pop_front();
    return answer;
  }

  const QString current = QDir::currentPath();
  FileDialog dialog(owner, request);
  // The proxy model and the child widgets looked up below exist only in Qt's own dialog, not in
  // the platform's native one.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(ToQString(request.title));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setDirectory(request.initial_dir.empty() ? current
                                                  : QString::fromStdString(request.initial_dir));
  dialog.setLabelText(QFileDialog::FileName, ToQString(request.name_label));
  dialog.setLabelText(QFileDialog::LookIn, ToQString(request.directory_label));
  dialog.setLabelText(QFileDialog::FileType, ToQString(request.types_label));
  dialog.setLabelText(QFileDialog::Accept, ToQString(request.ok_text));
  dialog.setLabelText(QFileDialog::Reject, ToQString(request.cancel_text));
  // Labels show their mnemonic only with a control to go to.
  const auto buddy = [&dialog](const char* label, const char* control) {
    auto* text = dialog.findChild<QLabel*>(label);
    auto* target = dialog.findChild<QWidget*>(control);
    if (text != nullptr && target != nullptr) text->setBuddy(target);
  };
  buddy("lookInLabel", "lookInCombo");
  buddy("fileTypeLabel", "fileTypeCombo");
  buddy("fileNameLabel", "fileNameEdit");
  QStringList filters;
  for (const FileType& type : request.types) filters << ToQString(type.label);
  dialog.setNameFilters(filters);

  auto* programs = new ProgramsToo(&dialog);
  dialog.setProxyModel(programs);
  const auto follow = [&request, programs, &filters](const QString& filter) {
    // filters holds one label per request type in the same order, so the position found is also
    // the index into types. Of two equal labels, the first one's pattern counts.
    const auto at = filters.indexOf(filter);
    programs->set_mode(at >= 0 ? ModeOf(request.types[static_cast<size_t>(at)].pattern)
                               : ProgramsToo::Mode::kPattern);
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
  if (request.type_index >= 1 && request.type_index <= filters.size()) {
    dialog.selectNameFilter(filters[request.type_index - 1]);
    // filterSelected reports the user's picks, so the mode for the preselected type is set by
    // hand. An index of 1 means filters[0]; one out of range leaves kPattern.
    follow(filters[request.type_index - 1]);
  }

  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  // Restored before the early return, so that cancelling keeps the current directory too. The
  // selected paths are absolute and do not depend on it.
  QDir::setCurrent(current);
  if (!chosen) return std::nullopt;
  QString path = QDir::toNativeSeparators(dialog.selectedFiles().first());
  const QFileInfo info(path);
  // With "tma", a new "baru" becomes "baru.tma", while "baru.txt" or an existing "baru" stays as
  // it is.
  if (!request.default_extension.empty() && !info.exists() && !info.fileName().contains(u'.'))
    path += u'.' + QString::fromStdString(request.default_extension);
  return path.toStdString();
}

FileChooserRecorder::FileChooserRecorder() : previous_(g_chooser_recorder) {
  g_chooser_recorder = this;
}
FileChooserRecorder::~FileChooserRecorder() { g_chooser_recorder = previous_; }

}  // namespace platform
