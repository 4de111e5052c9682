// Menus and accelerators built from tables, on a window shown offscreen.
#include "platform/gui/menus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/window.h"
#include "tests/support/qt_printers.h"

namespace platform {
namespace {

// Checks menus and accelerators built from tables, from the table entry to the command that
// arrives. A real window is shown with TestMenu and kKeys, and this procedure notes each
// WM_COMMAND as its id and source, and counts WM_CLOSE. Tests either act on the menu through its
// actions, cells and keys, or change it by command id and read the state back. Items and
// accelerators meet only in the id, which is why graying an item also silences its key.
class Commands : public Procedure {
 public:
  bool OnMessage(const Message& message) override {
    if (message.message == WM_COMMAND) commands.push_back({message.id, message.code});
    if (message.message == WM_CLOSE) ++closes;
    return message.message == WM_CLOSE;
  }
  std::vector<std::pair<int, int>> commands;
  int closes = 0;
};

std::vector<MenuItem> JuzItems() {
  std::vector<MenuItem> items;
  // The ids run from 701 to 730. Breaks at 11 and 21 start the second and third columns, giving
  // ten rows each.
  for (int juz = 1; juz <= 30; ++juz)
    items.push_back(
        Item(std::to_string(juz), 700 + juz, juz == 11 || juz == 21 ? MF_MENUBREAK : 0));
  return items;
}

// The "a" after \x92 is written \x61, since a plain "a" would be read as part of the hex escape.
// Item 23 shows F5 in its text while kKeys gives F5 to item 28: the text after the tab binds no
// key.
std::vector<MenuItem> TestMenu() {
  return {
      Popup("&Fungsi", {Item("Mencari &ayat\tF1", 20), Item("Mencari &kata\tF2", 21), Separator(),
                        Item("&Edit ayat ON", 22), Item("Simpan pe&rubahan", 28, MF_GRAYED),
                        Item("Tanda", 40, MF_CHECKED), Separator(), Item("&Selesai\tAlt+F4", 30)}),
      Popup("&Lihat", {Item("&Tema dari al-Qur\x92\x61n\tF5", 23), Separator(),
                       Popup("Buka &Juz ...", JuzItems())}),
  };
}

// Entries with FVIRTKEY match the key itself; those without match the typed character, so 'a' and
// 'A' differ. Commands 50 and 38 have no menu item.
const std::vector<Accelerator> kKeys = {
    {VK_F1, FVIRTKEY, 20}, {'a', FALT, 20},       {VK_F2, FVIRTKEY, 21},
    {'k', FALT, 21},       {VK_F5, FVIRTKEY, 28}, {VK_F2, FVIRTKEY | FSHIFT, 50},
    {VK_F9, FVIRTKEY, 38},
};

class MenuTest : public testing::Test {
 protected:
  // The window has to be exposed and active before a test sends keys or moves the focus. The
  // editor belongs to the client area, its parent, so nothing here deletes it.
  MenuTest() {
    window.SetMenu(TestMenu());
    window.SetAccelerators(kKeys);
    edit = new QPlainTextEdit(window.Client());
    edit->setGeometry(0, 40, 300, 80);
    window.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.Widget()));
    window.Widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.Widget()));
    QApplication::processEvents();
  }
  MenuBar& menu() { return *window.Menu(); }

  // Declared before window, which holds its address, and so destroyed after it.
  Commands procedure;
  Window window{&procedure, {.title = "Menu", .client_width = 425, .client_height = 200}};
  QPlainTextEdit* edit = nullptr;
};

TEST_F(MenuTest, TextsAndStatesAsTheTableGivesThem) {
  ASSERT_NE(menu().Action(20), nullptr);
  EXPECT_EQ(menu().Action(20)->text(), QStringLiteral("Mencari &ayat\tF1"));
  EXPECT_EQ(menu().Action(23)->text(), QStringLiteral("&Tema dari al-Qur\u2019an\tF5"));
  // The menu string keeps the program's own byte 0x92, while the action above shows it as U+2019.
  EXPECT_EQ(menu().GetMenuString(23), "&Tema dari al-Qur\x92\x61n\tF5");
  EXPECT_EQ(menu().Action(20)->shortcut(), QKeySequence());  // the key name is only shown

  const QList<QAction*> fungsi = menu().Widget()->actions().at(0)->menu()->actions();
  // Separators count as entries: six items and two separators, at positions 2 and 6.
  ASSERT_EQ(fungsi.size(), 8);
  EXPECT_TRUE(fungsi.at(2)->isSeparator());
  EXPECT_TRUE(fungsi.at(6)->isSeparator());
  EXPECT_EQ(menu().Widget()->actions().at(1)->text(), QStringLiteral("&Lihat"));

  EXPECT_FALSE(menu().IsEnabled(28));
  EXPECT_FALSE(menu().Action(28)->isEnabled());
  EXPECT_EQ(menu().GetMenuState(28), int(MF_GRAYED));
  EXPECT_EQ(menu().GetMenuState(40), int(MF_CHECKED));
  EXPECT_TRUE(menu().Action(40)->isChecked());
  // An unknown id gives -1, because 0 is already the valid state of an enabled, unchecked item.
  EXPECT_EQ(menu().GetMenuState(99), -1);
}

TEST_F(MenuTest, EnableCheckAndRenameByCommand) {
  // The return value is the state before the call, so enabling a grayed item answers MF_GRAYED.
  EXPECT_EQ(menu().EnableMenuItem(28, MF_ENABLED), int(MF_GRAYED));
  EXPECT_TRUE(menu().Action(28)->isEnabled());
  EXPECT_EQ(menu().EnableMenuItem(28, MF_GRAYED), int(MF_ENABLED));
  EXPECT_EQ(menu().EnableMenuItem(705, MF_GRAYED), int(MF_ENABLED));  // in the column popup
  EXPECT_FALSE(menu().Action(705)->isEnabled());
  EXPECT_EQ(menu().EnableMenuItem(99, MF_GRAYED), -1);

  EXPECT_EQ(menu().CheckMenuItem(40, MF_UNCHECKED), int(MF_CHECKED));
  EXPECT_FALSE(menu().Action(40)->isChecked());
  EXPECT_EQ(menu().CheckMenuItem(99, MF_CHECKED), -1);

  EXPECT_TRUE(menu().SetMenuItemText(22, "&Edit ayat OFF"));
  EXPECT_EQ(menu().GetMenuString(22), "&Edit ayat OFF");
  EXPECT_EQ(menu().Action(22)->text(), QStringLiteral("&Edit ayat OFF"));
  // Renaming leaves the item's state alone.
  EXPECT_TRUE(menu().IsEnabled(22));
  EXPECT_FALSE(menu().SetMenuItemText(99, "x"));
}

TEST_F(MenuTest, ChoosingAnItemSendsItsCommand) {
  menu().Action(21)->trigger();
  menu().Action(40)->trigger();
  EXPECT_EQ(procedure.commands,
            (std::vector<std::pair<int, int>>{{21, kFromMenu}, {40, kFromMenu}}));
  EXPECT_TRUE(menu().Action(40)->isChecked());  // only the program changes the mark
}

TEST_F(MenuTest, AcceleratorsAnywhereInTheWindowButNotForGrayedItems) {
  // Keys go first to the bare client area and then to the editor, to show that a focused child
  // does not keep them from the accelerators.
  window.Client()->setFocus();
  QTest::keyClick(window.Client(), Qt::Key_F2);
  QTest::keyClick(window.Client(), Qt::Key_A, Qt::AltModifier);
  // Modifiers must match exactly: Shift+F2 is command 50, not the 21 of plain F2.
  QTest::keyClick(window.Client(), Qt::Key_F2, Qt::ShiftModifier);
  QTest::keyClick(window.Client(), Qt::Key_F9);  // a command with no menu item
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_K, Qt::AltModifier);
  QTest::keyClick(edit, Qt::Key_F1);
  QTest::keyClick(edit, Qt::Key_F5);                                      // item 28 is grayed
  QTest::keyClick(edit, Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier);  // 'K', not 'k'
  QTest::keyClick(edit, Qt::Key_F3);
  // Nine keys give six commands. F5 is dropped for its grayed item, while Alt+Shift+K and F3 match
  // no entry.
  EXPECT_EQ(procedure.commands, (std::vector<std::pair<int, int>>{{21, kFromAccelerator},
                                                                  {20, kFromAccelerator},
                                                                  {50, kFromAccelerator},
                                                                  {38, kFromAccelerator},
                                                                  {21, kFromAccelerator},
                                                                  {20, kFromAccelerator}}));

  menu().EnableMenuItem(28, MF_ENABLED);
  QTest::keyClick(edit, Qt::Key_F5);
  EXPECT_EQ(procedure.commands.back(), std::make_pair(28, kFromAccelerator));
  menu().EnableMenuItem(21, MF_GRAYED);
  // Counted rather than compared by last command, since a dropped key leaves the list as it was.
  const std::size_t before = procedure.commands.size();
  QTest::keyClick(edit, Qt::Key_F2);
  EXPECT_EQ(procedure.commands.size(), before);
}

TEST_F(MenuTest, AltF4IsTheCloseKey) {
  // kKeys has no entry for this key; it arrives as WM_CLOSE, not as command 30 of the item that
  // shows it.
  QTest::keyClick(edit, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(procedure.closes, 1);
}

TEST(AcceleratorTableTest, Matching) {
  struct Case {
    // A character of 0 stands for a key that types nothing, and a command of 0 means no match. The
    // pair 'A', 'a' is the A key typing a small letter: with FALT it gives 20, without it nothing,
    // and with Shift the character becomes 'A' and fails.
    int vk, character;
    unsigned modifiers;
    int command;
  } cases[] = {
      {VK_F2, 0, 0, 21},       {VK_F2, 0, FSHIFT, 50},
      {VK_F2, 0, FCONTROL, 0}, {'A', 'a', FALT, 20},
      {'A', 'a', 0, 0},        {'A', 'A', FALT | FSHIFT, 0},
      {'K', 'k', FALT, 21},    {'K', 'k', FALT | FCONTROL, 0},
      {VK_F3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchAccelerator(kKeys, c.vk, c.character, c.modifiers), c.command)
        << c.vk << " " << c.character << " " << c.modifiers;
  }
}

// The juz popup: thirty items in three columns of ten.
TEST_F(MenuTest, ColumnBreaksMakeColumns) {
  QMenu* lihat = menu().Widget()->actions().at(1)->menu();
  // Position 2, after the theme item and the separator.
  QMenu* juz = lihat->actions().at(2)->menu();
  ASSERT_NE(juz, nullptr);
  juz->popup(window.Widget()->mapToGlobal(QPoint(20, 20)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(juz));
  QApplication::processEvents();
  // Cell positions are taken in the popup's coordinates, so rows and columns can be compared
  // directly.
  auto pos = [this, juz](int id) { return menu().ColumnCell(id)->mapTo(juz, QPoint(0, 0)); };
  // Row 0 compares 701, 711 and 721; row 9 compares 710, 720 and 730.
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(pos(701 + row).y(), pos(711 + row).y());
    EXPECT_EQ(pos(701 + row).y(), pos(721 + row).y());
    EXPECT_LT(pos(701 + row).x(), pos(711 + row).x());
    EXPECT_LT(pos(711 + row).x(), pos(721 + row).x());
    // Row 0 has no cell above it: 700 is not an item.
    if (row > 0) {
      EXPECT_GT(pos(701 + row).y(), pos(700 + row).y());
    }
  }
  // Saves a picture only when the variable is set; the checks do not depend on it.
  if (const char* dir = std::getenv("KALIMORA_SCREENSHOTS"))
    juz->grab().save(QString::fromLocal8Bit(dir) + "/juz_menu.png");

  menu().EnableMenuItem(712, MF_GRAYED);
  // A click on a grayed cell sends nothing and leaves the popup open, unlike the click on 704
  // below.
  QTest::mouseClick(menu().ColumnCell(712), Qt::LeftButton);
  EXPECT_TRUE(procedure.commands.empty());
  EXPECT_TRUE(juz->isVisible());
  QTest::mouseClick(menu().ColumnCell(704), Qt::LeftButton);
  EXPECT_EQ(procedure.commands, (std::vector<std::pair<int, int>>{{704, kFromMenu}}));
  EXPECT_FALSE(juz->isVisible());
}

}  // namespace
}  // namespace platform
