/*
 * Turns the window's distinct hot-spots into named rectangles for a screen reader, in the order
 * DistinctHotSpots gives them. A command spot takes its name from the live menu bar's text and its
 * popup title from the MainMenu() resource; the other spots take a fixed string by action. Texts
 * stay in Windows-1252 while they are cut and joined, and become QStrings last.
 */
#include "reader/accessible_spots.h"

#include <string>
#include <string_view>

#include "platform/gui/menus.h"
#include "platform/gui/qt_text.h"
#include "reader/hot_spots.h"
#include "reader/resources/menu.h"
#include "reader/resources/strings.h"

namespace reader {
namespace {

// The title of the menu bar's popup that holds command `id`.
std::string PopupOf(int id) {
  // Looks only at the direct items of each popup; the first match wins, and an id not found there
  // gives an empty title.
  for (const platform::MenuItem& popup : MainMenu())
    for (const platform::MenuItem& item : popup.items)
      if (item.id == id) return popup.text;
  return {};
}

// The text without its mnemonic mark, still in Windows-1252.
std::string WithoutMnemonic(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the mark and keeps the byte after it, so "&Fungsi" gives "Fungsi" and "&&" gives one
    // "&"; a lone "&" at the end stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain.push_back(text[i]);
  }
  return plain;
}

int NameOf(HotSpotAction action) {
  switch (action) {
    case HotSpotAction::kFirstHit: return kStrSpotFirstHit;
    case HotSpotAction::kPrevHit: return kStrSpotPrevHit;
    case HotSpotAction::kNextHit: return kStrSpotNextHit;
    case HotSpotAction::kPrevVerse: return kStrSpotPrevVerse;
    case HotSpotAction::kNextVerse: return kStrSpotNextVerse;
    // A command has no fixed name; the caller takes its name from the menu instead.
    case HotSpotAction::kCommand: break;
  }
  return 0;
}

}  // namespace

std::vector<platform::AccessibleSpot> AccessibleHotSpots(const platform::MenuBar* menu,
                                                         int window_height) {
  std::vector<platform::AccessibleSpot> spots;
  for (const HotSpotHit& hit : DistinctHotSpots(window_height)) {
    platform::AccessibleSpot spot;
    // QRect takes a width and a height, not the far corner.
    spot.rect = QRect(hit.left, hit.top, hit.right - hit.left, hit.bottom - hit.top);
    if (hit.spot.action == HotSpotAction::kCommand) {
      // Without a menu the label is empty, but the spot is still listed.
      const std::string text = menu != nullptr ? menu->GetMenuString(hit.spot.command) : "";
      const std::size_t tab = text.find('\t');
      // With no tab, npos makes substr take the whole text; "Mencari ayat\tF1" splits into the
      // label and the key "F1".
      const std::string label = WithoutMnemonic(text.substr(0, tab));
      const std::string popup = WithoutMnemonic(PopupOf(hit.spot.command));
      spot.name = platform::ToQString(label);
      const std::string description =
          tab == std::string::npos
              ? FormatMessage(kStrSpotSameAsMenu, popup, label)
              : FormatMessage(kStrSpotSameAsMenuKey, popup, label, text.substr(tab + 1));
      spot.description = platform::ToQString(description);
    } else {
      spot.name = platform::ToQString(FormatMessage(NameOf(hit.spot.action)));
    }
    spots.push_back(spot);
  }
  return spots;
}

}  // namespace reader
