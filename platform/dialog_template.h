#pragma once
// Dialog templates as data: a dialog's frame and its controls, each with its
// id, class, text (Windows-1252) and rectangle in dialog units of the
// template's font, written as a constant table that the builder (dialog.h)
// turns into a window.
//
//   using enum ControlClass;
//   constexpr DialogControl kAktualControls[] = {
//       {1001, kStatic, "Aktualisasi File:\nmerevisi file ...", {33, 7, 77, 28}, SS_LEFT},
//       {-1, kStatic, "ICON_1", {8, 11, 21, 18}, SS_ICON},
//       {-1, kBorShade, "", {3, 6, 109, 31}, BSS_GROUP},
//       {1300, kBorBtn, "&B", {42, 40, 30, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
//       {1301, kBorBtn, "&O", {80, 40, 26, 15}, WS_TABSTOP},
//   };
//   constexpr DialogTemplate kDlgAktual{
//       "DLG_AKTUAL", "Aktualisasi File", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
//       "Arial", 8, {56, 37, 115, 60}, DialogClass::kBorDlg, kAktualControls};
//
// The template's rectangle places the dialog's frame (x, y, relative to the
// owner's client area) and sizes its client area (width, height). An empty
// font face means the system font. Controls are created in table order,
// which is also the Tab order; WS_GROUP starts a new group of radio buttons
// and of arrow-key movement.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/dialog_styles.h"

namespace platform {

// A rectangle in dialog units: x, y, width, height.
struct DluRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const DluRect&, const DluRect&) = default;
};

enum class ControlClass {
  kBorBtn,    // bitmap push button: pictures id + 1000 / 3000 / 5000, text = mnemonic
  kBorRadio,  // radio button, BS_AUTORADIOBUTTON or BS_RADIOBUTTON
  kBorCheck,  // check box, BS_AUTOCHECKBOX or BS_CHECKBOX
  kBorShade,  // frames and lines, BSS_ kinds
  kStatic,    // text (SS_LEFT, SS_CENTER, SS_RIGHT) or picture (SS_ICON)
  kEdit,      // one line, or ES_MULTILINE
  kComboBox,  // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
  kListBox,
  kScrollBar,  // SBS_VERT or SBS_HORZ
  kButton,     // plain push button, check box, radio button or group box by BS_ type
};

enum class DialogClass {
  kStandard,  // the desktop's own look
  kBorDlg,    // the custom-control library's grey dialog
};

struct DialogControl {
  int id = -1;  // -1 for controls that are never addressed
  ControlClass control_class = ControlClass::kStatic;
  std::string_view text;  // Windows-1252; "&" marks the mnemonic, "&&" is "&"
  DluRect rect;
  std::uint32_t style = 0;
  bool hidden = false;  // created invisible (shown later by the procedure)
};

struct DialogTemplate {
  std::string_view name;     // "DLG_SIMPAN"
  std::string_view caption;  // Windows-1252
  // WS_CAPTION, WS_SYSMENU (close button), WS_VISIBLE (modeless: show at once).
  std::uint32_t style = 0;
  std::string_view font_face;  // "Arial", "Helv", … ; empty: the system font
  int font_points = 0;
  DluRect rect;
  DialogClass dialog_class = DialogClass::kStandard;
  std::span<const DialogControl> controls;
};

}  // namespace platform
