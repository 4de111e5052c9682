#pragma once
// A read-only view of one paragraph of text, wrapped at the view's width,
// with a vertical scroll bar that is always there. Unlike an edit box it
// keeps no document, cursor or undo history; it takes no keyboard focus, so
// keys stay with the window.
//
// The text is laid out in pieces of lines, each piece starting where the
// line before it ended, so that the lines are those of one layout of the
// whole paragraph: when a text is set (or the width or the font changes)
// only the pieces that fill the view are laid out at once, and the rest
// follow when the program is idle after the first paint, or at once where
// they are wanted first (a scroll there, a count of lines).
//
//   TextView view(parent);
//   view.SetRightToLeft(true);   ⇒ lines start at the right edge, the scroll
//                                  bar stands on the left
//   view.SetText(u"قُلۡ هُوَ ٱللَّهُ أَحَدٌ ۝١");  ⇒ scrolled to the top
//   view.LineCount()             ⇒ lines as shown
//   view.LineScroll(1)           ⇒ the second line at the top
//   view.SetSelection(4, 9)      ⇒ characters 4..8 highlighted, their line
//                                  scrolled into view; a new text has none
//
// Between the frame and the text it keeps a margin that holds the marks the
// font sets above and below its lines (Arabic vowels over a shadda reach far
// above the ascent), and at the sides a third of the font's size, so the
// text stands clear of the border:
//
//   Amiri Quran 24 px ⇒ 8 pixels at the sides; above, the room its highest
//                        marks need; HeightForLines(2) shows two whole lines

#include <QAbstractScrollArea>
#include <QFont>
#include <QMargins>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class TextView : public QAbstractScrollArea {
 public:
  explicit TextView(QWidget* parent);
  ~TextView() override;

  void SetText(const QString& text);
  const QString& Text() const { return text_; }
  void SetFont(const QFont& font);
  QFont Font() const { return font(); }
  void SetRightToLeft(bool on);

  int LineCount();
  int FirstVisibleLine();
  // Scrolls by lines (negative: towards the start), clamped.
  void LineScroll(int lines);
  // Every line of the text is laid out.
  bool LaidOutWhole() const { return whole_; }
  // UTF-16 positions [start, end) of the text highlighted; start == end: none.
  void SetSelection(int start, int end);
  std::pair<int, int> Selection() const { return {selection_start_, selection_end_}; }
  // The height of the view that shows `lines` whole lines in its font.
  int HeightForLines(int lines) const;
  // The room between the frame and the text at each edge.
  QMargins TextMargins() const { return {side_, top_, side_, bottom_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // Some lines of the text: its layout holds the text from `start` on, its
  // lines placed at their heights in the whole view.
  struct Piece {
    std::unique_ptr<QTextLayout> layout;
    qsizetype start = 0;  // where its text begins in the whole text
    int lines = 0;        // its lines that are the text's: a piece cut short
                          // drops its last, which the next piece begins with
  };

  // The margins for the current font.
  void MeasureMargins();
  // Starts the layout afresh when the width or the text changed.
  void LayOut();
  // Lays out the next piece, of about `chars` characters; false when the
  // text is all laid out.
  bool LayOutPiece(qsizetype chars);
  // Lays out pieces until `height` pixels of lines, or the line numbered
  // `line`, are there (or the text ends).
  void LayOutToHeight(qreal height);
  void LayOutToLine(int line);
  void UpdateScrollRange();
  void StopIdleLayout();
  QTextLine LineAt(int line) const;
  // The laid-out line that holds text position `position`, and the start of
  // its piece in the text; an invalid line when it is not laid out.
  std::pair<QTextLine, qsizetype> LineOf(int position) const;
  // The selected part of `line` (of a piece starting at `start`) in the
  // selection's colours.
  void PaintSelection(QPainter& painter, const QTextLine& line, qsizetype start, QPointF at);
  int LaidOutLines() const;

  QString text_;
  bool right_to_left_ = false;
  std::vector<Piece> pieces_;
  qsizetype next_start_ = 0;  // where the next piece begins in the text
  bool whole_ = false;        // the last piece is laid out
  int line_count_ = 0;        // the lines of all pieces
  qreal laid_out_height_ = 0;
  int laid_out_width_ = -1;
  int idle_timer_ = 0;             // the timer of the layout that follows the paint
  bool idle_after_frame_ = false;  // it has waited its frame
  int selection_start_ = 0;
  int selection_end_ = 0;
  int side_ = 4;    // margin at each side
  int top_ = 4;     // above the first line
  int bottom_ = 4;  // below the last line
  qreal line_height_ = 0;
};

}  // namespace platform
