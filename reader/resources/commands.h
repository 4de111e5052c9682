#pragma once
// The command ids of the reader's main window, shared by the menu, the
// accelerators and the hot-spots, and dispatched by MainWindow::OnCommand.
//
//   F2, Alt+K, menu "Mencari &kata", the toolbar's second hot-spot
//     ⇒ kCmdWordSearch (21)
//   menu "Buka &Juz ..." item 7 ⇒ kCmdJuzFirst + 6 (707)

namespace reader {

inline constexpr int kCmdGoToVerse = 20;
inline constexpr int kCmdWordSearch = 21;
inline constexpr int kCmdEditMode = 22;
inline constexpr int kCmdThemes = 23;
inline constexpr int kCmdRecitation = 24;
inline constexpr int kCmdSurahTable = 25;
// The Arabic pane beside the verse, on and off.
inline constexpr int kCmdArabicPane = 26;
inline constexpr int kCmdCopyVerse = 27;
inline constexpr int kCmdSaveChanges = 28;
inline constexpr int kCmdReindex = 29;
inline constexpr int kCmdExit = 30;
inline constexpr int kCmdOpenEditor = 31;
inline constexpr int kCmdResultList = 32;
inline constexpr int kCmdBoxFont = 33;
inline constexpr int kCmdDeskFont = 34;
inline constexpr int kCmdProgramInfo = 35;
inline constexpr int kCmdSetParameter = 36;
inline constexpr int kCmdHelp = 37;
inline constexpr int kCmdCalendar = 38;
inline constexpr int kCmdOtherProgram = 39;
inline constexpr int kCmdArabicFont = 40;
// The Latin pane between the Arabic and the verse, on and off; its font.
inline constexpr int kCmdLatinPane = 41;
inline constexpr int kCmdLatinFont = 42;
// Night mode: the text areas light on dark.
inline constexpr int kCmdNightMode = 56;
// Going to a page of the printed mushaf or a hizb quarter (modeless).
inline constexpr int kCmdGoToPage = 43;
// The history of corrections (correction_history_dialog.h).
inline constexpr int kCmdCorrectionHistory = 46;
// The juz menu: juz n is kCmdJuzFirst + n − 1.
inline constexpr int kCmdJuzFirst = 701;
inline constexpr int kCmdJuzLast = 730;

}  // namespace reader
