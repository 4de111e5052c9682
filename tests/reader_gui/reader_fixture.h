#pragma once
// The reader started in a folder of its own with a small QURAN.DAT, for the
// tests that drive its commands and dialogs through the real widgets. A test
// that needs other files writes them in its SetUp after this one's, or before
// it starts the reader.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/gui/dialog.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_box.h"
#include "platform/profile.h"
#include "reader/start_up.h"
#include "store/tables.h"
#include "tests/store/data_file.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class ReaderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes("QURAN.DAT", MakeDataFile());
    WriteBytes("kalimo.hlp", "[0]\r\n");
  }

  // Starts the reader; the test fails when it does not start.
  reader::Reader& Start() {
    auto started = reader::Reader::Start();
    if (auto* code = std::get_if<int>(&started)) {
      ADD_FAILURE() << "start-up ended with " << *code;
      return *reader_;
    }
    reader_ = std::move(std::get<std::unique_ptr<reader::Reader>>(started));
    QWidget* frame = reader_->main_window().window().Widget();
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    return *reader_;
  }
  // Starts the reader and clicks into its window: the first click makes the
  // verse box, on 1:1.
  void StartReading() {
    Start();
    if (reader_ != nullptr) Click(200, 120);
  }

  reader::MainWindow& window() { return reader_->main_window(); }
  reader::ReaderState& state() { return reader_->state(); }
  int H() { return window().OuterHeight(); }
  void Click(int x, int y) {
    QTest::mouseClick(window().window().Client(), Qt::LeftButton, {}, QPoint(x, y));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window().window().Client(), key, modifiers);
  }
  void Command(int id) { window().window().Menu()->Action(id)->trigger(); }
  std::string Verse() { return window().verse_box().TextCp1252(); }
  // The verse being read, as "surah:verse".
  std::string Position() {
    const store::VerseRef v = reader_->scripture().current();
    return std::to_string(v.surah) + ":" + std::to_string(v.verse);
  }
  std::string Setting(const char* section, const char* key) {
    return platform::GetPrivateProfileString(section, key, "<none>", 201, "kalimo.ini");
  }

  // Runs `steps` on the modal dialog captioned `caption` once it is open,
  // then lets the test go on; fails the test if none opens.
  void WhenDialog(const std::string& caption, std::function<void(platform::Dialog&)> steps) {
    auto* timer = new QTimer(QApplication::instance());
    timer->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, caption, steps, tries] {
      auto* dialog = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || dialog->Caption() != caption) {
        if (++*tries > 400) {
          ADD_FAILURE() << "no dialog " << caption;
          timer->deleteLater();
          timer->stop();
        }
        return;
      }
      timer->stop();
      timer->deleteLater();
      steps(*dialog);
    });
    timer->start();
  }
  static void ClickItem(platform::Dialog& dialog, int id) {
    QTest::mouseClick(dialog.Item(id), Qt::LeftButton);
  }
  // The modeless dialog `name` on screen, or null.
  static platform::Dialog* Modeless(std::string_view name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = dynamic_cast<platform::Dialog*>(widget);
      if (dialog != nullptr && dialog->isVisible() && dialog->dialog_template().name == name)
        return dialog;
    }
    return nullptr;
  }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  platform::MessageBoxRecorder boxes_;
  platform::BeepRecorder beeps_;
  // No help recorder here: some tests open the real help viewer. Those that
  // record help requests keep a platform::HelpRecorder of their own.
  std::unique_ptr<reader::Reader> reader_;
};

}  // namespace testing_support
