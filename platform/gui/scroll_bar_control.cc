#include "platform/gui/scroll_bar_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/gui/palette.h"

namespace platform {

// ---------------------------------------------------------------------------
// ScrollBarControl

ScrollBarControl::ScrollBarControl(const DialogControl& entry, const ControlEnvironment& env,
                                   QWidget* parent)
    : QScrollBar((entry.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent),
      Control(entry, env) {
  text_.clear();
  SetRange(0, 0);
  setSingleStep(1);
  // A dragged thumb reports every position it passes (SB_THUMBTRACK) and the
  // one it is let go at (SB_THUMBPOSITION).
  setTracking(true);
  // The thumb as a raised face on a darker groove, as the classic desktop
  // draws it, whatever the style's own light-on-light colours (on a light
  // desktop).
  setPalette(ScrollBarPalette(palette()));
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { Action(action); });
  connect(this, &QAbstractSlider::sliderReleased, this,
          [this] { Report(SB_THUMBPOSITION, sliderPosition()); });
}

unsigned ScrollBarControl::message() const {
  return orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
}

void ScrollBarControl::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  // The desktop's scroll bar ignores clicks without a range; one step more
  // and a thumb filling the groove keep the arrows alive and look empty.
  const bool empty = max_ == min_;
  const QSignalBlocker quiet(this);
  setRange(min_, empty ? min_ + 1 : max_);
  setPageStep(empty ? 1000 : 1);
  pos_ = std::clamp(pos_, min_, max_);
  setValue(pos_);
}

int ScrollBarControl::SetPos(int pos) {
  // The program moving the thumb is no action of the user's.
  const QSignalBlocker quiet(this);
  const int before = pos_;
  pos_ = std::clamp(pos, min_, max_);
  setValue(pos_);
  setSliderPosition(pos_);
  return before;
}

void ScrollBarControl::Report(int code, int position) {
  pending_end_ = true;
  Send(Message::Scroll(message(), id(), code, position));
}

void ScrollBarControl::Action(int action) {
  int code = -1;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    case QAbstractSlider::SliderMove:
      if (isSliderDown()) {
        Report(SB_THUMBTRACK, sliderPosition());
        return;
      }
      // The mouse wheel: one line a notch, the way it turned.
      if (sliderPosition() != pos_) code = sliderPosition() > pos_ ? SB_LINEDOWN : SB_LINEUP;
      break;
    default: break;
  }
  // The thumb moves only when the program says so.
  {
    const QSignalBlocker quiet(this);
    setSliderPosition(pos_);
  }
  if (code >= 0) Report(code, pos_);
}

void ScrollBarControl::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  {
    const QSignalBlocker quiet(this);
    setSliderPosition(pos_);
  }
  if (pending_end_) {
    pending_end_ = false;
    Send(Message::Scroll(message(), id(), SB_ENDSCROLL, pos_));
  }
}

void ScrollBarControl::keyReleaseEvent(QKeyEvent* event) {
  QScrollBar::keyReleaseEvent(event);
  if (event->isAutoRepeat() || !pending_end_) return;
  pending_end_ = false;
  Send(Message::Scroll(message(), id(), SB_ENDSCROLL, pos_));
}

}  // namespace platform
