#pragma once
// The reader's string table: the surah names 1001..1114 and the messages
// from 1201 on, in Windows-1252.

#include "platform/string_table.h"

namespace reader {

inline constexpr int kStrCaption = 1201;
inline constexpr int kStrDataFileMissing = 1202;
inline constexpr int kStrIndexFileMissing = 1203;
inline constexpr int kStrEditorHoldsData = 1206;
inline constexpr int kStrNoRecitationEdit = 1209;
inline constexpr int kStrHelpFileMissing = 1212;
inline constexpr int kStrDataFileMissingAtStart = 1213;
inline constexpr int kStrNotYetAvailable = 1230;
// A data file that breaks the layout: one text per kind of fault.
inline constexpr int kStrLayoutVerseCount = 1240;
inline constexpr int kStrLayoutLineTooLong = 1241;
inline constexpr int kStrLayoutSurahCount = 1242;
inline constexpr int kStrLayoutNoHeader = 1243;

inline constexpr char kCaptionError[] = "Salah";
inline constexpr char kCaptionNotice[] = "Informasi";

const platform::StringTable& ReaderStrings();

}  // namespace reader
