#include "platform/gui/text_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The room between the frame and the text, as edit boxes keep it.
constexpr int kMargin = 4;

}  // namespace

TextView::TextView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::NoFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

TextView::~TextView() = default;

void TextView::SetText(const QString& text) {
  text_ = text;
  selection_start_ = selection_end_ = 0;
  laid_out_width_ = -1;
  LayOut();
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

void TextView::SetFont(const QFont& font) {
  setFont(font);
  laid_out_width_ = -1;
  LayOut();
  viewport()->update();
}

void TextView::SetRightToLeft(bool on) {
  right_to_left_ = on;
  setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
  laid_out_width_ = -1;
  LayOut();
  viewport()->update();
}

int TextView::LineCount() const { return layout_ ? layout_->lineCount() : 0; }

int TextView::FirstVisibleLine() const {
  if (!layout_) return 0;
  const int top = verticalScrollBar()->value();
  for (int i = 0; i < layout_->lineCount(); ++i) {
    const QTextLine line = layout_->lineAt(i);
    if (line.y() + line.height() > top) return i;
  }
  return std::max(0, layout_->lineCount() - 1);
}

void TextView::LineScroll(int lines) {
  if (!layout_ || layout_->lineCount() == 0) return;
  const int target =
      std::clamp(FirstVisibleLine() + lines, 0, std::max(0, layout_->lineCount() - 1));
  verticalScrollBar()->setValue(static_cast<int>(std::lround(layout_->lineAt(target).y())));
}

void TextView::SetSelection(int start, int end) {
  const int size = static_cast<int>(text_.size());
  selection_start_ = std::clamp(std::min(start, end), 0, size);
  selection_end_ = std::clamp(std::max(start, end), 0, size);
  LayOut();
  if (selection_end_ > selection_start_ && layout_) {
    const QTextLine first = layout_->lineForTextPosition(selection_start_);
    const QTextLine last = layout_->lineForTextPosition(std::max(0, selection_end_ - 1));
    QScrollBar* bar = verticalScrollBar();
    if (first.isValid() && last.isValid()) {
      const int top = static_cast<int>(first.y());
      const int bottom = static_cast<int>(std::ceil(last.y() + last.height())) + 2 * kMargin;
      if (top < bar->value())
        bar->setValue(top);
      else if (bottom > bar->value() + viewport()->height())
        bar->setValue(std::min(top, bottom - viewport()->height()));
    }
  }
  viewport()->update();
}

void TextView::LayOut() {
  const int width = std::max(1, viewport()->width() - 2 * kMargin);
  if (width == laid_out_width_ && layout_) return;
  laid_out_width_ = width;
  layout_ = std::make_unique<QTextLayout>(text_, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(right_to_left_ ? Qt::RightToLeft : Qt::LeftToRight);
  option.setAlignment(right_to_left_ ? Qt::AlignRight : Qt::AlignLeft);
  layout_->setTextOption(option);
  layout_->setCacheEnabled(true);
  qreal y = 0;
  layout_->beginLayout();
  for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout_->endLayout();
  height_ = static_cast<int>(std::ceil(y));
  QScrollBar* bar = verticalScrollBar();
  const int step = layout_->lineCount() > 0
                       ? std::max(1, static_cast<int>(std::lround(layout_->lineAt(0).height())))
                       : 1;
  bar->setSingleStep(step);
  bar->setPageStep(std::max(1, viewport()->height()));
  bar->setRange(0, std::max(0, height_ + 2 * kMargin - viewport()->height()));
}

void TextView::paintEvent(QPaintEvent* event) {
  LayOut();
  QPainter painter(viewport());
  painter.setClipRect(event->rect());
  painter.setPen(palette().color(QPalette::Text));
  QList<QTextLayout::FormatRange> selections;
  if (selection_end_ > selection_start_) {
    QTextLayout::FormatRange range;
    range.start = selection_start_;
    range.length = selection_end_ - selection_start_;
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    selections.append(range);
  }
  layout_->draw(&painter, QPointF(kMargin, kMargin - verticalScrollBar()->value()), selections);
}

void TextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  LayOut();
  verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
  verticalScrollBar()->setRange(0, std::max(0, height_ + 2 * kMargin - viewport()->height()));
}

void TextView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace platform
