#pragma once
// The main window's menu MENU_UTAMA and its keys ACL_HOTKEY.

#include <vector>

#include "platform/gui/menus.h"

namespace reader {

const std::vector<platform::MenuItem>& MainMenu();
const std::vector<platform::Accelerator>& HotKeys();

}  // namespace reader
