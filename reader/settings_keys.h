#pragma once
// The reader's sections and keys in kalimo.ini, each spelled here once.
//
//   [Data]     CariKodeSurat=0  CariKataSaja=1  CariHurufKecil=1
//              KataYangDicari=Allah  CariTextTotal=3280  SedangLihatNomer=-111
//              WindowTilawahMax=1  TeksArab=0  TilawahArab=0  AyatTerakhir=2:255
//              LebarWindow=640  KataArabYangDicari=sabar  CariTeksArab=1  CariArabTotal=12
//              TeksLatin=0  TilawahLatin=0
//   [Desktop]  NamaFileEditor=write.exe  NamaFileExe=tidak ada  NamaFileTema=tema.tma
//              ModeMalam=1
//
// The index stamps (FileLastUpdate, FileArabLastUpdate) are the store's, the
// font records' keys the platform's.

namespace reader {

inline constexpr char kDataSection[] = "Data";
inline constexpr char kDesktopSection[] = "Desktop";

// [Data]: the word search's options, as the search dialog stores them.
inline constexpr char kSearchSurahKey[] = "CariKodeSurat";
inline constexpr char kWholeWordsKey[] = "CariKataSaja";
inline constexpr char kFoldCaseKey[] = "CariHurufKecil";
inline constexpr char kSearchPatternKey[] = "KataYangDicari";
// [Data]: the last search's hit total and the hit being viewed, kept at exit.
inline constexpr char kHitTotalKey[] = "CariTextTotal";
inline constexpr char kCurrentHitKey[] = "SedangLihatNomer";
// [Data]: the search of the Arabic: its pattern (UTF-8), whether the last
// search was of the Arabic, and its hit total.
inline constexpr char kArabicPatternKey[] = "KataArabYangDicari";
inline constexpr char kArabicSearchKey[] = "CariTeksArab";
inline constexpr char kArabicHitTotalKey[] = "CariArabTotal";
// [Data]: the recitation's wide window and Arabic view, the Arabic pane.
inline constexpr char kWideRecitationKey[] = "WindowTilawahMax";
inline constexpr char kArabicRecitationKey[] = "TilawahArab";
inline constexpr char kArabicPaneKey[] = "TeksArab";
// [Data]: the verse shown last, as "s:v" (last_verse.h), kept at exit.
inline constexpr char kLastVerseKey[] = "AyatTerakhir";
// [Data]: the main window's client width in pixels, kept at exit once the
// user has made it wider than its 421 pixels; without it the window opens
// 421 wide.
inline constexpr char kWindowWidthKey[] = "LebarWindow";
// [Data]: the Latin pane, and the recitation view in Latin ("1" or "0").
inline constexpr char kLatinPaneKey[] = "TeksLatin";
inline constexpr char kLatinRecitationKey[] = "TilawahLatin";
// [Fonts]: the Latin pane's font record, DejaVu Sans at 11 points until the
// user picks another.
inline constexpr char kLatinFontSuffix[] = "_LatinFont";
inline constexpr int kLatinFontHeight = -15;
inline constexpr char kLatinFontFace[] = "DejaVu Sans";

// [Desktop]: the outside editor, the other program and the theme file, with
// the values they have until the set-parameter dialog stores others.
inline constexpr char kEditorKey[] = "NamaFileEditor";
inline constexpr char kEditorDefault[] = "write.exe";
inline constexpr char kOtherProgramKey[] = "NamaFileExe";
inline constexpr char kOtherProgramDefault[] = "tidak ada";
inline constexpr char kThemeFileKey[] = "NamaFileTema";
inline constexpr char kThemeFileDefault[] = "tema.tma";
// [Desktop]: night mode, 1 while the text areas are light on dark; written
// only once the user turns it on or off.
inline constexpr char kNightModeKey[] = "ModeMalam";

}  // namespace reader
