#pragma once
// The theme file: the user's verse collections, one section per theme and
// one numbered key per verse reference, in the settings files' syntax.
//
//   [Sabar]            ReadThemeNames          ⇒ {"Sabar", "Syukur"}
//   1=2:153            ReadThemeReferences(Sabar) ⇒ {"2:153", "3:200"}
//   2=3:200
//                      RewriteThemeSection(Sabar, keep, {"3:200"}) ⇒
//   [Syukur]             [Syukur] 1=14:7, a blank line, [Sabar] 1=3:200
//   1=14:7
//
// Where it is: the setting NamaFileTema of section Desktop. Missing, or any
// value beginning with "0", names "tema.tma" in the working directory; a
// value holding a "/" is the path itself; any other value is a name in the
// working directory. The path is worked out anew for every operation.
//
// Reading follows the profile functions (platform/profile.h): a header is a
// line whose first non-blank character is "[", its name running to the last
// "]", outer blanks dropped, names matched without regard to ASCII case;
// lines may end in CR LF or LF, and lines of any length are read whole.
//
// A rewrite never loses the collection: the old file is first kept whole as
// "tema.bak" in the working directory, then the new content replaces the
// theme file in one step (platform::ReplaceFile), so a kill at any moment
// leaves the old file or the new one. When either step fails, the theme file
// keeps its old content and the user is told.

#include <string>
#include <string_view>
#include <vector>

namespace reader {

// Messages of the theme file (string-table numbers), each with one "%s".
inline constexpr int kMsgThemeFileMissing = 1214;       // the path
inline constexpr int kMsgThemeFileNotWritten = 1250;    // the theme file's path
inline constexpr int kMsgThemeBackupNotWritten = 1251;  // the backup's path
inline constexpr int kMsgThemeFileTooLarge = 1278;      // the path; over kMaxProfileBytes

// The settings file that names the theme file, and the working directory the
// default file and the backup live in.
struct ThemeFiles {
  std::string settings_path;
  std::string working_directory;
};

// What the theme file shows on screen; the theme dialog implements it.
class ThemeHost {
 public:
  virtual ~ThemeHost() = default;
  // A message box with the string-table text `message_id` filled with
  // `argument`, caption "Informasi", the exclamation icon.
  virtual void ShowThemeMessage(int message_id, const std::string& argument) = 0;
};

// The full path of the theme file.
//   NamaFileTema missing, "0", "0lama.tma"  ⇒ "<dir>/tema.tma"
//   "doa.tma"                               ⇒ "<dir>/doa.tma"
//   "/data/doa.tma", "sub/doa.tma"          ⇒ the value itself
//   ""                                      ⇒ "<dir>/", which names no file
std::string ThemeFilePath(const ThemeFiles& files);

// Removes what writers killed in an earlier run left beside the theme file
// and its backup tema.bak (platform::RemoveStaleTemporaries).
void RemoveThemeLeftovers(const ThemeFiles& files);

// The theme names in file order, each once (the first spelling of names
// that match without regard to case). A file that cannot be read is
// reported with message 1214 and gives no names.
std::vector<std::string> ReadThemeNames(const ThemeFiles& files, ThemeHost& host);

// The values of keys 1, 2, … of the theme's section, up to the first key
// that is missing or empty, each up to 200 characters.
std::vector<std::string> ReadThemeReferences(const ThemeFiles& files, const std::string& theme);

// Stores `reference` under key `key` of the theme's section, creating the
// section at the end of the file and the file itself when missing. False,
// with the file unchanged, when the file cannot be written or the name holds
// a line break.
bool WriteThemeReference(const ThemeFiles& files, const std::string& theme, int key,
                         const std::string& reference);

enum class Rewrite {
  kDone,        // the file holds the new content, "tema.bak" the old
  kMissing,     // the theme file cannot be read: message 1214 (1278 when too large)
  kNotWritten,  // the backup or the new file could not be written: message
                // 1251 or 1250; the theme file is as it was
  kRefused,     // the name holds a line break: nothing is done
};

// Rewrites the file without every section of the theme's name. With `drop`
// clear and references in `kept`, the theme's section is written anew at the
// end of the file with `kept` as keys 1..n in the order given (empty ones
// left out); otherwise the theme is gone from the file.
Rewrite RewriteThemeSection(const ThemeFiles& files, ThemeHost& host, const std::string& theme,
                            bool drop, const std::vector<std::string>& kept);

// True when a new theme name can head a section of its own: it holds no
// "]", no line break and no NUL, and does not begin with "=".
bool IsAcceptableThemeName(std::string_view name);

// The order in which the theme dialog shows references, as strcmp answers:
// by surah and then verse as ParseThemeReference reads them ("2:45" before
// "2:153"), and as CompareReferenceText where the numbers are the same.
int CompareReferencesInTextOrder(std::string_view a, std::string_view b);
// Bytes with the letters in one case (Windows-1252), as a sorted list
// orders its items: the order in which a theme's references are written.
int CompareReferenceText(std::string_view a, std::string_view b);

// Blanks and tabs around `text` dropped.
std::string_view TrimBlanks(std::string_view text);

// A reference as the theme dialog shows it: the text split at ":", empty
// pieces skipped, the first two pieces read as decimal numbers (leading
// blanks and a sign allowed, up to the first other character), a missing
// piece 0.
//   "2:255" ⇒ {2, 255}   "2: 255" ⇒ {2, 255}   "::2::5" ⇒ {2, 5}
//   "2" ⇒ {2, 0}         "abc" ⇒ {0, 0}        "2:7x" ⇒ {2, 7}
struct ReferenceNumbers {
  int surah = 0;
  int verse = 0;
  friend bool operator==(const ReferenceNumbers&, const ReferenceNumbers&) = default;
};
ReferenceNumbers ParseThemeReference(std::string_view text);

}  // namespace reader
