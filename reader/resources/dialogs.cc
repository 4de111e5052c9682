#include "reader/resources/dialogs.h"

namespace reader {
namespace {

using namespace platform;
using enum ControlClass;

constexpr DialogControl kFontControls[] = {
    {1088, kStatic, "&Nama Font:", {10, 3, 40, 9}, SS_LEFT | WS_GROUP},
    {1136,
     kComboBox,
     "",
     {10, 13, 94, 58},
     CBS_SIMPLE | CBS_SORT | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP},
    {1089, kStatic, "&Model Font:", {110, 3, 44, 9}, SS_LEFT | WS_GROUP},
    {1137, kComboBox, "", {110, 13, 64, 58}, CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP},
    {1090, kStatic, "&Ukuran:", {183, 2, 29, 9}, SS_LEFT | WS_GROUP},
    {1138, kComboBox, "", {182, 12, 39, 56}, CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP},
    {2, kButton, "&Batal", {194, 77, 29, 17}, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP},
    {1, kButton, "&OK", {194, 101, 29, 17}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {1073, kButton, "&Contoh", {5, 70, 181, 48}, BS_GROUPBOX | WS_GROUP},
    {1092, kStatic, "Test Penulisan Font", {9, 80, 174, 37}, SS_CENTER | SS_NOPREFIX, true},
};

constexpr std::uint32_t kSortedSimpleCombo = CBS_SIMPLE | CBS_SORT | CBS_OEMCONVERT |
                                             CBS_AUTOHSCROLL | CBS_DISABLENOSCROLL | WS_VSCROLL |
                                             WS_TABSTOP;

constexpr DialogControl kTemaControls[] = {
    {406, kComboBox, "", {3, 18, 162, 62}, kSortedSimpleCombo},
    {300, kComboBox, "", {170, 18, 39, 62}, kSortedSimpleCombo},
    {400, kButton, "-", {5, 4, 12, 12}, BS_PUSHBUTTON | WS_TABSTOP},
    {401, kButton, "+", {20, 4, 12, 12}, BS_PUSHBUTTON | WS_TABSTOP},
    {1302, kBorBtn, "&I", {36, 1, 25, 14}, WS_TABSTOP},
    {1309, kBorBtn, "&S", {68, 1, 36, 15}, WS_TABSTOP},
    {1303, kBorBtn, "&L", {105, 1, 29, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {405, kBorBtn, "&D", {137, 1, 33, 16}, WS_TABSTOP},
    {403, kButton, "-", {177, 4, 12, 12}, BS_PUSHBUTTON | WS_TABSTOP},
    {404, kButton, "+", {192, 4, 12, 12}, BS_PUSHBUTTON | WS_TABSTOP},
};

constexpr DialogControl kDelTemaControls[] = {
    {1301, kBorBtn, "", {66, 35, 30, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {1300, kBorBtn, "", {21, 35, 27, 15}, WS_TABSTOP},
    {-1, kStatic, "ICON_0", {5, 8, 18, 18}, SS_ICON},
    {-1, kBorShade, "", {30, 2, 83, 27}, BSS_GROUP},
    {-1,
     kStatic,
     "Anda yakin untuk menghapus TEMA ini, berikut daftar Suratnya?",
     {32, 4, 80, 24},
     SS_CENTER},
};

}  // namespace

const DialogTemplate kDlgFont{"DLG_FONT",
                              "Memilih Font baru",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                              "Helv",
                              8,
                              {5, 34, 229, 124},
                              DialogClass::kStandard,
                              kFontControls};

const DialogTemplate kDlgTema{"DLG_TEMA",
                              "",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                              "Arial",
                              8,
                              {10, 121, 212, 80},
                              DialogClass::kBorDlg,
                              kTemaControls};

const DialogTemplate kDlgDelTema{"DLG_DELTEMA",
                                 "Informasi",
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                 "Arial",
                                 8,
                                 {48, 16, 116, 54},
                                 DialogClass::kBorDlg,
                                 kDelTemaControls};

}  // namespace reader
