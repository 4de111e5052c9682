#pragma once
// Menus and accelerators as data, written like resource tables, and the menu
// bar a window builds from them.
//
//   const std::vector<MenuItem> kMenu = {
//       Popup("&Fungsi", {
//           Item("Mencari &ayat\tF1", 20),
//           Separator(),
//           Item("Simpan pe&rubahan", 28, MF_GRAYED),
//           Popup("Buka &Juz ...", {Item("1", 701), …, Item("11", 711, MF_MENUBREAK), …}),
//       }),
//   };
//   window.SetMenu(kMenu);
//   window.Menu()->EnableMenuItem(28, MF_ENABLED);  // ⇒ MF_GRAYED, the previous state
//   choosing "Mencari &ayat" ⇒ WM_COMMAND {id 20, code kFromMenu}
//
// Texts are Windows-1252 and shown as given: "&" marks the mnemonic ("&&" is
// an ampersand), the part after "\t" stands right-aligned as the key name.
// MF_MENUBREAK (or MF_MENUBARBREAK) on an item starts a new column with it.
//
//   const std::vector<Accelerator> kKeys = {
//       {VK_F2, FVIRTKEY, 21},   // F2 ⇒ WM_COMMAND {id 21, code kFromAccelerator}
//       {'k', FALT, 21},         // Alt+k (the character k with Alt)
//   };
//   window.SetAccelerators(kKeys);
//
// An accelerator whose command is a grayed or disabled menu item sends nothing.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"

namespace platform {

inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned MF_UNCHECKED = 0x0000;
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_MENUBARBREAK = 0x0020;
inline constexpr unsigned MF_MENUBREAK = 0x0040;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

struct MenuItem {
  std::string text;  // Windows-1252
  int id = 0;
  unsigned flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_MENUBREAK, MF_SEPARATOR, MF_POPUP
  std::vector<MenuItem> items;  // a popup's items
};

inline MenuItem Item(std::string text, int id, unsigned flags = 0) {
  return MenuItem{std::move(text), id, flags, {}};
}
inline MenuItem Separator() { return MenuItem{{}, 0, MF_SEPARATOR, {}}; }
inline MenuItem Popup(std::string text, std::vector<MenuItem> items, unsigned flags = 0) {
  return MenuItem{std::move(text), 0, flags | MF_POPUP, std::move(items)};
}

// Accelerator flags.
inline constexpr unsigned FVIRTKEY = 0x01;  // `key` is a virtual key; else a character
inline constexpr unsigned FSHIFT = 0x04;
inline constexpr unsigned FCONTROL = 0x08;
inline constexpr unsigned FALT = 0x10;

struct Accelerator {
  int key = 0;  // a virtual key (FVIRTKEY) or a Windows-1252 character
  unsigned flags = 0;
  int command = 0;
};

// The menu bar of one window. Items are found by command id; when several
// items share an id, the first in the table is meant. A chosen item goes to
// `send` as {WM_COMMAND, id, kFromMenu}; the window passes its own dispatch.
class MenuBar {
 public:
  using Sink = std::function<void(const Message&)>;
  MenuBar(QWidget* parent, const std::vector<MenuItem>& bar, Sink send);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // MF_ENABLED, MF_GRAYED or MF_DISABLED; returns the previous state of those
  // bits, or -1 when no item has that id.
  int EnableMenuItem(int id, unsigned state);
  // MF_CHECKED or MF_UNCHECKED; returns the previous state, or -1.
  int CheckMenuItem(int id, unsigned state);
  // Replaces the item's text, keeping its id and state; false when no such item.
  bool SetMenuItemText(int id, std::string_view text);
  // MF_GRAYED, MF_DISABLED, MF_CHECKED bits of the item, or -1.
  int GetMenuState(int id) const;
  std::string GetMenuString(int id) const;  // "" when no such item
  bool IsEnabled(int id) const;             // an existing item that is neither grayed nor disabled

  QMenuBar* Widget() { return bar_; }
  QAction* Action(int id) const;  // for tests: the item's action (nullptr when none)
  // For tests: the cell showing an item of a popup with columns (nullptr for
  // items of plain popups).
  QWidget* ColumnCell(int id) const;

 private:
  struct Entry {
    QAction* action = nullptr;
    unsigned state = 0;
    std::string text;
    QWidget* cell = nullptr;
  };
  void AddItems(QMenu* menu, const std::vector<MenuItem>& items);
  void AddColumns(QMenu* menu, const std::vector<MenuItem>& items);
  Entry& Register(QAction* action, const MenuItem& item);
  const Entry* Find(int id) const;
  Entry* Find(int id);

  Sink send_;
  QPointer<QMenuBar> bar_;
  std::multimap<int, Entry> entries_;
};

// The command the accelerator table gives a key, or 0. `vk` is the virtual
// key, `character` the Windows-1252 character the key types (0 for none);
// `modifiers` FSHIFT | FCONTROL | FALT as held.
int MatchAccelerator(const std::vector<Accelerator>& table, int vk, int character,
                     unsigned modifiers);

}  // namespace platform
