#pragma once
// A read-only view of one paragraph of text, wrapped at the view's width,
// with a vertical scroll bar that is always there: the text is laid out once
// when it is set (and again when the width or the font changes) and painted
// from that layout. Unlike an edit box it keeps no document, cursor or undo
// history, so showing a new text costs one layout; it takes no keyboard
// focus, so keys stay with the window.
//
//   TextView view(parent);
//   view.SetRightToLeft(true);   ⇒ lines start at the right edge, the scroll
//                                  bar stands on the left
//   view.SetText(u"قُلۡ هُوَ ٱللَّهُ أَحَدٌ ۝١");  ⇒ scrolled to the top
//   view.LineCount()             ⇒ lines as shown
//   view.LineScroll(1)           ⇒ the second line at the top
//   view.SetSelection(4, 9)      ⇒ characters 4..8 highlighted, their line
//                                  scrolled into view; a new text has none

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <utility>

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

  int LineCount() const;
  int FirstVisibleLine() const;
  // Scrolls by lines (negative: towards the start), clamped.
  void LineScroll(int lines);
  // UTF-16 positions [start, end) of the text highlighted; start == end: none.
  void SetSelection(int start, int end);
  std::pair<int, int> Selection() const { return {selection_start_, selection_end_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void LayOut();

  QString text_;
  bool right_to_left_ = false;
  std::unique_ptr<QTextLayout> layout_;
  int laid_out_width_ = -1;
  int height_ = 0;
  int selection_start_ = 0;
  int selection_end_ = 0;
};

}  // namespace platform
