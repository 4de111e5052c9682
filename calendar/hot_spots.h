#pragma once
// The calendar window's hot-spots on its background picture, in the order
// they are tested (the first that holds the click acts), and the palette.
// Pure functions of the click; the window turns a hot-spot into the key
// command it stands for (key ≠ 0) or into its own action.
//
//   HotSpotAt({420, 100}, true)->key     ⇒ VK_UP (previous page)
//   HotSpotAt({300, 100}, true)->action  ⇒ kPaletteGregorian
//   HotSpotAt({300, 100}, false)         ⇒ nullptr (Hijri mode: title only)
//   PaletteIndexAt({408, 93})            ⇒ 0 (black, column 1 row 1)
//   PaletteIndexAt({452, 134})           ⇒ 15 (yellow)
//   PaletteTargetAt({300, 100}, true)    ⇒ 3 (WarnaTanggalMasehi)
//
// Rectangles are left, top, right, bottom in client pixels, right and bottom
// outside.

#include <array>
#include <optional>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/messages.h"

namespace calendar {

enum class HotSpotAction {
  kKey,  // the key command of HotSpot::key
  kToday,
  kPrint,
  kLanguage,  // HotSpot::language
  kPaletteGregorian,
  kPaletteHijri,
  kSlider,
};

struct HotSpot {
  platform::Rect rect;
  bool inverted = false;
  HotSpotAction action = HotSpotAction::kKey;
  int key = 0;
  int language = 0;
};

inline constexpr int kKeyT = 'T';
inline constexpr int kKeyB = 'B';
// Our own command: the next Hijri scheme.
inline constexpr int kKeyH = 'H';

inline constexpr std::array<HotSpot, 17> kHotSpots = {{
    {{409, 94, 430, 113}, true, HotSpotAction::kKey, platform::VK_UP},
    {{409, 124, 430, 143}, true, HotSpotAction::kKey, platform::VK_DOWN},
    {{387, 162, 486, 197}, false, HotSpotAction::kToday},
    {{447, 21, 468, 40}, true, HotSpotAction::kPrint},
    {{403, 211, 418, 223}, true, HotSpotAction::kLanguage, 0, 1},
    {{420, 211, 435, 223}, true, HotSpotAction::kLanguage, 0, 2},
    {{437, 211, 452, 223}, true, HotSpotAction::kLanguage, 0, 3},
    {{454, 211, 469, 223}, true, HotSpotAction::kLanguage, 0, 4},
    {{410, 66, 466, 83}, false, HotSpotAction::kKey, platform::VK_TAB},
    {{410, 21, 434, 41}, true, HotSpotAction::kKey, platform::VK_ESCAPE},
    {{200, 11, 373, 149}, false, HotSpotAction::kPaletteGregorian},
    {{200, 11, 373, 29}, false, HotSpotAction::kPaletteHijri},
    {{442, 94, 463, 113}, true, HotSpotAction::kKey, kKeyT},
    {{442, 124, 463, 143}, true, HotSpotAction::kKey, kKeyB},
    {{391, 227, 405, 243}, true, HotSpotAction::kKey, platform::VK_LEFT},
    {{469, 227, 483, 243}, true, HotSpotAction::kKey, platform::VK_RIGHT},
    {{409, 227, 464, 243}, false, HotSpotAction::kSlider},
}};

// The first hot-spot that holds the point in this mode, or nullptr.
const HotSpot* HotSpotAt(platform::Point point, bool gregorian);

// The palette picture and its click area.
inline constexpr platform::Point kPaletteOrigin{406, 91};
inline constexpr platform::Rect kPaletteArea{406, 91, 464, 144};
inline constexpr int kPaletteCellWidth = 15;
inline constexpr int kPaletteCellHeight = 14;

// The palette's colours by cell index, column × 4 + row.
inline constexpr std::array<platform::COLORREF, 16> PaletteColours = {
    platform::RGB(0, 0, 0),       platform::RGB(128, 128, 128), platform::RGB(192, 192, 192),
    platform::RGB(255, 255, 255), platform::RGB(0, 0, 128),     platform::RGB(0, 0, 255),
    platform::RGB(0, 128, 0),     platform::RGB(0, 255, 0),     platform::RGB(128, 0, 0),
    platform::RGB(255, 0, 0),     platform::RGB(0, 128, 128),   platform::RGB(0, 255, 255),
    platform::RGB(128, 0, 128),   platform::RGB(255, 0, 255),   platform::RGB(128, 128, 0),
    platform::RGB(255, 255, 0)};

// The cell index of a click in kPaletteArea, or nothing outside it. Cells
// are 15 × 14 pixels from (407, 92); the area's first pixel column and row
// belong to the first column and row of cells.
std::optional<int> PaletteIndexAt(platform::Point point);

// Which colour the palette opened by this click sets (0..3), or nothing when
// the click lies in none of the top-right panel's parts.
std::optional<int> PaletteTargetAt(platform::Point point, bool gregorian);

}  // namespace calendar
