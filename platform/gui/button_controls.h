#pragma once
// The controls that are clicked: picture buttons (BorBtn), push buttons,
// check boxes and radio buttons. What they send:
//
//   BorBtn / BUTTON push button clicked        ⇒ WM_COMMAND id BN_CLICKED
//   BorCheck, BorRadio clicked (auto: ticked)  ⇒ WM_COMMAND id BN_CLICKED
//
// BorBtn pictures come from a PictureSource, named after the id:
// id + 1000 at rest, id + 3000 pressed, id + 5000 with the focus ("2301",
// "4301", "6301" for 1301); a missing pressed or focus picture falls back to
// the one at rest, a missing one at rest to a plain button with the text.

#include <QAbstractButton>
#include <QImage>
#include <QPushButton>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gui/control.h"

namespace platform {

// BorBtn: a push button drawn from its pictures; BBS_BITMAP: a picture only.
class PictureButton : public QAbstractButton, public Control {
 public:
  PictureButton(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  bool IsPushButton() const override { return !picture_only_; }
  bool TakesFocus() const override { return !picture_only_; }
  void ActivateMnemonic() override;
  bool is_default() const { return is_default_; }
  bool has_picture() const { return !rest_.isNull(); }
  // The word the picture carries (its title), for screen readers.
  QString PictureTitle() const;
  QSize sizeHint() const override;
  // False when its picture is larger than the button, which then draws it
  // smaller.
  QSize ContentShortfall() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void LoadPictures();
  bool picture_only_;
  bool is_default_;
  qreal loaded_ratio_ = 0;
  QImage rest_, pressed_, focused_;
};

// BUTTON push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON).
class PushButton : public QPushButton, public Control {
 public:
  PushButton(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  bool IsPushButton() const override { return true; }
  void ActivateMnemonic() override;
};

// Check boxes and radio buttons: BorCheck, BorRadio (the library's look: a
// tick in a sunken square, a diamond) and BUTTON ones (the desktop's look).
// The whole rectangle takes clicks, the text included. An automatic one
// (BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON) changes its state on a click before
// it reports it; an automatic radio button clears the other automatic radio
// buttons of its group.
class CheckControl : public QAbstractButton, public Control {
 public:
  CheckControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void ActivateMnemonic() override;
  bool is_radio() const { return radio_; }
  bool is_automatic() const { return automatic_; }
  int check_state() const { return state_; }
  void set_check_state(int state);  // BST_ state, sends nothing
  // The radio buttons of this one's group, itself included.
  void set_group(std::vector<CheckControl*> group) { group_ = std::move(group); }
  // The rectangle of the box or diamond.
  QRect IndicatorRect() const;
  QSize sizeHint() const override;
  QSize ContentShortfall() const override;
  // What a click does: an automatic one changes its state, then BN_CLICKED.
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  bool radio_;
  bool automatic_;
  int state_ = BST_UNCHECKED;
  std::vector<CheckControl*> group_;
};

}  // namespace platform
