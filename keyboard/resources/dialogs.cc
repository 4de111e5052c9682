/*
 * Holds the font chooser's layout as constant data: a file-local table of controls, which the one
 * exported template ties to a caption, font and frame.
 */
#include "keyboard/resources/dialogs.h"

namespace keyboard {
namespace {

using namespace platform;
using enum ControlClass;

// The sample text, control 1092, spells out WS_CHILD alone instead, so it starts hidden.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// Order matters: in a Windows dialog a label's & key moves the focus to the next control that
// takes it, so each label stays just before its combo box. Ids 1 and 2 are the standard IDOK and
// IDCANCEL.
constexpr DialogControl kFontControls[] = {
    {1088, kStatic, "&Nama Font:", {10, 3, 40, 9}, kChild | SS_LEFT | WS_GROUP},
    {1136,
     kComboBox,
     "",
     {10, 13, 94, 46},
     kChild | CBS_SIMPLE | CBS_OWNERDRAWFIXED | CBS_AUTOHSCROLL | CBS_SORT | CBS_HASSTRINGS |
         WS_VSCROLL | WS_TABSTOP},
    {1089, kStatic, "&Model Font:", {110, 3, 44, 9}, kChild | SS_LEFT | WS_GROUP},
    {1137,
     kComboBox,
     "",
     {110, 13, 64, 46},
     kChild | CBS_SIMPLE | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {1090, kStatic, "&Ukuran:", {183, 2, 29, 9}, kChild | SS_LEFT | WS_GROUP},
    // The size list ends above the sample's frame, which would cover its last
    // entry.
    {1138,
     kComboBox,
     "",
     {182, 12, 39, 45},
     kChild | CBS_SIMPLE | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {2, kButton, "&Batal", {194, 65, 29, 17}, kChild | BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {1, kButton, "&OK", {194, 89, 29, 17}, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {1073, kButton, "&Contoh", {5, 58, 181, 48}, kChild | BS_GROUPBOX},
    {1092,
     kStatic,
     "Test Penulisan Font",
     {9, 68, 174, 37},
     WS_CHILD | SS_CENTER | SS_NOPREFIX | WS_GROUP,
     true},
};

}  // namespace

// Coordinates are dialog units, which scale with the font. The OK button ends at 194 + 29 = 223 of
// 229 across and 89 + 17 = 106 of 109 down.
const DialogTemplate kDlgFont{"DLG_FONT",
                              "Memilih Font baru",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                              "Helv",
                              8,
                              {5, 34, 229, 109},
                              DialogClass::kStandard,
                              kFontControls};

}  // namespace keyboard
