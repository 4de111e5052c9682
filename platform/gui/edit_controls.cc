/*
 * Wraps Qt's one-line and multi-line text editors as dialog edit controls that take and give
 * Windows-1252 text and report changes and focus through Notify. The one-line control leaves its
 * length cap to Qt. The multi-line one lets a change happen, judges it in TextChanged and, when it
 * is too much, puts back the last accepted text and caret. Qt's change signal does not tell typing
 * from a replacement by code, so quiet_ or setting_ must be true while the text is replaced here.
 */
#include "platform/gui/edit_controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextLayout>
#include <algorithm>
#include <string>

#include "platform/gui/qt_text.h"

namespace platform {

using control_detail::BreaksToScreen;
using control_detail::IgnoredFocusChange;
using control_detail::SetScrollPolicy;
using control_detail::TextAlignment;

// ---------------------------------------------------------------------------
// EditControl

EditControl::EditControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent)
    : QLineEdit(parent), Control(entry, env) {
  setFrame((entry.style & WS_BORDER) != 0);
  setAlignment(TextAlignment(entry.style) | Qt::AlignVCenter);
  setReadOnly((entry.style & ES_READONLY) != 0);
  if (entry.style & ES_PASSWORD) setEchoMode(QLineEdit::Password);
  // The cap must be in place before setText: a QLineEdit starts with a cap of 32767 and would cut
  // a longer text.
  setMaxLength(65535);
  quiet_ = true;
  setText(ToQString(entry.text));
  quiet_ = false;
  text_.clear();
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!quiet_) Notify(EN_CHANGE);
  });
}

void EditControl::SetText(std::string_view cp1252) {
  // Qt signals only when the text differs. With the signal silenced and Notify called by hand, the
  // owner gets one EN_CHANGE per call, even for the same text.
  quiet_ = true;
  setText(ToQString(cp1252));
  quiet_ = false;
  Notify(EN_CHANGE);
}

std::string EditControl::Text() const { return ToCp1252(text()); }

// Qt also cuts text already in the box down to a smaller cap.
void EditControl::LimitText(int max_chars) { setMaxLength(max_chars <= 0 ? 65535 : max_chars); }

void EditControl::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (!IgnoredFocusChange(event)) Notify(EN_SETFOCUS);
}

void EditControl::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!IgnoredFocusChange(event)) Notify(EN_KILLFOCUS);
}

// ---------------------------------------------------------------------------
// MultiLineEditControl

MultiLineEditControl::MultiLineEditControl(const DialogControl& entry,
                                           const ControlEnvironment& env, QWidget* parent)
    : QPlainTextEdit(parent), Control(entry, env) {
  setFrameShape((entry.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  setLineWrapMode((entry.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                 : QPlainTextEdit::WidgetWidth);
  SetScrollPolicy(this, entry.style, false);
  setReadOnly((entry.style & ES_READONLY) != 0);
  setTabChangesFocus(true);
  text_.clear();
  setting_ = true;
  setPlainText(BreaksToScreen(entry.text));
  setting_ = false;
  accepted_text_ = toPlainText();
  connect(this, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
}

void MultiLineEditControl::SetText(std::string_view cp1252) {
  setting_ = true;
  setPlainText(BreaksToScreen(cp1252));
  setting_ = false;
  // The new text is the state a refused edit goes back to; without this, the next refusal would
  // bring back the text from before SetText.
  accepted_text_ = toPlainText();
  accepted_cursor_ = 0;
}

std::string MultiLineEditControl::Text() const {
  QString text = toPlainText();
  // Separators become LF before LF becomes CR LF; the other way round they would come out as bare
  // LFs.
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return ToCp1252(text);
}

void MultiLineEditControl::LimitText(int max_chars) { limit_ = std::max(max_chars, 0); }

bool MultiLineEditControl::Overflows() const {
  if (control_style() & ES_AUTOVSCROLL) return false;
  const qreal margin = document()->documentMargin();
  const qreal width = viewport()->width() - 2 * margin;
  const int line_height = std::max(fontMetrics().lineSpacing(), 1);
  // Whole lines only, and at least one: a viewport 60 high with margin 4 and line spacing 15 gives
  // 52 / 15, so 3 lines, and a fourth is refused.
  const int capacity =
      std::max(1, static_cast<int>((viewport()->height() - 2 * margin) / line_height));
  int lines = 0;
  const QStringList paragraphs = toPlainText().split(QLatin1Char('\n'));
  for (const QString& paragraph : paragraphs) {
    if (lineWrapMode() == QPlainTextEdit::NoWrap) {
      ++lines;
      continue;
    }
    QTextLayout layout(paragraph, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // The width decides where this line ends, and so where the next createLine starts.
      line.setLineWidth(width);
      ++lines;
    }
    layout.endLayout();
  }
  return lines > capacity;
}

void MultiLineEditControl::TextChanged() {
  if (setting_) return;
  // A limit of 0 means none. A line break counts as one character here, not as CR LF.
  const bool too_long = limit_ > 0 && toPlainText().size() > limit_;
  if (too_long || Overflows()) {
    setting_ = true;
    setPlainText(accepted_text_);
    QTextCursor cursor = textCursor();
    // setPlainText leaves the caret at the start, so it is put back where it stood after the last
    // accepted change.
    cursor.setPosition(std::min(accepted_cursor_, static_cast<int>(accepted_text_.size())));
    setTextCursor(cursor);
    setting_ = false;
    QApplication::beep();
    return;
  }
  accepted_text_ = toPlainText();
  accepted_cursor_ = textCursor().position();
  Notify(EN_CHANGE);
}

void MultiLineEditControl::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & Qt::ControlModifier)) {
    // The insertion raises textChanged, so it passes the same checks as typing.
    insertPlainText(QStringLiteral("\n"));
    return;
  }
  if (enter && !WantsReturn()) {
    // An ignored key event goes on to the parent widget, which lets the dialog act on Enter.
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEditControl::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (!IgnoredFocusChange(event)) Notify(EN_SETFOCUS);
}

void MultiLineEditControl::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (!IgnoredFocusChange(event)) Notify(EN_KILLFOCUS);
}

}  // namespace platform
