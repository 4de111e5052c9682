/*
 * Exercises reading and writing of ini-style settings files: lookup, number parsing, exact output
 * bytes, failures, and changes made by other writers. Most tests put a file in a temporary
 * directory, call the profile functions on it, then compare the returned value, the raw bytes and
 * often the directory listing, which shows up leftover temporaries. Inode comparisons tell a file
 * left alone from one replaced by an equal copy. Later tests depend on timing: text read from a
 * file may be kept between calls, so they change files behind the reader's back, before and after
 * the settling time. The last ones use threads and killed child processes to check that the file
 * stays whole.
 */
#include "platform/profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/streams.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Gives the bare names in a directory, sorted because directory_iterator promises no order. Tests
// compare the list with the files they expect, so a stray temporary makes them fail.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ProfileTest : public testing::Test {
 protected:
  // Declared before path_, whose initialiser uses it. The path only names a file: a test that
  // wants one there has to write it first.
  TempDir dir_;
  const std::string path_ = dir_ / "kalimo.ini";
};

// A file with a little of everything a hand-edited settings file may hold.
constexpr char kMixedFile[] =
    "Orphan=before any section\r\n"
    "[Data]\r\n"
    "CariTextTotal=12\r\n"
    "  KataYangDicari =  kasih sayang  \r\n"
    "Quoted=\"a b\"\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "\r\n"
    " [ desktop ]\n"
    "NamaFileEditor=notepad.exe\n"
    "[Data]\r\n"
    "Later=yes\r\n"
    "CariTextTotal=99\r\n"
    "[a]b] trailing\r\n"
    "k=bracket\r\n"
    "Last=no line end";

// One lookup in kMixedFile. The size counts the terminator, so at most size - 1 characters of the
// value or of the default come back.
struct ReadCase {
  const char* name;
  const char* section;
  const char* key;
  const char* default_value;
  int size;
  const char* expected;
};

// The mixed file holds CariTextTotal twice, as 12 and, in a second [Data], as 99. The expected 12
// shows that the first one wins, while Later is found although only the second [Data] has it.
TEST_F(ProfileTest, ReadsValuesAndDefaults) {
  WriteBytes(path_, kMixedFile);
  const ReadCase cases[] = {
      {"exact names", "Data", "CariTextTotal", "d", 200, "12"},
      {"names without regard to case", "dATA", "caritexttotal", "d", 200, "12"},
      {"blanks around key and value dropped", "Data", "KataYangDicari", "d", 200, "kasih sayang"},
      {"quotes kept", "Data", "Quoted", "d", 200, "\"a b\""},
      {"empty value is not the default", "Data", "Empty", "d", 200, ""},
      {"line without equals sign", "Data", "NoEquals", "d", 200, ""},
      {"blanks around section name, LF-only lines", "Desktop", "NamaFileEditor", "d", 200,
       "notepad.exe"},
      {"second section of the same name", "data", "Later", "d", 200, "yes"},
      {"section name runs to the last bracket", "a]b", "k", "d", 200, "bracket"},
      {"last line without line end", "A]B", "Last", "d", 200, "no line end"},
      {"missing key", "Data", "FileLastUpdate", "x", 200, "x"},
      {"key of another section", "Desktop", "CariTextTotal", "0", 200, "0"},
      {"key before any section", "Data", "Orphan", "none", 200, "none"},
      {"missing section", "Fonts", "Nama_BoxFont", "MS Sans Serif", 200, "MS Sans Serif"},
      {"value cut to size - 1", "Data", "KataYangDicari", "d", 6, "kasih"},
      {"default cut to size - 1", "Desktop", "NamaFileExe", "tidak ada", 4, "tid"},
      {"size 1 gives only the terminator", "Data", "CariTextTotal", "d", 1, ""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Eight marker characters follow the size passed to the call, so a write past the end shows up
    // in the check below.
    std::string buffer(c.size + 8, '#');
    const int length =
        GetPrivateProfileString(c.section, c.key, c.default_value, buffer.data(), c.size, path_);
    EXPECT_EQ(std::string(c.expected), buffer.c_str());
    // The returned length leaves out the terminator and counts what was stored after the cut:
    // "kasih" gives 5 for size 6.
    EXPECT_EQ(static_cast<int>(std::strlen(c.expected)), length);
    EXPECT_EQ(std::string(8, '#'), buffer.substr(c.size)) << "wrote beyond the buffer";
    EXPECT_EQ(c.expected,
              GetPrivateProfileString(c.section, c.key, c.default_value, c.size, path_));
    // The whole section in one read gives the same value.
    const auto section = GetPrivateProfileSection(c.section, path_);
    // The section map holds its keys in lower case, so the name must be lowered before the lookup.
    std::string key = c.key;
    for (char& letter : key) letter = static_cast<char>(std::tolower(letter));
    const auto found = section.find(key);
    const std::string value = found != section.end() ? found->second : c.default_value;
    // The map holds values uncut, so the limit of the single-key call is applied here by hand.
    // With size 1 this compares empty strings.
    EXPECT_EQ(c.expected, value.substr(0, static_cast<size_t>(c.size - 1))) << "whole section";
  }
}

TEST_F(ProfileTest, SizeZeroTouchesNothing) {
  WriteBytes(path_, kMixedFile);
  char buffer[4] = {'#', '#', '#', '#'};
  // Size 0 leaves no room even for the terminator, so the buffer must keep its first character.
  EXPECT_EQ(0, GetPrivateProfileString("Data", "CariTextTotal", "d", buffer, 0, path_));
  EXPECT_EQ('#', buffer[0]);
  EXPECT_EQ("", GetPrivateProfileString("Data", "CariTextTotal", "d", 0, path_));
}

// Reading has no side effect on disk: a missing file, or even a missing directory, gives the
// default and nothing is created.
TEST_F(ProfileTest, MissingFileGivesDefaultsAndIsNotCreated) {
  EXPECT_EQ("x", GetPrivateProfileString("Data", "FileLastUpdate", "x", 201, path_));
  EXPECT_EQ(-111, GetPrivateProfileInt("Data", "SedangLihatNomer", -111, path_));
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_EQ("d", GetPrivateProfileString("Data", "Key", "d", 201, dir_ / "no/such/dir/a.ini"));
}

// A path that exists but cannot be read as a file behaves like a missing one, for strings and for
// numbers.
TEST_F(ProfileTest, UnreadableFileGivesDefaults) {
  std::filesystem::create_directory(path_);  // a directory opens but cannot be read
  EXPECT_EQ("d", GetPrivateProfileString("Data", "Key", "d", 201, path_));
  EXPECT_EQ(5, GetPrivateProfileInt("Data", "Key", 5, path_));
}

TEST_F(ProfileTest, FileNameFoundWithoutRegardToCase) {
  WriteBytes(dir_ / "KALIMO.INI", "[Data]\r\nCariTextTotal=4\r\n");
  EXPECT_EQ(4, GetPrivateProfileInt("Data", "CariTextTotal", 0, path_));
  // The write must find the existing file by the same caseless lookup as the read. Otherwise a
  // second file, kalimo.ini, would appear beside KALIMO.INI and later reads could see either.
  ASSERT_TRUE(WritePrivateProfileString("Data", "CariTextTotal", "5", path_));
  EXPECT_EQ("[Data]\r\nCariTextTotal=5\r\n", ReadBytes(dir_ / "KALIMO.INI"));
  EXPECT_EQ(std::vector<std::string>{"KALIMO.INI"}, Entries(dir_.path()));
}

struct IntCase {
  const char* value;  // null: the key is missing
  int expected;
};

// A number is an optional minus followed by digits, and parsing stops at the first other
// character: 7x gives 7, 0x10 gives 0, and a plus sign gives 0 at once. Values beyond int are
// clamped to its limits instead of wrapping.
TEST_F(ProfileTest, ReadsIntegers) {
  const IntCase cases[] = {
      {"12", 12},
      {"-3", -3},
      {"x5", 0},
      {" 7 ", 7},  // the blanks around a value are not part of it
      {"+4", 0},
      {"7x", 7},
      {"-", 0},
      {"- 5", 0},
      {"0x10", 0},
      {"-0", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"99999999999999999999", INT_MAX},
      {"-99999999999999999999", INT_MIN},
      {"", 42},  // an empty value reads as the default
      {nullptr, 42},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.value == nullptr ? "(missing)" : c.value);
    // For the missing key the section still exists with another key in it, so the default comes
    // from the key lookup and not from a missing section.
    WriteBytes(path_, c.value == nullptr ? std::string("[Fonts]\r\nOther=1\r\n")
                                         : "[Fonts]\r\nTinggi=" + std::string(c.value) + "\r\n");
    EXPECT_EQ(c.expected, GetPrivateProfileInt("fonts", "TINGGI", 42, path_));
  }
}

// States the whole file before and after one write. The value read back is listed separately
// because a value can be altered on its way in: line breaks become blanks, and a NUL ends it.
struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // nullopt: no file
  std::string section;
  std::string key;
  std::string value;
  std::string after;
  std::string read_back;
};

// A replaced line is rewritten in full but keeps the key's spelling from the file: "
// cariTextTotal = 5  " with a bare LF becomes "cariTextTotal=7" with CRLF, and its neighbours keep
// their bytes. A new section is set off by one blank line, which is added only if the file does
// not already end with one.
TEST_F(ProfileTest, WritesExactBytes) {
  const WriteCase cases[] = {
      {"creates a missing file", std::nullopt, "Data", "CariTextTotal", "0",
       "[Data]\r\nCariTextTotal=0\r\n", "0"},
      {"into an empty file", "", "Fonts", "Nama", "Arial", "[Fonts]\r\nNama=Arial\r\n", "Arial"},
      {"replaces in place, other lines byte for byte",
       "; note\n[Data]\nA = 1 \n  cariTextTotal = 5  \nB=2\n", "Data", "CariTextTotal", "7",
       "; note\n[Data]\nA = 1 \ncariTextTotal=7\r\nB=2\n", "7"},
      {"replaces regardless of case", "[DATA]\r\nCARITEXTTOTAL=1\r\n[Fonts]\r\nX=1\r\n", "Data",
       "CariTextTotal", "2", "[DATA]\r\nCARITEXTTOTAL=2\r\n[Fonts]\r\nX=1\r\n", "2"},
      {"replaces a last line without line end", "[Data]\r\nA=1", "Data", "a", "22",
       "[Data]\r\nA=22\r\n", "22"},
      {"appends a key before the blank lines that end its section",
       "[Data]\r\nA=1\r\n\r\n\r\n[Fonts]\r\nN=x\r\n", "Data", "B", "2",
       "[Data]\r\nA=1\r\nB=2\r\n\r\n\r\n[Fonts]\r\nN=x\r\n", "2"},
      {"appends a key to a section with no keys", "[Data]\r\n[Fonts]\r\n", "Data", "B", "2",
       "[Data]\r\nB=2\r\n[Fonts]\r\n", "2"},
      {"appends a key after a last line without line end", "[Data]\r\nA=1", "Data", "B", "2",
       "[Data]\r\nA=1\r\nB=2\r\n", "2"},
      {"appends a key to the last section", "[Data]\r\nA=1\r\n", "Data", "B", "2",
       "[Data]\r\nA=1\r\nB=2\r\n", "2"},
      {"appends a section after a blank line", "[Data]\r\nA=1\r\n", "Fonts", "Nama", "Arial",
       "[Data]\r\nA=1\r\n\r\n[Fonts]\r\nNama=Arial\r\n", "Arial"},
      {"appends a section where a blank line already is", "[Data]\r\nA=1\r\n\r\n", "Fonts", "Nama",
       "Arial", "[Data]\r\nA=1\r\n\r\n[Fonts]\r\nNama=Arial\r\n", "Arial"},
      {"appends a section after a last line without line end", "[Data]\r\nA=1", "Fonts", "Nama",
       "Arial", "[Data]\r\nA=1\r\n\r\n[Fonts]\r\nNama=Arial\r\n", "Arial"},
      {"keeps LF-only lines of other sections", "[Data]\nA=1\n", "Fonts", "Nama", "Arial",
       "[Data]\nA=1\n\r\n[Fonts]\r\nNama=Arial\r\n", "Arial"},
      {"new header holds the section name as given", std::nullopt, "Doa 100% [baru]", "1", "2:255",
       "[Doa 100% [baru]]\r\n1=2:255\r\n", "2:255"},
      {"blanks around the key are not written", std::nullopt, "Data", " B ", "2",
       "[Data]\r\nB=2\r\n", "2"},
      {"line breaks in a value become blanks", std::nullopt, "Data", "KataYangDicari",
       "kasih\r\nsayang\nrahmat\rampun", "[Data]\r\nKataYangDicari=kasih sayang rahmat ampun\r\n",
       "kasih sayang rahmat ampun"},
      {"a value ends at a NUL", std::nullopt, "Data", "K", std::string("ab\0cd", 5),
       "[Data]\r\nK=ab\r\n", "ab"},
      {"empty value", "[Desktop]\r\nNamaFileExe=calc.exe\r\n", "Desktop", "NamaFileExe", "",
       "[Desktop]\r\nNamaFileExe=\r\n", ""},
      {"a key in a second section of the name is replaced there",
       "[Data]\r\nA=1\r\n[Fonts]\r\n[data]\r\nB=2\r\n", "Data", "B", "3",
       "[Data]\r\nA=1\r\n[Fonts]\r\n[data]\r\nB=3\r\n", "3"},
      {"a new key goes to the first section of the name",
       "[Data]\r\nA=1\r\n[Fonts]\r\n[data]\r\nB=2\r\n", "Data", "C", "4",
       "[Data]\r\nA=1\r\nC=4\r\n[Fonts]\r\n[data]\r\nB=2\r\n", "4"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's file, so a case without a before text really starts with none.
    // Removing a file that is not there is no error.
    std::filesystem::remove(path_);
    if (c.before) WriteBytes(path_, *c.before);
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, path_));
    EXPECT_EQ(c.after, ReadBytes(path_));
    // The default here differs from each expected value, so a key that was not written cannot pass
    // unnoticed, even in the case with an empty value.
    EXPECT_EQ(c.read_back, GetPrivateProfileString(c.section, c.key, "(default)", 201, path_));
    EXPECT_EQ(std::vector<std::string>{"kalimo.ini"}, Entries(dir_.path()));
  }
}

// The theme file: references written one by one build the file, and a
// rewrite by other means between two calls is seen at once.
TEST_F(ProfileTest, ThemeFileWrittenAndReplacedBetweenCalls) {
  const std::string theme = dir_ / "tema.tma";
  ASSERT_TRUE(WritePrivateProfileString("Sabar", "1", "2:153", theme));
  ASSERT_TRUE(WritePrivateProfileString("Sabar", "2", "3:200", theme));
  ASSERT_TRUE(WritePrivateProfileString("Syukur", "1", "14:7", theme));
  // The second reference joins the section already there, while the new section gets a blank line
  // before it.
  EXPECT_EQ("[Sabar]\r\n1=2:153\r\n2=3:200\r\n\r\n[Syukur]\r\n1=14:7\r\n", ReadBytes(theme));
  EXPECT_EQ("3:200", GetPrivateProfileString("sabar", "2", "", 201, theme));

  // Replaces the file without going through the profile functions, so text they may have kept from
  // the calls above is out of date.
  WriteBytes(theme, "[Syukur]\r\n1=14:7\r\n");
  EXPECT_EQ("", GetPrivateProfileString("Sabar", "2", "", 201, theme));
  ASSERT_TRUE(WritePrivateProfileString("Sabar", "1", "3:200", theme));
  EXPECT_EQ("[Syukur]\r\n1=14:7\r\n\r\n[Sabar]\r\n1=3:200\r\n", ReadBytes(theme));
  // Key 2 must not return: a write that started from the earlier text would have brought back the
  // old section with both of its keys.
  EXPECT_EQ("", GetPrivateProfileString("Sabar", "2", "", 201, theme));
}

TEST_F(ProfileTest, RefusesNamesThatWouldBreakTheFile) {
  // Each name would be read back as something else: an equals sign ends the key early, a leading
  // bracket looks like a section header, and a line break splits the line. The two names with a
  // NUL are built with an explicit length, since a plain literal would stop at it.
  const std::pair<std::string, std::string> bad[] = {
      {"Data", ""},      {"Data", "  "},
      {"Data", "a=b"},   {"Data", "[x"},
      {"Data", "a\nb"},  {"Data", std::string("a\0b", 3)},
      {"Da\r\nta", "k"}, {std::string("D\0", 2), "k"},
  };
  for (const auto& [section, key] : bad) {
    SCOPED_TRACE(section + "/" + key);
    EXPECT_FALSE(WritePrivateProfileString(section, key, "v", path_));
  }
  // Names are checked before the file is touched, so eight refused writes leave no empty file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(ProfileTest, FailedWriteLeavesFileAsItWas) {
  const std::string before = "[Data]\r\nCariTextTotal=1\r\n";
  WriteBytes(path_, before);

  // A file-size limit makes the write of the new content fail midway.
  auto* previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  // The signal is ignored first because going over the limit would otherwise kill the process;
  // this way the write call returns an error. Only the soft limit is lowered, so it can be raised
  // again afterwards.
  rlimit saved;
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
  rlimit small = saved;
  // The old file has 25 bytes and fits. The new text adds a line of 117 bytes, 142 in total, so
  // the write breaks off at 64.
  small.rlim_cur = 64;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  const bool written =
      WritePrivateProfileString("Data", "KataYangDicari", std::string(100, 'k'), path_);
  // The limit holds for the whole process, so it is lifted before the checks, whose failure output
  // may go to a file too.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(before, ReadBytes(path_));
  // The half-written temporary must be gone as well, not just the old file intact.
  EXPECT_EQ(std::vector<std::string>{"kalimo.ini"}, Entries(dir_.path()));

  EXPECT_FALSE(WritePrivateProfileString("Data", "K", "v", dir_ / "no/such/dir/a.ini"));
  std::filesystem::create_directory(dir_ / "sub.ini");
  // A directory under the file's name makes the write fail; it is not replaced.
  EXPECT_FALSE(WritePrivateProfileString("Data", "K", "v", dir_ / "sub.ini"));
}

// The write replaces the file a link points to, not the link itself, and carries over its mode.
// Renaming a new file onto the link's own path would turn the link into a plain file and leave
// real.ini with the old value.
TEST_F(ProfileTest, WriteKeepsPermissionsAndLinks) {
  const std::string real = dir_ / "real.ini";
  WriteBytes(real, "[Data]\r\nA=1\r\n");
  ASSERT_EQ(0, chmod(real.c_str(), 0640));
  std::filesystem::create_symlink("real.ini", path_);

  ASSERT_TRUE(WritePrivateProfileString("Data", "A", "2", path_));
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ("[Data]\r\nA=2\r\n", ReadBytes(real));
  struct stat info;
  ASSERT_EQ(0, stat(real.c_str(), &info));
  // The mask drops the file type bits and keeps the permission bits with setuid, setgid and
  // sticky.
  EXPECT_EQ(0640u, info.st_mode & 07777);
}

TEST_F(ProfileTest, WriteThatChangesNothingLeavesTheFileAlone) {
  WriteBytes(path_, "[Fonts]\r\nTinggi_BoxFont=-13\r\n");
  struct stat before;
  ASSERT_EQ(0, stat(path_.c_str(), &before));
  ASSERT_TRUE(WritePrivateProfileString("Fonts", "Tinggi_BoxFont", "-13", path_));
  struct stat after;
  ASSERT_EQ(0, stat(path_.c_str(), &after));
  // The write still returns true; only the inode tells that no new file took the old one's place.
  EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(ProfileTest, OnlyARegularFileIsReadOrWritten) {
  // A FIFO must neither block a read nor a write: the alarm ends the test
  // run if one waits.
  const std::string fifo = dir_ / "fifo.ini";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  std::vector<std::string> paths = {fifo};
  // Creating a device node needs root, so other users run only the FIFO part.
  if (::geteuid() == 0) {
    // A device of our own, so that a failure cannot replace the system's.
    const std::string device = dir_ / "null.ini";
    ASSERT_EQ(0, ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)));
    std::filesystem::create_symlink("null.ini", dir_ / "to-null.ini");
    paths.push_back(device);
    paths.push_back(dir_ / "to-null.ini");
  }
  ::alarm(20);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_EQ("d", GetPrivateProfileString("Data", "A", "d", 201, path));
    // The write must refuse rather than replace: putting a regular file in place of the FIFO or
    // device would succeed on disk but destroy the node.
    EXPECT_FALSE(WritePrivateProfileString("Data", "A", "1", path));
  }
  ::alarm(0);
  // Checks the node types afterwards, since a refused write that had already renamed something
  // over them would still have returned false.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  if (::geteuid() == 0) {
    EXPECT_TRUE(std::filesystem::is_character_file(dir_ / "null.ini"));
  }
}

// A file past the size bound is no settings file: its values read as their
// defaults, and it is never written, so none of its bytes is lost.
TEST_F(ProfileTest, AFileOverTheSizeBoundIsNeitherReadNorWritten) {
  // Tries the largest accepted size and one byte more, so the bound itself still counts as
  // allowed.
  for (const int64_t size : {kMaxProfileBytes, kMaxProfileBytes + 1}) {
    SCOPED_TRACE(size);
    std::string text = "[Data]\r\nA=1\r\n";
    // Pads the file with one long last line that has no equals sign, so A stays the only key with
    // a value at either size.
    text.resize(static_cast<size_t>(size), ';');
    WriteBytes(path_, text);
    const bool over = size > kMaxProfileBytes;
    EXPECT_EQ(ProfileTooLarge(path_), over);
    EXPECT_EQ(GetPrivateProfileString("Data", "A", "d", 201, path_), over ? "d" : "1");
    EXPECT_EQ(WritePrivateProfileString("Data", "B", "2", path_), !over);
    // Only the oversized file must keep its bytes; the other one has just gained a key.
    if (over) {
      EXPECT_EQ(ReadBytes(path_), text);
    }
  }
  // A file that does not exist is not too large, so callers can tell that state from an oversized
  // file.
  EXPECT_FALSE(ProfileTooLarge(dir_ / "none.ini"));
}

// When a text read from a file may be used again while the file keeps its
// stamp: both its mtime and its ctime clearly before the reading.
TEST(ProfileTextSettledTest, BothTimesMustLieClearlyBeforeTheReading) {
  // Builds a timespec from whole seconds, with nanoseconds only where a case needs them.
  const auto at = [](int64_t seconds, long nanoseconds = 0) {
    return timespec{static_cast<time_t>(seconds), nanoseconds};
  };
  const timespec read_at = at(1000, 500'000'000);
  struct Case {
    const char* what;
    timespec modified;
    timespec changed;
    bool settled;
  };
  // The reading is at 1000.5 s and the margin is two seconds, which must be exceeded: a time of
  // 998.499999999 counts as settled, 998.5 does not. The mtime can be set at will but the ctime
  // cannot, so both are needed. The last case would overflow a 64-bit count of nanoseconds, so the
  // comparison has to cope with times that large.
  const Case cases[] = {
      {"long before", at(940), at(940), true},
      {"a nanosecond over the margin", at(998, 499'999'999), at(998, 499'999'999), true},
      {"at the margin", at(998, 500'000'000), at(998, 500'000'000), false},
      {"within the margin, in an earlier second", at(998, 900'000'000), at(940), false},
      {"in the same moment", read_at, read_at, false},
      {"mtime set back, ctime tells the change", at(-3600), read_at, false},
      {"a time ahead of the clock", at(1001), at(940), false},
      {"a time past the year 2262", at(40'000'000'000), at(940), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ProfileTextSettled(c.modified, c.changed, read_at), c.settled);
  }
}

// A process reads a settings file whose text it keeps, then another writer
// or the user changes the file: the next read gives what the file holds now,
// whatever part of the file's stamp the change keeps, and the next write
// starts from it. The files are old enough for their text to be kept.
TEST_F(ProfileTest, AChangeByAnotherWriterIsSeenAtTheNextReadAndWrite) {
  // One way of changing a file and the value of A expected afterwards. An ASSERT inside a change
  // function returns from that function only, and the checks after it still run.
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> change;
    const char* value;  // "d": the default
  };
  // Lives outside the table because the link case captures it by reference and uses it when the
  // change runs.
  const std::string other = dir_ / "other.ini";
  const Case cases[] = {
      {"replaced by a file of the same size",
       [](const std::string& file) {
         WriteBytes(file + ".new", "[Data]\r\nA=2\r\n");
         std::filesystem::rename(file + ".new", file);
       },
       "2"},
      {"rewritten in place, same size",
       [](const std::string& file) { WriteBytes(file, "[Data]\r\nA=3\r\n"); }, "3"},
      {"rewritten in place, same size, mtime set back",
       [](const std::string& file) {
         struct stat before;
         ASSERT_EQ(::stat(file.c_str(), &before), 0);
         WriteBytes(file, "[Data]\r\nA=4\r\n");
         // Puts the old mtime back, so size, inode and mtime match the earlier reading and only
         // the ctime gives the change away.
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
       },
       "4"},
      {"grown", [](const std::string& file) { WriteBytes(file, "[Data]\r\nA=55\r\n"); }, "55"},
      {"emptied", [](const std::string& file) { WriteBytes(file, ""); }, "d"},
      {"removed", [](const std::string& file) { std::filesystem::remove(file); }, "d"},
      {"made a link to another file",
       [&other](const std::string& file) {
         WriteBytes(other, "[Data]\r\nA=6\r\n");
         std::filesystem::remove(file);
         std::filesystem::create_symlink(other, file);
       },
       "6"},
      {"made a FIFO",
       [](const std::string& file) {
         std::filesystem::remove(file);
         ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
       },
       "d"},
  };
  // The files are all made before a single wait, so the settling time is spent once and not per
  // case.
  std::vector<std::string> files;
  for (size_t i = 0; i < std::size(cases); ++i) {
    files.push_back(dir_ / ("case" + std::to_string(i) + ".ini"));
    WriteBytes(files.back(), "[Data]\r\nA=1\r\n");
  }
  // The extra 100 ms take the files' age past the margin, since a time exactly at the margin does
  // not count as settled.
  std::this_thread::sleep_for(std::chrono::seconds(kProfileSettleSeconds) +
                              std::chrono::milliseconds(100));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string& file = files[i];
    SCOPED_TRACE(c.what);
    // Fills whatever the reader keeps, and the integer read after it may already be served from
    // that. Without these two reads the change below would meet no older text.
    ASSERT_EQ(GetPrivateProfileString("Data", "A", "d", 20, file), "1");
    ASSERT_EQ(GetPrivateProfileInt("Data", "A", 0, file), 1);
    c.change(file);
    EXPECT_EQ(GetPrivateProfileString("Data", "A", "d", 20, file), c.value);
    // Section keys are in lower case. The count tells a missing key from one whose value happens
    // to equal the default.
    EXPECT_EQ(GetPrivateProfileSection("Data", file).count("a"), c.value[0] == 'd' ? 0u : 1u);
    // The emptied, removed and FIFO cases expect the default and skip the write, as there is no
    // earlier A to carry over.
    if (c.value[0] != 'd') {
      ASSERT_TRUE(WritePrivateProfileString("Data", "B", "x", file));
      // A write based on the kept text would put A=1 back. For the link, this reads the file it
      // points to.
      EXPECT_EQ(ReadBytes(file), std::string("[Data]\r\nA=") + c.value + "\r\nB=x\r\n");
    }
  }
}

// Text read or written a moment before another writer changes the file is
// read again at its next use, even where the change keeps size and mtime and
// the file system's clock keeps the ctime too (a change in the same tick).
TEST_F(ProfileTest, TextReadOrWrittenJustBeforeAChangeIsNotTrusted) {
  // Changes the text but restores the mtime. The texts used are of equal length, so the size stays
  // the same too.
  const auto change_keeping_mtime = [this](const char* text) {
    struct stat before;
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);
    WriteBytes(path_, text);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), times, 0), 0);
  };
  ASSERT_TRUE(WritePrivateProfileString("Data", "A", "1", path_));
  change_keeping_mtime("[Data]\r\nA=2\r\n");
  // The first kept text could come from the write, the second from this read. Neither is old
  // enough to be reused, so both changes must be seen without any wait.
  EXPECT_EQ(GetPrivateProfileString("Data", "A", "d", 20, path_), "2");
  change_keeping_mtime("[Data]\r\nA=3\r\n");
  EXPECT_EQ(GetPrivateProfileString("Data", "A", "d", 20, path_), "3");
}

// A record stored in one go leaves the bytes its keys written one by one
// leave, on every kind of file it meets, and a record that already stands
// as written leaves the file alone.
TEST_F(ProfileTest, ARecordWrittenAtOnceLeavesTheBytesOfItsKeysWrittenOneByOne) {
  // The record names one key twice, so the later value must win, with its line break turned into a
  // blank: "Arial Bold". It also has a key with blanks around it, which are dropped.
  const ProfileValues record = {{"Nama_BoxFont", "Arial"},
                                {"Tinggi_BoxFont", "-13"},
                                {"  Lebar_BoxFont ", " 0 "},
                                {"Nama_BoxFont", "Arial\r\nBold"}};
  struct Case {
    const char* what;
    std::optional<std::string> file;
  };
  const Case cases[] = {
      {"no file", std::nullopt},
      {"an empty file", ""},
      {"some keys there", "[Fonts]\r\nTinggi_BoxFont=-16\r\n"},
      {"a hand-edited file",
       "; mine\r\n[fonts]\r\n  nama_boxfont = x \r\n\r\n[Data]\r\nA=1\r\n[Fonts]\r\n"
       "Lebar_BoxFont=5"},
      {"another section without a line end", "[Data]\r\nA=1"},
      {"LF line ends", "[Fonts]\nTinggi_BoxFont=-13\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives each case its own directory, so the listing at the end holds just these two files.
    TempDir dir;
    const std::string at_once = dir / "at_once.ini";
    const std::string one_by_one = dir / "one_by_one.ini";
    if (c.file) {
      WriteBytes(at_once, *c.file);
      WriteBytes(one_by_one, *c.file);
    }
    ASSERT_TRUE(WritePrivateProfileValues("Fonts", record, at_once));
    // Writes the pairs in the record's order, since the repeated key makes the order matter.
    for (const auto& [key, value] : record) {
      ASSERT_TRUE(WritePrivateProfileString("Fonts", key, value, one_by_one));
    }
    EXPECT_EQ(ReadBytes(at_once), ReadBytes(one_by_one));

    struct stat before;
    ASSERT_EQ(::stat(at_once.c_str(), &before), 0);
    // Whether anything changed has to be judged on the final text: going through the pairs again
    // sets the first key to Arial and then back to "Arial Bold", which must not count as a change.
    ASSERT_TRUE(WritePrivateProfileValues("Fonts", record, at_once));
    struct stat after;
    ASSERT_EQ(::stat(at_once.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino) << "a record standing as written was written again";
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"at_once.ini", "one_by_one.ini"}));
  }
}

// A record goes in whole or not at all: a refused name or a full disk leaves
// every byte of the file, and the reads after it see the file as it is.
TEST_F(ProfileTest, ARecordIsWrittenWholeOrNotAtAll) {
  const std::string before = "[Fonts]\r\nTinggi_BoxFont=-16\r\n";
  WriteBytes(path_, before);
  // The first pair is valid and would change the file, but the bad name after it has to stop the
  // whole record.
  EXPECT_FALSE(
      WritePrivateProfileValues("Fonts", {{"Tinggi_BoxFont", "-13"}, {"a=b", "1"}}, path_));
  EXPECT_FALSE(WritePrivateProfileValues("Fo\r\nnts", {{"Tinggi_BoxFont", "-13"}}, path_));
  EXPECT_EQ(ReadBytes(path_), before);
  {
    // The file has 29 bytes, so the limit is 39, while the new text would need 84. The limit
    // applies only inside this block, ahead of the checks.
    ScopedWriteLimit full(static_cast<int64_t>(before.size()) + 10);
    EXPECT_FALSE(WritePrivateProfileValues(
        "Fonts", {{"Tinggi_BoxFont", "-13"}, {"Nama_BoxFont", std::string(40, 'n')}}, path_));
  }
  EXPECT_EQ(ReadBytes(path_), before);
  // The failed text must not be kept as if it stood in the file, or this would read -13.
  EXPECT_EQ(GetPrivateProfileInt("Fonts", "Tinggi_BoxFont", 0, path_), -16);
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"kalimo.ini"});
}

// A write that changes nothing sweeps for the temporaries of writers that
// are gone too: at its first call, and again once another writer replaced
// the file.
TEST_F(ProfileTest, AWriteThatChangesNothingSweepsWhatGoneWritersLeft) {
  // A child that exits at once and is waited for supplies the number of a process that no longer
  // exists. Without the wait it would remain as a zombie and its number would still count as
  // taken.
  const pid_t gone = ::fork();
  // Leaves without running the exit handlers or flushing the buffers copied from the test process.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // Temporaries carry their writer's process number in the name, which is how a later write can
  // tell that their owner is gone.
  const std::string temporary = path_ + ".~" + std::to_string(gone) + "-0";
  WriteBytes(path_, "[Data]\r\nA=1\r\n");
  WriteBytes(temporary, "torn");
  ASSERT_TRUE(WritePrivateProfileString("Data", "A", "1", path_));
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"kalimo.ini"});

  WriteBytes(path_ + ".new", "[Data]\r\nA=1\r\n");
  // The new file has the same bytes but another inode, so the next write again changes nothing,
  // yet must notice the replacement and sweep once more.
  std::filesystem::rename(path_ + ".new", path_);
  WriteBytes(temporary, "torn");
  ASSERT_TRUE(WritePrivateProfileString("Data", "A", "1", path_));
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"kalimo.ini"});
}

// Threads of one process that write their own keys of one file at once
// take turns: no write starts from a text another one is replacing, so no
// key is lost, and the reads between them see whole files.
TEST_F(ProfileTest, ThreadsWritingOneFileLoseNoKey) {
  constexpr int kThreads = 4;
  constexpr int kWrites = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      // Each thread owns one key, so its final value depends on no other thread's order.
      const std::string key = "T" + std::to_string(t);
      for (int n = 1; n <= kWrites; ++n) {
        WritePrivateProfileString("Data", key, std::to_string(n), path_);
        // Reads between the writes, so that text kept by the reader is used and renewed while
        // other threads replace the file.
        GetPrivateProfileSection("Data", path_);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    // A key lost to a write that began from older text would read as 0 or as a number below 25.
    EXPECT_EQ(GetPrivateProfileInt("Data", "T" + std::to_string(t), 0, path_), kWrites) << t;
  }
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"kalimo.ini"});
}

// A writer killed at a random moment leaves the old file or the new one,
// never a part; what temporaries it leaves go at the next write.
TEST_F(ProfileTest, AKilledWriterLeavesAWholeFileAndItsTemporariesGoNextTime) {
  WriteBytes(path_, "[Data]\r\nCariTextTotal=0\r\n");
  const std::string filler(20000, 'f');
  // The fixed seed repeats the same delays in each run, though where in a write the kill lands
  // still depends on scheduling.
  std::mt19937 random(14);
  for (int kill = 0; kill < 60; ++kill) {
    const pid_t child = ::fork();
    if (child == 0) {
      // The child never leaves this loop by itself; the parent's SIGKILL ends it. The second write
      // grows the file by about a byte per round, so the lengths keep changing.
      for (int n = 1;; ++n) {
        WritePrivateProfileString("Data", "CariTextTotal", std::to_string(n), path_);
        WritePrivateProfileString("Data", "Isi", filler.substr(0, n % filler.size()), path_);
      }
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(200, 3000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Read only after the child has been waited for, so no writer is active any more.
    const std::string text = ReadBytes(path_);
    // CariTextTotal is replaced in place and Isi is added after it, so a whole file begins with
    // these bytes whichever write came last. This also rules out an empty file before the next
    // check takes its last two bytes.
    ASSERT_EQ(text.rfind("[Data]\r\nCariTextTotal=", 0), 0u) << text.substr(0, 80);
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  }
  // The parent is a different process from the killed writers, so it has to recognise their
  // temporaries as abandoned by their names.
  ASSERT_TRUE(WritePrivateProfileString("Data", "CariTextTotal", "1", path_));
  EXPECT_EQ(std::vector<std::string>{"kalimo.ini"}, Entries(dir_.path()));
}

}  // namespace
}  // namespace platform
