/*
 * Finds an editor for a file, starts it detached and polls until it is gone. A start first offers
 * itself to the recorder; otherwise the name is resolved to a command, the file is appended as the
 * last argument, and a timer checks the process id. For the desktop's own editor, MIME lists yield
 * desktop entry ids, each entry is read and its Exec line split, and the built-in list is the
 * fallback. Nothing is cached between calls except that list, so a changed default counts at the
 * next start.
 */
#include "platform/gui/text_editor.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <cerrno>
#include <utility>

#include "platform/gui/qt_text.h"
#include "platform/gui/shell.h"

namespace platform {
namespace {

constexpr int kEditorWatchInterval = 250;  // milliseconds

// A variable that is set but empty counts as unset, so the fallback applies to both.
QString Env(const char* name, const QString& fallback) {
  const QString value = QString::fromLocal8Bit(qgetenv(name));
  return value.isEmpty() ? fallback : value;
}

QStringList Dirs(const char* name, const QString& fallback) {
  return Env(name, fallback).split(u':', Qt::SkipEmptyParts);
}

// The order is the precedence: the user's directory comes before the system ones, and callers stop
// at the first usable answer.
QStringList ConfigDirs() {
  return QStringList{Env("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"))}
         << Dirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QStringList ApplicationDirs() {
  QStringList dirs{Env("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
  dirs << Dirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
  for (QString& dir : dirs) dir += QStringLiteral("/applications");
  return dirs;
}

// The values of `key` in group `group` of a desktop-style file.
QStringList ValuesOf(const QString& path, const QString& group, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  bool in_group = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(u'[')) {
      in_group = line == u'[' + group + u']';
    } else if (in_group && line.startsWith(key + u'=')) {
      // The first matching line in the group wins. The "=" is part of the match, so "Name" does
      // not pick up a translated "Name[de]=" line.
      return line.mid(key.size() + 1).split(u';', Qt::SkipEmptyParts);
    }
  }
  return {};
}

// The desktop entries that open plain text, the user's choice first.
QStringList PlainTextHandlers() {
  const QString type = QStringLiteral("text/plain");
  QStringList handlers;
  QStringList lists;
  for (const QString& dir : ConfigDirs()) lists << dir + QStringLiteral("/mimeapps.list");
  for (const QString& dir : ApplicationDirs()) lists << dir + QStringLiteral("/mimeapps.list");
  for (const QString& list : lists)
    handlers << ValuesOf(list, QStringLiteral("Default Applications"), type);
  for (const QString& dir : ApplicationDirs())
    handlers << ValuesOf(dir + QStringLiteral("/mimeinfo.cache"), QStringLiteral("MIME Cache"),
                         type);
  return handlers;
}

// An Exec line split into its words as the desktop entry format quotes
// them, the file's field codes taken out.
QStringList ExecWords(const QString& exec) {
  QStringList words;
  QString word;
  // `any` remembers that a quote was opened, so that "" still yields an empty word, while a run of
  // blanks yields none.
  bool quoted = false, any = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      // Within quotes a backslash makes the next character literal, so \" does not end the quoted
      // part. Outside quotes it is an ordinary character.
      if (c == u'\\' && i + 1 < exec.size()) {
        word += exec[++i];
      } else if (c == u'"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == u'"') {
      quoted = any = true;
    } else if (c == u' ' || c == u'\t') {
      if (any || !word.isEmpty()) words << word;
      word.clear();
      any = false;
    } else {
      word += c;
    }
  }
  if (any || !word.isEmpty()) words << word;
  QStringList kept;
  for (const QString& w : words) {
    if (w.size() == 2 && w[0] == u'%') continue;  // %f, %F, %u, %U, %i, %c, %k
    kept << QString(w).replace(QStringLiteral("%%"), QStringLiteral("%"));
  }
  return kept;
}

// The command of desktop entry `id` when it is a graphical program that is
// installed.
std::optional<TextEditorCommand> FromDesktopEntry(const QString& id) {
  // The first directory that has the entry decides. A user's copy that is hidden or runs in a
  // terminal therefore also rules out the system's entry of the same id.
  for (const QString& dir : ApplicationDirs()) {
    const QString path = dir + u'/' + id;
    if (!QFileInfo::exists(path)) continue;
    const QString group = QStringLiteral("Desktop Entry");
    const auto value = [&](const char* key) {
      // ValuesOf splits at semicolons; joining puts back those inside a Name or an Exec line. A
      // missing key gives an empty string.
      return ValuesOf(path, group, QString::fromLatin1(key)).join(u';');
    };
    if (value("Terminal").compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
        value("Hidden").compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
      return std::nullopt;
    const QStringList words = ExecWords(value("Exec"));
    if (words.isEmpty()) return std::nullopt;
    const std::string program = FindProgram(ToCp1252(words.first()));
    if (program.empty()) return std::nullopt;
    TextEditorCommand command{program, {}, ToCp1252(value("Name"))};
    for (qsizetype i = 1; i < words.size(); ++i) command.fixed.push_back(words[i].toStdString());
    if (command.name.empty()) command.name = ToCp1252(QFileInfo(words.first()).fileName());
    return command;
  }
  return std::nullopt;
}

// Whether process `pid` still runs: it exists and is no zombie waiting for
// whoever adopted it to collect it.
bool Running(qint64 pid) {
  // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but
  // belongs to someone else, so it counts as running.
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  // The state letter follows the name in parentheses, and the name may itself hold ")". In "42 (a)
  // b) Z 1" the last ")" is the one before " Z", so the letter is two characters after it.
  const qsizetype after_name = line.lastIndexOf(')');
  return after_name < 0 || after_name + 2 >= line.size() || line[after_name + 2] != 'Z';
}

bool IsDesktopEditorName(std::string_view program) {
  return ToQString(program).trimmed().compare(QStringLiteral("write.exe"), Qt::CaseInsensitive) ==
         0;
}

}  // namespace

const std::vector<TextEditorCommand>& KnownTextEditors() {
  static const std::vector<TextEditorCommand> editors = {
      {"gnome-text-editor", {"--standalone"}, "gnome-text-editor"},
      {"gedit", {"--standalone"}, "gedit"},
      {"kate", {"--block", "--new"}, "kate"},
      {"kwrite", {}, "kwrite"},
      {"mousepad", {}, "mousepad"},
      {"pluma", {}, "pluma"},
      {"xed", {}, "xed"},
      {"featherpad", {}, "featherpad"},
      {"leafpad", {}, "leafpad"},
      {"geany", {"--new-instance"}, "geany"},
      {"xedit", {}, "xedit"},
  };
  return editors;
}

std::optional<TextEditorCommand> FindTextEditor(std::string_view program) {
  if (IsDesktopEditorName(program) && FindProgram(program).empty()) {
    for (const QString& id : PlainTextHandlers())
      if (auto command = FromDesktopEntry(id)) return command;
    for (const TextEditorCommand& known : KnownTextEditors()) {
      const std::string path = FindProgram(known.program);
      if (!path.empty()) return TextEditorCommand{path, known.fixed, known.name};
    }
    return std::nullopt;
  }
  const std::string path = FindProgram(program);
  if (path.empty()) return std::nullopt;
  return TextEditorCommand{path, {}, ToCp1252(QFileInfo(QString::fromStdString(path)).fileName())};
}

std::optional<std::string> StartTextEditor(std::string_view program, std::string_view file,
                                           std::function<void()> ended) {
  // Asked before any lookup, so a recorded start does not depend on which editors are installed.
  // `ended` must not be moved from here, as the timer below still needs it.
  if (const std::optional<bool> recorded = shell_detail::RecordEditorStart(program, file, ended))
    return *recorded ? std::optional<std::string>(std::string(program)) : std::nullopt;
  const std::optional<TextEditorCommand> command = FindTextEditor(program);
  if (!command) return std::nullopt;
  QStringList arguments;
  for (const std::string& word : command->fixed) arguments << QString::fromStdString(word);
  arguments << ToQString(file);
  // Detached, so that the editor outlives a reader that ends first; its end
  // is seen by looking for the process now and then.
  qint64 pid = 0;
  // The id must be positive, because kill() takes zero and negative numbers as process groups,
  // which would make the watch test the wrong thing.
  if (!QProcess::startDetached(QString::fromStdString(command->program), arguments, QString(),
                               &pid) ||
      pid <= 0)
    return std::nullopt;
  // The timer needs this thread's event loop to run. It belongs to the application object and goes
  // with it, after which `ended` is no longer called.
  auto* watch = new QTimer(QCoreApplication::instance());
  watch->setInterval(kEditorWatchInterval);
  QObject::connect(watch, &QTimer::timeout, watch, [watch, pid, ended = std::move(ended)] {
    if (Running(pid)) return;
    // Stopped before `ended` runs, so that an event loop opened inside the callback cannot fire
    // the timer again and report the end twice. Deletion is deferred because this lambda belongs
    // to the timer's connection and is still executing.
    watch->stop();
    watch->deleteLater();
    if (ended) ended();
  });
  watch->start();
  return command->name;
}

}  // namespace platform
