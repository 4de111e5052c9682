#pragma once
// Plays steps on the modal dialog that the next command opens, one step per
// poll of the event loop. A dialog still open well after the last step fails
// the test and is ended, so that no test waits for ever.
//
//   ModalScript script({[](platform::Dialog& d) { Click(d, 1301); }});
//   QTest::keyClick(window, Qt::Key_F6);   // returns once the dialog closed
//   EXPECT_EQ(script.played(), 1u);

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "platform/gui/dialog.h"
#include "tests/support/wait_until.h"

namespace testing_support {

// Focus changes reach the controls of the active window only.
inline void Activate(QWidget& window) {
  if (QApplication::activeWindow() == &window) return;
  window.activateWindow();
  EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &window; }))
      << "the window is not active";
}

class ModalScript {
 public:
  using Step = std::function<void(platform::Dialog&)>;
  explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  std::size_t played() const { return next_; }

 private:
  void Poll() {
    auto* dialog = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (next_ < steps_.size()) {
      Activate(*dialog);
      steps_[next_++](*dialog);
    } else if (++idle_ > 200) {
      ADD_FAILURE() << dialog->dialog_template().name << " stayed open";
      dialog->EndDialog(0);
    }
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int idle_ = 0;
  QTimer timer_;
};

}  // namespace testing_support
