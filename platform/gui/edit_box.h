#pragma once
// A multi-line edit control with the text semantics of the programs' edit
// boxes: text goes in and comes out with CR LF line breaks, and selections
// are character offsets in that CR LF text.
//
//   box.SetText("1. Alif Laam Miim.\r\n");  ⇒ two lines, the second empty
//   box.Text()                              ⇒ "1. Alif Laam Miim.\r\n"
//   box.SetText("a\r\r\nb\nc\rd")           ⇒ four lines; Text() ⇒ "a\r\nb\r\nc\r\nd"
//   box.SetSel(3, 7); box.GetSel()          ⇒ {3, 7}
//   box.SetSel(0, -1)                       ⇒ all selected
//   box.SetSel(-1, 0)                       ⇒ nothing selected, caret kept
//   box.GetLineCount()                      ⇒ lines as shown (wrapped lines count)
//   box.LineScroll(1 - box.GetLineCount())  ⇒ first line at the top (as ScrollToTop())
//   box.AppendText("(2) Al-Baqarah: "); box.AppendText("5, ");
//   box.Text()                              ⇒ what was there + "(2) Al-Baqarah: 5, "
//
// Line breaks on input: "\r\n", "\r\r\n" (a soft break), a lone "\n" and a
// lone "\r" each make one break; every break comes out as "\r\n". An offset
// between the CR and LF of a break counts as the offset before the break.
//
// Notifications go to `owner` as WM_COMMAND {id, code}: EN_CHANGE after the
// user changed the text or after ReplaceSel (not after SetText, as with the
// platform's multi-line edit controls, nor after AppendText, which may go in
// while the box is only read), EN_SETFOCUS and EN_KILLFOCUS, and EN_MAXTEXT
// when typing or pasting hits the text limit. A line break must not be split
// between two appended pieces.

#include <QElapsedTimer>
#include <QFont>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <string>
#include <string_view>

#include "platform/messages.h"

namespace platform {

struct EditStyle {
  bool read_only = false;
  bool border = true;
  bool vertical_scroll_bar = false;     // always shown when set
  bool horizontal_scroll_bar = false;   // always shown when set
  bool auto_horizontal_scroll = false;  // lines do not wrap; else they wrap at the box's width
  bool no_hide_selection = false;       // the selection stays visible without the focus
  // While the box is read-only, ←, → and Esc (without Shift, Ctrl or Alt)
  // go to the owner as WM_KEYDOWN instead of moving the caret.
  bool owner_keys_when_read_only = false;
};

struct Selection {
  int start = 0;
  int end = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};

class EditBox {
 public:
  // The limit a box starts with, and the one LimitText(0) sets.
  static constexpr int kDefaultLimit = 30000;
  static constexpr int kMaxLimit = 65535;

  EditBox(QWidget* parent, int id, Procedure* owner, const EditStyle& style = {});
  ~EditBox();
  EditBox(const EditBox&) = delete;
  EditBox& operator=(const EditBox&) = delete;

  int Id() const { return id_; }
  QWidget* Widget();
  QPlainTextEdit* Editor() {
    FlushAppended();
    return edit_;
  }
  void SetGeometry(int x, int y, int width, int height);  // in the parent's coordinates

  // WM_SETTEXT and WM_GETTEXT: one replacement of the whole text (fast also
  // for large texts), the caret at the start, scrolled to the top.
  void SetText(const QString& text);
  QString Text() const;
  int TextLength() const;  // WM_GETTEXTLENGTH, CR LF counted as two
  // The same in Windows-1252.
  void SetTextCp1252(std::string_view text);
  std::string TextCp1252() const;

  // EM_SETSEL: start -1 removes the selection and keeps the caret; start 0
  // and end -1 select all; end -1 or past the end means the end; start and
  // end may come in either order. Scrolls the caret into view.
  void SetSel(int start, int end);
  Selection GetSel() const;  // EM_GETSEL: start <= end
  // EM_REPLACESEL: the text (line breaks as for SetText) in place of the
  // selection, the caret after it.
  void ReplaceSel(const QString& text);
  // EM_REPLACESEL with the caret at the end of the text, where it stays, for
  // a text that grows by many small pieces (the search's result list).
  // Pieces wait and go in together: when kAppendInterval has passed since
  // the last time they went in (and the box is then repainted at once, so it
  // grows on screen while the program is busy), when the program next runs
  // its event loop, and before anything else is done with the box. One
  // piece at a time would lay out the growing text again for each.
  void AppendText(const QString& text);
  void AppendTextCp1252(std::string_view text);
  static constexpr int kAppendInterval = 50;  // milliseconds

  // EM_LINESCROLL: scrolls by lines (negative: towards the start), clamped.
  void LineScroll(int lines);
  // EM_LINESCROLL by 1 - EM_GETLINECOUNT: the first line at the top, without
  // laying out the lines of a long text to count them.
  void ScrollToTop();
  int GetLineCount() const;         // EM_GETLINECOUNT
  int GetFirstVisibleLine() const;  // EM_GETFIRSTVISIBLELINE

  void SetReadOnly(bool read_only);  // EM_SETREADONLY
  bool IsReadOnly() const;
  // EM_LIMITTEXT: the most characters the user can type or paste (CR LF
  // counted as two); 0 sets kMaxLimit. The program's own SetText and
  // ReplaceSel are not limited.
  void LimitText(int limit);
  int Limit() const { return limit_; }

  void Copy();   // WM_COPY: the selection to the clipboard, in CR LF text
  void Cut();    // WM_CUT
  void Paste();  // WM_PASTE
  void Clear();  // WM_CLEAR: removes the selection

  // WM_SETFONT. The box shows the font when it next repaints.
  void SetFont(const QFont& font);
  QFont Font() const;

  void SetFocus();

 private:
  class TextWidget;
  friend class TextWidget;

  void FlushAppended() const;
  void TakeAppendedBytes() const;
  void Appended();
  int DocumentPosition(int offset) const;
  int Offset(int document_position) const;
  void Notify(int code);

  int id_;
  Procedure* owner_;
  bool owner_keys_when_read_only_;
  QPointer<QPlainTextEdit> edit_;
  int limit_ = kDefaultLimit;
  int quiet_ = 0;  // > 0 while the program itself changes the text
  // Appended text that has not gone into the document yet, in the
  // programs' line breaks, and when text last went in.
  mutable QString appended_;
  mutable std::string appended_bytes_;  // Windows-1252, after appended_
  mutable QElapsedTimer append_clock_;
  mutable bool flush_queued_ = false;
};

}  // namespace platform
