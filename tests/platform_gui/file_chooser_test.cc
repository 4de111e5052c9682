// The open-file dialog driven through its real widgets: caption, labels, the
// preselected type, the default extension, programs under "*.exe", a path
// that must exist, and the current directory left as it was.
#include "platform/gui/file_chooser.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "platform/gui/message_box.h"

namespace platform {
namespace {

// Drives the open-file dialog by queuing steps on a timer and then making the blocking call, which
// returns a path or nothing. Every request offers the same four types, with type_index counting
// from 1, so 3 selects *.tma. The fixture supplies a temporary directory and remembers the current
// one, which the dialog must leave unchanged. The queued steps have to close the dialog, or the
// call would not return. The last test replaces the dialog with a recorder that gives prepared
// answers.
OpenFileRequest Request(const QString& dir, int index, const char* extension) {
  OpenFileRequest request;
  request.title = "Cari nama path dan file";
  request.types = {{"Editor (*.exe)", "*.exe"},
                   {"Program lain (*.exe)", "*.exe"},
                   {"Tema (*.tma)", "*.tma"},
                   {"Semua (*.*)", "*.*"}};
  request.type_index = index;
  request.initial_dir = dir.toStdString();
  request.default_extension = extension;
  request.name_label = "&Nama Data:";
  request.directory_label = "Di&rectory:";
  request.types_label = "&Format Data:";
  request.ok_text = "&OK";
  request.cancel_text = "&Batal";
  request.missing_path_text = "Path tidak ada.";
  return request;
}

// Runs `steps` on the dialog once it is open.
void WhenOpen(std::function<void(QFileDialog&)> steps) {
  // Must be called before GetOpenFileName, whose event loop fires the timer. The steps are copied
  // into the lambda because this function has returned by then; what they capture by reference
  // lives in the test, which is still waiting in the call.
  QTimer::singleShot(50, [steps] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    steps(*dialog);
  });
}

void Type(QFileDialog& dialog, const QString& name) {
  // Found by its object name inside Qt's own file dialog, so the tests work only with that dialog
  // and not with a native one.
  auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClicks(edit, name);
  // Enter accepts the name as a user would, so the checks on path and extension run as well.
  QTest::keyClick(edit, Qt::Key_Return);
}

class FileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // One file fits *.tma only if case is ignored, the other fits none of the types but *.*.
    for (const char* name : {"DOA.TMA", "catatan.txt"}) {
      QFile file(dir_.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile program(dir_.filePath("editor"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The owner's execute bit is what marks this file as a program, as its name has no extension.
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QTemporaryDir dir_;
  // Read when the fixture is built, before a dialog has run, so the tests can compare it
  // afterwards.
  QString cwd_ = QDir::currentPath();
};

TEST_F(FileChooserTest, ANewNameGetsTheDefaultExtensionInTheCaptionedDialog) {
  QString title, name_label, types_label, filter, ok;
  WhenOpen([&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    name_label = dialog.findChild<QLabel*>("fileNameLabel")->text();
    types_label = dialog.findChild<QLabel*>("fileTypeLabel")->text();
    filter = dialog.selectedNameFilter();
    ok = dialog.labelText(QFileDialog::Accept);
    // No file has this name and it has no extension, so the default one is added and baru becomes
    // baru.tma. The file need not exist.
    Type(dialog, "baru");
  });
  const auto path = GetOpenFileName(nullptr, Request(dir_.path(), 3, "tma"));
  EXPECT_EQ(title, "Cari nama path dan file");
  EXPECT_EQ(name_label, "&Nama Data:");
  EXPECT_EQ(types_label, "&Format Data:");
  EXPECT_EQ(ok, "&OK");
  EXPECT_EQ(filter, "Tema (*.tma)");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, dir_.filePath("baru.tma").toStdString());
  EXPECT_EQ(QDir::currentPath(), cwd_);
}

// "*.exe" offers the programs, which have no extension here, and "*.*"
// every file, also one without a point in its name.
TEST_F(FileChooserTest, ProgramsWithoutExtensionAreOfferedAndComeBackAsTheyAreNamed) {
  // Types 1 and 2 are both *.exe and must hide catatan.txt; type 4 is *.* and must show it.
  for (const auto& [type, text_wanted] : {std::pair{1, false}, {2, false}, {4, true}}) {
    SCOPED_TRACE(type);
    // Starts as the opposite of the wanted value, so the test fails if the steps never run.
    bool program_usable = false, text_shown = !text_wanted;
    WhenOpen([&](QFileDialog& dialog) {
      auto* view = dialog.findChild<QAbstractItemView*>("treeView");
      ASSERT_NE(view, nullptr);
      // Qt's file model reads the directory in the background, so the rows are awaited for up to 3
      // seconds before they are looked at.
      QAbstractItemModel* model = view->model();
      (void)QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= 1; }, 3000);
      text_shown = false;
      for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (index.data().toString() == "editor")
          program_usable = (model->flags(index) & Qt::ItemIsEnabled) != 0;
        if (index.data().toString() == "catatan.txt") text_shown = true;
      }
      Type(dialog, "editor");
    });
    const auto path = GetOpenFileName(nullptr, Request(dir_.path(), type, "exe"));
    EXPECT_TRUE(program_usable);
    EXPECT_EQ(text_shown, text_wanted);
    ASSERT_TRUE(path.has_value());
    // The default extension is exe here, but editor exists under the typed name, so nothing is
    // added, unlike with baru above.
    EXPECT_EQ(*path, dir_.filePath("editor").toStdString());
  }
}

TEST_F(FileChooserTest, AMissingDirectoryIsRefusedAndCancelGivesNothing) {
  // Has to exist before the dialog opens, so that the message about the path is recorded and no
  // real box waits for an answer.
  MessageBoxRecorder boxes;
  bool still_open = false;
  WhenOpen([&](QFileDialog& dialog) {
    Type(dialog, "tidak_ada/baru");
    // Noted straight after the refusal, before the next two lines close the dialog.
    still_open = dialog.isVisible();
    QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);  // any button first
    // The button clicked may or may not have closed the dialog, so it is rejected only if still
    // open. Both ways must give no path.
    if (dialog.isVisible()) dialog.reject();
  });
  EXPECT_EQ(GetOpenFileName(nullptr, Request(dir_.path(), 3, "tma")), std::nullopt);
  EXPECT_TRUE(still_open);
  ASSERT_FALSE(boxes.Calls().empty());
  EXPECT_EQ(boxes.Calls()[0].text, "Path tidak ada.");
  EXPECT_EQ(QDir::currentPath(), cwd_);
}

TEST(FileChooserRecorderTest, AnswersInOrderThenCancels) {
  FileChooserRecorder chooser;
  chooser.SetNextAnswer("C:\\DATA\\DOA.TMA");
  OpenFileRequest request;
  request.type_index = 3;
  EXPECT_EQ(GetOpenFileName(nullptr, request), "C:\\DATA\\DOA.TMA");
  // The one prepared answer is used up, so the second call acts like a cancel. It is still logged,
  // which makes two calls.
  EXPECT_EQ(GetOpenFileName(nullptr, request), std::nullopt);
  ASSERT_EQ(chooser.Calls().size(), 2u);
  EXPECT_EQ(chooser.Calls()[0].type_index, 3);
}

}  // namespace
}  // namespace platform
