#pragma once
// Dialogs built from templates (dialog_template.h), run by a procedure.
//
// A program's dialog is a DialogProcedure subclass; the builder makes the
// window and its controls from the template, and every notification of a
// control comes to the procedure as one call, on the one thread:
//
//   before the dialog shows                 ⇒ OnInitDialog()  (true: the
//                                             platform focuses the first
//                                             WS_TABSTOP control)
//   button 1305 clicked, or its mnemonic    ⇒ OnCommand(1305, BN_CLICKED)
//   Enter (focus not on a push button)      ⇒ OnCommand(default id, BN_CLICKED)
//   Enter on a focused push button          ⇒ OnCommand(its id, BN_CLICKED)
//   Esc, or the frame's close button        ⇒ OnCommand(cancel id, BN_CLICKED)
//   combo box 70: another item picked       ⇒ OnCommand(70, CBN_SELCHANGE)
//   spin 99: up arrow clicked               ⇒ OnScroll(99, SB_LINEUP, pos),
//                                             OnScroll(99, SB_ENDSCROLL, pos)
//
// The default id is the template's BS_DEFPUSHBUTTON control (IDOK when there
// is none) and the cancel id is IDCANCEL, unless DialogOptions names others.
// An unhandled cancel command leaves the dialog open; only EndDialog ends it.
//
// Mnemonics work as in the original dialogs: Alt+letter anywhere, the plain
// letter too while the focus is on a control that takes no characters
// (buttons, check boxes, scroll bars). A push button's mnemonic clicks it, a
// check box's or radio button's focuses and clicks it, a static's focuses
// the control after it. Tab and Shift+Tab go through the WS_TABSTOP controls
// in template order; the arrow keys move within a WS_GROUP group (and pick
// an automatic radio button). A modeless dialog has this keyboard interface
// of its own; the programs' loops need not offer it messages.
//
// The dialog's units come from the fonts its controls really use: the
// template's font, and any larger font a control is given (SetItemFont) makes
// larger units, so the whole dialog grows with the font (each axis by the
// largest of the fonts) and no label is cut. Where a control's text or
// picture still needs more room (words of wide letters, a button's picture),
// the units grow by a pixel of width or of height at a time, three at most:
//
//   Arial 8 (11 px, units 6 × 12), list 70 given DejaVu Sans 20 points
//   bold (27 px, units about 19 × 31)       ⇒ every control and the frame
//                                             laid out in those units
//
// Controls are reached by id, with the original's returns:
//
//   SetItemText(1001, "write.exe");   ItemText(1001, 200) ⇒ "write.exe"
//   ItemInt(100) for " 12"            ⇒ 12;  for "12a" or "" ⇒ 0 (not translated)
//   ComboAddString(70, "1")           ⇒ 0;   ComboGetCurSel(70) with none ⇒ CB_ERR
//   CheckRadio(10, 12, 11)            ⇒ 11 ticked, 10 and 12 cleared
//
// A modal dialog runs with a procedure object made for that run and released
// by the caller when RunModalDialog returns; a modeless dialog owns its
// procedure. A procedure whose dialog is gone is detached: its control
// operations do nothing and return errors.

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/list_controls.h"
#include "platform/messages.h"

namespace platform {

class Dialog;

struct DialogOptions {
  int cancel_id = IDCANCEL;  // sent for Esc and the close button
  int default_id = 0;        // sent for Enter; 0: the template's default button
  PictureSource pictures;    // empty: ResourcePictures()
};

// Operations on the controls of one dialog, by id. An id that names no
// control (or a control of another kind) does nothing and returns the
// operation's error (CB_ERR, LB_ERR, "", 0, false).
class DialogItems {
 public:
  QWidget* Item(int id) const;
  Control* ItemControl(int id) const;
  // The combo box or list box `id`, for code shared with windows'
  // controls; null for anything else.
  ItemListControl* ItemList(int id) const;

  void SetItemText(int id, std::string_view cp1252);
  // At most `max_chars` characters of the text.
  std::string ItemText(int id, std::size_t max_chars = std::string::npos) const;
  // Decimal number: leading blanks, a '-' when `is_signed`, digits, trailing
  // blanks, within 16 bits (0..65535, or -32768..32767 signed). Anything else
  // gives 0 with `translated` false.
  int ItemInt(int id, bool* translated = nullptr, bool is_signed = false) const;
  void SetItemInt(int id, int value, bool is_signed = false);

  void CheckButton(int id, int state);  // BST_ state
  int IsChecked(int id) const;          // BST_ state
  void CheckRadio(int first_id, int last_id, int check_id);
  void Enable(int id, bool on);
  bool IsEnabled(int id) const;
  void Show(int id, bool on);
  void Focus(int id);
  void SetItemFont(int id, const QFont& font);
  // Shows `font` in control `id` as a sample of it (the font chooser's):
  // neither the font nor the text it shows sizes the dialog.
  void SetSampleFont(int id, const QFont& font);
  void LimitText(int id, int max_chars);  // edits and combo boxes' fields; 0: no limit

  int ComboAddString(int id, std::string_view text);
  int ComboInsertString(int id, int index, std::string_view text);
  int ComboDeleteString(int id, int index);
  void ComboResetContent(int id);
  int ComboGetCount(int id) const;
  int ComboGetCurSel(int id) const;
  int ComboSetCurSel(int id, int index);
  int ComboGetLBText(int id, int index, std::string& text) const;
  int ComboFindString(int id, int start, std::string_view prefix) const;
  int ComboFindStringExact(int id, int start, std::string_view text) const;
  int ComboSelectString(int id, int start, std::string_view prefix);

  int ListAddString(int id, std::string_view text);
  int ListInsertString(int id, int index, std::string_view text);
  int ListDeleteString(int id, int index);
  void ListResetContent(int id);
  int ListGetCount(int id) const;
  int ListGetCurSel(int id) const;
  int ListSetCurSel(int id, int index);
  int ListGetText(int id, int index, std::string& text) const;
  int ListFindString(int id, int start, std::string_view prefix) const;
  int ListFindStringExact(int id, int start, std::string_view text) const;
  int ListSelectString(int id, int start, std::string_view prefix);

  // LB_DIR: adds to list box `id` the entries of `directory` whose names
  // match `pattern` ("*.tma"; '*' and '?', letters without regard to case;
  // "*.*" is everything): plain files unless DDL_EXCLUSIVE, with
  // DDL_DIRECTORY the subdirectories as "[name]" and "[..]" when there is a
  // parent, names starting with '.' only with DDL_HIDDEN. Names that
  // Windows-1252 cannot hold are left out, so every entry names its file
  // exactly. Returns the index of the last entry added, or LB_ERR when the
  // directory cannot be read (nothing is added) or nothing matched.
  int ListDir(int id, const std::filesystem::path& directory, std::string_view pattern,
              unsigned attributes);
  // The selected entry of a ListDir list, without the brackets of a
  // directory; true when it is a directory. "" and false when none.
  bool ListDirSelection(int id, std::string& name) const;

  void SetScrollRange(int id, int min, int max);
  std::pair<int, int> GetScrollRange(int id) const;
  int SetScrollPos(int id, int pos);  // the position before, 0 for no scroll bar
  int GetScrollPos(int id) const;

  void SetCaption(std::string_view cp1252);
  std::string Caption() const;
  // Ends the dialog with `result`: a modal one's RunModalDialog returns it
  // once the handler that called this returns; a modeless one is hidden.
  void EndDialog(int result);
  // The dialog's window (owner of message boxes and help), or null.
  QWidget* Window() const;

 protected:
  explicit DialogItems(Dialog* dialog) : items_dialog_(dialog) {}
  Dialog* items_dialog_;
};

class DialogProcedure : public Procedure, public DialogItems {
 public:
  DialogProcedure() : DialogItems(nullptr) {}

  virtual bool OnInitDialog() { return true; }
  virtual bool OnCommand(int /*id*/, int /*notification*/) { return false; }
  virtual bool OnScroll(int /*id*/, int /*code*/, int /*position*/) { return false; }

  // Dispatches WM_INITDIALOG, WM_COMMAND, WM_VSCROLL and WM_HSCROLL to the
  // handlers above; anything else is not handled.
  bool OnMessage(const Message& message) override;

  Dialog* dialog() const { return items_dialog_; }

 private:
  friend class Dialog;
};

class Dialog : public QDialog, public DialogItems {
 public:
  // The window of `tmpl` with its controls, not yet run; `owner` may be null.
  Dialog(const DialogTemplate& tmpl, QWidget* owner, const DialogOptions& options = {});
  ~Dialog() override;

  const DialogTemplate& dialog_template() const { return template_; }
  DialogBaseUnits base_units() const { return units_; }
  QRect MapDialogRect(const DluRect& rect) const { return DluToPixels(rect, units_); }
  DialogProcedure* procedure() const { return procedure_; }
  Control* FindControl(int id) const;
  const std::vector<Control*>& controls() const { return order_; }

  // Sends `message` to the procedure as a control would; false when no
  // procedure handled it.
  bool Send(const Message& message);
  bool SendCommand(int id, int notification) { return Send(Message::Command(id, notification)); }

  void End(int result);
  bool ended() const { return ended_; }
  int end_result() const { return end_result_; }
  int DefaultId() const;
  int CancelId() const { return options_.cancel_id; }

  // Attaches `procedure`, sends WM_INITDIALOG and places the focus.
  void Start(DialogProcedure* procedure);
  void Own(std::unique_ptr<DialogProcedure> procedure) { owned_ = std::move(procedure); }
  // Takes the units of the largest font that the dialog or one of its
  // controls uses, a little wider where a text still does not fit, and lays
  // the dialog out again when they changed.
  void FitUnitsToFonts();
  void MarkSample(const Control* control) { samples_.insert(control); }

  void reject() override;  // the cancel command, not an end
  void accept() override {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool HandleKey(QKeyEvent* key, QWidget* receiver, bool override_only);
  bool Mnemonic(char letter, Control* focused);
  bool ArrowInGroup(Control* focused, bool forward);
  int GroupOf(const Control* control) const;
  // Places the controls and sizes the frame in the current units.
  void LayOut();
  void Dispatch(const Message& message);

  DialogTemplate template_;
  DialogOptions options_;
  DialogBaseUnits units_;
  QFont font_;
  QPoint wanted_position_;            // the template's place, before it is kept on screen
  std::set<const Control*> samples_;  // controls that show a font as a sample
  std::vector<std::unique_ptr<Control>> owned_controls_;
  std::vector<Control*> order_;
  std::vector<int> groups_;
  std::multimap<int, Control*> by_id_;
  DialogProcedure* procedure_ = nullptr;
  std::unique_ptr<DialogProcedure> owned_;
  bool started_ = false;
  bool closing_ = false;
  bool ended_ = false;
  int end_result_ = 0;
};

// Runs `tmpl` modally, owned by `owner`, with `procedure` made for this run;
// returns the value given to EndDialog (-1 if the dialog went away without
// one). Input to the owner and to the owner's other dialogs (a modeless one
// included) waits until it ends, so no other handler runs in the middle of
// the one that opened it; an owner-less dialog blocks every window.
int RunModalDialog(const DialogTemplate& tmpl, QWidget* owner, DialogProcedure& procedure,
                   const DialogOptions& options = {});

// Creates a modeless dialog that owns `procedure`; it shows at once when the
// template has WS_VISIBLE, else on show(). EndDialog hides it; destroying the
// returned object destroys it (do so before its owner goes).
std::unique_ptr<Dialog> CreateModelessDialog(const DialogTemplate& tmpl, QWidget* owner,
                                             std::unique_ptr<DialogProcedure> procedure,
                                             const DialogOptions& options = {});

}  // namespace platform
