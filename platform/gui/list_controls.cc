/*
 * Shared list operations work through a small set of raw calls that each widget supplies, and the
 * list box supplies them on top of a QListWidget. The list box keeps an item's exact bytes apart
 * from the row it displays, so searching and sorting see the bytes while tabbed columns exist only
 * in the display. Changes made by the program run under a quiet flag that holds back the selection
 * notice, leaving that notice to the user's own choices. A sorted box also remembers whether its
 * items are still in order, which decides how an added item finds its place.
 */
#include "platform/gui/list_controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string>

#include "platform/case_blind.h"
#include "platform/gui/qt_text.h"

namespace platform {

using control_detail::IgnoredFocusChange;
using control_detail::SetScrollPolicy;

namespace {

// Goes by the first differing byte after folding, and by length when one text is the start of the
// other: "ab" against "ABC" gives -1, "AB" against "ab" gives 0. The bytes are taken as unsigned
// so that those above 127 sort after ASCII whatever the sign of char.
int CompareFolded(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = FoldCase(static_cast<unsigned char>(a[i]));
    const unsigned char y = FoldCase(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The size test comes first so that a text shorter than the prefix is no match. An empty prefix
// matches every text.
bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// ItemListControl

bool ItemListControl::sorted() const {
  // Combo and list boxes give their style bits different meanings, so the class must be known
  // before the sort bit is tested.
  if (control_class() == ControlClass::kListBox) return (control_style() & LBS_SORT) != 0;
  return (control_style() & CBS_SORT) != 0;
}

int ItemListControl::AddString(std::string_view text) {
  const int count = RawCount();
  int index = count;
  if (sorted()) {
    const Collation compare = collation_ != nullptr ? collation_ : CompareFolded;
    // The count must agree too: rows added or removed on the widget directly, past these methods,
    // would leave the flag true but the order unknown.
    if (in_order_ && ordered_count_ == count) {
      // The first item that compares greater, halving the range: the items
      // are in order, as AddString alone put them.
      int low = 0;
      int high = count;
      while (low < high) {
        const int middle = low + (high - low) / 2;
        // Equal items send the search right, so a new item lands after its equals. Adding "jeruk"
        // to apel, Jeruk, mangga: middle 1 is equal, low becomes 2; middle 2 is greater, high
        // becomes 2; the index is 2.
        if (compare(RawItem(middle), text) <= 0) {
          low = middle + 1;
        } else {
          high = middle;
        }
      }
      index = low;
    } else {
      // With the order in doubt, halving could miss the place, so this stops at the first item
      // that compares greater. Later additions take this path too, until ResetContent, or
      // SetCollation on an empty box, sets the flag again.
      index = 0;
      while (index < count && compare(RawItem(index), text) <= 0) ++index;
      in_order_ = false;
    }
  }
  RawInsert(index, text);
  ordered_count_ = RawCount();
  return index;
}

int ItemListControl::InsertString(int index, std::string_view text) {
  if (index == -1) index = RawCount();
  if (index < 0 || index > RawCount()) return CB_ERR;
  RawInsert(index, text);
  // Cleared even if the item happens to fit the order, since nothing here compares it with its
  // neighbours.
  in_order_ = false;
  return index;
}

int ItemListControl::DeleteString(int index) {
  if (index < 0 || index >= RawCount()) return CB_ERR;
  // Removing an item cannot disturb the order, but the count is renewed only if it was right
  // before. Otherwise a change made elsewhere would be hidden from AddString.
  const bool known = ordered_count_ == RawCount();
  RawRemove(index);
  if (known) ordered_count_ = RawCount();
  return RawCount();
}

void ItemListControl::ResetContent() {
  RawClear();
  in_order_ = true;
  ordered_count_ = RawCount();
}

void ItemListControl::SetCollation(Collation collation) {
  collation_ = collation;
  // Items already present are not sorted again, so only an empty box counts as being in the new
  // order.
  in_order_ = RawCount() == 0;
}

int ItemListControl::GetCount() const { return RawCount(); }

int ItemListControl::GetCurSel() const { return RawSelection(); }

int ItemListControl::SetCurSel(int index) {
  if (index < 0 || index >= RawCount()) {
    // An index out of range, not just -1, also drops the present selection.
    RawSelect(-1);
    return CB_ERR;
  }
  RawSelect(index);
  return index;
}

// The length is in bytes, and `text` is left as it was when the index is out of range.
int ItemListControl::GetText(int index, std::string& text) const {
  if (index < 0 || index >= RawCount()) return CB_ERR;
  text = RawItem(index);
  return static_cast<int>(text.size());
}

int ItemListControl::GetTextLen(int index) const {
  if (index < 0 || index >= RawCount()) return CB_ERR;
  return static_cast<int>(RawItem(index).size());
}

std::string ItemListControl::ItemText(int index) const {
  if (index < 0 || index >= RawCount()) return {};
  return RawItem(index);
}

int ItemListControl::FindString(int start, std::string_view prefix) const {
  const int count = RawCount();
  if (count == 0) return CB_ERR;
  // A start out of range counts as -1. The last step comes back to the start item itself: with 5
  // items and start 3 the order is 4, 0, 1, 2, 3; with start -1 it is 0 to 4.
  if (start < -1 || start >= count) start = -1;
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    if (StartsWithFolded(RawItem(index), prefix)) return index;
  }
  return CB_ERR;
}

int ItemListControl::FindStringExact(int start, std::string_view text) const {
  const int count = RawCount();
  if (count == 0) return CB_ERR;
  if (start < -1 || start >= count) start = -1;
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    if (CompareFolded(RawItem(index), text) == 0) return index;
  }
  return CB_ERR;
}

int ItemListControl::SelectString(int start, std::string_view prefix) {
  const int index = FindString(start, prefix);
  // Without a match the selection stays as it is, unlike SetCurSel with a bad index.
  if (index == CB_ERR) return CB_ERR;
  RawSelect(index);
  return index;
}

// ---------------------------------------------------------------------------
// ListBoxControl

namespace {

// Draws an item's fields between its tabs at the stops, each cut short
// before the next stop.
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(std::vector<int> stops, QObject* parent)
      : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStringList fields = item.text.split(QLatin1Char('\t'));
    // The style draws the row with no text, giving background and selection, and the fields are
    // painted over it afterwards.
    item.text.clear();
    const QWidget* view = item.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    painter->save();
    painter->setFont(item.font);
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    for (qsizetype i = 0; i < fields.size(); ++i) {
      const int left = area.left() + (i == 0 ? 0 : Stop(i - 1));
      // Each field but the last ends 4 pixels before the next stop. With stops 120 and 200, the
      // second of three fields runs from 120 to 196; a field left with no width is skipped.
      const int right = i + 1 < fields.size() ? area.left() + Stop(i) - 4 : area.right();
      if (right <= left) continue;
      const QRect cell(left, area.top(), right - left, area.height());
      painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                        item.fontMetrics.elidedText(fields[i], Qt::ElideRight, cell.width()));
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QStringList fields = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
    // The last field starts at the stop before it; a row without tabs asks for Stop(-1), which is
    // 0.
    const int last = Stop(static_cast<int>(fields.size()) - 2);
    size.setWidth(
        std::max(size.width(), last + option.fontMetrics.horizontalAdvance(fields.back()) + 8));
    return size;
  }

 private:
  // Stop n; stops past the last one follow it at the last distance.
  int Stop(int n) const {
    if (n < 0 || stops_.empty()) return 0;
    const int count = static_cast<int>(stops_.size());
    if (n < count) return stops_[n];
    // Stops 120 and 200 go on to 280 and 360; a single stop of 50 goes on to 100 and 150.
    const int step = count > 1 ? stops_[count - 1] - stops_[count - 2] : stops_[0];
    return stops_[count - 1] + (n - count + 1) * step;
  }

  std::vector<int> stops_;
};

}  // namespace

ListBoxControl::ListBoxControl(const DialogControl& entry, const ControlEnvironment& env,
                               QWidget* parent)
    : QListWidget(parent), ItemListControl(entry, env) {
  text_.clear();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape((entry.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  SetScrollPolicy(this, entry.style, false);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    // A selection that was merely cleared is no choice and sends nothing.
    if (!quiet_ && Notifies() && RawSelection() >= 0) Notify(LBN_SELCHANGE);
  });
}

std::string ListBoxControl::Text() const { return ItemText(RawSelection()); }

void ListBoxControl::SetItemColumns(int index, std::string_view cp1252) {
  QListWidgetItem* entry = item(index);
  if (entry == nullptr) return;
  // Starts from the stored bytes, not the row shown, so a second call replaces the columns instead
  // of adding to them. An empty text removes them.
  QString shown = ToQString(RawItem(index));
  if (!cp1252.empty()) shown += QLatin1Char('\t') + ToQString(cp1252);
  entry->setText(shown);
  // A column cut short by a large font is there whole in the tip.
  entry->setToolTip(
      cp1252.empty() ? QString() : QString(shown).replace(QLatin1Char('\t'), QStringLiteral("  ")));
}

QString ListBoxControl::ShownRow(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? entry->text() : QString();
}

void ListBoxControl::SetTabStops(std::vector<int> stops) {
  QAbstractItemDelegate* old = itemDelegate();
  setItemDelegate(new TabStopDelegate(std::move(stops), this));
  // The view does not delete a delegate it stops using, so the old one is released here, but only
  // if this box is its parent.
  if (old != nullptr && old->parent() == this) old->deleteLater();
  viewport()->update();
}

int ListBoxControl::RawCount() const { return count(); }

std::string ListBoxControl::RawItem(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? entry->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

void ListBoxControl::RawInsert(int index, std::string_view text) {
  quiet_ = true;
  auto* entry = new QListWidgetItem(ToQString(text));
  // The item's own bytes, which RawItem returns; the row text may later gain columns.
  entry->setData(Qt::UserRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  insertItem(index, entry);
  quiet_ = false;
}

void ListBoxControl::RawRemove(int index) {
  quiet_ = true;
  const int selection = RawSelection();
  delete takeItem(index);
  // Taking out the selected row can make the view move to a neighbour, so the selection is
  // cleared. When another row was selected it is left alone.
  if (selection == index) {
    clearSelection();
    setCurrentRow(-1);
  }
  quiet_ = false;
}

void ListBoxControl::RawClear() {
  quiet_ = true;
  clear();
  quiet_ = false;
}

int ListBoxControl::RawSelection() const {
  // Asks for the selected row, not the current one, since a row can be current without being
  // chosen.
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBoxControl::RawSelect(int index) {
  quiet_ = true;
  if (index < 0) {
    clearSelection();
    setCurrentRow(-1);
  } else {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
  }
  quiet_ = false;
}

void ListBoxControl::focusInEvent(QFocusEvent* event) {
  quiet_ = true;  // the view may make a row current on focus; that is no choice
  QListWidget::focusInEvent(event);
  quiet_ = false;
  if (!IgnoredFocusChange(event)) Notify(LBN_SETFOCUS);
}

void ListBoxControl::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  if (!IgnoredFocusChange(event)) Notify(LBN_KILLFOCUS);
}

void ListBoxControl::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  // A double click on the empty space below the items sends nothing.
  if (Notifies() && itemAt(event->position().toPoint()) != nullptr) Notify(LBN_DBLCLK);
}

}  // namespace platform
