#pragma once
// The reader's string table: the surah names 1001..1114 and the messages
// from 1201 on, in Windows-1252.

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "platform/string_table.h"

namespace reader {

inline constexpr int kStrCaption = 1201;
inline constexpr int kStrDataFileMissing = 1202;
inline constexpr int kStrIndexFileMissing = 1203;
inline constexpr int kStrEditorHoldsData = 1206;
inline constexpr int kStrNoSearchHits = 1207;
inline constexpr int kStrNoRecitationEdit = 1209;
inline constexpr int kStrHelpFileMissing = 1212;
inline constexpr int kStrDataFileMissingAtStart = 1213;
inline constexpr int kStrCalendarMissing = 1219;
inline constexpr int kStrEditorMissing = 1220;
inline constexpr int kStrProgramMissing = 1221;
// The result list: its header with the pattern, its footer in the file and
// in the verse box.
inline constexpr int kStrSearchHeader = 1216;
inline constexpr int kStrListFooter = 1217;
inline constexpr int kStrBoxFooter = 1218;
// A data file that breaks the layout: one text per kind of fault.
inline constexpr int kStrLayoutVerseCount = 1240;
inline constexpr int kStrLayoutLineTooLong = 1241;
inline constexpr int kStrLayoutSurahCount = 1242;
inline constexpr int kStrLayoutNoHeader = 1243;
// A verse of the scripture that QURAN.DAT lacks, and how to get the text
// back, which follows every report of a broken file.
inline constexpr int kStrVerseMissing = 1246;
inline constexpr int kStrReimportAdvice = 1247;
// QURAN.DAT is there, but the reader may not write it.
inline constexpr int kStrDataFileReadOnly = 1244;
// The theme dialog's own (the theme file's 1214, 1250 and 1251 are named in
// reader/theme_file.h).
inline constexpr int kStrThemeNameRefused = 1252;
inline constexpr int kStrReferenceNotWritten = 1253;
inline constexpr int kStrNoThemeChosen = 1254;
inline constexpr int kStrThemeExists = 1255;
inline constexpr int kStrReferenceExists = 1256;
// The outside editor that was started, by its name.
inline constexpr int kStrEditorStarted = 1359;
// The theme dialog's tool tips of its + and - buttons.
inline constexpr int kStrTipAddTheme = 1355;
inline constexpr int kStrTipDeleteTheme = 1356;
inline constexpr int kStrTipAddReference = 1357;
inline constexpr int kStrTipRemoveReference = 1358;
// The recitation dialog's range boxes.
inline constexpr int kStrRecitationBackwards = 1215;
inline constexpr int kStrRecitationNoVerse = 1260;
// An edited verse that cannot be saved as it is, and a save that failed.
inline constexpr int kStrVerseTooLong = 1280;
inline constexpr int kStrVerseNotInCodePage = 1281;
inline constexpr int kStrVerseHash = 1282;
inline constexpr int kStrVerseNotFound = 1283;
inline constexpr int kStrSaveFailed = 1284;
inline constexpr int kStrBackupFailed = 1285;
inline constexpr int kStrReasonDiskFull = 1286;
inline constexpr int kStrReasonNoWrite = 1287;
inline constexpr int kStrReasonReadFailed = 1288;
inline constexpr int kStrReasonOther = 1289;
// A path from the file chooser that a setting cannot hold.
inline constexpr int kStrPathTooLong = 1290;
inline constexpr int kStrPathNotInCodePage = 1291;
// The help window: its caption, a missing help file, a missing topic.
inline constexpr int kStrHelpTitle = 1292;
inline constexpr int kStrHelpFileGone = 1293;
inline constexpr int kStrHelpTopicMissing = 1294;
inline constexpr int kStrHelpFileUnreadable = 1279;
// The status bar before the first verse: the page the reader left off at.
inline constexpr int kStrWaitingPage = 1296;
// The hit files of a search: not made, not written, gone before browsing.
inline constexpr int kStrHitFilesNotCreated = 1270;
inline constexpr int kStrHitFilesNotWritten = 1271;
inline constexpr int kStrHitFileGone = 1272;
// The result list is of another search than the hit file; the settings of
// this run could not be written at the end.
inline constexpr int kStrHitFilesOfTwoSearches = 1273;
inline constexpr int kStrSettingsNotWritten = 1274;
// A kalimo.ini over the settings files' size bound; the folder.
inline constexpr int kStrSettingsTooLarge = 1277;
// What a screen reader calls the status bar's hot-spots, and what it says
// of one that does what a menu item does.
inline constexpr int kStrSpotFirstHit = 1360;
inline constexpr int kStrSpotPrevHit = 1361;
inline constexpr int kStrSpotNextHit = 1362;
inline constexpr int kStrSpotPrevVerse = 1363;
inline constexpr int kStrSpotNextVerse = 1364;
inline constexpr int kStrSpotSameAsMenu = 1365;
inline constexpr int kStrSpotSameAsMenuKey = 1366;
// What a screen reader calls the verse box.
inline constexpr int kStrVerseBoxName = 1367;
// An interactive search that went through to the end of what it searched,
// with its hit total.
inline constexpr int kStrSearchReachedEnd = 1370;
// Where the verse stands in the printed mushaf, and the word that marks a
// verse of prostration; the page dialog's first verse and its refusals; the
// surah box's tool tip and the surah table's columns.
inline constexpr int kStrPlace = 1320;
inline constexpr int kStrSajdah = 1321;
inline constexpr int kStrPageOutOfRange = 1322;
inline constexpr int kStrQuarterOutOfRange = 1323;
inline constexpr int kStrPageFirstVerse = 1324;
inline constexpr int kStrQuarterFirstVerse = 1325;
inline constexpr int kStrSurahTip = 1326;
inline constexpr int kStrMakkiyah = 1327;
inline constexpr int kStrMadaniyah = 1328;
inline constexpr int kStrSurahColumns = 1329;

// A save refused because its record could not be written to KOREKSI.LOG
// (the history's own 1331..1336 and 1338 are named in
// reader/correction_history.h, the theme documents' 1337 and 1339 in
// reader/theme_document.h).
inline constexpr int kStrRecordFailed = 1330;

inline constexpr char kCaptionError[] = "Salah";
inline constexpr char kCaptionNotice[] = "Informasi";

// Every message is loaded into a buffer of this size before it is shown.
inline constexpr int kMessageBufferSize = 201;

const platform::StringTable& ReaderStrings();

// One argument of a message: a number for a "%d" place, a text for "%s".
class MessageArgument {
 public:
  template <std::integral Number>
  MessageArgument(Number number) : text_(std::to_string(number)) {}
  MessageArgument(std::string_view text) : text_(text) {}
  MessageArgument(const char* text) : text_(text) {}
  MessageArgument(const std::string& text) : text_(text) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// `pattern` with its "%d" and "%s" places filled by `arguments` in order, each
// argument whole (a path or a name may be longer than the message buffer, and
// may hold "%"); "%%" is one "%", and a place left without an argument stays.
//   FillMessage("Ayat %d:%d", {2, 255})        ⇒ "Ayat 2:255"
//   FillMessage("File %s\nhilang", {"100%.tma"}) ⇒ "File 100%.tma\nhilang"
std::string FillMessage(std::string_view pattern, std::span<const MessageArgument> arguments);

// Text `id` of the string table, as the message buffer holds it, filled:
//   FormatMessage(1217, 12) ⇒ "\n\n[ jumlah temuan kata: 12 ]"
template <typename... Args>
std::string FormatMessage(int id, const Args&... args) {
  const std::string pattern = platform::LoadString(ReaderStrings(), id, kMessageBufferSize);
  if constexpr (sizeof...(args) == 0) {
    return pattern;
  } else {
    const MessageArgument arguments[] = {MessageArgument(args)...};
    return FillMessage(pattern, arguments);
  }
}

}  // namespace reader
