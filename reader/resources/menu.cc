#include "reader/resources/menu.h"

#include <string>

#include "platform/messages.h"

namespace reader {

using platform::Item;
using platform::Popup;
using platform::Separator;

namespace {

std::vector<platform::MenuItem> JuzItems() {
  std::vector<platform::MenuItem> items;
  for (int juz = 1; juz <= 30; ++juz) {
    // Juz 11 and 21 begin the second and third column.
    items.push_back(Item(std::to_string(juz), 700 + juz,
                         juz == 11 || juz == 21 ? platform::MF_MENUBREAK : 0));
  }
  return items;
}

}  // namespace

const std::vector<platform::MenuItem>& MainMenu() {
  static const std::vector<platform::MenuItem> menu = {
      Popup("&Fungsi", {Item("Mencari &ayat\tF1", 20), Item("Mencari &kata\tF2", 21),
                        Item("&Copy ayat\tF3", 27), Separator(), Item("&Edit ayat ON", 22),
                        Item("Aktualisasi &file", 29),
                        Item("Simpan pe&rubahan", 28, platform::MF_GRAYED), Separator(),
                        Item("Buka &editor...", 31), Item("&Program lain...\tF4", 39), Separator(),
                        Item("&Selesai\tAlt+F4", 30)}),
      Popup("&Lihat", {Item("&Tema dari al-Qur'an\tF5", 23), Item("Tilawah al-&Qur'an\tF6", 24),
                       Separator(), Popup("Buka &Juz ...", JuzItems()), Separator(),
                       Item("Tabel nama &surat\tF7", 25), Item("Ayat temuan (&daftar)\tF8", 32)}),
      Popup("F&ont", {Item("Pilih font box ayat", 33), Item("Pilih font desktop", 34)}),
      Popup("&Info", {Item("&Info program", 35), Item("&Set parameter", 36), Separator(),
                      Item("Kalender...\tF9", 38), Separator(),
                      Item("&Petunjuk program\tF10", 37)}),
  };
  return menu;
}

const std::vector<platform::Accelerator>& HotKeys() {
  using platform::FALT;
  using platform::FVIRTKEY;
  static const std::vector<platform::Accelerator> keys = {
      {platform::VK_F1, FVIRTKEY, 20}, {'a', FALT, 20},
      {platform::VK_F2, FVIRTKEY, 21}, {'k', FALT, 21},
      {platform::VK_F3, FVIRTKEY, 27}, {'c', FALT, 27},
      {platform::VK_F4, FVIRTKEY, 39},
      {platform::VK_F5, FVIRTKEY, 23}, {'t', FALT, 23},
      {platform::VK_F6, FVIRTKEY, 24}, {'w', FALT, 24},
      {platform::VK_F7, FVIRTKEY, 25},
      {platform::VK_F8, FVIRTKEY, 32},
      {platform::VK_F9, FVIRTKEY, 38},
      {platform::VK_F10, FVIRTKEY, 37},
      // The menu promises Alt+F4; it closes the reader also where the desktop
      // gives the key no meaning.
      {platform::VK_F4, FVIRTKEY | FALT, 30},
  };
  return keys;
}

}  // namespace reader
