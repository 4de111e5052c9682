#include "platform/gui/text_view.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>
#include <QTimerEvent>
#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {
namespace {

// The room between the frame and the text, as edit boxes keep it.
constexpr int kMargin = 4;
// The text of one piece of the layout: some fifty lines of Arabic in the
// reader's pane, a few milliseconds of shaping.
constexpr qsizetype kPieceChars = 512;
// What the program lays out at a time when it is idle: twice that, some
// five milliseconds, short enough for a key or a click not to wait.
constexpr qsizetype kIdlePieceChars = 16 * kPieceChars;
// A frame of the screen.
constexpr int kFrameMs = 16;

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
  selection_start_ = selection_end_ = 0;
  laid_out_width_ = -1;
  verticalScrollBar()->setValue(0);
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

int TextView::LineCount() {
  LayOut();
  LayOutToLine(INT_MAX);
  return line_count_;
}

int TextView::FirstVisibleLine() {
  LayOut();
  const int top = verticalScrollBar()->value();
  LayOutToHeight(top + 1);
  int number = 0;
  for (const Piece& piece : pieces_) {
    for (int i = 0; i < piece.lines; ++i, ++number) {
      const QTextLine line = piece.layout->lineAt(i);
      if (line.y() + line.height() > top) return number;
    }
  }
  return std::max(0, line_count_ - 1);
}

void TextView::LineScroll(int lines) {
  LayOut();
  if (line_count_ == 0) return;
  int target = std::max(0, FirstVisibleLine() + lines);
  LayOutToLine(target);
  target = std::min(target, std::max(0, line_count_ - 1));
  const QTextLine line = LineAt(target);
  // The lines that a scroll to it shows, so that the range holds it.
  LayOutToHeight(line.y() + viewport()->height());
  verticalScrollBar()->setValue(static_cast<int>(std::lround(line.y())));
}

void TextView::SetSelection(int start, int end) {
  const int size = static_cast<int>(text_.size());
  selection_start_ = std::clamp(std::min(start, end), 0, size);
  selection_end_ = std::clamp(std::max(start, end), 0, size);
  LayOut();
  if (selection_end_ > selection_start_) {
    while (next_start_ < selection_end_ && LayOutPiece(kPieceChars)) {
    }
    UpdateScrollRange();
    const QTextLine first = LineOf(selection_start_).first;
    const QTextLine last = LineOf(selection_end_ - 1).first;
    QScrollBar* bar = verticalScrollBar();
    if (first.isValid() && last.isValid()) {
      const int top = static_cast<int>(first.y());
      const int bottom = static_cast<int>(std::ceil(last.y() + last.height())) + top_ + bottom_;
      if (top < bar->value())
        bar->setValue(top);
      else if (bottom > bar->value() + viewport()->height())
        bar->setValue(std::min(top, bottom - viewport()->height()));
    }
  }
  viewport()->update();
}

std::pair<QTextLine, qsizetype> TextView::LineOf(int position) const {
  for (const Piece& piece : pieces_) {
    for (int i = 0; i < piece.lines; ++i) {
      const QTextLine line = piece.layout->lineAt(i);
      const qsizetype begin = piece.start + line.textStart();
      if (position >= begin && position < begin + line.textLength()) return {line, piece.start};
    }
  }
  return {QTextLine(), 0};
}

void TextView::PaintSelection(QPainter& painter, const QTextLine& line, qsizetype start,
                              QPointF at) {
  const qsizetype begin = start + line.textStart();
  const qsizetype end = begin + line.textLength();
  const qsizetype from = std::max<qsizetype>(selection_start_, begin);
  const qsizetype to = std::min<qsizetype>(selection_end_, end);
  if (from >= to) return;
  const qreal x1 = line.cursorToX(static_cast<int>(from - start));
  const qreal x2 = line.cursorToX(static_cast<int>(to - start));
  const QRectF band(at.x() + std::min(x1, x2), at.y() + line.y(), std::abs(x2 - x1), line.height());
  painter.save();
  painter.fillRect(band, palette().brush(QPalette::Highlight));
  painter.setClipRect(band, Qt::IntersectClip);
  painter.setPen(palette().color(QPalette::HighlightedText));
  line.draw(&painter, at);
  painter.restore();
}

void TextView::LayOut() {
  const int width = std::max(1, viewport()->width() - 2 * side_);
  if (width == laid_out_width_) return;
  laid_out_width_ = width;
  // A new layout waits for its own first paint.
  StopIdleLayout();
  pieces_.clear();
  next_start_ = 0;
  whole_ = false;
  line_count_ = 0;
  laid_out_height_ = 0;
  // What is seen first: the lines down to the bottom of the view where it
  // stands, and at least the first piece, whose first line sets the step of
  // the scroll bar (also for a view not yet given its size).
  LayOutToLine(0);
  LayOutToHeight(verticalScrollBar()->value() + viewport()->height());
  QScrollBar* bar = verticalScrollBar();
  const int step =
      line_count_ > 0 ? std::max(1, static_cast<int>(std::lround(LineAt(0).height()))) : 1;
  bar->setSingleStep(step);
  UpdateScrollRange();
}

bool TextView::LayOutPiece(qsizetype chars) {
  if (whole_) return false;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(right_to_left_ ? Qt::RightToLeft : Qt::LeftToRight);
  option.setAlignment(right_to_left_ ? Qt::AlignRight : Qt::AlignLeft);
  // A piece holds some lines' worth of the text; its last line, which the
  // cut may have shortened, is laid out again as the next piece's first.
  // A piece that would keep no line takes twice the text.
  for (qsizetype size = chars;; size *= 2) {
    const qsizetype rest = text_.size() - next_start_;
    const bool cut = size < rest;
    Piece piece;
    piece.start = next_start_;
    piece.layout = std::make_unique<QTextLayout>(text_.mid(next_start_, cut ? size : rest), font());
    piece.layout->setTextOption(option);
    piece.layout->setCacheEnabled(true);
    qreal y = laid_out_height_;
    qreal kept_y = y;
    int dropped_start = 0;
    piece.layout->beginLayout();
    for (QTextLine line = piece.layout->createLine(); line.isValid();
         line = piece.layout->createLine()) {
      line.setLineWidth(laid_out_width_);
      line.setPosition(QPointF(0, y));
      kept_y = y;
      dropped_start = line.textStart();
      y += line.height();
      ++piece.lines;
    }
    piece.layout->endLayout();
    if (cut) {
      --piece.lines;
      y = kept_y;
      if (piece.lines == 0) continue;
      next_start_ += dropped_start;
    } else {
      next_start_ = text_.size();
      whole_ = true;
    }
    laid_out_height_ = y;
    line_count_ += piece.lines;
    pieces_.push_back(std::move(piece));
    return true;
  }
}

void TextView::LayOutToHeight(qreal height) {
  bool more = false;
  while (laid_out_height_ < height && LayOutPiece(kPieceChars)) more = true;
  if (more) UpdateScrollRange();
}

void TextView::LayOutToLine(int line) {
  bool more = false;
  while (line_count_ <= line && LayOutPiece(kPieceChars)) more = true;
  if (more) UpdateScrollRange();
}

void TextView::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(std::max(1, viewport()->height()));
  const int height = static_cast<int>(std::ceil(laid_out_height_));
  bar->setRange(0, std::max(0, height + top_ + bottom_ - viewport()->height()));
}

QTextLine TextView::LineAt(int line) const {
  for (const Piece& piece : pieces_) {
    if (line < piece.lines) return piece.layout->lineAt(line);
    line -= piece.lines;
  }
  return QTextLine();
}

void TextView::paintEvent(QPaintEvent* event) {
  LayOut();
  const int top = verticalScrollBar()->value();
  LayOutToHeight(top + viewport()->height());
  QPainter painter(viewport());
  painter.setClipRect(event->rect());
  painter.setPen(palette().color(QPalette::Text));
  const QPointF at(side_, top_ - top);
  const QRect area = event->rect();
  for (const Piece& piece : pieces_) {
    for (int i = 0; i < piece.lines; ++i) {
      const QTextLine line = piece.layout->lineAt(i);
      if (line.y() + line.height() + at.y() < area.top()) continue;
      if (line.y() + at.y() > area.bottom() + 1) break;
      line.draw(&painter, at);
      if (selection_end_ > selection_start_) PaintSelection(painter, line, piece.start, at);
    }
  }
  // The rest of the text a frame after this paint, when the paint is on the
  // screen, and from then on whenever the program is idle.
  if (!whole_ && idle_timer_ == 0) {
    idle_timer_ = startTimer(kFrameMs);
    idle_after_frame_ = false;
  }
}

void TextView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != idle_timer_) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  if (!LayOutPiece(kIdlePieceChars) || whole_) {
    StopIdleLayout();
    UpdateScrollRange();
    return;
  }
  UpdateScrollRange();
  if (!idle_after_frame_) {
    killTimer(idle_timer_);
    idle_timer_ = startTimer(0);
    idle_after_frame_ = true;
  }
}

void TextView::StopIdleLayout() {
  if (idle_timer_ != 0) killTimer(idle_timer_);
  idle_timer_ = 0;
}

void TextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  LayOut();
  UpdateScrollRange();
}

void TextView::scrollContentsBy(int, int) {
  LayOutToHeight(verticalScrollBar()->value() + viewport()->height());
  viewport()->update();
}

}  // namespace platform
