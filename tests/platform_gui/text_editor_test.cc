// Which outside editor starts: the desktop's default for plain text when it
// is graphical, else a known graphical editor, else the program named; and
// that a started editor is watched until it ends.
#include "platform/gui/text_editor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>

#include "platform/gui/shell.h"
#include "tests/support/wait_until.h"

namespace platform {
namespace {

// The variables the lookup reads, set for one test and given back after it.
class Environment {
 public:
  void Set(const char* name, const QString& value) {
    if (!saved_.count(name)) saved_[name] = qgetenv(name);
    qputenv(name, value.toLocal8Bit());
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) qputenv(name.c_str(), value);
  }

 private:
  std::map<std::string, QByteArray> saved_;
};

class TextEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    for (const char* dir : {"bin", "config", "data/applications", "system/applications"})
      ASSERT_TRUE(QDir(root_.path()).mkpath(dir));
    env_.Set("PATH", Path("bin"));
    env_.Set("XDG_CONFIG_HOME", Path("config"));
    env_.Set("XDG_CONFIG_DIRS", Path("no-such-dir"));
    env_.Set("XDG_DATA_HOME", Path("data"));
    env_.Set("XDG_DATA_DIRS", Path("system"));
  }
  QString Path(const QString& name) const { return root_.path() + "/" + name; }
  void Write(const QString& name, const QByteArray& text, bool program = false) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    if (program) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void Program(const QString& name, const QByteArray& script = "#!/bin/sh\nexit 0\n") {
    Write("bin/" + name, script, true);
  }

  QTemporaryDir root_;
  Environment env_;
};

TEST_F(TextEditorTest, TheDesktopsDefaultWhenGraphicalElseAKnownEditorElseNone) {
  EXPECT_EQ(FindTextEditor("write.exe"), std::nullopt) << "nothing installed";

  // The default runs in a terminal: passed over for a known graphical one.
  Write("config/mimeapps.list", "[Default Applications]\ntext/plain=vim.desktop;\n");
  Write("system/applications/vim.desktop",
        "[Desktop Entry]\nName=Vim\nExec=vim %F\nTerminal=true\n");
  Program("vim");
  Program("mousepad");
  Program("xedit");
  std::optional<TextEditorCommand> found = FindTextEditor("write.exe");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->program, Path("bin/mousepad").toStdString());
  EXPECT_EQ(found->name, "mousepad");

  // A graphical default: its own words, its name, the file's field code out.
  Write("data/applications/catatan.desktop",
        "[Desktop Entry]\nName=Catatan\nExec=catatan --jendela-baru \"%F\" %U\n"
        "Terminal=false\n");
  Write("config/mimeapps.list",
        "[Added Associations]\ntext/plain=vim.desktop;\n"
        "[Default Applications]\ntext/plain=tidak-ada.desktop;catatan.desktop;\n");
  Program("catatan");
  found = FindTextEditor("WRITE.EXE");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->program, Path("bin/catatan").toStdString());
  EXPECT_EQ(found->fixed, std::vector<std::string>{"--jendela-baru"});
  EXPECT_EQ(found->name, "Catatan");

  // Without a default, the associations of the desktop's cache.
  Write("config/mimeapps.list", "");
  Write("system/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=catatan.desktop;\n");
  Write("system/applications/catatan.desktop",
        "[Desktop Entry]\nName=Catatan sistem\nExec=catatan %f\n");
  QFile::remove(Path("data/applications/catatan.desktop"));
  found = FindTextEditor("write.exe");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->name, "Catatan sistem");
  EXPECT_TRUE(found->fixed.empty());

  // Any other name is the program of that name, or none.
  found = FindTextEditor("xedit");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->program, Path("bin/xedit").toStdString());
  EXPECT_EQ(FindTextEditor("tidak-ada"), std::nullopt);
}

TEST_F(TextEditorTest, AStartedEditorGetsTheFileAsOneArgumentAndIsWatchedUntilItEnds) {
  const QString out = Path("arguments");
  Program("catatan",
          ("#!/bin/sh\n/bin/sleep 0.3\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out +
           "'\n")
              .toUtf8());
  bool ended = false;
  const std::string file = Path("QURAN 1; $(x).DAT").toStdString();
  EXPECT_EQ(StartTextEditor("catatan", file, [&] { ended = true; }), "catatan");
  EXPECT_FALSE(ended);
  ASSERT_TRUE(testing_support::WaitUntil([&] { return ended; }));
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(), file + "\n");

  EXPECT_EQ(StartTextEditor("tidak-ada", file, [] {}), std::nullopt);

  ProgramStartRecorder starts;
  ended = false;
  EXPECT_EQ(StartTextEditor("write.exe", "QURAN.DAT", [&] { ended = true; }), "write.exe");
  ASSERT_EQ(starts.Calls().size(), 1u);
  EXPECT_EQ(starts.Calls()[0].argument, "QURAN.DAT");
  EXPECT_FALSE(ended);
  starts.EndEditor();
  EXPECT_TRUE(ended);
  starts.SetResult(false);
  EXPECT_EQ(StartTextEditor("write.exe", "QURAN.DAT", [] {}), std::nullopt);
}

}  // namespace
}  // namespace platform
