// What a screen reader finds in the reader: the accessible tree of the main
// window and of a dialog, read through Qt's accessibility interface, with
// the roles and names a user hears and the actions that press.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <string>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/gui/menus.h"
#include "reader/resources/buttons.h"
#include "reader/resources/commands.h"
#include "reader/word_search_dialog.h"
#include "tests/reader_gui/reader_fixture.h"

namespace {

using ::testing::IsSupersetOf;

// One entry of the flattened tree. The strings and the check state are copies taken during the
// walk, while iface still points at the live interface, for tests that go on to press it. The node
// does not own iface, so it must not be used once the widget behind it is gone.
struct Node {
  QAccessible::Role role;
  std::string name;
  std::string description;
  bool checked;
  QAccessibleInterface* iface;
  // Compares role and name only, so that a node from Named(), which has no description, state or
  // interface, equals the real one from the tree.
  friend bool operator==(const Node& a, const Node& b) {
    return a.role == b.role && a.name == b.name;
  }
  friend std::ostream& operator<<(std::ostream& out, const Node& n) {
    return out << "{role " << n.role << ", \"" << n.name << "\"}";
  }
};

Node Named(QAccessible::Role role, std::string name) {
  return {role, std::move(name), {}, false, nullptr};
}

// Adds a parent before its children. The root has depth 0 and nodes deeper than 30 are dropped,
// which ends the recursion even in a tree that loops back on itself. A null interface adds
// nothing.
void Walk(QAccessibleInterface* iface, std::vector<Node>& nodes, int depth = 0) {
  if (iface == nullptr || depth > 30) return;
  nodes.push_back({iface->role(), iface->text(QAccessible::Name).toStdString(),
                   iface->text(QAccessible::Description).toStdString(), iface->state().checked != 0,
                   iface});
  for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), nodes, depth + 1);
}

std::vector<Node> Tree(QObject* object) {
  std::vector<Node> nodes;
  Walk(QAccessible::queryAccessibleInterface(object), nodes);
  return nodes;
}

// Every control a user can work is named, and no name shows a mnemonic mark.
void ExpectAllNamed(const std::vector<Node>& nodes) {
  for (const Node& node : nodes) {
    EXPECT_EQ(node.name.find('&'), std::string::npos) << node;
    switch (node.role) {
      case QAccessible::Button:
      case QAccessible::CheckBox:
      case QAccessible::RadioButton:
      case QAccessible::EditableText:
      case QAccessible::ComboBox:
      case QAccessible::MenuItem: EXPECT_NE(node.name, "") << node; break;
      // Other roles, such as containers and plain text, may be nameless; for them only the check
      // for '&' above applies.
      default: break;
    }
  }
}

// Returns the first node with this name in walk order, whatever its role, or null. The pointer
// leads into `nodes`, so that vector must outlive it.
const Node* Find(const std::vector<Node>& nodes, const std::string& name) {
  for (const Node& node : nodes)
    if (node.name == name) return &node;
  return nullptr;
}

class AccessibilityTest : public testing_support::ReaderFixture {};

TEST_F(AccessibilityTest, TheHotSpotsAreButtonsThatSayTheirMenuCommandAndPress) {
  StartReading();
  const std::vector<Node> nodes = Tree(window().window().Widget());
  ExpectAllNamed(nodes);
  // Order and further nodes do not matter here: each expected node needs a partner that is equal
  // in role and name.
  EXPECT_THAT(nodes, IsSupersetOf({Named(QAccessible::Button, "Mencari ayat"),
                                   Named(QAccessible::Button, "Tilawah al-Qur'an"),
                                   Named(QAccessible::Button, "Edit ayat ON"),
                                   Named(QAccessible::Button, "Temuan berikutnya"),
                                   Named(QAccessible::Button, "Ayat berikutnya")}));
  const Node* go_to = Find(nodes, "Mencari ayat");
  ASSERT_NE(go_to, nullptr);
  EXPECT_EQ(go_to->description, "Sama dengan menu Fungsi, Mencari ayat (F1)");
  // Only the size is compared, as the rectangle is in screen coordinates and its corner moves with
  // the window.
  EXPECT_EQ(go_to->iface->rect().size(), QSize(58, 31));

  const Node* next = Find(nodes, "Ayat berikutnya");
  ASSERT_NE(next, nullptr);
  ASSERT_NE(next->iface->actionInterface(), nullptr);
  // Pressed as a screen reader does it, with no mouse event: the position goes from 1:1 to 1:2.
  next->iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Position(), "1:2");

  // The juz items stand in columns of cells of their own.
  QAccessibleInterface* juz = QAccessible::queryAccessibleInterface(
      window().window().Menu()->ColumnCell(reader::kCmdJuzFirst));
  ASSERT_NE(juz, nullptr);
  EXPECT_EQ(juz->role(), QAccessible::MenuItem);
  EXPECT_EQ(juz->text(QAccessible::Name), QStringLiteral("1"));
  // The verse is 1:2 by now, so arriving at 1:1 proves that this press worked too.
  juz->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Position(), "1:1");
}

TEST_F(AccessibilityTest, ADialogsButtonsSayTheirWordsAndItsBoxesTheirRoleAndState) {
  StartReading();
  // The checks below sit in a callback. If the dialog never opened none of them would run, and
  // only this flag would make the test fail.
  bool seen = false;
  WhenDialog("Cari Kata", [&](platform::Dialog& d) {
    const std::vector<Node> nodes = Tree(&d);
    ExpectAllNamed(nodes);
    EXPECT_THAT(nodes, IsSupersetOf(
                           {Named(QAccessible::Button, "Info"), Named(QAccessible::Button, "Tabel"),
                            Named(QAccessible::Button, "Batal"), Named(QAccessible::Button, "OK"),
                            Named(QAccessible::RadioButton, "seluruh al-Qur'an"),
                            Named(QAccessible::RadioButton, "hanya surat"),
                            Named(QAccessible::CheckBox, "hanya kata"),
                            Named(QAccessible::StaticText, "Daerah Pencarian:")}));
    // The pattern box has no label: the dialog names it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d.Item(reader::kSearchPatternBox))
                  ->text(QAccessible::Name),
              QStringLiteral("Cari Kata"));

    QAccessibleInterface* words =
        QAccessible::queryAccessibleInterface(d.Item(reader::kSearchWholeWords));
    // The state is compared with what it was before the press, so the test does not depend on how
    // the box starts out.
    const bool before = words->state().checked;
    words->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_NE(words->state().checked, before);
    // The dialog's own answer must agree with what the accessible state reports.
    EXPECT_EQ(d.IsChecked(reader::kSearchWholeWords) != 0, !before);
    seen = true;
    ClickItem(d, reader::kButtonBatal);
  });
  Command(reader::kCmdWordSearch);
  EXPECT_TRUE(seen);
}

}  // namespace
