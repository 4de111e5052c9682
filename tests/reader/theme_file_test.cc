// The theme file in a folder of its own: where it is, its names and
// references as files written by this program and by hand give them, the
// rewrite byte for byte, and what becomes of the file when a rewrite fails
// or the program is killed in the middle of one.
#include "reader/theme_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/profile.h"
#include "tests/support/temp_dir.h"

namespace reader {

// GoogleTest finds PrintTo by argument-dependent lookup, so this one stands in the namespace of
// Rewrite and not in the unnamed one below. The names are picked by the enum's numeric value:
// their order must follow the enumerators, and a new enumerator needs a name here.
void PrintTo(Rewrite rewrite, std::ostream* out) {
  constexpr const char* kNames[] = {"kDone", "kMissing", "kNotWritten", "kRefused"};
  *out << kNames[static_cast<int>(rewrite)];
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// The two themes of the example.
constexpr char kExample[] = "[Sabar]\r\n1=2:153\r\n2=3:200\r\n\r\n[Syukur]\r\n1=14:7\r\n";

// One message as the user would get it. Comparing number and argument together lets a test check a
// whole list of messages, their order included.
struct Shown {
  int id;
  std::string argument;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Makes a failed comparison print the number and the quoted argument instead of raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << shown.id << " \"" << shown.argument << "\"";
}

// Takes the place of the dialog and keeps what it is told in order of arrival. Tests that go
// through several stages clear the list between them.
class RecordingHost : public ThemeHost {
 public:
  void ShowThemeMessage(int message_id, const std::string& argument) override {
    shown.push_back({message_id, argument});
  }
  std::vector<Shown> shown;
};

// A temporary folder serves as working directory, as home of kalimo.ini and as the folder of the
// theme file, so tema.bak lands there as well. The helpers pass files_ and host_ on to the
// functions under test. dir_ is declared first because the members after it are built from its
// path, and they are destroyed before it.
class ThemeFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_ / name; }
  void SetThemeSetting(const std::string& value) {
    // Writes the key into kalimo.ini itself, so the functions under test meet the setting the way
    // they would find it on disk.
    ASSERT_TRUE(platform::WritePrivateProfileString("Desktop", "NamaFileTema", value,
                                                    files_.settings_path));
  }
  std::vector<std::string> Names() { return ReadThemeNames(files_, host_); }
  std::vector<std::string> References(const std::string& theme) {
    return ReadThemeReferences(files_, theme);
  }
  // With drop false an empty list still removes the theme, as a row of RewritesByteForByte shows.
  Rewrite RewriteKeeping(const std::string& theme, const std::vector<std::string>& kept) {
    return RewriteThemeSection(files_, host_, theme, false, kept);
  }
  Rewrite Drop(const std::string& theme) {
    return RewriteThemeSection(files_, host_, theme, true, {});
  }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  ThemeFiles files_{dir_ / "kalimo.ini", dir_.path()};
  RecordingHost host_;
};

TEST_F(ThemeFileTest, TheSettingNamesTheFile) {
  const std::string dir = dir_.path();
  // A missing key and a value starting with "0" both give the default name. A bare name is put
  // into the theme folder, while a value with a slash is taken as it stands, even a relative one.
  // An empty value yields the folder with its slash.
  const struct {
    const char* value;  // nullptr: no key
    std::string path;
  } cases[] = {
      {nullptr, dir + "/tema.tma"},
      {"tema.tma", dir + "/tema.tma"},
      {"0", dir + "/tema.tma"},
      {"0lama.tma", dir + "/tema.tma"},
      {"doa.tma", dir + "/doa.tma"},
      {"/data/doa.tma", "/data/doa.tma"},
      {"sub/doa.tma", "sub/doa.tma"},
      {"", dir + "/"},
      // Never cut: a long path names its own file, not a shorter one.
      {"/home/pengguna/Dokumen/Studi al-Qur'an/Kumpulan tema keluarga.tma",
       "/home/pengguna/Dokumen/Studi al-Qur'an/Kumpulan tema keluarga.tma"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(missing)");
    // Clears the key of the row before; without this the row with no key would read the last value
    // set.
    std::remove(files_.settings_path.c_str());
    if (c.value != nullptr) SetThemeSetting(c.value);
    EXPECT_EQ(ThemeFilePath(files_), c.path);
  }
}

TEST_F(ThemeFileTest, NamesAndReferencesOfFilesWrittenByThisProgramAndByHand) {
  const std::string long_name(300, 'n');
  // References are read from key 1 upwards until a key is missing or empty: with keys 1, 2 and 4
  // the list ends after 2. Sections whose names differ in letter case are read as one theme under
  // the first spelling, so key 2 under [SABAR] continues [Sabar].
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> names;
    std::vector<std::string> first_references;  // of the first name
  } cases[] = {
      {"the example", kExample, {"Sabar", "Syukur"}, {"2:153", "3:200"}},
      {"by hand: LF, blank lines, comments, blanks",
       "; kumpulan saya\n\n  [ Sabar ]  \n# dari guru\n1 = 2:153\n\n2=3:200\n[Syukur]\n1=14:7",
       {"Sabar", "Syukur"},
       {"2:153", "3:200"}},
      {"keys 1, 2 and 4", "[Doa]\r\n1=1:1\r\n2=2:201\r\n4=3:8\r\n", {"Doa"}, {"1:1", "2:201"}},
      {"an empty key ends the theme", "[Doa]\r\n1=1:1\r\n2=\r\n3=3:8\r\n", {"Doa"}, {"1:1"}},
      {"a last line without its line end", "[Zakat]\r\n1=9:60", {"Zakat"}, {"9:60"}},
      {"a name longer than a line of 80",
       "[" + long_name + "]\r\n1=2:43\r\n",
       {long_name},
       {"2:43"}},
      {"a name of 78 characters",
       "[" + std::string(78, 'x') + "]\r\n1=2:43\r\n",
       {std::string(78, 'x')},
       {"2:43"}},
      {"a percent sign", "[50% zakat]\r\n1=9:60\r\n", {"50% zakat"}, {"9:60"}},
      {"a name twice, in other letter case, is one theme",
       "[Sabar]\r\n1=2:153\r\n[SABAR]\r\n2=3:200\r\n",
       {"Sabar"},
       {"2:153", "3:200"}},
      {"an empty file", "", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file has an upper-case name while the setting, which is missing, means tema.tma: the
    // lookup has to find it in spite of the letter case.
    WriteBytes(Path("TEMA.TMA"), c.file);
    EXPECT_EQ(Names(), c.names);
    // The empty file has no first name to ask for.
    if (!c.names.empty()) {
      EXPECT_EQ(References(c.names[0]), c.first_references);
    }
  }
  EXPECT_THAT(References("sabar"), IsEmpty());  // the empty file
  // An empty file is a valid theme file without themes, so no message is due, unlike for a missing
  // one.
  EXPECT_THAT(host_.shown, IsEmpty());
  WriteBytes(Path("TEMA.TMA"), kExample);
  EXPECT_THAT(References("sYUKUR"), ElementsAre("14:7"));
  // Letter case is ignored, but a name that is merely close finds nothing.
  EXPECT_THAT(References("Sabr"), IsEmpty());
}

TEST_F(ThemeFileTest, AMissingFileIsReportedWithItsPathAsItIs) {
  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_EQ(Drop("Sabar"), Rewrite::kMissing);
  EXPECT_EQ(RewriteKeeping("Sabar", {"2:153"}), Rewrite::kMissing);
  const Shown missing{1214, dir_ / "tema.tma"};
  // One message for each of the three calls above, with the path in the spelling of the default
  // name.
  EXPECT_THAT(host_.shown, ElementsAre(missing, missing, missing));
  // A failed rewrite must leave no trace: neither a new theme file nor a backup of nothing.
  EXPECT_FALSE(std::filesystem::exists(Path("tema.tma")));
  EXPECT_FALSE(std::filesystem::exists(Path("tema.bak")));

  // An empty setting names the folder itself, which is no theme file.
  host_.shown.clear();
  SetThemeSetting("");
  EXPECT_THAT(Names(), IsEmpty());
  // The path ends in the slash because the empty name is joined to the folder as it is.
  EXPECT_THAT(host_.shown, ElementsAre(Shown{1214, dir_.path() + "/"}));
}

TEST(ReferenceOrderTest, ReferencesStandInTheOrderOfTheTextAndAreWrittenByTheirLetters) {
  // The text order compares surah, then verse, as numbers: 2:45 comes before 2:153, although by
  // letters "4" is greater than "1". Equal numbers fall back to the letters, so 2:5 follows 2:05.
  // A text without numbers counts as 0:0 and comes before 1:1. Letter case makes no difference in
  // either order.
  const struct {
    const char* a;
    const char* b;
    int text_order;
    int letters;
  } cases[] = {
      {"2:45", "2:153", -1, 1}, {"2:153", "10:5", -1, 1}, {"3:7", "2:286", 1, 1},
      {"2:5", "2:05", 1, 1},    {"2:5", "2:5", 0, 0},     {"Al-Baqarah", "1:1", -1, 1},
      {"x2:5", "X2:5", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " against " + c.b);
    EXPECT_EQ(CompareReferencesInTextOrder(c.a, c.b), c.text_order);
    EXPECT_EQ(CompareReferenceText(c.a, c.b), c.letters);
  }
}

// A theme file that has run away (or a name that leads to a device or a
// FIFO) is not read to its end: the dialog opens empty, says why, and
// writes nothing, so every byte of the file stays.
TEST_F(ThemeFileTest, AFileOverTheSizeBoundOrNoFileIsNotReadAndNotWritten) {
  std::string big = "[Sabar]\r\n1=2:153\r\n";
  // One byte over the bound. The file still begins with a valid theme and the filler is a single
  // comment line, so nothing but the size can be the reason for refusing it.
  big.resize(static_cast<size_t>(platform::kMaxProfileBytes) + 1, ';');
  WriteBytes(Path("tema.tma"), big);
  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_THAT(References("Sabar"), IsEmpty());
  EXPECT_EQ(Drop("Sabar"), Rewrite::kMissing);
  EXPECT_EQ(RewriteKeeping("Sabar", {"2:153"}), Rewrite::kMissing);
  // Reports failure through its result alone; it has no host to send a message to.
  EXPECT_FALSE(WriteThemeReference(files_, "Sabar", 2, "3:45"));
  const Shown too_large{1278, dir_ / "tema.tma"};
  // Five calls but three messages: reading references and writing one reference take no host, so
  // Names, Drop and RewriteKeeping account for them.
  EXPECT_THAT(host_.shown, ElementsAre(too_large, too_large, too_large));
  EXPECT_EQ(ReadBytes(Path("tema.tma")), big);
  EXPECT_FALSE(std::filesystem::exists(Path("tema.bak")));

  // The alarm ends the run if a read waits on the FIFO.
  host_.shown.clear();
  // Opening a FIFO for reading normally waits until a writer comes, and none does here.
  ASSERT_EQ(::mkfifo(Path("fifo.tma").c_str(), 0600), 0);
  SetThemeSetting(Path("fifo.tma"));
  ::alarm(20);
  EXPECT_THAT(Names(), IsEmpty());
  ::alarm(0);
  // The FIFO gets the message of a missing file, not the one for a file too large.
  EXPECT_THAT(host_.shown, ElementsAre(Shown{1214, Path("fifo.tma")}));
}

TEST_F(ThemeFileTest, TheFirstReferenceCreatesTheFileAndEachThemeComesAtTheEnd) {
  // The three calls must add up to kExample exactly. The second puts a blank line before its new
  // header. The third finds [Sabar] in spite of the small letter and adds its key at the end of
  // that section, ahead of the blank line.
  EXPECT_TRUE(WriteThemeReference(files_, "Sabar", 1, "2:153"));
  EXPECT_TRUE(WriteThemeReference(files_, "Syukur", 1, "14:7"));
  EXPECT_TRUE(WriteThemeReference(files_, "sabar", 2, "3:200"));
  EXPECT_EQ(ReadBytes(Path("tema.tma")), kExample);
  // An existing TEMA.TMA is written under its own name.
  std::filesystem::rename(Path("tema.tma"), Path("TEMA.TMA"));
  EXPECT_TRUE(WriteThemeReference(files_, "Syukur", 2, "2:255"));
  EXPECT_EQ(ReadBytes(Path("TEMA.TMA")), std::string(kExample) + "2=2:255\r\n");
  // A second file under the lower-case name would split the themes between two files.
  EXPECT_FALSE(std::filesystem::exists(Path("tema.tma")));
  // A line break in the name would split the header into two lines, so the write is refused and
  // the names below are unchanged.
  EXPECT_FALSE(WriteThemeReference(files_, "Sa\r\nbar", 1, "2:153"));
  EXPECT_THAT(Names(), ElementsAre("Sabar", "Syukur"));
}

TEST_F(ThemeFileTest, RewritesByteForByte) {
  const std::string long_name(300, 'n');
  // The section is cut from its header to the next header, blank lines included, and the kept
  // references go to the end of the file as a new section under the name the caller gave. A blank
  // line is put before it unless nothing else is left. Empty references are skipped without
  // leaving a gap: "1:1", "", "2:43" become keys 1 and 2. Remaining lines keep their own line
  // ends, and a last line lacking one gets it when a section follows.
  const struct {
    const char* what;
    std::string file;
    std::string theme;
    bool drop;
    std::vector<std::string> kept;
    std::string result;
  } cases[] = {
      {"the example without Sabar, keeping 3:200: the blank line goes with the old section",
       kExample,
       "Sabar",
       false,
       {"3:200"},
       "[Syukur]\r\n1=14:7\r\n\r\n[Sabar]\r\n1=3:200\r\n"},
      {"dropping a theme", kExample, "Sabar", true, {}, "[Syukur]\r\n1=14:7\r\n"},
      {"an empty list drops it too",
       kExample,
       "Syukur",
       false,
       {},
       "[Sabar]\r\n1=2:153\r\n2=3:200\r\n\r\n"},
      {"a name with no section: the content as it was", kExample, "Doa", true, {}, kExample},
      {"renumbered in the order given",
       "[Doa]\r\n1=2:153\r\n2=10:5\r\n3=3:200\r\n",
       "Doa",
       false,
       {"10:5", "3:200"},
       "[Doa]\r\n1=10:5\r\n2=3:200\r\n"},
      {"keys behind a gap go with the section",
       "[Doa]\r\n1=1:1\r\n2=2:201\r\n4=3:8\r\n",
       "Doa",
       false,
       {"1:1", "2:201"},
       "[Doa]\r\n1=1:1\r\n2=2:201\r\n"},
      {"a percent sign and every other line pass through unchanged",
       "; saya\n[50% zakat]\n1=9:60\n\n[Doa]\r\n1=1:1\r\n",
       "Doa",
       true,
       {},
       "; saya\n[50% zakat]\n1=9:60\n\n"},
      {"a percent sign in the theme rewritten",
       "[50% zakat]\r\n1=9:60\r\n2=2:43\r\n",
       "50% zakat",
       false,
       {"2:43"},
       "[50% zakat]\r\n1=2:43\r\n"},
      {"a long name is found and removed",
       "[" + long_name + "]\r\n1=2:43\r\n[Doa]\r\n1=1:1\r\n",
       long_name,
       true,
       {},
       "[Doa]\r\n1=1:1\r\n"},
      {"every section of the name, in any letter case, as the reader merges them",
       "[Sabar]\r\n1=2:153\r\n[Doa]\r\n1=1:1\r\n[SABAR]\r\n2=3:200\r\n",
       "sabar",
       false,
       {"2:153"},
       "[Doa]\r\n1=1:1\r\n\r\n[sabar]\r\n1=2:153\r\n"},
      {"a last line without its line end",
       "[Doa]\r\n1=1:1\r\n[Zakat]\r\n1=9:60",
       "Doa",
       false,
       {"1:1", "", "2:43"},
       "[Zakat]\r\n1=9:60\r\n\r\n[Doa]\r\n1=1:1\r\n2=2:43\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(Path("tema.tma"), c.file);
    EXPECT_EQ(RewriteThemeSection(files_, host_, c.theme, c.drop, c.kept), Rewrite::kDone);
    EXPECT_EQ(ReadBytes(Path("tema.tma")), c.result);
    // The backup holds the content from just before this rewrite and replaces that of the row
    // before. It is written even when the theme has no section and the file comes out unchanged.
    EXPECT_EQ(ReadBytes(Path("tema.bak")), c.file);
  }
  EXPECT_THAT(host_.shown, IsEmpty());
  // kRefused stands for a name that cannot be a header, as opposed to kNotWritten for a failure on
  // disk.
  EXPECT_EQ(RewriteKeeping("Sa\nbar", {"2:153"}), Rewrite::kRefused);
}

TEST_F(ThemeFileTest, ARewriteKeepsTheFileALinkAndTheBackupBesideTheProgram) {
  std::filesystem::create_directory(Path("data"));
  WriteBytes(Path("data/doa.tma"), kExample);
  // The target is relative, so it is resolved from the folder of the link.
  std::filesystem::create_symlink("data/doa.tma", Path("link.tma"));
  SetThemeSetting("link.tma");
  ASSERT_EQ(Drop("Syukur"), Rewrite::kDone);
  // Renaming the new file onto the link's own name would replace the link with a plain file and
  // leave data/doa.tma with the old content; the rename has to go to the target.
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link.tma")));
  EXPECT_EQ(ReadBytes(Path("data/doa.tma")), "[Sabar]\r\n1=2:153\r\n2=3:200\r\n\r\n");
  // The backup goes to the working directory, not to the folder the link leads to.
  EXPECT_EQ(ReadBytes(Path("tema.bak")), kExample);
  EXPECT_FALSE(std::filesystem::exists(Path("data/tema.bak")));
}

// A rename across file systems cannot be done: the new content is made
// beside the theme file, and only the backup goes to the working directory.
TEST_F(ThemeFileTest, AThemeFileOnAnotherFileSystemIsRewrittenInItsOwnFolder) {
  // Two folders are on different file systems when their st_dev differs. Without a second one the
  // test would prove nothing, so it is skipped.
  struct stat here, there;
  if (::stat("/dev/shm", &there) != 0 || ::stat(dir_.path().c_str(), &here) != 0 ||
      here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  // mkdtemp writes the chosen name over the X letters, so this must be an array that can be
  // changed and not a pointer to a literal.
  char other[] = "/dev/shm/kalimora-XXXXXX";
  ASSERT_NE(::mkdtemp(other), nullptr);
  const std::string path = std::string(other) + "/doa.tma";
  WriteBytes(path, kExample);
  SetThemeSetting(path);
  EXPECT_EQ(RewriteKeeping("Sabar", {"3:200"}), Rewrite::kDone);
  EXPECT_EQ(ReadBytes(path), "[Syukur]\r\n1=14:7\r\n\r\n[Sabar]\r\n1=3:200\r\n");
  EXPECT_EQ(ReadBytes(Path("tema.bak")), kExample);
  EXPECT_THAT(host_.shown, IsEmpty());
  // This folder lies outside dir_, so the test removes it itself.
  std::filesystem::remove_all(other);
}

TEST_F(ThemeFileTest, WhenARewriteCannotBeWrittenTheOldFileStaysWholeAndTheUserIsTold) {
  // No backup can be written where a folder of that name stands.
  WriteBytes(Path("tema.tma"), kExample);
  // With a file inside, the folder can be neither replaced by a rename nor removed as an empty
  // one.
  std::filesystem::create_directory(Path("tema.bak"));
  WriteBytes(Path("tema.bak/x"), "");
  EXPECT_EQ(RewriteKeeping("Sabar", {"3:200"}), Rewrite::kNotWritten);
  EXPECT_EQ(ReadBytes(Path("tema.tma")), kExample);
  // The backup comes before the new file, so its failure ends the rewrite with the theme file
  // untouched. 1251 names the backup, while 1250 further down names the theme file.
  EXPECT_THAT(host_.shown, ElementsAre(Shown{1251, dir_ / "tema.bak"}));
  std::filesystem::remove_all(Path("tema.bak"));

  // The new file cannot be made beside one whose name leaves no room for a
  // temporary name; the backup is written, the theme file keeps its content.
  host_.shown.clear();
  // File names on the usual Linux file systems end at 255 bytes, so 250 leaves five for whatever a
  // temporary name adds.
  const std::string name(250, 't');
  WriteBytes(Path(name), kExample);
  SetThemeSetting(name);
  EXPECT_EQ(Drop("Sabar"), Rewrite::kNotWritten);
  EXPECT_EQ(ReadBytes(Path(name)), kExample);
  // Here the first step succeeded and the second did not, so both files hold the old content.
  EXPECT_EQ(ReadBytes(Path("tema.bak")), kExample);
  EXPECT_THAT(host_.shown, ElementsAre(Shown{1250, dir_ / name}));
  EXPECT_THAT(Names(), ElementsAre("Sabar", "Syukur"));
}

TEST_F(ThemeFileTest, AReadOnlyFolderLeavesTheFileWholeAndTellsTheUser) {
  // Permission bits do not stop root, so the writes below would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  std::filesystem::create_directory(Path("data"));
  WriteBytes(Path("data/doa.tma"), kExample);
  SetThemeSetting(dir_ / "data/doa.tma");
  ::chmod(Path("data").c_str(), 0555);
  // The working directory can still be written, so the backup is no obstacle; what fails is making
  // the new file in data.
  EXPECT_EQ(Drop("Sabar"), Rewrite::kNotWritten);
  EXPECT_FALSE(WriteThemeReference(files_, "Doa", 1, "1:1"));
  ::chmod(Path("data").c_str(), 0755);
  EXPECT_EQ(ReadBytes(Path("data/doa.tma")), kExample);
  // One message for two failures, because WriteThemeReference reports through its result alone.
  // The mode is set back to 0755 before this, so that the folder can be emptied afterwards.
  EXPECT_THAT(host_.shown, ElementsAre(Shown{1250, dir_ / "data/doa.tma"}));
}

// A child rewrites the file over and over, between two contents, and is
// killed at a random moment; afterwards the theme file and its backup are
// always the first content or one of the two new ones, whole.
TEST_F(ThemeFileTest, AKillAtAnyMomentOfARewriteLeavesTheOldFileOrTheNewOneWhole) {
  // 300 more themes give the file some size, so that a file cut short or half written would not
  // match. i % 114 + 1 keeps the surah between 1 and 114: 113 gives 114, and 114 gives 1 again.
  std::string others;
  for (int i = 0; i < 300; ++i) {
    others += "[Tema " + std::to_string(i) + "]\r\n1=" + std::to_string(i % 114 + 1) + ":1\r\n";
  }
  // Sabar starts at the front, and a rewrite moves it to the end behind a blank line. The three
  // contents therefore differ, and the one found after a kill tells how far the child had come.
  const std::string start = "[Sabar]\r\n1=2:153\r\n2=3:200\r\n" + others;
  const std::string both = others + "\r\n[Sabar]\r\n1=2:153\r\n2=3:200\r\n";
  const std::string one = others + "\r\n[Sabar]\r\n1=2:153\r\n";
  // The kills fall anywhere in the first three rewrites of the child, however
  // long this machine takes for one.
  WriteBytes(Path("tema.tma"), start);
  std::vector<long> took_us;
  for (int i = 0; i < 5; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(RewriteKeeping("Sabar", {"2:153", "3:200"}), Rewrite::kDone);
    took_us.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - begin)
                          .count());
  }
  std::sort(took_us.begin(), took_us.end());
  // The median of the five sorted times, so one slow run does not stretch the delays.
  const long rewrite_us = took_us[2];

  // The fixed seed gives the same series of random numbers in each run; the delays still scale
  // with the measured time. With 200 microseconds for a rewrite they range from 0 to 700.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delay_us(0, 3 * rewrite_us + 100);
  std::map<std::string, int> seen;  // which content the file had after a kill
  constexpr int kKills = 100;
  for (int kill = 0; kill < kKills; ++kill) {
    // Puts back the theme file but not tema.bak, which may still be from an earlier round. That is
    // why the check of the backup below accepts each of the three contents.
    WriteBytes(Path("tema.tma"), start);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RecordingHost quiet;
      // The child must not return into GoogleTest, where it would run the remaining tests a second
      // time; it stays in this loop until it is killed.
      for (;;) {
        // The first rewrite turns start into one and the next turns that into both, after which
        // the two alternate.
        RewriteThemeSection(files_, quiet, "Sabar", false, {"2:153"});
        RewriteThemeSection(files_, quiet, "Sabar", false, {"2:153", "3:200"});
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so nothing writes to the file while it is read, and no zombie
    // is left behind.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string now = ReadBytes(Path("tema.tma"));
    const char* name = now == start ? "start" : now == both ? "both" : now == one ? "one" : nullptr;
    ASSERT_NE(name, nullptr) << "after kill " << kill << " the file holds " << now.size()
                             << " bytes of something else";
    ++seen[name];
    if (std::filesystem::exists(Path("tema.bak"))) {
      const std::string backup = ReadBytes(Path("tema.bak"));
      ASSERT_TRUE(backup == start || backup == both || backup == one) << "after kill " << kill;
    }
  }
  // The kills met the child in its first rewrite and after it.
  EXPECT_GT(seen["start"], 0);
  // One and both are added up because either proves a finished rewrite. Without kills on both
  // sides of that point, the loop would have tested less than it claims.
  EXPECT_GT(seen["one"] + seen["both"], 0);
  // The counts go into the test report, where the spread of the kills can be seen.
  RecordProperty("file_was_start", seen["start"]);
  RecordProperty("file_was_one", seen["one"]);
  RecordProperty("file_was_both", seen["both"]);
}

// The file this program writes is an ordinary INI file.
TEST_F(ThemeFileTest, AnOrdinaryIniReaderReadsTheFileBack) {
  // Fails when python3 is missing as well as when it lacks the module.
  if (std::system("python3 -c 'import configparser' 2>/dev/null") != 0) {
    GTEST_SKIP() << "no python3 to read the file with";
  }
  // A file as made by hand, with LF line ends, a comment and a blank last line, to which the calls
  // below add their own lines.
  WriteBytes(Path("tema.tma"), "; saya\n[Doa]\n1=1:1\n\n");
  ASSERT_TRUE(WriteThemeReference(files_, "Sabar", 1, "2:153"));
  ASSERT_TRUE(WriteThemeReference(files_, "50% zakat", 1, "9:60"));
  ASSERT_TRUE(WriteThemeReference(files_, "Sabar", 2, "3:200"));
  ASSERT_TRUE(WriteThemeReference(files_, "Sabar", 3, "10:5"));
  // Moves the theme behind 50% zakat and spells it as given here, which explains its place and its
  // small letter in the expected output. 3:200 becomes key 2 again and 2:153 is gone.
  ASSERT_EQ(RewriteKeeping("sabar", {"10:5", "3:200"}), Rewrite::kDone);
  ASSERT_TRUE(WriteThemeReference(files_, "Doa", 2, "2:201"));

  const std::string script =
      "import configparser, sys\n"
      "c = configparser.ConfigParser()\n"
      "c.read(sys.argv[1], encoding='cp1252')\n"
      "for s in c.sections():\n"
      "  for k, v in c.items(s):\n"
      "    print(s + '|' + k + '=' + v)\n";
  WriteBytes(Path("read.py"), script);
  // The relative script name works because the working directory is dir_. Error output is joined
  // to the normal output, so a Python traceback appears in the failure message.
  std::FILE* pipe = ::popen(("python3 read.py " + Path("tema.tma") + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) out += chunk;
  EXPECT_EQ(::pclose(pipe), 0) << out;
  // Besides the values this checks the order of the sections. ConfigParser also raises an error on
  // a section or key that is given twice.
  EXPECT_EQ(out, "Doa|1=1:1\nDoa|2=2:201\n50% zakat|1=9:60\nsabar|1=10:5\nsabar|2=3:200\n");
}

TEST(ThemeReferenceTest, ReferencesReadAsTheDialogShowsThem) {
  // Leading colons and runs of them count as one separator, so ::2::5 reads as 2 and 5, and a
  // third part is ignored. Each part is read up to its first non-digit, a missing one gives 0, and
  // a number too large stops at the greatest int. Nothing is checked against the scripture: -2
  // comes through as it is.
  const struct {
    const char* text;
    ReferenceNumbers numbers;
  } cases[] = {
      {"2:255", {2, 255}},
      {"2: 255", {2, 255}},
      {"::2::5", {2, 5}},
      {"2", {2, 0}},
      {"abc", {0, 0}},
      {"", {0, 0}},
      {"2:7x", {2, 7}},
      {"-2:+3", {-2, 3}},
      {"114:6:9", {114, 6}},
      {" 1 : 1", {1, 1}},
      {"99999999999:1", {2147483647, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseThemeReference(c.text), c.numbers);
  }
}

TEST(ThemeNameTest, ANewNameMustNotBreakTheFile) {
  // An opening bracket is harmless anywhere, and an equals sign is accepted as long as it is not
  // the first character.
  for (const char* good : {"Sabar", "Doa [pagi", "a=b", "50% zakat", "Kisah Nabi Musa a.s."}) {
    EXPECT_TRUE(IsAcceptableThemeName(good)) << good;
  }
  // A closing bracket would end the header early, and a line break would split it.
  for (const char* bad : {"Sabar]", "a]b", "=Doa", "Sa\nbar", "Sa\rbar"}) {
    EXPECT_FALSE(IsAcceptableThemeName(bad)) << bad;
  }
  // The length is given because a plain literal would end at the zero byte and leave "Sa", which
  // is an acceptable name.
  EXPECT_FALSE(IsAcceptableThemeName(std::string("Sa\0bar", 6)));
}

}  // namespace
}  // namespace reader
