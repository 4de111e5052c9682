#pragma once
// Runs the event loop until `condition` holds or `timeout_ms` passed; the
// condition's last value. QtTest's QTRY_ macros report to QtTest, not to
// GoogleTest, so a GoogleTest test waits with this instead:
//   EXPECT_TRUE(WaitUntil([&] { return window.Dc().Pixel(30, 10) == yellow; }));

#include <QDeadlineTimer>
#include <QTest>

namespace testing_support {

template <typename Condition>
bool WaitUntil(Condition condition, int timeout_ms = 5000) {
  QDeadlineTimer deadline(timeout_ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(5);
  }
  return true;
}

}  // namespace testing_support
