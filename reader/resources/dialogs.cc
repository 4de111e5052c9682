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

}  // namespace

const DialogTemplate kDlgFont{"DLG_FONT",
                              "Memilih Font baru",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                              "Helv",
                              8,
                              {5, 34, 229, 124},
                              DialogClass::kStandard,
                              kFontControls};

}  // namespace reader
