#include "platform/gui/text_view.h"

#include <QFontInfo>
#include <QGlyphRun>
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

// Letters with the highest and the lowest marks: Latin capitals with accents
// and descenders, Arabic lam with shadda, fatha, a small alef and a madda,
// and beh with kasratan.
constexpr char16_t kInkProbe[] = u"\u00C5\u00C9gjp \u0644\u0651\u064E\u0670\u0653 \u0628\u064D";

}  // namespace

TextView::TextView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::NoFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  MeasureMargins();
}

void TextView::MeasureMargins() {
  QTextLayout probe(QString::fromUtf16(kInkProbe), font());
  probe.beginLayout();
  QTextLine line = probe.createLine();
  line.setPosition(QPointF(0, 0));
  probe.endLayout();
  line_height_ = line.height();
  QRectF ink;
  for (const QGlyphRun& run : probe.glyphRuns()) ink |= run.boundingRect();
  top_ = kMargin + std::max(0, static_cast<int>(std::ceil(-ink.top())));
  bottom_ = kMargin + std::max(0, static_cast<int>(std::ceil(ink.bottom() - line_height_)));
  side_ = std::max(kMargin, QFontInfo(font()).pixelSize() / 3);
}

int TextView::HeightForLines(int lines) const {
  return static_cast<int>(std::ceil(lines * line_height_)) + top_ + bottom_ + 2 * frameWidth();
}

TextView::~TextView() = default;

void TextView::SetText(const QString& text) {
  text_ = text;
  laid_out_width_ = -1;
  LayOut();
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

void TextView::SetFont(const QFont& font) {
  setFont(font);
  MeasureMargins();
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

void TextView::LayOut() {
  const int width = std::max(1, viewport()->width() - 2 * side_);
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
  bar->setRange(0, std::max(0, height_ + top_ + bottom_ - viewport()->height()));
}

void TextView::paintEvent(QPaintEvent* event) {
  LayOut();
  QPainter painter(viewport());
  painter.setClipRect(event->rect());
  painter.setPen(palette().color(QPalette::Text));
  layout_->draw(&painter, QPointF(side_, top_ - verticalScrollBar()->value()));
}

void TextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  LayOut();
  verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
  verticalScrollBar()->setRange(0, std::max(0, height_ + top_ + bottom_ - viewport()->height()));
}

void TextView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace platform
