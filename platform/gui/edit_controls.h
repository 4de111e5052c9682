#pragma once
// The edit controls, one-line and multi-line. What they send:
//
//   edit text changed (by the user; a one-line
//     edit also when the program sets it)     ⇒ WM_COMMAND id EN_CHANGE
//   edit gains / loses the focus               ⇒ EN_SETFOCUS / EN_KILLFOCUS

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <string>
#include <string_view>

#include "platform/gui/control.h"

namespace platform {

// A one-line EDIT. LimitText caps the length (EM_LIMITTEXT; 0 is no cap).
// Its width is no cap, with or without ES_AUTOHSCROLL: this desktop's font
// and margins are not the original's, and a number that fitted there must
// still go in here.
class EditControl : public QLineEdit, public Control {
 public:
  EditControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  std::string Text() const override;
  bool WantsChars() const override { return true; }
  void LimitText(int max_chars);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool quiet_ = false;
};

// An ES_MULTILINE EDIT, word-wrapping. Its text comes and goes with CR LF
// line breaks. Without ES_AUTOVSCROLL it takes no more typing than its height
// shows. Enter is the dialog's (the default button) unless ES_WANTRETURN;
// Ctrl+Enter always breaks the line.
class MultiLineEditControl : public QPlainTextEdit, public Control {
 public:
  MultiLineEditControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  std::string Text() const override;
  bool WantsChars() const override { return true; }
  bool WantsReturn() const { return (control_style() & ES_WANTRETURN) != 0; }
  void LimitText(int max_chars);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TextChanged();
  bool Overflows() const;
  bool setting_ = false;
  int limit_ = 0;
  QString accepted_text_;
  int accepted_cursor_ = 0;
};

}  // namespace platform
