#include "platform/gui/edit_box.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "platform/gui/desktop.h"
#include "platform/gui/qt_text.h"

namespace platform {
namespace {

// Every line break of the programs' text ("\r\n", "\r\r\n", a lone "\n" or
// "\r") as the one "\n" of the document.
QString ToDocumentText(const QString& text) {
  // Written in place: texts of a hundred kilobytes come through here whole.
  QString out(text.size(), Qt::Uninitialized);
  // The input's size is enough room, as a break becomes one character and never grows.
  QChar* o = out.data();
  const QChar* p = text.constData();
  const QChar* const end = p + text.size();
  while (p < end) {
    const QChar c = *p++;
    if (c == u'\r') {
      // The three-character break must be tested first; otherwise its first CR would count as a
      // break of its own and "\r\r\n" would make two lines.
      if (p + 1 < end && p[0] == u'\r' && p[1] == u'\n') {
        p += 2;
      } else if (p < end && p[0] == u'\n') {
        ++p;
      }
      *o++ = u'\n';
    } else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      *o++ = u'\n';
    } else {
      *o++ = c;
    }
  }
  out.truncate(o - out.constData());
  return out;
}

// The length of document text in the programs' terms: each break is two.
int CrLfLength(const QString& document_text) {
  return int(document_text.size() + document_text.count(u'\n'));
}

// Qt's selectedText() marks breaks with Unicode separators instead of "\n", so these are what has
// to be replaced.
QString SelectedCrLf(const QTextCursor& cursor) {
  QString text = cursor.selectedText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return text;
}

}  // namespace

class EditBox::TextWidget : public QPlainTextEdit {
 public:
  TextWidget(EditBox* box, QWidget* parent) : QPlainTextEdit(parent), box_(box) {}
  void Detach() { box_ = nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (box_ != nullptr && isReadOnly() && box_->owner_keys_when_read_only_ &&
        box_->owner_ != nullptr &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
      const int vk = event->key() == Qt::Key_Left     ? VK_LEFT
                     : event->key() == Qt::Key_Right  ? VK_RIGHT
                     : event->key() == Qt::Key_Escape ? VK_ESCAPE
                                                      : 0;
      if (vk != 0) {
        event->accept();
        box_->owner_->OnMessage(Message::Key(WM_KEYDOWN, vk));
        return;
      }
    }
    if (box_ == nullptr || isReadOnly()) {
      QPlainTextEdit::keyPressEvent(event);
      return;
    }
    const bool line_break = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    const bool types =
        line_break || (!text.isEmpty() && text[0].isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (!types) {
      QPlainTextEdit::keyPressEvent(event);
      return;
    }
    const QString added = line_break ? QStringLiteral("\n") : text;
    if (Room() < CrLfLength(added)) {
      box_->Notify(EN_MAXTEXT);
      event->accept();
      return;
    }
    if (line_break) {
      // A plain break (also with Shift), never a line separator inside a line.
      textCursor().insertText(QStringLiteral("\n"));
      ensureCursorVisible();
      event->accept();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }

  // Qt brings both pasted and dropped content through here, so the limit and the read-only check
  // cover the two alike.
  void insertFromMimeData(const QMimeData* source) override {
    if (box_ == nullptr || isReadOnly() || source == nullptr || !source->hasText()) return;
    QString text = ToDocumentText(source->text());
    const int room = Room();
    if (CrLfLength(text) > room) {
      // Cut to what fits, counting each break as two.
      int used = 0;
      qsizetype keep = 0;
      // Stops at the first character that doesn't fit, never halfway through a break. With room
      // for 3, "ab\ncd" is cut to "ab", as the break would bring the count to 4.
      for (; keep < text.size(); ++keep) {
        const int cost = text[keep] == u'\n' ? 2 : 1;
        if (used + cost > room) break;
        used += cost;
      }
      text.truncate(keep);
      box_->Notify(EN_MAXTEXT);
    }
    if (!text.isEmpty()) textCursor().insertText(text);
    ensureCursorVisible();
  }

  void paintEvent(QPaintEvent* event) override {
    // Puts waiting pieces in before drawing, so that the painted text is complete.
    if (box_ != nullptr) box_->FlushAppended();
    QPlainTextEdit::paintEvent(event);
  }

  // Used for copying and dragging out of the editor, so other programs get CR LF text. The caller
  // takes ownership of the returned object.
  QMimeData* createMimeDataFromSelection() const override {
    auto* data = new QMimeData;
    data->setText(SelectedCrLf(textCursor()));
    return data;
  }

  void focusInEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusInEvent(event);
    if (box_ != nullptr) box_->Notify(EN_SETFOCUS);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusOutEvent(event);
    if (box_ != nullptr) box_->Notify(EN_KILLFOCUS);
  }

 private:
  // How many more characters the user may add in place of the selection.
  int Room() const {
    const QTextCursor cursor = textCursor();
    const int selected = CrLfLength(ToDocumentText(SelectedCrLf(cursor)));
    // The selection counts as free because the new text replaces it: limit 10, length 9 and 3
    // selected leave 4. The result is negative when the program itself has set a text beyond the
    // limit.
    return box_->limit_ - (box_->TextLength() - selected);
  }

  EditBox* box_;
};

EditBox::EditBox(QWidget* parent, int id, Procedure* owner, const EditStyle& style)
    : id_(id), owner_(owner), owner_keys_when_read_only_(style.owner_keys_when_read_only) {
  auto* widget = new TextWidget(this, parent);
  edit_ = widget;
  widget->setLineWrapMode(style.auto_horizontal_scroll ? QPlainTextEdit::NoWrap
                                                       : QPlainTextEdit::WidgetWidth);
  widget->setVerticalScrollBarPolicy(style.vertical_scroll_bar ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
  widget->setHorizontalScrollBarPolicy(style.horizontal_scroll_bar ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
  if (!style.border) widget->setFrameShape(QFrame::NoFrame);
  widget->setTabChangesFocus(false);
  widget->setUndoRedoEnabled(false);
  QPalette palette = widget->palette();
  if (style.no_hide_selection) {
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
  } else {
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Inactive, QPalette::Text));
  }
  widget->setPalette(palette);
  SetReadOnly(style.read_only);
  QObject::connect(widget, &QPlainTextEdit::textChanged, widget, [this] {
    if (quiet_ == 0) Notify(EN_CHANGE);
  });
  SetFont(widget->font());
}

EditBox::~EditBox() {
  // Cleared first so that nothing set off by deleting the widget, such as a loss of focus, reaches
  // the owner. The widget may already be gone if its Qt parent was destroyed earlier; the QPointer
  // is null then.
  owner_ = nullptr;
  if (edit_ != nullptr) {
    static_cast<TextWidget*>(edit_.data())->Detach();
    delete edit_.data();
  }
}

QWidget* EditBox::Widget() {
  FlushAppended();
  return edit_;
}

void EditBox::SetGeometry(int x, int y, int width, int height) {
  if (edit_ != nullptr) edit_->setGeometry(x, y, width, height);
}

void EditBox::SetText(const QString& text) {
  if (edit_ == nullptr) return;
  // Pieces still waiting belong to the text being replaced. Left in place, they would be added
  // after the new text at the next flush.
  appended_.clear();
  appended_bytes_.clear();
  ++quiet_;
  edit_->setPlainText(ToDocumentText(text));
  --quiet_;
  edit_->moveCursor(QTextCursor::Start);
  edit_->verticalScrollBar()->setValue(0);
}

QString EditBox::Text() const {
  if (edit_ == nullptr) return {};
  FlushAppended();
  QString text;
  text.reserve(TextLength());
  for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next()) {
    if (block != edit_->document()->begin()) text += QStringLiteral("\r\n");
    text += block.text();
  }
  return text;
}

int EditBox::TextLength() const {
  if (edit_ == nullptr) return 0;
  FlushAppended();
  const QTextDocument* document = edit_->document();
  // Qt counts a closing paragraph separator, hence the first -1. Each block after the first adds
  // one for the second character of its break: "a", break, "b" is 4 - 1 + 1 = 4.
  return document->characterCount() - 1 + (document->blockCount() - 1);
}

void EditBox::SetTextCp1252(std::string_view text) { SetText(ToQString(text)); }

std::string EditBox::TextCp1252() const { return ToCp1252(Text()); }

// The block number equals the number of breaks before the position, and each of them is one longer
// outside: in "a\nb" the 'b' is at position 2 and offset 3.
int EditBox::Offset(int document_position) const {
  return document_position + edit_->document()->findBlock(document_position).blockNumber();
}

int EditBox::DocumentPosition(int offset) const {
  // The last document position whose offset is at most `offset`: an offset
  // between the CR and LF of a break falls before the break.
  int low = 0;
  int high = edit_->document()->characterCount() - 1;
  while (low < high) {
    // Rounded up so that low = middle always moves on; rounding down would loop forever at high =
    // low + 1. For "a\nb" and offset 2, the search tries 2 (offset 3, too far), then 1 (offset 1),
    // and returns 1.
    const int middle = low + (high - low + 1) / 2;
    if (Offset(middle) <= offset) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

void EditBox::SetSel(int start, int end) {
  if (edit_ == nullptr) return;
  FlushAppended();
  QTextCursor cursor = edit_->textCursor();
  if (start < 0) {
    cursor.clearSelection();
  } else {
    const int length = TextLength();
    if (end < 0 || end > length) end = length;
    start = std::min(start, length);
    // The first call sets the anchor and the second moves only the caret, so the caret ends up at
    // `end` even when that lies before `start`.
    cursor.setPosition(DocumentPosition(start));
    cursor.setPosition(DocumentPosition(end), QTextCursor::KeepAnchor);
  }
  edit_->setTextCursor(cursor);
  edit_->ensureCursorVisible();
}

Selection EditBox::GetSel() const {
  if (edit_ == nullptr) return {};
  FlushAppended();
  const QTextCursor cursor = edit_->textCursor();
  return {Offset(cursor.selectionStart()), Offset(cursor.selectionEnd())};
}

void EditBox::ReplaceSel(const QString& text) {
  if (edit_ == nullptr) return;
  FlushAppended();
  QTextCursor cursor = edit_->textCursor();
  // Inserting replaces the selection. quiet_ is left alone here, so the owner receives EN_CHANGE.
  cursor.insertText(ToDocumentText(text));
  edit_->setTextCursor(cursor);
}

void EditBox::LineScroll(int lines) {
  if (edit_ == nullptr) return;
  FlushAppended();
  GetLineCount();  // lays out every line, so the range is right
  QScrollBar* bar = edit_->verticalScrollBar();
  // The editor's vertical scroll bar counts in lines, so `lines` can be added directly. Going past
  // either end stops there.
  bar->setValue(std::clamp(bar->value() + lines, bar->minimum(), bar->maximum()));
}

void EditBox::ScrollToTop() {
  if (edit_ == nullptr) return;
  FlushAppended();
  edit_->verticalScrollBar()->setValue(0);
}

int EditBox::GetLineCount() const {
  if (edit_ == nullptr) return 1;
  FlushAppended();
  QTextDocument* document = edit_->document();
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  // The plain text layout works out wrapped lines only on demand. Asking for each block's
  // rectangle forces this; without it lineCount() could miss wrapped lines. The cost grows with
  // the number of blocks.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    layout->blockBoundingRect(block);
  return std::max(document->lineCount(), 1);
}

int EditBox::GetFirstVisibleLine() const {
  if (edit_ == nullptr) return 0;
  FlushAppended();
  return edit_->verticalScrollBar()->value();
}

void EditBox::SetReadOnly(bool read_only) {
  if (edit_ == nullptr) return;
  edit_->setReadOnly(read_only);
  // Read-only text can still be selected, also with the keyboard.
  edit_->setTextInteractionFlags(read_only
                                     ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                     : Qt::TextEditorInteraction);
}

bool EditBox::IsReadOnly() const { return edit_ == nullptr || edit_->isReadOnly(); }

// Affects only later typing and pasting; text already in the box is not shortened.
void EditBox::LimitText(int limit) { limit_ = limit <= 0 ? kMaxLimit : limit; }

void EditBox::Copy() {
  if (edit_ == nullptr) return;
  FlushAppended();
  const QTextCursor cursor = edit_->textCursor();
  if (!cursor.hasSelection()) return;
  SetClipboardText(SelectedCrLf(cursor));
}

void EditBox::Cut() {
  if (edit_ == nullptr || edit_->isReadOnly()) return;
  // Has to come before Clear(), which removes the selection that is being copied.
  Copy();
  Clear();
}

void EditBox::Paste() {
  if (edit_ == nullptr) return;
  FlushAppended();
  // Ends up in TextWidget::insertFromMimeData, which checks for read-only and cuts the text to the
  // limit.
  edit_->paste();
}

void EditBox::Clear() {
  if (edit_ == nullptr || edit_->isReadOnly()) return;
  FlushAppended();
  QTextCursor cursor = edit_->textCursor();
  if (!cursor.hasSelection()) return;
  cursor.removeSelectedText();
  edit_->setTextCursor(cursor);
}

void EditBox::AppendText(const QString& text) {
  if (edit_ == nullptr || text.isEmpty()) return;
  // Waiting bytes are older than this text, so they move into appended_ first to keep the pieces
  // in order.
  TakeAppendedBytes();
  appended_ += text;
  Appended();
}

void EditBox::AppendTextCp1252(std::string_view text) {
  if (edit_ == nullptr || text.empty()) return;
  // Converted all at once when they go in.
  appended_bytes_ += text;
  Appended();
}

void EditBox::TakeAppendedBytes() const {
  if (appended_bytes_.empty()) return;
  appended_ += ToQString(appended_bytes_);
  appended_bytes_.clear();
}

void EditBox::Appended() {
  // Starting the clock at the very first piece lets that piece wait for others like any later one.
  if (!append_clock_.isValid()) append_clock_.start();
  if (append_clock_.elapsed() >= kAppendInterval) {
    FlushAppended();
    // Draws at once, as a busy program may not get back to its event loop for a while.
    edit_->repaint();
    return;
  }
  if (!flush_queued_) {
    // One timer serves a whole burst of pieces. It is tied to the widget, so it doesn't fire after
    // the widget is gone.
    flush_queued_ = true;
    QTimer::singleShot(0, edit_.data(), [this] { FlushAppended(); });
  }
}

// Const because readers such as Text() and GetSel() must call it; the buffers, the clock and the
// flag are mutable for that reason.
void EditBox::FlushAppended() const {
  flush_queued_ = false;
  append_clock_.start();
  TakeAppendedBytes();
  if (appended_.isEmpty() || edit_ == nullptr) return;
  // One insertion at the end, laid out once, whatever the number of pieces.
  const QString text = ToDocumentText(appended_);
  // Emptied before the insertion, so that a flush called from within it, for example by a repaint,
  // finds nothing and can't insert the text twice.
  appended_.clear();
  auto* self = const_cast<EditBox*>(this);
  ++self->quiet_;
  QTextCursor cursor(edit_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  // The caret goes to the end, which scrolls it into view.
  edit_->setTextCursor(cursor);
  --self->quiet_;
}

void EditBox::SetFont(const QFont& font) {
  if (edit_ == nullptr) return;
  edit_->setFont(font);
  // Tab stops every eight average characters.
  edit_->setTabStopDistance(8 * QFontMetrics(font).averageCharWidth());
}

QFont EditBox::Font() const { return edit_ == nullptr ? QFont() : edit_->font(); }

void EditBox::SetFocus() {
  if (edit_ != nullptr) edit_->setFocus(Qt::OtherFocusReason);
}

// Calls the owner synchronously, so its handler runs before the operation that raised the notice
// has returned.
void EditBox::Notify(int code) {
  if (owner_ != nullptr) owner_->OnMessage(Message::Command(id_, code));
}

}  // namespace platform
