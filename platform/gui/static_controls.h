#pragma once
// The controls that only show and never take the focus: statics (text or a
// picture), BorShade frames and lines, and group boxes. They send nothing; a
// static's mnemonic moves the focus to the control after it.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <string_view>

#include "platform/gui/control.h"

namespace platform {

// BUTTON BS_GROUPBOX: a frame with its caption.
class GroupBox : public QWidget, public Control {
 public:
  GroupBox(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  bool TakesFocus() const override { return false; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// BorShade frames and lines.
class ShadeControl : public QWidget, public Control {
 public:
  ShadeControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  bool TakesFocus() const override { return false; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// STATIC text, word-wrapped, "\n" breaking lines, "&" underlining the
// mnemonic (not with SS_NOPREFIX); SS_ICON shows the picture named by the
// text. A one-line label whose text is a little wider in this desktop's font
// than its rectangle shows it whole, reaching past the rectangle on the side
// away from its alignment.
class StaticControl : public QWidget, public Control {
 public:
  StaticControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  void Place(const QRect& pixels) override;
  bool TakesFocus() const override { return false; }
  // An icon makes its control as large as it is; a one-line text widens its
  // control; a text of more lines must fit the height it was given.
  QSize ContentShortfall() const override;
  // Shows `text`, which Windows-1252 need not hold (a sample in Arabic), in
  // place of the control's text; an empty one shows the control's text again.
  void SetScreenText(const QString& text);
  const QString& screen_text() const { return screen_text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Layout();
  QImage picture_;
  QRect placed_;
  QString screen_text_;
};

}  // namespace platform
