// The help window: topics from the file, links between them, a missing topic
// or file reported.
#include "platform/gui/help_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/message_box.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// Members are built before SetUp, so the relative name kalimo.hlp already means a file in this
// test's temporary directory.
class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests compare the three formats word for word: the first for a file not found, the
    // second for a topic number not in the file, the third for a file that cannot be read.
    SetHelpViewer(HelpWindowViewer({"Petunjuk", "Salah", "File %s tidak ketemu",
                                    "Topik %d tidak ada", "File %s tidak terbaca"}));
    // The literal is split after \x92 because a hex escape takes in every hex digit that follows;
    // unsplit, the "a" of "an" would join the escape. The byte is the Windows-1252 right single
    // quote.
    WriteBytes("kalimo.hlp",
               "[0]\r\n<h1>Isi</h1>\r\n<p><a href=\"1303\">Menyimpan</a></p>\r\n"
               "[1303]\r\n<h1>Menyimpan perubahan</h1>\r\n<p>Qur\x92"
               "an</p>\r\n");
  }
  // The quit goes out while the viewer is still set, and its events run before the viewer is
  // cleared, so no window is left for the next test.
  void TearDown() override {
    ShowHelp(nullptr, "kalimo.hlp", HELP_QUIT, 0);
    QApplication::processEvents();
    SetHelpViewer({});
  }
  // Needs an open help window, since HelpBrowser() is dereferenced unchecked. Blocks of text come
  // out joined by a newline.
  std::string Shown() { return HelpBrowser()->toPlainText().trimmed().toStdString(); }

  // The order matters: cwd_ is made from dir_.path(), and being declared later it is destroyed
  // before the directory it stands in.
  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  MessageBoxRecorder boxes_;
};

TEST_F(HelpWindowTest, ATopicByNumberAndTheContentsWithLinksBetweenThem) {
  EXPECT_TRUE(ShowHelp(nullptr, "kalimo.hlp", HELP_CONTEXT, 1303));
  // An assertion that stops the test, because the lines below dereference the browser.
  ASSERT_NE(HelpBrowser(), nullptr);
  EXPECT_EQ(HelpTopicShown(), 1303);
  // The heading and the paragraph are two blocks, hence the newline, and byte 0x92 of the file
  // arrives as U+2019.
  EXPECT_EQ(Shown(), "Menyimpan perubahan\nQur\u2019an");
  EXPECT_TRUE(HelpBrowser()->window()->isVisible());

  EXPECT_TRUE(ShowHelp(nullptr, "kalimo.hlp", HELP_INDEX, 0));
  EXPECT_EQ(HelpTopicShown(), 0);
  // A click on the link opens its topic.
  QTextBrowser* browser = HelpBrowser();
  // find() returns a cursor with the match selected, or a null one if the word is not there.
  const QTextCursor link = browser->document()->find("Menyimpan");
  ASSERT_FALSE(link.isNull());
  QTextCursor middle(link);
  // Aims inside the word, not at its edge: nine letters from s give (2s + 9) / 2 = s + 4. Moving
  // the position also drops the selection.
  middle.setPosition((link.selectionStart() + link.selectionEnd()) / 2);
  const QPoint at = browser->cursorRect(middle).center();
  // cursorRect() is in viewport coordinates, so the click goes to the viewport and not to the
  // browser itself.
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(HelpTopicShown(), 1303);
  EXPECT_TRUE(boxes_.Calls().empty());
}

// A topic shows the pictures beside the help file and reads no other file,
// whatever its text names.
TEST_F(HelpWindowTest, ATopicReadsOnlyPicturesBesideTheHelpFile) {
  TempDir outside;
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(dir_ / "beside.png")));
  ASSERT_TRUE(picture.save(QString::fromStdString(outside / "secret.png")));
  std::filesystem::create_directory(dir_ / "sub");
  ASSERT_TRUE(picture.save(QString::fromStdString(dir_ / "sub/inner.png")));
  const std::string secret = outside / "secret.png";
  // One name that must load and four that must not. The last climbs out and comes back to the very
  // same beside.png, so it has to be refused for its path, not for the file it reaches.
  const std::vector<std::string> names = {
      "beside.png", secret, "file://" + secret, "sub/inner.png",
      "../" + std::filesystem::path(dir_.path()).filename().string() + "/beside.png"};
  std::string topic = "[0]\r\n<h1>Isi</h1>\r\n";
  for (const std::string& name : names) topic += "<img src=\"" + name + "\">\r\n";
  WriteBytes("kalimo.hlp", topic);
  ASSERT_TRUE(ShowHelp(nullptr, "kalimo.hlp", HELP_INDEX, 0));
  QTextDocument* document = HelpBrowser()->document();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Asks as the layout does when it meets an img tag, so the browser's own loading rules apply.
    const QVariant loaded =
        document->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(name)));
    QImage seen = loaded.value<QImage>();
    // The resource may be held as an image or a pixmap. Anything else leaves a null image of size
    // 0x0, which differs from 4x4.
    if (loaded.typeId() == QMetaType::QPixmap) seen = loaded.value<QPixmap>().toImage();
    // One comparison checks both directions: beside.png must have the picture's size and every
    // other name must not.
    EXPECT_EQ(seen.size() == picture.size(), name == "beside.png") << loaded.typeName();
  }
}

TEST_F(HelpWindowTest, AMissingTopicShowsTheContentsAndAMissingFileNothing) {
  // The result is false although the window does open, on topic 0.
  EXPECT_FALSE(ShowHelp(nullptr, "kalimo.hlp", HELP_CONTEXT, 1399));
  EXPECT_EQ(HelpTopicShown(), 0);
  ASSERT_EQ(boxes_.Calls().size(), 1u);
  EXPECT_EQ(boxes_.Calls()[0].text, "Topik 1399 tidak ada");
  // The window from the call above is still open, so the next call must notice the loss of a file
  // it has already read.
  std::remove("kalimo.hlp");
  EXPECT_FALSE(ShowHelp(nullptr, "kalimo.hlp", HELP_CONTEXT, 1303));
  ASSERT_EQ(boxes_.Calls().size(), 2u);
  EXPECT_EQ(boxes_.Calls()[1].text, "File kalimo.hlp tidak ketemu");
  EXPECT_EQ(boxes_.Calls()[1].Icon(), MB_ICONSTOP);
}

// A help file that is no regular file, or has grown past any help, is not
// read: the read of a FIFO would wait forever and a device never end.
TEST_F(HelpWindowTest, AHelpFileThatIsNoFileOrTooLargeIsRefusedWithItsMessage) {
  std::string big = "[0]\r\n<h1>Isi</h1>\r\n";
  // The shift binds before the or: 4194304 | 1 is one byte over 4 MiB. The spaces follow a valid
  // topic, so the size is what gets it refused.
  big.resize(4u << 20 | 1, ' ');
  std::vector<std::function<void()>> makes = {
      [&] { WriteBytes("kalimo.hlp", big); }, [] { ASSERT_EQ(::mkfifo("kalimo.hlp", 0600), 0); },
      [] { std::filesystem::create_symlink("/dev/zero", "kalimo.hlp"); }};
  ::alarm(20);
  // The alarm set above ends the process after 20 seconds if a read hangs.
  for (size_t i = 0; i < makes.size(); ++i) {
    SCOPED_TRACE(i);
    // Clears the file of SetUp or of the previous round, as mkfifo and create_symlink fail on an
    // existing name. For the link, only the link goes.
    std::filesystem::remove("kalimo.hlp");
    makes[i]();
    EXPECT_FALSE(ShowHelp(nullptr, "kalimo.hlp", HELP_CONTEXT, 1303));
    EXPECT_EQ(HelpBrowser(), nullptr);
    ASSERT_EQ(boxes_.Calls().size(), i + 1);
    EXPECT_EQ(boxes_.Calls()[i].text, "File kalimo.hlp tidak terbaca");
  }
  ::alarm(0);
}

TEST_F(HelpWindowTest, TheWindowOpensBesideItsOwnerAndWholeOnTheScreen) {
  QWidget owner;
  owner.setGeometry(20, 20, 200, 200);
  owner.show();
  // The frame's size is dependable only once the window system has shown the window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const QRect screen = owner.screen()->availableGeometry();
  ASSERT_TRUE(ShowHelp(&owner, "kalimo.hlp", HELP_INDEX, 0));
  QWidget* help = HelpBrowser()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_TRUE(screen.contains(help->frameGeometry()))
      << ::testing::PrintToString(help->frameGeometry());
  EXPECT_FALSE(help->frameGeometry().intersects(owner.frameGeometry()));
  // QRect::right() is the last column inside, so the help starts on the next one: without a frame,
  // an owner at 20 and 200 wide ends at 219 and the help begins at 220.
  EXPECT_EQ(help->frameGeometry().left(), owner.frameGeometry().right() + 1);

  // An owner at the right edge: the help stands at its left.
  ShowHelp(nullptr, "kalimo.hlp", HELP_QUIT, 0);
  QApplication::processEvents();
  // move() places the frame, whose last column becomes screen.right() - 1, leaving no room for the
  // help on that side.
  owner.move(screen.right() - owner.frameGeometry().width(), 20);
  ASSERT_TRUE(ShowHelp(&owner, "kalimo.hlp", HELP_INDEX, 0));
  help = HelpBrowser()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_TRUE(screen.contains(help->frameGeometry()))
      << ::testing::PrintToString(help->frameGeometry());
  EXPECT_FALSE(help->frameGeometry().intersects(owner.frameGeometry()));
}

}  // namespace
}  // namespace platform
