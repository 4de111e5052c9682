// The program information and set-parameter dialogs, and starting the
// calendar and the user's other program, through the reader's window.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QTextBrowser>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/gui/file_chooser.h"
#include "platform/gui/help_window.h"
#include "platform/gui/shell.h"
#include "reader/launch.h"
#include "reader/resources/commands.h"
#include "tests/reader_gui/reader_fixture.h"

namespace reader {
namespace {

using testing_support::WriteBytes;

// Drives the program information and set-parameter dialogs and the starting of other programs
// through the reader's commands and function keys. A dialog test gives WhenDialog a callback
// before it sends the command; the callback works the open dialog and copies its fields into
// locals, which are checked once the dialog has closed. Recorders take the place of the help, the
// file chooser and program starts. The last two tests do without them: one shows a real help page,
// the other starts the real calendar and finds it among the running processes.
class InfoDialogsTest : public testing_support::ReaderFixture {};

TEST_F(InfoDialogsTest, ProgramInfoShowsTheFiguresAndClosesOnlyWithSelesaiOrEnter) {
  Start();
  std::string memory, system, user;
  bool open_after_escape = false;
  platform::HelpRecorder help;
  WhenDialog("Info Program", [&](platform::Dialog& dialog) {
    memory = dialog.ItemText(1);
    system = dialog.ItemText(2);
    user = dialog.ItemText(3);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();  // the frame's close button
    // Noted while the dialog is open, after both Escape and the close button; once Return has
    // ended it, the difference could no longer be seen.
    open_after_escape = !dialog.ended();
    ClickItem(dialog, 1302);
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  Command(kCmdProgramInfo);
  EXPECT_TRUE(open_after_escape);
  EXPECT_GT(std::atoll(memory.c_str()), 0) << memory;
  // atoll stops at the first character that is no digit, so it would accept "12 KB"; this check
  // asks for digits alone.
  EXPECT_EQ(memory.find_first_not_of("0123456789"), std::string::npos) << memory;
  // The figures depend on the machine, so only their range can be tested.
  for (const std::string& percent : {system, user}) {
    EXPECT_GE(std::atoi(percent.c_str()), 0);
    EXPECT_LE(std::atoi(percent.c_str()), 100);
  }
  ASSERT_EQ(help.Calls().size(), 1u);
  EXPECT_EQ(help.Calls()[0].topic, 1304);
}

TEST_F(InfoDialogsTest, SetParameterShowsTheDefaultsAndSimpanWritesThem) {
  Start();
  std::string fields[3];
  int radio = 0;
  WhenDialog("Set parameter nama file...", [&](platform::Dialog& dialog) {
    for (int i = 0; i < 3; ++i) fields[i] = dialog.ItemText(1001 + i);
    // Adds up the ids of the checked buttons: 10 alone gives 10, while 10 and 11 together would
    // give 21. One number thus shows which button is on and that the others are off.
    radio = dialog.IsChecked(10) * 10 + dialog.IsChecked(11) * 11 + dialog.IsChecked(12) * 12;
    QTest::keyClick(&dialog, Qt::Key_Return);  // Simpan, the default button
  });
  Command(kCmdSetParameter);
  EXPECT_EQ(fields[0], "write.exe");
  EXPECT_EQ(fields[1], "tidak ada");
  EXPECT_EQ(fields[2], "tema.tma");
  EXPECT_EQ(radio, 10);
  // Simpan writes the defaults too, though no field was touched.
  EXPECT_EQ(Setting("Desktop", "NamaFileEditor"), "write.exe");
  EXPECT_EQ(Setting("Desktop", "NamaFileExe"), "tidak ada");
  EXPECT_EQ(Setting("Desktop", "NamaFileTema"), "tema.tma");
}

TEST_F(InfoDialogsTest, TheRadioButtonFollowsTheFieldAndCariFillsIt) {
  Start();
  platform::FileChooserRecorder chooser;
  // The answers are used in order: a path for the first search, then nullopt, which is a cancelled
  // one.
  chooser.SetNextAnswer("C:\\DATA\\DOA.TMA");
  chooser.SetNextAnswer(std::nullopt);
  std::string theme, editor;
  int radio = 0;
  WhenDialog("Set parameter nama file...", [&](platform::Dialog& dialog) {
    // Qt gives the keyboard focus to a field only in the active window, and the radio button
    // follows the field that was entered.
    QApplication::setActiveWindow(&dialog);
    QTest::mouseClick(dialog.Item(1003), Qt::LeftButton);
    radio = dialog.IsChecked(12);
    ClickItem(dialog, 1308);
    theme = dialog.ItemText(1003);
    QTest::mouseClick(dialog.Item(1001), Qt::LeftButton);
    ClickItem(dialog, 1308);  // cancelled: the field keeps its text
    editor = dialog.ItemText(1001);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  Command(kCmdSetParameter);
  EXPECT_EQ(radio, platform::BST_CHECKED);
  // The chosen path arrives in lower case.
  EXPECT_EQ(theme, "c:\\data\\doa.tma");
  EXPECT_EQ(editor, "write.exe");
  ASSERT_EQ(chooser.Calls().size(), 2u);
  const platform::OpenFileRequest& request = chooser.Calls()[0];
  EXPECT_EQ(request.title, "Cari nama path dan file");
  // type_index counts from 1 and the list from 0, so type 3 is types[2].
  EXPECT_EQ(request.type_index, 3);
  EXPECT_EQ(request.types[2].label, "Tema (*.tma)");
  EXPECT_EQ(request.default_extension, "tma");
  EXPECT_EQ(request.initial_dir, QDir::currentPath().toStdString());
  // The second search was made from the editor's field, so it offers the first type and "exe"
  // instead of the theme's.
  EXPECT_EQ(chooser.Calls()[1].type_index, 1);
  EXPECT_EQ(chooser.Calls()[1].default_extension, "exe");
  EXPECT_EQ(Setting("Desktop", "NamaFileTema"), "<none>") << "Esc writes nothing";
}

TEST_F(InfoDialogsTest, TheOtherProgramRunsInItsFolderAndAMissingOneIsReported) {
  // The path has spaces and is 146 characters long (22 for the folder with its backslash, 120 and
  // 4), so a start that split it at a space or cut it short would show.
  WriteBytes("kalimo.ini", "[Desktop]\r\nNamaFileExe=c:\\alat\\kamus dan doa\\" +
                               std::string(120, 'k') + ".exe\r\n");
  Start();
  platform::ProgramStartRecorder starts;
  starts.SetResult(false);
  Key(Qt::Key_F4);
  ASSERT_EQ(starts.Calls().size(), 1u);
  EXPECT_EQ(starts.Calls()[0].program,
            "c:\\alat\\kamus dan doa\\" + std::string(120, 'k') + ".exe");
  // The folder is the path up to its last backslash, without the backslash.
  EXPECT_EQ(starts.Calls()[0].directory, "c:\\alat\\kamus dan doa");
  EXPECT_EQ(starts.Calls()[0].argument, "");
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 26), "File program tidak ketemu!");
  EXPECT_EQ(boxes_.Calls()[0].caption, "Informasi");

  WriteBytes("kalimo.ini", "");  // the default, "tidak ada", starts nothing
  starts.SetResult(true);
  // The reader is still running, so this shows that the setting is read anew at the key press and
  // not kept from the start.
  Key(Qt::Key_F4);
  EXPECT_EQ(starts.Calls().back().program, "tidak ada");
  // "tidak ada" has no backslash, hence no folder.
  EXPECT_EQ(starts.Calls().back().directory, "");
}

TEST_F(InfoDialogsTest, TheInfoButtonOpensItsTopicOfTheHelpFile) {
  // A number in brackets opens a topic, and the lines up to the next one are its page. Topic 0 is
  // there to show that the button picks 1307 and not simply the first page.
  WriteBytes("kalimo.hlp",
             "[0]\r\n<h1>Petunjuk</h1>\r\n[1307]\r\n<h1>Set parameter</h1>\r\n"
             "<p>Tiga nama file.</p>\r\n");
  InstallHelpViewer();
  Start();
  WhenDialog("Set parameter nama file...", [](platform::Dialog& dialog) {
    ClickItem(dialog, 1302);
    ClickItem(dialog, 1300);
  });
  Command(kCmdSetParameter);
  EXPECT_EQ(platform::HelpTopicShown(), 1307);
  ASSERT_NE(platform::HelpBrowser(), nullptr);
  EXPECT_EQ(platform::HelpBrowser()->toPlainText().trimmed().toStdString(),
            "Set parameter\nTiga nama file.");
  Key(Qt::Key_F10);
  EXPECT_EQ(platform::HelpTopicShown(), 0);
  // The viewer was installed for the platform layer, not for this window, so the test closes the
  // help and then takes the viewer out again.
  platform::ShowHelp(nullptr, "kalimo.hlp", platform::HELP_QUIT, 0);
  platform::SetHelpViewer({});
  EXPECT_TRUE(boxes_.Calls().empty());
}

// The process ids of programs running `binary` in `folder`.
std::vector<pid_t> Running(const std::filesystem::path& binary,
                           const std::filesystem::path& folder) {
  std::vector<pid_t> found;
  DIR* proc = ::opendir("/proc");
  while (const dirent* entry = ::readdir(proc)) {
    // Entries that are no process, such as "self", give 0 and are passed over.
    const pid_t pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    const auto cwd = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd", error);
    // The second call overwrites `error`, but a failed first one leaves `exe` empty, which cannot
    // equal `binary`. Processes that have just ended or may not be read thus drop out.
    if (!error && exe == binary && cwd == folder) found.push_back(pid);
  }
  ::closedir(proc);
  return found;
}

TEST_F(InfoDialogsTest, F9StartsOurCalendarAndAMissingOneIsReported) {
  // The exe link in /proc holds the resolved path, so the calendar's own path must be resolved as
  // well to compare equal.
  const std::filesystem::path almanu = std::filesystem::canonical(KALIMORA_ALMANU);
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string saved_path = std::getenv("PATH");
  setenv("PATH", "/nowhere", 1);
  Start();
  Key(Qt::Key_F9);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text.substr(0, 21), "Kalender Hijriyah dan");
  EXPECT_EQ(boxes_.Calls()[0].caption, "");

  // The calendar's folder is put in front for this one key press. The environment belongs to the
  // whole process, so the old value comes back right after it.
  setenv("PATH", (almanu.parent_path().string() + ":" + saved_path).c_str(), 1);
  Key(Qt::Key_F9);
  setenv("PATH", saved_path.c_str(), 1);
  EXPECT_EQ(boxes_.Calls().size(), 1u);
  // A started program inherits the working folder, so this tells the test's calendar from one
  // running elsewhere.
  const std::filesystem::path here = std::filesystem::canonical(".");
  std::vector<pid_t> calendars;
  // The new process may not show up at once, so the search is repeated for up to 5 seconds: 100
  // rounds of 50 milliseconds.
  for (int i = 0; i < 100 && calendars.empty(); ++i) {
    calendars = Running(almanu, here);
    if (calendars.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_EQ(calendars.size(), 1u) << "the calendar did not start";
  ::kill(calendars[0], SIGTERM);
}

}  // namespace
}  // namespace reader
