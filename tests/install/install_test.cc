// The installed tree, as the desktop sees it: every file where the desktop
// looks for it, the menu entries and the metadata accepted by the desktop's
// own validators, the menu entries' commands starting the programs, the
// launcher's first-start preparation, the one line a program says when
// there is no graphical session or no Qt plugin for the Wayland session, and
// the programs in a headless Wayland session.
//
// The tree is installed by the CTest fixture "kalimora_installed" into
// KALIMORA_INSTALL_PREFIX before these tests run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/store/data_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kPrefix = KALIMORA_INSTALL_PREFIX;

struct Program {
  std::string binary;     // in bin/
  std::string id;         // desktop entry and icon name
  std::string component;  // the software centre's id and metadata name
  // The class in WM_CLASS of the program's window under X11, as Qt sets it:
  // the program's file name.
  std::string wm_class;
};

// The order matters: the start test takes the reader as kPrograms[0] and the other two by index,
// and it waits for a verse index from the reader alone.
const Program kPrograms[] = {
    {"kalimora", "org.kalimora.Kalimora", "org.kalimora.kalimora", "kalimora"},
    {"almanu", "org.kalimora.Almanu", "org.kalimora.almanu", "almanu"},
    {"zukel", "org.kalimora.Zukel", "org.kalimora.zukel", "zukel"},
};

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing is special to the shell inside single quotes but the quote itself, which is written by
  // closing, escaping and opening again: it's becomes 'it'\''s'. An empty text becomes '', which
  // still counts as one word.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct Result {
  // -1 also stands for a command that did not exit by itself, such as one ended by a signal.
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `command` with /bin/sh, its output and errors kept apart.
Result RunShell(const std::string& command) {
  TempDir scratch;
  const std::string out = scratch / "out", err = scratch / "err";
  // The redirections are appended to the text, so in a compound command they bind to its last part
  // only: after "cd x && prog" they catch what prog prints. The Weston test relies on this to read
  // the output of its final echo.
  const int raw = std::system((command + " >" + Quoted(out) + " 2>" + Quoted(err)).c_str());
  Result result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // Both files are read before scratch goes out of scope at the end of the function.
  result.out = ReadBytes(out);
  result.err = ReadBytes(err);
  return result;
}

// The name goes into the command unquoted, so callers pass plain tool names. "command -v" is
// answered by the shell itself and does not start the tool.
bool ToolPresent(const std::string& tool) { return RunShell("command -v " + tool).status == 0; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no extra line and an empty text gives none, but a blank line counts:
  // "a\n" is one line and "a\n\n" is two. The tests that demand a single line of errors depend on
  // this.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The keys of a desktop entry's main group.
std::map<std::string, std::string> DesktopKeys(const std::string& path) {
  std::map<std::string, std::string> keys;
  for (const std::string& line : Lines(ReadBytes(path))) {
    if (line.empty() || line[0] == '#' || line[0] == '[') continue;
    // Splits at the first equals sign, so a value may contain more of them. Nothing is trimmed:
    // spaces around the sign stay in the key or the value.
    const size_t equals = line.find('=');
    if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

std::string EntryPath(const Program& program) {
  return kPrefix + "/share/applications/" + program.id + ".desktop";
}

// The entry's command line with its field codes (%f) dropped.
std::string ExecCommand(const Program& program) {
  std::string command;
  // Words are split at white space only, so this suits an Exec line without quoted arguments. An
  // entry without the key gives an empty command.
  std::istringstream words(DesktopKeys(EntryPath(program))["Exec"]);
  for (std::string word; words >> word;) {
    if (word.size() == 2 && word[0] == '%') continue;
    // Each word is quoted anew for the shell: "/p/kalimora-start kalimora %f" turns into
    // '/p/kalimora-start' 'kalimora'.
    command += (command.empty() ? "" : " ") + Quoted(word);
  }
  return command;
}

// Width and height from a PNG file's header; {0, 0} when it is no PNG.
std::pair<int, int> PngSize(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
  // type, then width at 16 and height at 20.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto at = [&](size_t i) {
    // PNG numbers are big-endian: the bytes 0, 0, 1, 0 make 256. The cast to uint8_t comes first
    // because char may be signed, and a byte of 0x80 or more would then spread ones over the
    // higher bits.
    return (int(uint8_t(bytes[i])) << 24) | (int(uint8_t(bytes[i + 1])) << 16) |
           (int(uint8_t(bytes[i + 2])) << 8) | int(uint8_t(bytes[i + 3]));
  };
  return {at(16), at(20)};
}

// The programs name their files without regard to case ("wosrt.lst").
bool HasFileInAnyCase(const std::string& dir, std::string name) {
  // With an error code, a folder that does not exist gives an empty listing instead of an
  // exception. The start test needs that, as it polls the home folder before the launcher has made
  // it.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    std::string found = entry.path().filename().string();
    // Lengths are compared first because std::equal is given no end for name and would read past
    // it if found were longer.
    if (found.size() == name.size() &&
        std::equal(found.begin(), found.end(), name.begin(),
                   [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
      return true;
  }
  return false;
}

bool IsExecutableFile(const std::string& path) {
  // A folder can pass the X_OK check too, so being a regular file is asked for separately.
  return fs::is_regular_file(path) && ::access(path.c_str(), X_OK) == 0;
}

TEST(InstalledTree, PutsEveryFileWhereTheDesktopLooks) {
  ASSERT_TRUE(fs::is_directory(kPrefix)) << "install the tree first: ctest -R install";
  // kalimora-import has a program and a manual page but no entry in kPrograms, so no icon, menu
  // entry or metadata is expected of it.
  for (const char* binary : {"kalimora", "almanu", "zukel", "kalimora-import"}) {
    EXPECT_TRUE(IsExecutableFile(kPrefix + "/bin/" + binary)) << binary;
    EXPECT_TRUE(fs::is_regular_file(kPrefix + "/share/man/man1/" + binary + ".1.gz")) << binary;
  }
  EXPECT_TRUE(IsExecutableFile(kPrefix + "/share/kalimora/kalimora-start"));
  EXPECT_TRUE(fs::is_regular_file(kPrefix + "/share/kalimora/kalimo.hlp"));
  EXPECT_TRUE(fs::is_regular_file(kPrefix + "/share/doc/kalimora/copyright"));
  EXPECT_TRUE(fs::is_regular_file(kPrefix + "/share/doc/kalimora/changelog.gz"));

  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.id);
    const std::string icons = kPrefix + "/share/icons/hicolor/";
    for (int size : kIconSizes) {
      const std::string dir = std::to_string(size) + "x" + std::to_string(size);
      // The picture's own size must agree with its folder: the one in 48x48 has to measure 48 by
      // 48.
      EXPECT_EQ(PngSize(icons + dir + "/apps/" + program.id + ".png"), std::make_pair(size, size))
          << dir;
    }
    EXPECT_THAT(ReadBytes(icons + "scalable/apps/" + program.id + ".svg"), HasSubstr("<svg"));

    // Not const, because operator[] inserts what it does not find: an absent key then reads as ""
    // and fails its check instead of throwing.
    std::map<std::string, std::string> keys = DesktopKeys(EntryPath(program));
    EXPECT_EQ(keys["Icon"], program.id);
    EXPECT_EQ(keys["StartupWMClass"], program.wm_class);
    EXPECT_THAT(keys["Exec"],
                StartsWith(kPrefix + "/share/kalimora/kalimora-start " + program.binary));
    // A file handed over by a file manager would be passed on only to be
    // refused beside an existing text: the entries take none.
    EXPECT_THAT(keys["Exec"], Not(HasSubstr("%")));
    const std::string metainfo =
        ReadBytes(kPrefix + "/share/metainfo/" + program.component + ".metainfo.xml");
    EXPECT_THAT(metainfo, HasSubstr("<id>" + program.component + "</id>"));
    // The metadata points back to the menu entry by its file name, which differs from the
    // component's id in the capital letter.
    EXPECT_THAT(metainfo, HasSubstr("<launchable type=\"desktop-id\">" + program.id +
                                    ".desktop</launchable>"));
    EXPECT_THAT(metainfo, HasSubstr("<binary>" + program.binary + "</binary>"));
  }
}

TEST(InstalledTree, MenuEntriesPassDesktopFileValidate) {
  // An absent validator fails the test; it does not skip it, unlike an absent weston further down.
  ASSERT_TRUE(ToolPresent("desktop-file-validate")) << "apt-get install desktop-file-utils";
  for (const Program& program : kPrograms) {
    const Result result = RunShell("desktop-file-validate " + Quoted(EntryPath(program)));
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // Hints are suggestions; errors and warnings are faults.
    EXPECT_THAT(result.out + result.err, Not(HasSubstr("error:"))) << program.id;
    EXPECT_THAT(result.out + result.err, Not(HasSubstr("warning:"))) << program.id;
  }
}

TEST(InstalledTree, MetadataPassesAppstreamValidate) {
  ASSERT_TRUE(ToolPresent("appstreamcli")) << "apt-get install appstream";
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.component);
    const std::string path = kPrefix + "/share/metainfo/" + program.component + ".metainfo.xml";
    // With --no-net the validator does not fetch the addresses, so the loop below compares the
    // pictures with the source tree itself.
    const Result result = RunShell("appstreamcli validate --pedantic --no-net " + Quoted(path));
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    // Not even a pedantic remark.
    EXPECT_THAT(result.out + result.err, Not(HasSubstr("P: "))) << result.out;

    // The licence, and screenshots that are pictures of docs/.
    const std::string metainfo = ReadBytes(path);
    EXPECT_THAT(metainfo, HasSubstr("<project_license>MIT</project_license>"));
    EXPECT_THAT(metainfo, HasSubstr("<url type=\"homepage\">https://"));
    int pictures = 0;
    for (std::size_t at = metainfo.find("<image>"); at != std::string::npos;
         at = metainfo.find("<image>", at + 1)) {
      const std::size_t end = metainfo.find("</image>", at);
      // 7 is the length of "<image>". A URL ending in /docs/page.png then gives the name page.png,
      // which must exist under docs/.
      const std::string url = metainfo.substr(at + 7, end - at - 7);
      const std::string name = url.substr(url.rfind('/') + 1);
      EXPECT_THAT(url, StartsWith("https://")) << url;
      EXPECT_TRUE(fs::exists(std::string(KALIMORA_SOURCE_DIR) + "/docs/" + name)) << url;
      ++pictures;
    }
    EXPECT_GE(pictures, 1);
  }
}

// A process started from a menu entry's command in a private home and
// runtime folder, on the offscreen platform; ended when the test is done.
class Process {
 public:
  Process(const std::string& command, const std::string& home, const std::string& runtime) {
    pid_ = ::fork();
    // Only the child enters this branch. "exec" makes the shell replace itself with the command,
    // so pid_ names the command and not a shell waiting for it, and a kill reaches the right
    // process.
    if (pid_ == 0) {
      ::setenv("KALIMORA_HOME", home.c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~Process() {
    // Without a child there is nothing to end, and kill with -1 would signal every process the
    // user may signal.
    if (pid_ <= 0) return;
    // running() collects a child that has already ended. Its number may by then belong to another
    // process, so it must not be signalled; the waitpid below then returns at once with an error.
    if (running()) ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  // True while the process has not ended.
  bool running() {
    // An ended child can be collected once. A second waitpid would return -1 instead of pid_ and
    // the process would seem to be running, so the end is remembered.
    if (ended_) return false;
    int status = 0;
    // With WNOHANG the call returns 0 while the child runs, and its pid once it has ended.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      status_ = status;
    }
    return !ended_;
  }
  // Means something only after running() has returned false; before that status_ is 0 and reads as
  // a good exit. Gives -1 if a signal ended the process.
  int status() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// Waits up to 60 s for `done`, while `process` keeps running.
template <typename Done>
bool WaitWhileRunning(Process& process, Done done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < until) {
    // done is asked before running(), so work finished just before the process ended still counts.
    // A false result covers both an early end and the time limit; callers ask running() to tell
    // which.
    if (done()) return true;
    if (!process.running()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool StillRunningAfter(Process& process, std::chrono::seconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  // The condition is simply that the time has passed, so the answer is true only if the process
  // was not seen to end before. The wait must stay below the 60 s limit of WaitWhileRunning, which
  // would otherwise return false first.
  return WaitWhileRunning(process, [&] { return std::chrono::steady_clock::now() >= until; });
}

TEST(InstalledTree, MenuEntriesStartTheProgramsInTheWorkingDirectory) {
  // The translation a package would install; this small one is ours.
  TempDir scratch;
  const std::string installed_text = kPrefix + "/share/kalimora/QURAN.DAT";
  const std::string text = testing_support::MakeDataFile();
  WriteBytes(installed_text, text);
  // The space puts the launcher's own quoting to the test. The folder is not made here; the
  // launcher has to do it.
  const std::string home = scratch / "home with space";
  const std::string runtime = scratch / "runtime";
  // 0700 because a runtime folder has to be closed to other users.
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);

  {
    Process reader(ExecCommand(kPrograms[0]), home, runtime);
    // The verse index is the reader's own work: it got past its start.
    EXPECT_TRUE(WaitWhileRunning(reader, [&] { return HasFileInAnyCase(home, "WOSRT.LST"); }))
        << (reader.running() ? "no verse index after 60 s"
                             : "the reader ended with status " + std::to_string(reader.status()));
    EXPECT_TRUE(reader.running());
  }
  // Comes after the block above has ended the reader. With the installed text gone, the next check
  // shows that the home folder holds a real copy and not a link; it also leaves the shared prefix
  // as it was.
  fs::remove(installed_text);
  EXPECT_EQ(ReadBytes(home + "/QURAN.DAT"), text);
  EXPECT_EQ(ReadBytes(home + "/kalimo.hlp"), ReadBytes(kPrefix + "/share/kalimora/kalimo.hlp"));

  // Both programs start in the home folder the reader has just prepared, one after the other.
  for (const Program& program : {kPrograms[1], kPrograms[2]}) {
    Process started(ExecCommand(program), home, runtime);
    EXPECT_TRUE(StillRunningAfter(started, std::chrono::seconds(2)))
        << program.binary << " ended with status " << started.status();
  }
}

TEST(InstalledTree, ProgramsOutsideAGraphicalSessionSayItInOneLine) {
  // No display at all, and a display that is named but not there.
  int free_display = 90;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(free_display))) ++free_display;
  const std::string sessions[] = {"", "DISPLAY=:" + std::to_string(free_display)};
  for (const std::string& session : sessions) {
    for (const Program& program : kPrograms) {
      SCOPED_TRACE(program.binary + " " + session);
      // The session's variables are removed first and then set again by the session text.
      // QT_QPA_PLATFORM goes as well: an inherited "offscreen" would let the programs start
      // without a display.
      const Result result = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                     session + " " + Quoted(kPrefix + "/bin/" + program.binary));
      EXPECT_EQ(result.status, 1);
      const std::vector<std::string> lines = Lines(result.err);
      ASSERT_EQ(lines.size(), 1u) << result.err;
      EXPECT_THAT(lines[0], StartsWith(program.binary + ": "));
      EXPECT_EQ(result.out, "");
    }
  }
}

TEST(InstalledTree, ThePackageRecommendsQtsWaylandPlugin) {
  // Compares the whole line, so adding a package or changing the order in the recommendation needs
  // the same change here.
  EXPECT_THAT(ReadBytes(KALIMORA_CPACK_CONFIG),
              HasSubstr("set(CPACK_DEBIAN_PACKAGE_RECOMMENDS \"qt6-wayland, fonts-liberation\")"));
}

TEST(InstalledTree, InAWaylandSessionWithoutItsPluginTheProgramsNameThePackage) {
  // A qt.conf beside a copy of each program points Qt at plugins that are not
  // there, as on a desktop without qt6-wayland.
  TempDir copy;
  // Qt looks for qt.conf in the folder of the executable. That is why the programs are copied
  // beside it, leaving the installed bin/ alone.
  WriteBytes(copy / "qt.conf", "[Paths]\nPlugins=" + (copy / "no-plugins") + "\n");
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.binary);
    fs::copy_file(kPrefix + "/bin/" + program.binary, copy / program.binary);
    // DISPLAY is removed so that the programs cannot fall back to X11 and start after all.
    const Result result = RunShell(
        "env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "
        "WAYLAND_DISPLAY=wayland-kalimora-test " +
        Quoted(copy / program.binary));
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> lines = Lines(result.err);
    ASSERT_EQ(lines.size(), 1u) << result.err;
    EXPECT_THAT(lines[0], StartsWith(program.binary + ": sesi desktop Wayland"));
    EXPECT_THAT(lines[0], HasSubstr("pasang paket qt6-wayland"));
  }
}

// The three programs in a Wayland session of their own: a headless weston.
TEST(InstalledTree, TheProgramsRunUnderAHeadlessWeston) {
  if (!ToolPresent("weston")) GTEST_SKIP() << "apt-get install weston";
  TempDir scratch;
  const std::string runtime = scratch / "runtime";
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  // Ends in a space, so a command can be appended directly. It serves both the run without a
  // compositor and the runs under Weston.
  const std::string env = "env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=" + Quoted(runtime) +
                          " WAYLAND_DISPLAY=wayland-kalimora ";
  // With the plugin, a session whose compositor is not there is not told to
  // install it.
  if (RunShell("ls /usr/lib/*/qt6/plugins/platforms/libqwayland-*.so").status == 0) {
    // Has to run before Weston starts, as the socket of the same name must not exist yet.
    const Result gone = RunShell(env + Quoted(kPrefix + "/bin/kalimora"));
    EXPECT_EQ(gone.status, 1);
    EXPECT_THAT(gone.err, HasSubstr("tidak dapat dibuka"));
    EXPECT_THAT(gone.err, Not(HasSubstr("qt6-wayland")));
  }
  // Weston goes to the background with its output in a log file, and the last command prints its
  // process id. RunShell's own redirection applies to that echo, so the output is the number
  // alone.
  const Result weston =
      RunShell("XDG_RUNTIME_DIR=" + Quoted(runtime) +
               " weston --backend=headless-backend.so --socket=wayland-kalimora --idle-time=0 "
               ">" +
               Quoted(scratch / "weston.log") + " 2>&1 & echo $!");
  const pid_t compositor = std::atoi(weston.out.c_str());
  // atoi gives 0 if no number was printed, and kill with 0 would signal the test's own process
  // group. The check therefore stands before Stop.
  ASSERT_GT(compositor, 0);
  // Ends the compositor on each way out of the test, including a failed ASSERT and the skip in the
  // loop.
  struct Stop {
    pid_t pid;
    ~Stop() { ::kill(pid, SIGTERM); }
  } stop{compositor};
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The echo returns before Weston is ready; its socket in the runtime folder is the sign that
  // clients can connect.
  while (!fs::exists(runtime + "/wayland-kalimora") && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(runtime + "/wayland-kalimora")) << ReadBytes(scratch / "weston.log");

  // The programs are started without the launcher here, so the text and the help file are laid out
  // by hand in the folder they run in.
  const std::string work = scratch / "work";
  fs::create_directories(work);
  WriteBytes(work + "/QURAN.DAT", testing_support::MakeDataFile());
  WriteBytes(work + "/kalimo.hlp", ReadBytes(kPrefix + "/share/kalimora/kalimo.hlp"));
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.binary);
    // Still running after 3 s: timeout ends it with 124.
    const Result result = RunShell("cd " + Quoted(work) + " && " + env + "timeout 3 " +
                                   Quoted(kPrefix + "/bin/" + program.binary));
    // The programs name the package themselves if Qt's plugin is not installed, so that message is
    // taken as a reason to skip.
    if (result.err.find("qt6-wayland") != std::string::npos)
      GTEST_SKIP() << "apt-get install qt6-wayland";
    EXPECT_EQ(result.status, 124) << result.err;
    // A program that reached its window must also be silent: a single warning from Qt fails this.
    EXPECT_EQ(result.err, "");
  }
  EXPECT_TRUE(HasFileInAnyCase(work, "WOSRT.LST"));
}

// The launcher on its own: a copy of the installed one beside stand-in
// programs that write down where they were started.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tree_ / "share/kalimora");
    fs::create_directories(tree_ / "bin");
    fs::copy_file(kPrefix + "/share/kalimora/kalimora-start", launcher_);
    WriteBytes(tree_ / "share/kalimora/kalimo.hlp", "help\r\n");
    for (const Program& program : kPrograms) {
      const std::string stand_in = tree_ / ("bin/" + program.binary);
      // Appends one line per start, the program's name and its folder, such as "kalimora /x/work".
      // Started() thus shows how many starts there were, in which order and where.
      WriteBytes(stand_in, "#!/bin/sh\necho \"" + program.binary + " $(pwd)\" >>\"$STARTED\"\n");
      fs::permissions(stand_in, fs::perms::owner_all);
    }
  }

  // Not part of SetUp, because some tests need a package without a translation.
  void InstallText(const std::string& bytes) {
    WriteBytes(tree_ / "share/kalimora/QURAN.DAT", bytes);
  }

  // Runs the launcher with `env` (NAME=value words) and `args`.
  Result Start(const std::string& env, const std::string& args) {
    // The tester's own KALIMORA_HOME and XDG_DATA_HOME are taken out and HOME is a temporary
    // folder, so no real data is touched. `env` comes later and can set them again. Both
    // parameters go to the shell as they are; the caller quotes paths.
    return RunShell("env -u KALIMORA_HOME -u XDG_DATA_HOME STARTED=" + Quoted(started_) +
                    " HOME=" + Quoted(home_) + " " + env + " " + Quoted(launcher_) + " " + args);
  }
  std::string Started() { return ReadBytes(started_); }

  // The order of the members counts: the paths below are built from the two folders, which must
  // exist first. work_ is only a name; a test or the launcher makes the folder.
  TempDir tree_;
  TempDir home_dir_;
  const std::string home_ = home_dir_.path();
  const std::string launcher_ = tree_ / "share/kalimora/kalimora-start";
  const std::string started_ = home_dir_ / "started";
  const std::string work_ = home_dir_ / "work";
};

TEST_F(Launcher, FirstStartPreparesTheWorkingDirectoryFromTheInstalledText) {
  InstallText("installed\r\n");
  const Result first = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(ReadBytes(work_ + "/QURAN.DAT"), "installed\r\n");
  EXPECT_EQ(ReadBytes(work_ + "/kalimo.hlp"), "help\r\n");
  // The copy is the user's to correct.
  EXPECT_EQ(::access((work_ + "/QURAN.DAT").c_str(), W_OK), 0);

  // The user's corrections and their own help file stay as they are.
  WriteBytes(work_ + "/QURAN.DAT", "corrected\r\n");
  WriteBytes(work_ + "/kalimo.hlp", "own help\r\n");
  const Result again = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadBytes(work_ + "/QURAN.DAT"), "corrected\r\n");
  EXPECT_EQ(ReadBytes(work_ + "/kalimo.hlp"), "own help\r\n");
  EXPECT_EQ(Started(), "kalimora " + work_ + "\nkalimora " + work_ + "\n");
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(work_)) ++files;
  EXPECT_EQ(files, 2u) << "no work files left behind";
}

TEST_F(Launcher, TheInstalledArabicAndLatinGoIntoEveryWorkingDirectoryWithoutThem) {
  InstallText("installed\r\n");
  WriteBytes(tree_ / "share/kalimora/ARAB.DAT", "arabic\r\n");
  WriteBytes(tree_ / "share/kalimora/LATIN.DAT", "latin\r\n");
  // Beside the user's own translation too: the Arabic follows the verse
  // numbers, not the translation.
  fs::create_directories(work_);
  WriteBytes(work_ + "/QURAN.DAT", "mine\r\n");
  const Result first = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(ReadBytes(work_ + "/ARAB.DAT"), "arabic\r\n");
  EXPECT_EQ(ReadBytes(work_ + "/LATIN.DAT"), "latin\r\n");
  EXPECT_EQ(ReadBytes(work_ + "/QURAN.DAT"), "mine\r\n");

  // One that is there, in any case, stays.
  fs::remove(work_ + "/ARAB.DAT");
  WriteBytes(work_ + "/arab.dat", "own\r\n");
  fs::remove(work_ + "/LATIN.DAT");
  WriteBytes(work_ + "/latin.dat", "own latin\r\n");
  const Result again = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora");
  EXPECT_EQ(again.status, 0) << again.err;
  // A second file under the upper-case name would leave two Arabic texts side by side.
  EXPECT_FALSE(fs::exists(work_ + "/ARAB.DAT"));
  EXPECT_EQ(ReadBytes(work_ + "/arab.dat"), "own\r\n");
  EXPECT_FALSE(fs::exists(work_ + "/LATIN.DAT"));
  EXPECT_EQ(ReadBytes(work_ + "/latin.dat"), "own latin\r\n");

  // Imported again, the installed one comes anew in its place, its index
  // gone.
  WriteBytes(work_ + "/ARAB.LST", "1,\r\n");
  WriteBytes(work_ + "/LATIN.LST", "1,\r\n");
  const Result reimport = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora --impor-ulang");
  EXPECT_EQ(reimport.status, 0) << reimport.err;
  // The new text arrives under the lower-case name that was already there, and the check on
  // ARAB.DAT below makes sure that no second file appears.
  EXPECT_EQ(ReadBytes(work_ + "/arab.dat"), "arabic\r\n");
  EXPECT_FALSE(fs::exists(work_ + "/ARAB.LST"));
  EXPECT_FALSE(fs::exists(work_ + "/ARAB.DAT"));
  EXPECT_EQ(ReadBytes(work_ + "/latin.dat"), "latin\r\n");
  EXPECT_FALSE(fs::exists(work_ + "/LATIN.LST"));
}

TEST_F(Launcher, TheHelpAndTheTextsOfANewPackageReachTheUserUnlessTheUserChangedThem) {
  InstallText("installed\r\n");
  const std::string installed_help = tree_ / "share/kalimora/kalimo.hlp";
  WriteBytes(installed_help, "help 2\r\n");
  WriteBytes(tree_ / "share/kalimora/ARAB.DAT", "arabic 2\r\n");
  // Times are set far apart because files written moments from each other would leave open which
  // is the older. The installed help dates from now, a year after one and an hour before the
  // other.
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
  // Two questions decide a row: is the file older than the installed one, and do the bytes differ?
  // Older with other bytes is saved and replaced by a link, older with the same bytes is replaced
  // without a saved copy, and the newer one stays.
  const struct {
    const char* name;
    const char* file;  // the working directory's, "" for none
    const char* bytes;
    bool older;         // than the installed one
    const char* reads;  // what the reader finds
    bool linked, kept;
  } kCases[] = {
      {"no help yet", "", "", false, "help 2\r\n", true, false},
      {"an older package's copy", "kalimo.hlp", "help 1\r\n", true, "help 2\r\n", true, true},
      {"a copy with the same bytes", "kalimo.hlp", "help 2\r\n", true, "help 2\r\n", true, false},
      {"one the user changed", "KALIMO.HLP", "my notes\r\n", false, "my notes\r\n", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(work_);
    fs::create_directories(work_);
    // The first row has no file, so the name where the launcher should put the link is used
    // instead.
    const std::string file = work_ + "/" + (*c.file ? c.file : "kalimo.hlp");
    if (*c.file) {
      WriteBytes(file, c.bytes);
      fs::last_write_time(file, c.older ? long_ago : later);
    }
    const Result result = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(file), c.reads);
    EXPECT_EQ(fs::is_symlink(file), c.linked);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(work_)) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 can match only at the start, so this asks for names that begin with
      // "kalimo-" and passes over kalimo.hlp.
      if (name.rfind("kalimo-", 0) == 0) {
        EXPECT_THAT(name, ::testing::MatchesRegex("kalimo-[0-9]{8}-[0-9]{6}\\.hlp"));
        EXPECT_EQ(ReadBytes(entry.path()), c.bytes);
        kept.push_back(name);
      }
    }
    EXPECT_EQ(kept.size(), c.kept ? 1u : 0u);
    EXPECT_EQ(Lines(result.err).size(), c.kept ? 1u : 0u) << result.err;
    if (c.kept) {
      EXPECT_THAT(result.err, HasSubstr("yang lama disimpan sebagai " + work_ + "/"));
    }
    // The Arabic text of the package is read where it is installed.
    EXPECT_EQ(ReadBytes(work_ + "/ARAB.DAT"), "arabic 2\r\n");
  }

  // A later package: its help is what the reader finds, at once.
  fs::remove_all(work_);
  ASSERT_EQ(Start("KALIMORA_HOME=" + Quoted(work_), "kalimora").status, 0);
  // The launcher is not run again after this. The working directory shows the new bytes because
  // its files are links into the package.
  WriteBytes(installed_help, "help 3\r\n");
  WriteBytes(tree_ / "share/kalimora/ARAB.DAT", "arabic 3\r\n");
  EXPECT_EQ(ReadBytes(work_ + "/kalimo.hlp"), "help 3\r\n");
  EXPECT_EQ(ReadBytes(work_ + "/ARAB.DAT"), "arabic 3\r\n");
}

TEST_F(Launcher, ATextFileInAnyCaseCountsAsThere) {
  InstallText("installed\r\n");
  fs::create_directories(work_);
  WriteBytes(work_ + "/quran.dat", "mine\r\n");
  const Result result = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_FALSE(fs::exists(work_ + "/QURAN.DAT"));
  EXPECT_EQ(ReadBytes(work_ + "/quran.dat"), "mine\r\n");
}

TEST_F(Launcher, ANamedTextIsCopiedOnlyIntoAWorkingDirectoryWithoutOne) {
  InstallText("installed\r\n");
  const std::string named = home_dir_ / "my text.dat";
  WriteBytes(named, "named\r\n");
  const Result first = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora " + Quoted(named));
  EXPECT_EQ(first.status, 0) << first.err;
  // A text named on the command line is preferred to the installed one.
  EXPECT_EQ(ReadBytes(work_ + "/QURAN.DAT"), "named\r\n");

  WriteBytes(named, "newer\r\n");
  const Result second = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora " + Quoted(named));
  // Refusing to replace the text is a remark, not a failure: the status is 0 and the reader
  // starts, hence two lines in Started().
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(Lines(second.err).size(), 1u) << second.err;
  EXPECT_THAT(second.err, HasSubstr("tidak diganti"));
  EXPECT_EQ(ReadBytes(work_ + "/QURAN.DAT"), "named\r\n");
  EXPECT_EQ(Started(), "kalimora " + work_ + "\nkalimora " + work_ + "\n");
}

TEST_F(Launcher, ImportingAgainReplacesTheTextAndKeepsTheOldOneBesideIt) {
  InstallText("installed\r\n");
  ASSERT_EQ(Start("KALIMORA_HOME=" + Quoted(work_), "kalimora").status, 0);
  // The user's corrections, under a name in another case, and their index.
  fs::rename(work_ + "/QURAN.DAT", work_ + "/quran.dat");
  WriteBytes(work_ + "/quran.dat", "corrected\r\n");
  WriteBytes(work_ + "/WOSRT.LST", "1,\r\n");

  const Result installed = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora --impor-ulang");
  EXPECT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(Lines(installed.err).size(), 1u) << installed.err;
  const std::string named = home_dir_ / "my text.dat";
  WriteBytes(named, "named\r\n");
  const Result from_named =
      Start("KALIMORA_HOME=" + Quoted(work_), "kalimora --impor-ulang " + Quoted(named));
  EXPECT_EQ(from_named.status, 0) << from_named.err;
  EXPECT_EQ(ReadBytes(work_ + "/quran.dat"), "named\r\n");

  // Each text that was there, under a name with the time it was replaced.
  std::map<std::string, std::string> kept;  // text ⇒ name
  // The saved names contain the time and cannot be known beforehand, so they are looked up by the
  // text they hold.
  for (const auto& entry : fs::directory_iterator(work_)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("QURAN-", 0) == 0) kept[ReadBytes(entry.path())] = name;
  }
  EXPECT_EQ(kept.size(), 2u);
  EXPECT_THAT(kept["corrected\r\n"], ::testing::MatchesRegex("QURAN-[0-9]{8}-[0-9]{6}\\.DAT"));
  // Two imports may fall within one second, and the second name then needs something more to
  // differ. The pattern therefore allows further digits and hyphens after the first six
  // characters.
  EXPECT_THAT(kept["installed\r\n"], ::testing::MatchesRegex("QURAN-[0-9]{8}-[0-9-]{6,}\\.DAT"));
  EXPECT_THAT(installed.err,
              HasSubstr("yang lama disimpan sebagai " + work_ + "/" + kept["corrected\r\n"]));
  EXPECT_FALSE(HasFileInAnyCase(work_, "wosrt.lst")) << "the old text's index goes";
  EXPECT_FALSE(fs::exists(work_ + "/QURAN.DAT")) << "the text keeps its own name";
  EXPECT_EQ(Started(), "kalimora " + work_ + "\nkalimora " + work_ + "\nkalimora " + work_ + "\n");
}

TEST_F(Launcher, ImportingAgainWithoutATextToImportChangesNothing) {
  fs::create_directories(work_);
  WriteBytes(work_ + "/QURAN.DAT", "mine\r\n");
  const Result result = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora --impor-ulang");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  EXPECT_THAT(result.err, HasSubstr("tidak ada terjemahan terpasang"));
  EXPECT_EQ(ReadBytes(work_ + "/QURAN.DAT"), "mine\r\n");
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(work_)) ++files;
  // Not even the help file has been put there: the refusal comes before the folder is changed.
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(Started(), "");
}

TEST_F(Launcher, RefusesWhatItCannotUse) {
  struct Case {
    const char* name;
    std::string env, args;
    int status;
    const char* message;
  };
  // A plain file in the place of a parent folder makes creating the working directory fail for
  // every user, root included.
  WriteBytes(home_dir_ / "plain-file", "x");
  // Status 1 means that a file or folder could not be used, status 2 that the command line was
  // wrong. The calendar takes no text, so a file name or --impor-ulang is a wrong command line for
  // it.
  const Case cases[] = {
      {"a named text that is not there", "KALIMORA_HOME=" + Quoted(work_),
       "kalimora " + Quoted(home_dir_ / "missing.dat"), 1, "tidak dapat dibaca"},
      {"a working directory that cannot be made",
       "KALIMORA_HOME=" + Quoted(home_dir_ / "plain-file/work"), "almanu", 1, "tidak dapat dibuat"},
      {"no program", "", "", 2, "cara pakai"},
      {"another program", "", "notepad", 2, "cara pakai"},
      {"a file named for the calendar", "", "almanu x.dat", 2, "cara pakai"},
      {"importing again for the calendar", "", "almanu --impor-ulang", 2, "cara pakai"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result result = Start(c.env, c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_THAT(result.err, HasSubstr(c.message));
  }
  EXPECT_EQ(Started(), "") << "nothing started";
}

TEST_F(Launcher, WithoutAnInstalledTextTheReaderStillStartsAndSaysWhy) {
  const Result result = Start("KALIMORA_HOME=" + Quoted(work_), "kalimora");
  // Unlike a failed import, a first start without a translation is no error; the launcher prints
  // one line and goes on.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  EXPECT_THAT(result.err, HasSubstr("tidak ada terjemahan terpasang"));
  EXPECT_FALSE(fs::exists(work_ + "/QURAN.DAT"));
  // The reader shows its own message about the missing text.
  EXPECT_EQ(Started(), "kalimora " + work_ + "\n");
}

TEST_F(Launcher, FindsTheWorkingDirectoryAndSharesItWithTheOtherPrograms) {
  struct Case {
    const char* name;
    std::string env;
    std::string workdir;
  };
  const Case cases[] = {
      {"KALIMORA_HOME first",
       "KALIMORA_HOME=" + Quoted(work_) + " XDG_DATA_HOME=" + Quoted(home_ + "/data"), work_},
      {"then XDG_DATA_HOME", "XDG_DATA_HOME=" + Quoted(home_ + "/data"), home_ + "/data/kalimora"},
      {"a relative XDG_DATA_HOME does not count", "XDG_DATA_HOME=data",
       home_ + "/.local/share/kalimora"},
      {"an empty one neither", "XDG_DATA_HOME=", home_ + "/.local/share/kalimora"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last two cases lead to the same folder, so the log and the folder are cleared; otherwise
    // the help file from one case would be found in the next.
    fs::remove(started_);
    fs::remove_all(c.workdir);
    // These two start before the reader, since after it the help file is there and its absence
    // could no longer be checked.
    for (const char* program : {"almanu", "zukel"}) {
      const Result result = Start(c.env, program);
      EXPECT_EQ(result.status, 0) << program << result.err;
    }
    // Only the reader needs the help file.
    EXPECT_FALSE(fs::exists(c.workdir + "/kalimo.hlp"));
    const Result reader = Start(c.env, "kalimora");
    EXPECT_EQ(reader.status, 0) << reader.err;
    EXPECT_TRUE(fs::exists(c.workdir + "/kalimo.hlp"));
    EXPECT_EQ(Started(),
              "almanu " + c.workdir + "\nzukel " + c.workdir + "\nkalimora " + c.workdir + "\n");
  }
}

}  // namespace
