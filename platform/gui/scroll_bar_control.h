#pragma once
// The scroll bar control. What it sends:
//
//   scroll bar arrow clicked and released      ⇒ WM_VSCROLL (SBS_VERT) or
//                                                WM_HSCROLL id SB_LINEUP,
//                                                then SB_ENDSCROLL
//
// A scroll bar's thumb stays where the program puts it with SetPos: clicks
// only report, as the original control does.

#include <QScrollBar>
#include <utility>

#include "platform/gui/control.h"

namespace platform {

// SCROLLBAR. The range starts empty (0, 0), as the original control's does;
// the arrows report whatever the range.
class ScrollBarControl : public QScrollBar, public Control {
 public:
  ScrollBarControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetRange(int min, int max);
  std::pair<int, int> GetRange() const { return {min_, max_}; }
  int SetPos(int pos);  // the position before; clamped to the range
  int GetPos() const { return pos_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Action(int action);
  void Report(int code, int position);
  unsigned message() const;
  int min_ = 0;
  int max_ = 0;
  int pos_ = 0;
  bool tracking_ = false;
  bool pending_end_ = false;
};

}  // namespace platform
