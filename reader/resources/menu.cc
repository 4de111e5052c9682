/*
 * Defines the main window's menu tree and the keys that lead to the same command ids. MainMenu and
 * HotKeys each build their list at the first call and hand out that one constant list from then
 * on. The key names behind \t in the menu texts are only for show; the keys work through HotKeys,
 * so a changed key has to be changed in both.
 */
#include "reader/resources/menu.h"

#include <string>

#include "platform/messages.h"
#include "reader/resources/commands.h"

namespace reader {

using platform::Item;
using platform::Popup;
using platform::Separator;

namespace {

std::vector<platform::MenuItem> JuzItems() {
  std::vector<platform::MenuItem> items;
  // Gives juz 1 the id 701 and juz 30 the id 730, which is kCmdJuzLast, so this bound and the two
  // constants must change together.
  for (int juz = 1; juz <= 30; ++juz) {
    // Juz 11 and 21 begin the second and third column.
    items.push_back(Item(std::to_string(juz), kCmdJuzFirst + juz - 1,
                         juz == 11 || juz == 21 ? platform::MF_MENUBREAK : 0));
  }
  return items;
}

}  // namespace

const std::vector<platform::MenuItem>& MainMenu() {
  // Saving starts out greyed. The list is constant, so enabling the item has to happen on the live
  // menu, not here.
  static const std::vector<platform::MenuItem> menu = {
      Popup(
          "&Fungsi",
          {Item("Mencari &ayat\tF1", kCmdGoToVerse), Item("Mencari &kata\tF2", kCmdWordSearch),
           Item("&Copy ayat\tF3", kCmdCopyVerse), Separator(), Item("&Edit ayat ON", kCmdEditMode),
           Item("Aktualisasi &file", kCmdReindex),
           Item("Simpan pe&rubahan", kCmdSaveChanges, platform::MF_GRAYED),
           Item("Riwayat &koreksi...", kCmdCorrectionHistory), Separator(),
           Item("Buka &editor...", kCmdOpenEditor), Item("&Program lain...\tF4", kCmdOtherProgram),
           Separator(), Item("&Selesai\tAlt+F4", kCmdExit)}),
      Popup(
          "&Lihat",
          {Item("&Tema dari al-Qur'an\tF5", kCmdThemes),
           Item("Tilawah al-&Qur'an\tF6", kCmdRecitation), Item("Teks &Arab\tF11", kCmdArabicPane),
           Item("Teks &Latin\tF12", kCmdLatinPane), Separator(), Popup("Buka &Juz ...", JuzItems()),
           Item("Buka &halaman...\tCtrl+G", kCmdGoToPage), Separator(),
           Item("Tabel nama &surat\tF7", kCmdSurahTable),
           Item("Ayat temuan (&daftar)\tF8", kCmdResultList), Separator(),
           Item("Mode &malam", kCmdNightMode)}),
      Popup("F&ont",
            {Item("Pilih font box ayat", kCmdBoxFont), Item("Pilih font desktop", kCmdDeskFont),
             Item("Pilih font teks Arab", kCmdArabicFont),
             Item("Pilih font teks Latin", kCmdLatinFont)}),
      Popup("&Info",
            {Item("&Info program", kCmdProgramInfo), Item("&Set parameter", kCmdSetParameter),
             Separator(), Item("Kalender...\tF9", kCmdCalendar), Separator(),
             Item("&Petunjuk program\tF10", kCmdHelp)}),
  };
  return menu;
}

const std::vector<platform::Accelerator>& HotKeys() {
  using platform::FALT;
  using platform::FVIRTKEY;
  // Letters without FVIRTKEY are matched as characters; with it they are virtual key codes, which
  // for letters are the capitals, while a small g would be the code of 7 on the number pad. F4
  // stands twice, told apart by FALT. The Alt letters a, k, c, t and w keep clear of F, L, O and
  // I, which open the popups.
  static const std::vector<platform::Accelerator> keys = {
      {platform::VK_F1, FVIRTKEY, kCmdGoToVerse},
      {'a', FALT, kCmdGoToVerse},
      {platform::VK_F2, FVIRTKEY, kCmdWordSearch},
      {'k', FALT, kCmdWordSearch},
      {platform::VK_F3, FVIRTKEY, kCmdCopyVerse},
      {'c', FALT, kCmdCopyVerse},
      {platform::VK_F4, FVIRTKEY, kCmdOtherProgram},
      {platform::VK_F5, FVIRTKEY, kCmdThemes},
      {'t', FALT, kCmdThemes},
      {platform::VK_F6, FVIRTKEY, kCmdRecitation},
      {'w', FALT, kCmdRecitation},
      {platform::VK_F7, FVIRTKEY, kCmdSurahTable},
      {platform::VK_F8, FVIRTKEY, kCmdResultList},
      {platform::VK_F9, FVIRTKEY, kCmdCalendar},
      {platform::VK_F10, FVIRTKEY, kCmdHelp},
      {platform::VK_F11, FVIRTKEY, kCmdArabicPane},
      {'G', FVIRTKEY | platform::FCONTROL, kCmdGoToPage},
      {platform::VK_F12, FVIRTKEY, kCmdLatinPane},
      // The menu promises Alt+F4; it closes the reader also where the desktop
      // gives the key no meaning.
      {platform::VK_F4, FVIRTKEY | FALT, kCmdExit},
  };
  return keys;
}

}  // namespace reader
