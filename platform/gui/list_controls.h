#pragma once
// The controls that hold a list of items: combo boxes (drop-down, drop-down
// list and simple) and list boxes, with the item operations they share
// (ItemListControl). ComboControl and SimpleComboControl are written in
// combo_controls.cc, the rest in list_controls.cc. What they send:
//
//   combo box: the user picked an item (even
//     the one already selected)               ⇒ CBN_SELCHANGE
//   … its list opens / closes                  ⇒ CBN_DROPDOWN / CBN_CLOSEUP
//   … the user typed into its edit field       ⇒ CBN_EDITCHANGE
//   … simple combo box item double-clicked     ⇒ CBN_SELCHANGE, CBN_DBLCLK
//   … focus in / out                           ⇒ CBN_SETFOCUS / CBN_KILLFOCUS
//   list box (LBS_NOTIFY): another item        ⇒ LBN_SELCHANGE
//   … item double-clicked                      ⇒ LBN_SELCHANGE, LBN_DBLCLK
//   list box focus in / out (always)           ⇒ LBN_SETFOCUS / LBN_KILLFOCUS
//
// Combo and list box items keep their bytes exactly. Sorted boxes (CBS_SORT,
// LBS_SORT) put an added item after the items that compare less or equal,
// letters compared without regard to case; InsertString puts it at the
// position given even in a sorted box.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRect>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/control.h"

namespace platform {

// The item operations that combo boxes and list boxes share, with the
// returns of their CB_ and LB_ messages (CB_ERR and LB_ERR are both -1).
class ItemListControl : public Control {
 public:
  using Control::Control;

  int AddString(std::string_view text);                // index; sorted boxes sort
  int InsertString(int index, std::string_view text);  // -1: at the end; index or ERR
  int DeleteString(int index);                         // items left, or ERR
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;     // ERR when nothing is selected
  int SetCurSel(int index);  // index; -1 clears and returns ERR; ERR when out of range
  int GetText(int index, std::string& text) const;  // length, or ERR
  int GetTextLen(int index) const;
  std::string ItemText(int index) const;  // "" when out of range
  // The first item after `start` (-1: from the beginning), going round,
  // whose text begins with `prefix` / equals `text`, letters compared without
  // regard to case; ERR when none.
  int FindString(int start, std::string_view prefix) const;
  int FindStringExact(int start, std::string_view text) const;
  int SelectString(int start, std::string_view prefix);  // FindString, then SetCurSel
  bool sorted() const;
  // The order in which a sorted box keeps what AddString adds, as strcmp
  // answers; null (the default) compares bytes with letters in one case.
  using Collation = int (*)(std::string_view a, std::string_view b);
  void SetCollation(Collation collation);

 protected:
  // The raw item store of the widget; nothing is sent.
  virtual int RawCount() const = 0;
  virtual std::string RawItem(int index) const = 0;
  virtual void RawInsert(int index, std::string_view text) = 0;
  virtual void RawRemove(int index) = 0;
  virtual void RawClear() = 0;
  virtual int RawSelection() const = 0;
  virtual void RawSelect(int index) = 0;  // -1: none

 private:
  Collation collation_ = nullptr;
  // The items are in the box's order and were `ordered_count_` when this
  // control last changed them: AddString may then halve its way to the
  // place, and an item put anywhere else makes it go through them all.
  bool in_order_ = true;
  int ordered_count_ = 0;
};

// COMBOBOX CBS_DROPDOWNLIST and CBS_DROPDOWN. The template's height is that
// of the box with its list open.
class ComboControl : public QComboBox, public ItemListControl {
 public:
  ComboControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  std::string Text() const override;
  void Place(const QRect& pixels) override;
  bool WantsChars() const override { return true; }
  void LimitText(int max_chars);
  void showPopup() override;
  void hidePopup() override;

 protected:
  int RawCount() const override;
  std::string RawItem(int index) const override;
  void RawInsert(int index, std::string_view text) override;
  void RawRemove(int index) override;
  void RawClear() override;
  int RawSelection() const override;
  void RawSelect(int index) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Layout();
  bool quiet_ = false;
  bool has_focus_ = false;
  QRect placed_;
};

// COMBOBOX CBS_SIMPLE: an edit field above a list that is always shown.
// Up and Down in the field move the selection.
class SimpleComboControl : public QWidget, public ItemListControl {
 public:
  SimpleComboControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  void SetText(std::string_view cp1252) override;
  std::string Text() const override;
  void Place(const QRect& pixels) override;
  bool WantsChars() const override { return true; }
  void LimitText(int max_chars);
  QLineEdit* edit() const { return edit_; }
  QListWidget* list() const { return list_; }

 protected:
  int RawCount() const override;
  std::string RawItem(int index) const override;
  void RawInsert(int index, std::string_view text) override;
  void RawRemove(int index) override;
  void RawClear() override;
  int RawSelection() const override;
  void RawSelect(int index) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Layout();
  void UserSelected(int index);
  QLineEdit* edit_;
  QListWidget* list_;
  bool quiet_ = false;
  bool pressing_ = false;
  bool changed_in_press_ = false;
};

// LISTBOX, single selection.
class ListBoxControl : public QListWidget, public ItemListControl {
 public:
  ListBoxControl(const DialogControl& entry, const ControlEnvironment& env, QWidget* parent);
  QWidget* widget() override { return this; }
  std::string Text() const override;  // the selected item
  void SetText(std::string_view) override {}
  bool WantsChars() const override { return true; }
  // Columns shown beside item `index`, apart by tabs, which its text (what
  // GetText, FindString and the sorting see) does not hold; the text after
  // the n-th tab of the row starts `stops[n - 1]` pixels from its left.
  //   AddString("2. Al-Baqarah") ⇒ 1; SetItemColumns(1, "Madaniyah\t286 ayat");
  //   SetTabStops({120, 200})
  void SetItemColumns(int index, std::string_view cp1252);
  void SetTabStops(std::vector<int> stops);
  // The row as it shows, columns and all.
  QString ShownRow(int index) const;

 protected:
  int RawCount() const override;
  std::string RawItem(int index) const override;
  void RawInsert(int index, std::string_view text) override;
  void RawRemove(int index) override;
  void RawClear() override;
  int RawSelection() const override;
  void RawSelect(int index) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool Notifies() const { return (control_style() & LBS_NOTIFY) != 0; }
  bool quiet_ = false;
};

}  // namespace platform
