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
#include <QString>
#include <QTextLayout>
#include <memory>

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
  // The height of the view that shows `lines` whole lines in its font.
  int HeightForLines(int lines) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void LayOut();
  // The margins for the current font.
  void MeasureMargins();

  QString text_;
  bool right_to_left_ = false;
  std::unique_ptr<QTextLayout> layout_;
  int laid_out_width_ = -1;
  int height_ = 0;
  int side_ = 4;    // margin at each side
  int top_ = 4;     // above the first line
  int bottom_ = 4;  // below the last line
  qreal line_height_ = 0;
};

}  // namespace platform
