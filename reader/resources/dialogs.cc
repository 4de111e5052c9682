/*
 * Lays out the reader's dialogs as constant data. A control table holds rows of id, control class,
 * text, place and size, and window style; a template joins one such table to a caption, frame
 * style, font, rectangle and dialog class. The order of the rows matters as much as their places:
 * it sets the tab order, WS_GROUP cuts it into groups, and a label's Alt key goes on to the
 * control after it. Places count in dialog units from the dialog's corner, so a row that grows may
 * need a larger template rectangle. Each table marks one button BS_DEFPUSHBUTTON, the one for
 * Enter.
 */
#include "reader/resources/dialogs.h"

#include "reader/correction_history_dialog.h"
#include "reader/go_to_page_dialog.h"
#include "reader/go_to_verse_dialog.h"
#include "reader/program_info_dialog.h"
#include "reader/recitation_dialog.h"
#include "reader/reindex_dialog.h"
#include "reader/resources/buttons.h"
#include "reader/save_dialog.h"
#include "reader/setup_dialog.h"
#include "reader/surah_table_dialog.h"
#include "reader/theme_dialog.h"
#include "reader/word_search_dialog.h"

namespace reader {
namespace {

using namespace platform;
using enum ControlClass;

// Each label stands just before its list, because a static control takes no focus and its Alt key
// passes to the next control. The name list is owner-drawn; CBS_HASSTRINGS makes it keep its
// strings itself, which lets CBS_SORT order them by text. The sample text ends at 9 + 174 = 183
// across and 80 + 37 = 117 down, just inside the group box, which ends at 186 and 118.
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

// Shared by the theme list and the reference list, so a change alters both. CBS_SIMPLE keeps the
// list open under its edit field, CBS_AUTOHSCROLL lets an entry longer than the field be typed,
// and CBS_DISABLENOSCROLL greys the scroll bar instead of hiding it while the entries fit.
// CBS_SORT orders entries as text, not by number: 10 comes before 2.
constexpr std::uint32_t kSortedSimpleCombo = CBS_SIMPLE | CBS_SORT | CBS_OEMCONVERT |
                                             CBS_AUTOHSCROLL | CBS_DISABLENOSCROLL | WS_VSCROLL |
                                             WS_TABSTOP;

// The two lists come first in the tab order although they are drawn below the buttons. Minus and
// plus stand over the list they belong to, at x 5 and 20 for themes and at 177 and 192 for
// references. Both lists end at y 18 + 62 = 80 and the bottom row starts at 81, so a taller list
// has to push that row down and the template's height of 98 with it.
constexpr DialogControl kTemaControls[] = {
    {kThemeListId, kComboBox, "", {3, 18, 162, 62}, kSortedSimpleCombo},
    {kReferenceListId, kComboBox, "", {170, 18, 39, 62}, kSortedSimpleCombo},
    {kDeleteThemeId, kButton, "-", {5, 4, 12, 12}, BS_PUSHBUTTON | WS_TABSTOP},
    {kAddThemeId, kButton, "+", {20, 4, 12, 12}, BS_PUSHBUTTON | WS_TABSTOP},
    {kButtonInfo, kBorBtn, "&I", {36, 1, 25, 14}, WS_TABSTOP},
    {kButtonSelesai, kBorBtn, "&S", {68, 1, 36, 15}, WS_TABSTOP},
    {kButtonLihat, kBorBtn, "&L", {105, 1, 29, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {kCopyVerseId, kBorBtn, "&D", {137, 1, 33, 16}, WS_TABSTOP},
    {kRemoveReferenceId, kButton, "-", {177, 4, 12, 12}, BS_PUSHBUTTON | WS_TABSTOP},
    {kAddReferenceId, kButton, "+", {192, 4, 12, 12}, BS_PUSHBUTTON | WS_TABSTOP},
    {kAllThemesId, kBorCheck, "Semua te&ma", {5, 83, 70, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
    {kPrintThemesId, kButton, "&Cetak...", {110, 81, 46, 14}, BS_PUSHBUTTON | WS_TABSTOP},
    {kExportThemesId, kButton, "&Ekspor...", {160, 81, 46, 14}, BS_PUSHBUTTON | WS_TABSTOP},
};

// Without LBS_SORT the list shows its entries in the order they are inserted, unlike the surah
// table. SS_NOPREFIX on the detail field keeps an & in its text visible; otherwise it would vanish
// and underline the next letter. LBS_NOTIFY makes the list report selections and double clicks to
// the dialog.
constexpr DialogControl kKoreksiControls[] = {
    {kHistoryListId,
     kListBox,
     "",
     {4, 4, 332, 92},
     LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {kHistoryDetailId, kStatic, "", {4, 98, 332, 36}, SS_LEFT | SS_NOPREFIX},
    {-1, kStatic, "* ayat itu kini berisi teks lain", {4, 136, 150, 8}, SS_LEFT | SS_NOPREFIX},
    {kButtonLihat, kBorBtn, "&L", {4, 149, 29, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    {kRevertId, kButton, "&Kembalikan", {38, 150, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP},
    {kExportId, kButton, "&Ekspor", {92, 150, 40, 14}, BS_PUSHBUTTON | WS_TABSTOP},
    {kButtonInfo, kBorBtn, "&I", {266, 150, 25, 14}, WS_TABSTOP},
    {kButtonSelesai, kBorBtn, "&S", {298, 149, 36, 15}, WS_TABSTOP},
};

// OK is the default button and the first tab stop, although it is drawn to the right of Cancel, so
// Enter confirms. The question wraps inside the frame, which spans 30 to 113 across and 2 to 29
// down; a longer text needs both rows enlarged.
constexpr DialogControl kDelTemaControls[] = {
    {kButtonOk, kBorBtn, "", {66, 35, 30, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {kButtonBatal, kBorBtn, "", {21, 35, 27, 15}, WS_TABSTOP},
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
// The page dialog in the go-to-verse dialog's shape: what the number counts,
// the number with its first verse below it, the buttons, the spin.
constexpr DialogControl kHalamanControls[] = {
    {kPageRadio, kBorRadio, "&Halaman", {7, 5, 42, 9}, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {kQuarterRadio, kBorRadio, "Hi&zb \xBC", {7, 16, 42, 9}, BS_AUTORADIOBUTTON},
    {kPageNumber, kEdit, "", {50, 3, 24, 12}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP},
    {kPageFirstVerse, kStatic, "", {50, 17, 84, 8}, SS_LEFT},
    {kButtonInfo, kBorBtn, "&I", {3, 31, 25, 14}, WS_TABSTOP | WS_GROUP},
    {kButtonBatal, kBorBtn, "&B", {31, 31, 27, 15}, WS_TABSTOP},
    {kButtonOk, kBorBtn, "&O", {59, 31, 26, 15}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {kButtonLihat, kBorBtn, "&L", {87, 31, 26, 14}, WS_TABSTOP},
    {-1, kBorShade, "", {4, 2, 132, 27}, BSS_GROUP},
    {kPageSpin, kScrollBar, "", {139, 5, 11, 22}, SBS_VERT | WS_TABSTOP | WS_GROUP},
};

// The lists are 72 high in a dialog of only 33, because the height of a drop-down combo box
// includes its opened list. CBS_DROPDOWN keeps an edit field, so what is typed need not be an
// entry of the list. The verse label is drawn at x 91, to the right of its list at 61 to 89; row
// order, not place, ties the two.
constexpr DialogControl kCariAyatControls[] = {
    {1111, kStatic, "&Surat", {10, 4, 17, 8}, SS_RIGHT},
    {kGoToSurahList, kComboBox, "", {29, 3, 28, 72}, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
    {2222, kStatic, "&Ayat", {91, 5, 16, 8}, SS_LEFT},
    {kGoToVerseList, kComboBox, "", {61, 3, 28, 72}, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
    {kButtonInfo, kBorBtn, "&I", {3, 17, 25, 14}, WS_TABSTOP | WS_GROUP},
    {kButtonBatal, kBorBtn, "&B", {31, 17, 27, 15}, WS_TABSTOP},
    {kButtonOk, kBorBtn, "&O", {59, 17, 26, 15}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {kButtonLihat, kBorBtn, "&L", {87, 17, 26, 14}, WS_TABSTOP},
    {-1, kBorShade, "", {4, 2, 108, 14}, BSS_GROUP},
    {kGoToSpin, kScrollBar, "", {115, 5, 11, 22}, SBS_VERT | WS_TABSTOP | WS_GROUP},
};

// The table is wide enough for what each surah is beside its name.
constexpr DialogControl kLnSuratControls[] = {
    {kSurahTableList,
     kListBox,
     "",
     {4, 4, 250, 96},
     LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {kButtonNomor, kBorBtn, "&N", {256, 7, 28, 14}, WS_TABSTOP | WS_GROUP},
    {kButtonAbjad, kBorBtn, "&A", {256, 22, 28, 14}, WS_TABSTOP},
    {kButtonTurun, kBorBtn, "&T", {256, 37, 28, 14}, WS_TABSTOP},
    {kButtonInfo, kBorBtn, "&I", {257, 55, 25, 14}, WS_TABSTOP},
    {kButtonBatal, kBorBtn, "&B", {257, 70, 27, 15}, WS_TABSTOP},
    {kButtonOk, kBorBtn, "&O", {257, 86, 25, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
};

// The surah can only be picked, but the two verse numbers are free text, so the controls
// themselves stop neither a reversed range nor a number past the surah's end; messages 1215 and
// 1260 word those cases. The rows return with the same ids in kTilawahLatinControls, so code that
// goes by id can serve both layouts, except for kRecitationLatinCheck, which is only there. A
// change to a shared row belongs in both tables.
constexpr DialogControl kTilawahControls[] = {
    {-1, kStatic, "Nama &Surat:", {7, 8, 39, 8}, SS_LEFT},
    {kRecitationSurahList,
     kComboBox,
     "",
     {55, 7, 71, 72},
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, kStatic, "Buka dari &Ayat", {7, 24, 45, 8}, SS_LEFT},
    {kRecitationFirstBox, kEdit, "", {61, 22, 16, 12}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, kStatic, "s/d", {81, 24, 11, 8}, SS_LEFT},
    {kRecitationLastBox, kEdit, "", {96, 22, 16, 12}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {kRecitationWideCheck,
     kBorCheck,
     "&window lebar",
     {6, 39, 56, 8},
     BS_AUTOCHECKBOX | WS_TABSTOP},
    {kRecitationArabicCheck,
     kBorCheck,
     "&teks Arab",
     {68, 39, 56, 8},
     BS_AUTOCHECKBOX | WS_TABSTOP},
    {kButtonInfo, kBorBtn, "&I", {11, 55, 25, 14}, WS_TABSTOP | WS_GROUP},
    {kButtonBatal, kBorBtn, "&B", {52, 55, 27, 15}, WS_TABSTOP},
    {kButtonOk, kBorBtn, "&O", {92, 55, 26, 15}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {-1, kBorShade, "", {3, 4, 127, 48}, BSS_GROUP},
};

// The same with the Latin view beside the Arabic, a row lower, for a
// reader that has LATIN.DAT.
constexpr DialogControl kTilawahLatinControls[] = {
    {-1, kStatic, "Nama &Surat:", {7, 8, 39, 8}, SS_LEFT},
    {kRecitationSurahList,
     kComboBox,
     "",
     {55, 7, 71, 72},
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, kStatic, "Buka dari &Ayat", {7, 24, 45, 8}, SS_LEFT},
    {kRecitationFirstBox, kEdit, "", {61, 22, 16, 12}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, kStatic, "s/d", {81, 24, 11, 8}, SS_LEFT},
    {kRecitationLastBox, kEdit, "", {96, 22, 16, 12}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {kRecitationWideCheck,
     kBorCheck,
     "&window lebar",
     {6, 39, 56, 8},
     BS_AUTOCHECKBOX | WS_TABSTOP},
    {kRecitationArabicCheck,
     kBorCheck,
     "&teks Arab",
     {68, 39, 56, 8},
     BS_AUTOCHECKBOX | WS_TABSTOP},
    {kRecitationLatinCheck,
     kBorCheck,
     "teks &Latin",
     {68, 50, 56, 8},
     BS_AUTOCHECKBOX | WS_TABSTOP},
    {kButtonInfo, kBorBtn, "&I", {11, 66, 25, 14}, WS_TABSTOP | WS_GROUP},
    {kButtonBatal, kBorBtn, "&B", {52, 66, 27, 15}, WS_TABSTOP},
    {kButtonOk, kBorBtn, "&O", {92, 66, 26, 15}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {-1, kBorShade, "", {3, 4, 127, 59}, BSS_GROUP},
};

// Leaves out WS_VISIBLE, which the two go-to templates add themselves. DS_MODALFRAME gives only
// the border: whether a dialog is modal depends on how it is opened, and the modeless go-to
// dialogs use this frame too.
constexpr std::uint32_t kDialogFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// Has the same bits as kDialogFrame but serves the save, re-index, information and set-parameter
// dialogs. A bit added to one constant does not reach the dialogs of the other, nor the templates
// that spell the bits out, such as kDlgCariKata.
constexpr std::uint32_t kFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// clang-format off
constexpr DialogControl kSimpanControls[] = {
    {kButtonSimpan,    kBorBtn,   "&S", {73, 50, 35, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {kButtonInfo,      kBorBtn,   "&I", {6, 50, 29, 15},  WS_TABSTOP},
    {kButtonBatal,     kBorBtn,   "&B", {39, 50, 27, 15}, WS_TABSTOP},
    {kSaveQuestion,    kStatic,   "Simpan perubahan text di Textbox (setelah anda edit) ke File QURAN.DAT?",
                            {43, 7, 66, 41},  SS_CENTER},
    {-1,               kStatic,   "ICON_1", {13, 10, 18, 18}, SS_ICON},
    {kSaveBackupCheck, kBorCheck, "Backup", {6, 35, 35, 11}, BS_AUTOCHECKBOX | WS_TABSTOP},
    {-1,               kBorShade, "",   {4, 4, 108, 45},  BSS_GROUP},
};

// Cancel is both the default button and the first tab stop, so a hasty Enter does not start the
// re-indexing; in the save dialog Enter goes to Save. The \n forces a break after the heading, and
// the rest wraps within 77 units.
constexpr DialogControl kAktualControls[] = {
    {kReindexText, kStatic,   "Aktualisasi File:\nmerevisi file QURAN.DAT setelah ada perubahan. ",
                            {33, 7, 77, 28},  SS_LEFT},
    {-1,           kStatic,   "ICON_1", {8, 11, 21, 18}, SS_ICON},
    {-1,           kBorShade, "",   {3, 6, 109, 31},  BSS_GROUP},
    {kButtonBatal, kBorBtn,   "&B", {42, 40, 30, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {kButtonOk,    kBorBtn,   "&O", {80, 40, 26, 15}, WS_TABSTOP},
    {kButtonInfo,  kBorBtn,   "&I", {5, 40, 25, 14},  WS_TABSTOP},
};

// Below the left picture, lines draw a small table: the horizontal ones at y 86 and 97 part
// headings from values, the vertical one at x 43 parts memory from resources. The three figures
// are controls of their own with ids, so they can be set without touching the words around them.
// The percentages are right-aligned to x 76 + 11 = 87, so that 5 and 100 both end just before
// their % at 90. BBS_BITMAP makes 1400 and 1401 pictures, and without WS_TABSTOP the keyboard
// passes them by.
constexpr DialogControl kInfoControls[] = {
    {kButtonSelesai,       kBorBtn,   "&S",        {154, 94, 37, 17}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {kButtonInfo,          kBorBtn,   "&I",        {115, 94, 30, 17}, WS_TABSTOP},
    {1400,                 kBorBtn,   "",          {5, 5, 100, 81},   BBS_BITMAP},
    {1401,                 kBorBtn,   "",          {111, 4, 85, 77},  BBS_BITMAP},
    {-1,                   kBorShade, "",          {3, 3, 105, 113},  BSS_GROUP},
    {1008,                 kBorShade, "",          {109, 2, 87, 83},  BSS_GROUP},
    {-1,                   kBorShade, "",          {4, 86, 103, 1},   BSS_HDIP},
    {-1,                   kBorShade, "",          {4, 97, 103, 1},   BSS_HDIP},
    {-1,                   kBorShade, "",          {43, 87, 1, 28},   BSS_VDIP},
    {-1,                   kStatic,   "Memory:",   {8, 89, 30, 8},    SS_LEFT},
    {kInfoFreeMemory,      kStatic,   "99999999",  {6, 99, 35, 8},    SS_CENTER},
    {-1,                   kStatic,   "Bytes",     {14, 105, 18, 8},  SS_LEFT},
    {-1,                   kStatic,   "Resource:", {48, 89, 33, 7},   SS_LEFT},
    {-1,                   kStatic,   "System",    {48, 99, 24, 8},   SS_LEFT},
    {kInfoSystemResources, kStatic,   "100",       {76, 99, 11, 8},   SS_RIGHT},
    {-1,                   kStatic,   "%",         {90, 98, 5, 8},    SS_LEFT},
    {-1,                   kStatic,   "User",      {48, 106, 16, 8},  SS_LEFT},
    {kInfoUserResources,   kStatic,   "100",       {76, 107, 11, 8},  SS_RIGHT},
    {-1,                   kStatic,   "%",         {90, 107, 5, 8},   SS_LEFT},
};

// Three rows of label, path field and radio button, matched by their y. WS_GROUP on the first
// radio button opens a group and WS_GROUP on the first field closes it: BS_AUTORADIOBUTTON keeps
// one button of that group marked, and the arrow keys stay among the three. ES_AUTOHSCROLL allows
// paths longer than the visible 76 units.
constexpr DialogControl kSetupControls[] = {
    {kButtonSimpan,      kBorBtn,   "&S",    {109, 55, 35, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {kButtonBatal,       kBorBtn,   "&B",    {65, 55, 27, 15},  WS_TABSTOP},
    {kButtonInfo,        kBorBtn,   "&I",    {21, 55, 25, 14},  WS_TABSTOP},
    {kButtonCari,        kBorBtn,   "&Cari", {131, 19, 30, 16}, WS_TABSTOP},
    {kSetupEditorRadio,  kBorRadio, "",      {118, 8, 9, 10},   BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {kSetupProgramRadio, kBorRadio, "",      {118, 24, 9, 8},   BS_AUTORADIOBUTTON},
    {kSetupThemeRadio,   kBorRadio, "",      {118, 38, 9, 8},   BS_AUTORADIOBUTTON},
    {kSetupEditorField,  kEdit,     "",      {39, 7, 76, 11},   WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP},
    {kSetupProgramField, kEdit,     "",      {39, 21, 76, 12},  WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {kSetupThemeField,   kEdit,     "",      {39, 36, 76, 12},  WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {-1,                 kStatic,   "Editor", {20, 8, 18, 8},   SS_LEFT},
    {-1,                 kStatic,   "Program\nextern", {9, 19, 28, 17}, SS_RIGHT},
    {-1,                 kStatic,   "Tema",  {20, 38, 18, 8},   SS_LEFT},
    {-1,                 kBorShade, "",      {3, 4, 160, 47},   BSS_GROUP},
    {13,                 kBorShade, "",      {128, 7, 1, 41},   BSS_VDIP},
};
// clang-format on

// clang-format off
constexpr DialogControl kCariKataControls[] = {
    {kSearchPatternBox, kEdit,     "",                   {6, 3, 83, 22},  ES_MULTILINE | WS_BORDER | WS_TABSTOP},
    {kButtonInfo,       kBorBtn,   "&I",                 {97, 6, 28, 14}, WS_TABSTOP},
    {kButtonTabel,      kBorBtn,   "&T",                 {97, 23, 28, 14}, WS_TABSTOP},
    {kButtonBatal,      kBorBtn,   "&B",                 {97, 41, 28, 15}, WS_TABSTOP},
    {kButtonOk,         kBorBtn,   "&O",                 {97, 59, 28, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {1001,              kStatic,   "Daerah Pencarian:",  {19, 26, 57, 7}, SS_LEFT},
    {kSearchWholeText,  kBorRadio, "seluruh al-&Qur'an", {8, 35, 68, 8},  BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {kSearchOneSurah,   kBorRadio, "hanya &surat",       {8, 47, 49, 8},  BS_AUTORADIOBUTTON},
    {kSearchSurahList,  kComboBox, "",                   {59, 44, 28, 64}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
    {kSearchFoldCase,   kBorCheck, "&huruf besar=kecil", {8, 61, 67, 8},  BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
    {kSearchWholeWords, kBorCheck, "hanya &kata",        {8, 70, 47, 8},  BS_AUTOCHECKBOX | WS_TABSTOP},
    {kSearchArabic,     kBorCheck, "teks &Arab",         {8, 79, 60, 8},  BS_AUTOCHECKBOX | WS_TABSTOP},
    {kSearchArabicKeys, kBorCheck, "papan &zukel",       {8, 88, 60, 8},  BS_AUTOCHECKBOX | WS_TABSTOP},
    {-1,                kBorShade, "",                   {8, 57, 80, 2},  BSS_HDIP},
    {-1,                kBorShade, "",                   {4, 1, 88, 97},  BSS_GROUP},
};

// Going on is OK, the default button, set 9 units apart from the other two (58 + 31 = 89, then
// 98). The label's id 1111 also occurs in kCariAyatControls; ids need to be unique only within one
// dialog.
constexpr DialogControl kCariTerusControls[] = {
    {-1,             kBorShade, "",            {2, 1, 129, 29}, BSS_GROUP},
    {-1,             kStatic,   "ICON_0",      {5, 6, 18, 20},  SS_ICON},
    {1111,           kStatic,   "Cari Terus?", {25, 2, 60, 8},  SS_LEFT},
    {kButtonTabel,   kBorBtn,   "&T",          {25, 11, 31, 14}, WS_TABSTOP | WS_GROUP},
    {kButtonSelesai, kBorBtn,   "&S",          {58, 11, 31, 14}, WS_TABSTOP},
    {kButtonOk,      kBorBtn,   "&O",          {98, 11, 31, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
};
// clang-format on

}  // namespace

// clang-format off
const DialogTemplate kDlgCariAyat{
    "DLG_CARIAYAT", "Cari ayat", kDialogFrame | WS_VISIBLE, "", 0, {38, 48, 128, 33},
    DialogClass::kBorDlg, kCariAyatControls};
// Opens at the same corner as the go-to-verse dialog and is 15 units taller, since its buttons
// stand at y 31 instead of 17. A const object at namespace scope is local to its source by
// default; it can be linked from elsewhere because dialogs.h declares it extern first, and a new
// template needs such a declaration too.
const DialogTemplate kDlgHalaman{
    "DLG_HALAMAN", "Buka halaman", kDialogFrame | WS_VISIBLE, "", 0, {38, 48, 154, 48},
    DialogClass::kBorDlg, kHalamanControls};
// The list ends at x 254 and the button column at 257 + 27 = 284, within the width of 287. Because
// the list has LBS_SORT, a row sent with LB_ADDSTRING goes to its alphabetical place; any other
// order needs LB_INSERTSTRING, which does not sort.
const DialogTemplate kDlgLnSurat{
    "DLG_LNSURAT", "Tabel Nama Surat", kDialogFrame, "", 0, {46, 1, 287, 103},
    DialogClass::kBorDlg, kLnSuratControls};
const DialogTemplate kDlgTilawah{
    "DLG_TILAWAH", "Tilawah al-Qur'an", kDialogFrame, "Arial", 8, {56, 36, 133, 75},
    DialogClass::kBorDlg, kTilawahControls};
// Has the same resource name and caption as kDlgTilawah, so the name does not tell the two apart
// and whoever opens the dialog must choose the object. The extra check box moves the buttons from
// y 55 to 66, and the frame and the dialog grow by the same 11 units, from 48 to 59 and from 75 to
// 86.
const DialogTemplate kDlgTilawahLatin{
    "DLG_TILAWAH", "Tilawah al-Qur'an", kDialogFrame, "Arial", 8, {56, 36, 133, 86},
    DialogClass::kBorDlg, kTilawahLatinControls};
// clang-format on

const DialogTemplate kDlgCariKata{"DLG_CARIKATA",
                                  "Cari Kata",
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  "Arial",
                                  8,
                                  {55, 35, 131, 98},
                                  DialogClass::kBorDlg,
                                  kCariKataControls};

// No caption and no system menu: only its three buttons end it.
const DialogTemplate kDlgCariTerus{"DLG_CARITERUS",
                                   "",
                                   WS_POPUP | DS_MODALFRAME,
                                   "Arial",
                                   8,
                                   {58, 116, 133, 31},
                                   DialogClass::kBorDlg,
                                   kCariTerusControls};

// The one template of DialogClass::kStandard. Its table uses plain static, combo box and button
// controls and none of the kBor classes.
const DialogTemplate kDlgFont{"DLG_FONT",
                              "Memilih Font baru",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                              "Helv",
                              8,
                              {5, 34, 229, 124},
                              DialogClass::kStandard,
                              kFontControls};

// Modeless, yet without the WS_VISIBLE of the go-to dialogs: by the rules of Windows, a modeless
// dialog created from it stays hidden until it is shown explicitly.
const DialogTemplate kDlgTema{"DLG_TEMA",
                              "",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                              "Arial",
                              8,
                              {10, 121, 212, 98},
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
// The largest template in both directions. Its width of 340 gives the list and the detail field,
// each 332 wide, a margin of 4 on either side.
const DialogTemplate kDlgKoreksi{"DLG_KOREKSI",
                                 "Riwayat koreksi",
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                 "Arial",
                                 8,
                                 {20, 20, 340, 169},
                                 DialogClass::kBorDlg,
                                 kKoreksiControls};
// clang-format off
const DialogTemplate kDlgSimpan{"DLG_SIMPAN", "Simpan File", kFrame, "Arial", 8,
                                {63, 38, 116, 69}, DialogClass::kBorDlg, kSimpanControls};
const DialogTemplate kDlgAktual{"DLG_AKTUAL", "Aktualisasi File", kFrame, "Arial", 8,
                                {56, 37, 115, 60}, DialogClass::kBorDlg, kAktualControls};
const DialogTemplate kDlgInfo{"DLG_INFO", "Info Program", kFrame, "Arial", 8,
                              {19, 7, 198, 118}, DialogClass::kBorDlg, kInfoControls};
// The frame ends at x 163 and the Save button at y 71, which leaves 3 units to the right and
// below. Another file name would need a row under the theme's, with the frame, the buttons and
// this height moved to suit.
const DialogTemplate kDlgSetup{"DLG_SETUP", "Set parameter nama file...", kFrame, "Arial", 8,
                               {42, 34, 166, 74}, DialogClass::kBorDlg, kSetupControls};
// clang-format on

}  // namespace reader
