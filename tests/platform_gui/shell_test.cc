// Starting programs and the help seam.
#include "platform/gui/shell.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "tests/support/wait_until.h"

namespace platform {
namespace {

// A program that writes its arguments, one per line, into `out`.
QString WriteProgram(const QString& dir, const QString& name, const QString& out) {
  const QString path = dir + "/" + name;
  QFile file(path);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  // The quoted "$@" keeps each argument whole, so an argument with spaces still gives one line.
  // The shell is named by its full path and the loop needs only builtins, so the script runs even
  // when PATH holds nothing but the test's directory.
  file.write(
      ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'\n").toUtf8());
  // Closing writes the script out, and Linux refuses to run a file that is still open for writing.
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// Replaces PATH for the length of a scope. The old value is saved in the initialiser, before the
// body overwrites it, and put back on destruction, also when an ASSERT leaves the test early.
class PathGuard {
 public:
  explicit PathGuard(const QString& path) : saved_(qgetenv("PATH")) {
    qputenv("PATH", path.toLocal8Bit());
  }
  ~PathGuard() { qputenv("PATH", saved_); }

 private:
  QByteArray saved_;
};

TEST(ShellTest, RecorderTakesTheStartInstead) {
  ProgramStartRecorder starts;
  EXPECT_TRUE(StartProgram("write.exe", "quran.dat"));
  // Until this call the recorder reports success. A start that is answered with false is still
  // recorded, hence two calls.
  starts.SetResult(false);
  EXPECT_FALSE(StartProgram("almanu.exe", ""));
  ASSERT_EQ(starts.Calls().size(), 2u);
  EXPECT_EQ(starts.Calls()[0].program, "write.exe");
  EXPECT_EQ(starts.Calls()[0].argument, "quran.dat");
  EXPECT_EQ(starts.Calls()[1].program, "almanu.exe");
}

TEST(ShellTest, FindsProgramsWithOrWithoutExeAndNotInTheCurrentDirectory) {
  QTemporaryDir bin, work;
  // One program lies on PATH and the other in the directory that becomes current, so each lookup
  // shows which place was searched.
  const QString program = WriteProgram(bin.path(), "almanu", work.path() + "/out");
  WriteProgram(work.path(), "editor", work.path() + "/out");
  PathGuard path(bin.path());
  const QString saved = QDir::currentPath();
  QDir::setCurrent(work.path());
  EXPECT_EQ(FindProgram("almanu.exe"), program.toStdString());
  // Both the case and the .exe ending are given up to reach the file "almanu".
  EXPECT_EQ(FindProgram("ALMANU.EXE"), program.toStdString());
  EXPECT_EQ(FindProgram("almanu"), program.toStdString());
  EXPECT_EQ(FindProgram("editor"), "");    // only beside us and along PATH
  EXPECT_NE(FindProgram("./editor"), "");  // named with its directory
  EXPECT_EQ(FindProgram("tidak ada"), "");
  EXPECT_EQ(FindProgram(""), "");
  EXPECT_FALSE(StartProgram("tidak ada", ""));
  // Moves out of the temporary directory before it is removed.
  QDir::setCurrent(saved);
}

TEST(ShellTest, TheArgumentArrivesAsOneArgumentUntouchedAndNothingWaits) {
  QTemporaryDir bin;
  const QString out = bin.path() + "/args";
  WriteProgram(bin.path(), "editor", out);
  PathGuard path(bin.path());
  // A shell would split this at the spaces and the semicolon and expand the rest, so only a start
  // without one delivers it unchanged.
  const std::string argument = "quran dat; rm -rf \"$HOME\" `id` $(id) 'x'";
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(StartProgram("editor.exe", argument, bin.path().toStdString()));
  EXPECT_LT(clock.elapsed(), 2000);
  // The program runs on its own, and its output file exists before it is filled, so the wait is
  // for a size above zero.
  EXPECT_TRUE(
      testing_support::WaitUntil([&] { return QFile::exists(out) && QFile(out).size() > 0; }));
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), argument + "\n");
}

TEST(ShellTest, WriteExeOpensTheFileWithTheDesktopsEditorUnlessSuchAProgramExists) {
  QTemporaryDir bin, work;
  const QString out = bin.path() + "/args";
  // PATH holds only this directory, so the desktop's real xdg-open cannot be found.
  PathGuard path(bin.path());
  EXPECT_FALSE(StartProgram("write.exe", "quran.dat", work.path().toStdString()))
      << "no xdg-open, no editor";
  WriteProgram(bin.path(), "xdg-open", out);
  ASSERT_TRUE(StartProgram("WRITE.EXE", "QURAN.DAT", work.path().toStdString()));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) && QFile(out).size() > 0, 5000);
  QFile opened(out);
  ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
  // The opener receives the full path, joined from the working directory and the name, with the
  // name's case kept.
  EXPECT_EQ(opened.readAll().toStdString(), (work.path() + "/QURAN.DAT\n").toStdString());
  opened.close();
  // Without this the next wait would be satisfied by the old output.
  QFile::remove(out);

  WriteProgram(bin.path(), "write", out);  // another program, not ours to start for it
  ASSERT_TRUE(StartProgram("write.exe", "QURAN.DAT", work.path().toStdString()));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) && QFile(out).size() > 0, 5000);
  QFile again(out);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  // Still the full path, so xdg-open ran and not "write", although "almanu.exe" does find "almanu"
  // above.
  EXPECT_EQ(again.readAll().toStdString(), (work.path() + "/QURAN.DAT\n").toStdString());
  again.close();
  QFile::remove(out);

  WriteProgram(bin.path(), "write.exe", out);
  ASSERT_TRUE(StartProgram("write.exe", "QURAN.DAT", work.path().toStdString()));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) && QFile(out).size() > 0, 5000);
  QFile own(out);
  ASSERT_TRUE(own.open(QIODevice::ReadOnly));
  // A program with the exact name gets the argument as given, without the directory in front.
  EXPECT_EQ(own.readAll().toStdString(), "QURAN.DAT\n") << "the program of that name";
}

TEST(HelpTest, RecorderAndViewer) {
  {
    // The inner scope ends the recorder, so the calls after it go to the viewer.
    HelpRecorder help;
    EXPECT_TRUE(ShowHelp(nullptr, "kalimo.hlp", HELP_CONTEXT, 1303));
    EXPECT_TRUE(ShowHelp(nullptr, "kalimo.hlp", HELP_INDEX, 77));
    ASSERT_EQ(help.Calls().size(), 2u);
    EXPECT_EQ(help.Calls()[0].file, "kalimo.hlp");
    EXPECT_EQ(help.Calls()[0].topic, 1303);
    EXPECT_EQ(help.Calls()[1].command, HELP_INDEX);
    // HELP_INDEX takes no topic: the 77 passed in is recorded as 0.
    EXPECT_EQ(help.Calls()[1].topic, 0);
  }
  EXPECT_FALSE(ShowHelp(nullptr, "kalimo.hlp", HELP_CONTEXT, 1));  // no viewer yet
  HelpRequest seen;
  // The viewer holds a reference to the local seen, so it has to be cleared before the test ends.
  SetHelpViewer([&seen](QWidget*, const HelpRequest& request) {
    seen = request;
    return true;
  });
  EXPECT_TRUE(ShowHelp(nullptr, "kalimo.hlp", HELP_CONTEXT, 1305));
  EXPECT_EQ(seen.topic, 1305);
  SetHelpViewer({});
  // With the viewer cleared, help fails again as it did before one was set.
  EXPECT_FALSE(ShowHelp(nullptr, "kalimo.hlp", HELP_CONTEXT, 1));
}

}  // namespace
}  // namespace platform
