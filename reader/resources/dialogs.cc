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

// The label "&Ayat" stands before the verse list it names, so that its
// mnemonic leads there.
constexpr DialogControl kCariAyatControls[] = {
    {1111, kStatic, "&Surat", {10, 4, 17, 8}, SS_RIGHT},
    {70, kComboBox, "", {29, 3, 28, 72}, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
    {2222, kStatic, "&Ayat", {91, 5, 16, 8}, SS_LEFT},
    {71, kComboBox, "", {61, 3, 28, 72}, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
    {1302, kBorBtn, "&I", {3, 17, 25, 14}, WS_TABSTOP | WS_GROUP},
    {1300, kBorBtn, "&B", {31, 17, 27, 15}, WS_TABSTOP},
    {1301, kBorBtn, "&O", {59, 17, 26, 15}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {1303, kBorBtn, "&L", {87, 17, 26, 14}, WS_TABSTOP},
    {-1, kBorShade, "", {4, 2, 108, 14}, BSS_GROUP},
    {99, kScrollBar, "", {115, 5, 11, 22}, SBS_VERT | WS_TABSTOP | WS_GROUP},
};

constexpr DialogControl kLnSuratControls[] = {
    {300,
     kListBox,
     "",
     {4, 4, 74, 96},
     LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {1307, kBorBtn, "&N", {80, 7, 28, 14}, WS_TABSTOP | WS_GROUP},
    {1306, kBorBtn, "&A", {80, 22, 28, 14}, WS_TABSTOP},
    {1302, kBorBtn, "&I", {81, 44, 25, 14}, WS_TABSTOP},
    {1300, kBorBtn, "&B", {81, 60, 27, 15}, WS_TABSTOP},
    {1301, kBorBtn, "&O", {81, 76, 25, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
};

constexpr DialogControl kTilawahControls[] = {
    {-1, kStatic, "Nama &Surat:", {7, 8, 39, 8}, SS_LEFT},
    {70, kComboBox, "", {55, 7, 71, 72}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, kStatic, "Buka dari &Ayat", {7, 24, 45, 8}, SS_LEFT},
    {100, kEdit, "", {61, 22, 16, 12}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, kStatic, "s/d", {81, 24, 11, 8}, SS_LEFT},
    {101, kEdit, "", {96, 22, 16, 12}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {55, kBorCheck, "&window lebar", {6, 39, 56, 8}, BS_AUTOCHECKBOX | WS_TABSTOP},
    {1302, kBorBtn, "&I", {11, 55, 25, 14}, WS_TABSTOP | WS_GROUP},
    {1300, kBorBtn, "&B", {52, 55, 27, 15}, WS_TABSTOP},
    {1301, kBorBtn, "&O", {92, 55, 26, 15}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {-1, kBorShade, "", {3, 4, 127, 48}, BSS_GROUP},
};

constexpr std::uint32_t kDialogFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

// clang-format off
const DialogTemplate kDlgCariAyat{
    "DLG_CARIAYAT", "Cari ayat", kDialogFrame | WS_VISIBLE, "", 0, {38, 48, 128, 33},
    DialogClass::kBorDlg, kCariAyatControls};
const DialogTemplate kDlgLnSurat{
    "DLG_LNSURAT", "Tabel Nama Surat", kDialogFrame, "", 0, {46, 1, 111, 103},
    DialogClass::kBorDlg, kLnSuratControls};
const DialogTemplate kDlgTilawah{
    "DLG_TILAWAH", "Tilawah al-Qur'an", kDialogFrame, "Arial", 8, {56, 36, 133, 75},
    DialogClass::kBorDlg, kTilawahControls};
// clang-format on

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
