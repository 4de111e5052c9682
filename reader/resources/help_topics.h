#pragma once
// The reader's help file and the topic each dialog's Info button opens.

namespace reader {

inline constexpr char kHelpFile[] = "kalimo.hlp";

inline constexpr int kHelpWordSearch = 1301;
inline constexpr int kHelpGoToVerse = 1302;
inline constexpr int kHelpSave = 1303;
inline constexpr int kHelpProgramInfo = 1304;
inline constexpr int kHelpReindex = 1305;
inline constexpr int kHelpThemes = 1306;
inline constexpr int kHelpSetup = 1307;
inline constexpr int kHelpRecitation = 1308;
inline constexpr int kHelpSurahTable = 1309;
inline constexpr int kHelpArabicSearch = 1316;

}  // namespace reader
