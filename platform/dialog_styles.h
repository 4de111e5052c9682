#pragma once
// Style bits of dialog templates and their controls, and the error returns
// of the combo box and list box operations, with the numbers the programs'
// resource tables use. The low 16 bits of a control's style belong to its
// class (ES_ for edits, CBS_ for combo boxes, …); the high 16 bits are the
// window styles (WS_) shared by all.
//
//   {1001, kEdit,     "", {39, 7, 76, 11},  WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL}
//   {70,   kComboBox, "", {59, 44, 28, 64}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP}
//   {-1,   kBorShade, "", {4, 86, 103, 1},  BSS_HDIP}
//
// A control is created visible and enabled unless its template entry says
// otherwise (DialogControl::hidden, WS_DISABLED).

#include <cstdint>

namespace platform {

// Window styles.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;

// Dialog styles.
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;

// Push, check and radio buttons, group boxes (classes BUTTON, BorBtn,
// BorCheck, BorRadio).
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0000;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;
inline constexpr std::uint32_t BS_CHECKBOX = 0x0002;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x0003;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x0004;
inline constexpr std::uint32_t BS_GROUPBOX = 0x0007;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x0009;
inline constexpr std::uint32_t BS_TYPEMASK = 0x000F;
inline constexpr std::uint32_t BS_LEFTTEXT = 0x0020;
// A BorBtn that only shows its picture (id + 1000) and takes no input.
inline constexpr std::uint32_t BBS_BITMAP = 0x8000;

// BorShade kinds: a recessed frame (the default), a raised frame, and
// horizontal and vertical lines cut into the dialog (dips) or standing out
// of it (bumps).
inline constexpr std::uint32_t BSS_GROUP = 0x0001;
inline constexpr std::uint32_t BSS_HDIP = 0x0002;
inline constexpr std::uint32_t BSS_VDIP = 0x0003;
inline constexpr std::uint32_t BSS_HBUMP = 0x0004;
inline constexpr std::uint32_t BSS_VBUMP = 0x0005;
inline constexpr std::uint32_t BSS_RGROUP = 0x0006;
inline constexpr std::uint32_t BSS_KINDMASK = 0x000F;

// Statics. SS_ICON shows the picture named by the control's text.
inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_RIGHT = 0x0002;
inline constexpr std::uint32_t SS_ICON = 0x0003;
inline constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr std::uint32_t SS_TYPEMASK = 0x000F;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;

// Edits.
inline constexpr std::uint32_t ES_LEFT = 0x0000;
inline constexpr std::uint32_t ES_CENTER = 0x0001;
inline constexpr std::uint32_t ES_RIGHT = 0x0002;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_UPPERCASE = 0x0008;
inline constexpr std::uint32_t ES_LOWERCASE = 0x0010;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_NOHIDESEL = 0x0100;
inline constexpr std::uint32_t ES_OEMCONVERT = 0x0400;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000;

// Combo boxes. The kind is the low two bits.
inline constexpr std::uint32_t CBS_SIMPLE = 0x0001;
inline constexpr std::uint32_t CBS_DROPDOWN = 0x0002;
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x0003;
inline constexpr std::uint32_t CBS_KINDMASK = 0x0003;
inline constexpr std::uint32_t CBS_OWNERDRAWFIXED = 0x0010;
inline constexpr std::uint32_t CBS_AUTOHSCROLL = 0x0040;
inline constexpr std::uint32_t CBS_OEMCONVERT = 0x0080;
inline constexpr std::uint32_t CBS_SORT = 0x0100;
inline constexpr std::uint32_t CBS_HASSTRINGS = 0x0200;
inline constexpr std::uint32_t CBS_DISABLENOSCROLL = 0x0800;

// List boxes.
inline constexpr std::uint32_t LBS_NOTIFY = 0x0001;
inline constexpr std::uint32_t LBS_SORT = 0x0002;
inline constexpr std::uint32_t LBS_STANDARD = 0x00A00003;  // notify, sort, scroll bar, border

// Scroll bars.
inline constexpr std::uint32_t SBS_HORZ = 0x0000;
inline constexpr std::uint32_t SBS_VERT = 0x0001;

// What a directory listing (DialogItems::ListDir) takes in.
inline constexpr unsigned DDL_READWRITE = 0x0000;  // plain files
inline constexpr unsigned DDL_HIDDEN = 0x0002;     // names starting with '.'
inline constexpr unsigned DDL_DIRECTORY = 0x0010;  // subdirectories, as "[name]"
inline constexpr unsigned DDL_EXCLUSIVE = 0x8000;  // only the kinds named, no plain files

// Returns of the combo box and list box operations.
inline constexpr int CB_OKAY = 0;
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;
inline constexpr int LB_OKAY = 0;
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;

// Button check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

}  // namespace platform
