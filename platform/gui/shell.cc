#include "platform/gui/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <utility>

#include "platform/gui/qt_text.h"

namespace platform {
namespace {

ProgramStartRecorder* g_start_recorder = nullptr;
HelpRecorder* g_help_recorder = nullptr;

HelpViewer& Viewer() {
  static HelpViewer viewer;
  return viewer;
}

bool IsProgram(const QFileInfo& info) { return info.isFile() && info.isExecutable(); }

// The names a program may have on disk: as given, and without ".exe".
QStringList Candidates(const QString& name, bool exact) {
  QStringList names{name};
  if (!exact && name.size() > 4 && name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
    names << name.left(name.size() - 4);
  return names;
}

// `name` in `dir`, exact or without regard to case.
QString FindIn(const QDir& dir, const QString& name, bool exact_name) {
  for (const QString& candidate : Candidates(name, exact_name)) {
    const QFileInfo exact(dir.filePath(candidate));
    if (IsProgram(exact)) return exact.absoluteFilePath();
  }
  const QStringList entries = dir.entryList(QDir::Files | QDir::Executable);
  for (const QString& candidate : Candidates(name, exact_name)) {
    for (const QString& entry : entries) {
      if (entry.compare(candidate, Qt::CaseInsensitive) == 0) {
        const QFileInfo info(dir.filePath(entry));
        if (IsProgram(info)) return info.absoluteFilePath();
      }
    }
  }
  return {};
}

QString Directory(std::string_view directory) {
  return directory.empty() ? QDir::currentPath() : ToQString(directory);
}

// `exact_name`: only the name as given, not also without its ".exe".
std::string Find(std::string_view program, std::string_view directory, bool exact_name) {
  QString name = ToQString(program).trimmed();
  name.replace(u'\\', u'/');
  if (name.isEmpty()) return {};
  QString found;
  if (name.contains(u'/')) {
    const QFileInfo info(QDir(Directory(directory)), name);
    found = FindIn(info.absoluteDir(), info.fileName(), exact_name);
  } else {
    // Beside the running program, then along PATH; never the current
    // directory, which holds the user's files.
    QStringList dirs{QCoreApplication::applicationDirPath()};
    dirs << QString::fromLocal8Bit(qgetenv("PATH")).split(u':', Qt::SkipEmptyParts);
    for (const QString& dir : dirs) {
      if (dir.isEmpty() || !QDir::isAbsolutePath(dir)) continue;
      found = FindIn(QDir(dir), name, exact_name);
      if (!found.isEmpty()) break;
    }
  }
  return found.toStdString();
}

// "write.exe", the old desktop's own text editor, which here stands for
// this desktop's. (A "write" here is another program: it sends messages to
// users.)
bool IsDesktopEditor(std::string_view program) {
  return ToQString(program).trimmed().compare(QStringLiteral("write.exe"), Qt::CaseInsensitive) ==
         0;
}

// Opens `argument` with the desktop's default application for it, as
// xdg-open does; false when there is no xdg-open or nothing to open.
bool OpenWithDesktop(std::string_view argument, std::string_view directory) {
  const std::string opener = Find("xdg-open", {}, true);
  if (opener.empty() || argument.empty()) return false;
  const QString file = QDir(Directory(directory)).absoluteFilePath(ToQString(argument));
  return QProcess::startDetached(QString::fromStdString(opener), {file}, Directory(directory));
}

}  // namespace

std::string FindProgram(std::string_view program, std::string_view directory) {
  return Find(program, directory, IsDesktopEditor(program));
}

bool StartProgram(std::string_view program, std::string_view argument, std::string_view directory) {
  if (g_start_recorder != nullptr) {
    g_start_recorder->calls_.push_back(
        {std::string(program), std::string(argument), std::string(directory)});
    return g_start_recorder->result_;
  }
  const std::string path = FindProgram(program, directory);
  if (path.empty()) return IsDesktopEditor(program) && OpenWithDesktop(argument, directory);
  QStringList arguments;
  if (!argument.empty()) arguments << ToQString(argument);
  return QProcess::startDetached(QString::fromStdString(path), arguments, Directory(directory));
}

ProgramStartRecorder::ProgramStartRecorder() : previous_(g_start_recorder) {
  g_start_recorder = this;
}
ProgramStartRecorder::~ProgramStartRecorder() { g_start_recorder = previous_; }

void ProgramStartRecorder::EndEditor() {
  std::function<void()> ended = std::move(editor_ended_);
  editor_ended_ = nullptr;
  if (ended) ended();
}

namespace shell_detail {

std::optional<bool> RecordEditorStart(std::string_view program, std::string_view file,
                                      std::function<void()>& ended) {
  if (g_start_recorder == nullptr) return std::nullopt;
  g_start_recorder->calls_.push_back({std::string(program), std::string(file), {}});
  if (g_start_recorder->result_) g_start_recorder->editor_ended_ = std::move(ended);
  return g_start_recorder->result_;
}

}  // namespace shell_detail

bool ShowHelp(QWidget* owner, std::string_view file, int command, int topic) {
  HelpRequest request{std::string(file), command, command == HELP_CONTEXT ? topic : 0,
                      owner != nullptr};
  if (g_help_recorder != nullptr) {
    g_help_recorder->calls_.push_back(request);
    return g_help_recorder->result_;
  }
  const HelpViewer& viewer = Viewer();
  return viewer ? viewer(owner, request) : false;
}

void SetHelpViewer(HelpViewer viewer) { Viewer() = std::move(viewer); }

HelpRecorder::HelpRecorder() : previous_(g_help_recorder) { g_help_recorder = this; }
HelpRecorder::~HelpRecorder() { g_help_recorder = previous_; }

}  // namespace platform
