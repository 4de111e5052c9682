/*
 * Runs the file layer on real folders: case-blind names, text and binary streams, time stamps, and
 * above all the replacing of a file, where a failure must leave the old content whole. ReplaceFile
 * writes the new bytes under a temporary name beside the target, made of the target's name, ".~",
 * the process id and a number, and gives them the target's name at the end. Tests therefore
 * compare folder listings as well as contents, to show that no temporary is left. ScopedWriteLimit
 * plays the full disk for the streams written while it is in scope. Each test works in a TempDir
 * of its own, and some checks depend on whether root runs them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_names.h"
#include "platform/replace_file.h"
#include "platform/streams.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// The listing is sorted because a directory iterator promises no order, and callers compare the
// whole vector.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The id of a process that has ended and been reaped.
pid_t GonePid() {
  // The child leaves by _exit, so the test program's exit handlers and buffered output do not run
  // a second time. It must also be waited for: an ended but unreaped process still holds its id
  // and would pass for a living one.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(ResolveNameTest, FindsCaseVariantsAndKeepsNewNames) {
  TempDir dir;
  WriteBytes(dir / "QURAN.DAT", "x");
  EXPECT_EQ(ResolveName(dir / "quran.dat"), dir / "QURAN.DAT");
  EXPECT_EQ(ResolveName(dir / "Quran.Dat"), dir / "QURAN.DAT");
  // With no variant in the folder the name comes back as asked, ready for creating a new file.
  EXPECT_EQ(ResolveName(dir / "wosrt.lst"), dir / "wosrt.lst");

  // An exact match wins over a variant.
  WriteBytes(dir / "quran.dat", "y");
  EXPECT_EQ(ResolveName(dir / "quran.dat"), dir / "quran.dat");

  // A name in mixed letters is found whatever the case asked for; only the
  // name is compared so, not its folder.
  WriteBytes(dir / "Tema.Tma", "z");
  EXPECT_EQ(ResolveName(dir / "TEMA.TMA"), dir / "Tema.Tma");
  EXPECT_EQ(ResolveName(dir / "tema.tma"), dir / "Tema.Tma");
  std::filesystem::create_directories(dir / "Sub");
  WriteBytes(dir / "Sub/ARAB.DAT", "a");
  EXPECT_EQ(ResolveName(dir / "Sub/arab.dat"), dir / "Sub/ARAB.DAT");
  // The folder is "Sub", so "sub" is not found and the path is returned unchanged.
  EXPECT_EQ(ResolveName(dir / "sub/arab.dat"), dir / "sub/arab.dat");
}

TEST(StreamTest, CreatingWritesUnderTheExistingVariant) {
  TempDir dir;
  WriteBytes(dir / "WOSRT.LST", "old");
  // Opening for writing goes through the same name lookup: the existing WOSRT.LST is emptied and
  // refilled, and no second file differing only in case appears.
  auto out = OpenStream(dir / "wosrt.lst", "w");
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(out->Write("new\n"));
  ASSERT_TRUE(out->Close());
  EXPECT_EQ(ReadBytes(dir / "WOSRT.LST"), "new\r\n");
  EXPECT_FALSE(FileExists(dir / "nothing.here"));
}

TEST(StreamTest, TextModeTranslatesLineEndsBinaryModeKeepsThem) {
  TempDir dir;
  WriteBytes(dir / "f", "a\r\nb\rc\r\n\r");
  auto text = OpenStream(dir / "f", "r");
  std::string all;
  // Only a CR directly before an LF is dropped. The one after 'b' stays, and so does the last,
  // where the file ends before any LF could follow.
  for (int c = text->GetChar(); c != EOF; c = text->GetChar()) all.push_back(static_cast<char>(c));
  EXPECT_EQ(all, "a\nb\rc\n\r");

  auto binary = OpenStream(dir / "f", "rb");
  std::string line;
  ASSERT_TRUE(binary->GetLine(line));
  EXPECT_EQ(line, "a\r\n");

  auto out = OpenStream(dir / "g", "w");
  // Each LF gets a CR of its own, also on an empty line, so 4 characters become 6 bytes.
  ASSERT_TRUE(out->Write("1\n\n2"));
  out->Close();
  EXPECT_EQ(ReadBytes(dir / "g"), "1\r\n\r\n2");
}

TEST(StreamTest, BoundedLineReadsKeepTheLineFeedAndSplitLongLines) {
  TempDir dir;
  WriteBytes(dir / "f", "abcdef\r\nxy");
  auto in = OpenStream(dir / "f", "rb");
  char buffer[8] = "unused";
  // The size counts the closing NUL, so 5 leaves room for four characters. The rest of the line is
  // not lost: the next call goes on at "ef".
  ASSERT_TRUE(in->GetLine(buffer, 5));
  EXPECT_STREQ(buffer, "abcd");
  ASSERT_TRUE(in->GetLine(buffer, 8));
  EXPECT_STREQ(buffer, "ef\r\n");
  ASSERT_TRUE(in->GetLine(buffer, 8));
  EXPECT_STREQ(buffer, "xy");
  // At the end of the file the call fails without touching the buffer, so the last line is still
  // there.
  EXPECT_FALSE(in->GetLine(buffer, 8));
  EXPECT_STREQ(buffer, "xy");

  auto text = OpenStream(dir / "f", "r");
  ASSERT_TRUE(text->GetLine(buffer, 8));
  // Seven characters and the NUL fill the eight bytes exactly; in binary mode the CR would have
  // pushed the LF into the next read.
  EXPECT_STREQ(buffer, "abcdef\n");
}

TEST(StreamTest, ReadTakesBlocksAndTranslatesInTextMode) {
  TempDir dir;
  WriteBytes(dir / "f", "ab\r\ncd");
  char buffer[16];
  auto binary = OpenStream(dir / "f", "rb");
  // The block ends between CR and LF. Binary mode hands both over as they are, the LF at the start
  // of the next block.
  EXPECT_EQ(binary->Read(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), "ab\r");
  EXPECT_EQ(binary->Read(buffer, sizeof buffer), 3u);
  EXPECT_EQ(std::string(buffer, 3), "\ncd");
  EXPECT_EQ(binary->Read(buffer, sizeof buffer), 0u);
  auto text = OpenStream(dir / "f", "r");
  // The count is of translated characters: six bytes in the file give five.
  EXPECT_EQ(text->Read(buffer, sizeof buffer), 5u);
  EXPECT_EQ(std::string(buffer, 5), "ab\ncd");
}

TEST(StreamTest, OpeningAMissingFileForReadingFails) {
  TempDir dir;
  // "r+b" allows writing but does not create the file.
  EXPECT_EQ(OpenStream(dir / "missing", "r+b"), nullptr);
  EXPECT_EQ(OpenStream(dir / "missing", "q"), nullptr);
}

TEST(LastWriteTimeTest, IsTheLocalTimeOfDayInTwoSecondSteps) {
  TempDir dir;
  WriteBytes(dir / "QURAN.DAT", "#1\r\n");
  ASSERT_TRUE(testing_support::SetLastWriteTime(dir / "QURAN.DAT", 2024, 3, 11, 9, 5, 7));

  const auto stamp = LastWriteTime(dir / "quran.dat");
  ASSERT_TRUE(stamp.has_value());
  EXPECT_EQ(stamp->hour(), 9u);
  EXPECT_EQ(stamp->minute(), 5u);
  // The seconds were set to 7; steps of two cannot hold an odd number, so it goes down to 6.
  EXPECT_EQ(stamp->second(), 6u);
  auto stream = OpenStream(dir / "quran.dat", "rb");
  // The stamp taken from an open stream must equal the one taken by name.
  EXPECT_EQ(LastWriteTime(*stream)->word, stamp->word);
  EXPECT_FALSE(LastWriteTime(dir / "missing").has_value());
}

TEST(ReplaceFileTest, NewBytesUnderTheOldNameWithItsPermissions) {
  // Flushed, the new file is renamed over the old; unflushed, the two change
  // places and the old one is removed. Either way one file is left, and a
  // reader that held the old one open still reads it whole.
  for (const Flush flush : {Flush::kToDisk, Flush::kRenameOnly}) {
    TempDir dir;
    const std::string target = dir / "TEMA.TMA";
    WriteBytes(target, "old\r\n");
    // A mode that has to be carried over from the old file, as the new one is created separately
    // and gets its own at first.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::unique_ptr<Stream> reader = OpenStream(target, "rb");
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(ReplaceFile(
        target, [](Stream& out) { return out.Write("new\r\nbytes\r\n"); }, false, {}, nullptr,
        flush));
    EXPECT_EQ(ReadBytes(target), "new\r\nbytes\r\n");
    char held[8] = {};
    // The reader was opened before the replacement and still holds the old file, so it gets the
    // five old bytes although the name now leads to the new ones.
    EXPECT_EQ(reader->Read(held, sizeof held), 5u);
    EXPECT_EQ(std::string(held, 5), "old\r\n");
    struct stat info;
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask leaves out the file type, which st_mode carries too.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A file that was not there is made in either way.
    ASSERT_TRUE(ReplaceFile(
        dir / "NEW.LST", [](Stream& out) { return out.Write("made"); }, false, {}, nullptr, flush));
    EXPECT_EQ(ReadBytes(dir / "NEW.LST"), "made");
  }
}

TEST(ReplaceFileTest, AFailedRenameLeavesWhatWasThereAndNoTemporaryFile) {
  TempDir dir;
  // A folder in the way: the new bytes are written, but cannot take its name.
  std::filesystem::create_directories(dir / "TEMA.TMA/inside");
  EXPECT_FALSE(ReplaceFile(dir / "TEMA.TMA", "new"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "TEMA.TMA/inside"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(ReplaceFileTest, AReadOnlyFolderLeavesTheOldFileWhole) {
  // Permission bits do not stop root, so the failure this test needs would not come.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir dir;
  const std::string target = dir / "TEMA.TMA";
  WriteBytes(target, "kept\r\n");
  // No entry can be added to the folder now, so a temporary cannot be made. The old file itself
  // stays writable, and a fallback that wrote into it directly would show in the last check. The
  // folder's rights are given back before that, so that it can be cleaned up.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
  EXPECT_FALSE(ReplaceFile(target, "lost"));
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(ReadBytes(target), "kept\r\n");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The descriptors this process holds open.
long OpenDescriptors() {
  // The iterator's own descriptor is counted too, but equally in every call, so two results can be
  // compared.
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                       std::filesystem::directory_iterator());
}

TEST(ScopedWriteLimitTest, AWriteFailsAtTheLimitAfterTheBytesThatFit) {
  TempDir dir;
  const long open_before = OpenDescriptors();
  // Filling the limit exactly is no failure: 50 bytes under a limit of 50 close well, while 50
  // under a limit of 10 leave the first 10 in the file and Close reports the error.
  const struct {
    int64_t limit;
    size_t bytes;
    bool closes;
    size_t kept;
  } cases[] = {
      {0, 1, false, 0}, {10, 50, false, 10}, {50, 50, true, 50}, {4096, 10000, false, 4096}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.limit) + " / " + std::to_string(c.bytes));
    // Made anew in each round, so the count of written bytes starts at zero.
    ScopedWriteLimit limit(c.limit);
    auto out = OpenStream(dir / "f", "wb");
    ASSERT_NE(out, nullptr);
    out->Write(std::string(c.bytes, 'x'));
    EXPECT_EQ(out->Close(), c.closes);
    EXPECT_EQ(ReadBytes(dir / "f").size(), c.kept);
    EXPECT_EQ(limit.written(), static_cast<int64_t>(c.kept));
    EXPECT_EQ(limit.reached(), !c.closes);
  }
  // A stream whose write failed is closed all the same.
  EXPECT_EQ(OpenDescriptors(), open_before);
}

TEST(ScopedWriteLimitTest, CountsAllFilesLeavesReadingAloneAndNests) {
  TempDir dir;
  WriteBytes(dir / "in", "read me");
  // The sums: "a" takes 3 of the 6 bytes, the 20 bytes of "b" count only against the inner limit,
  // and "c" gets the remaining 3 of its 5 bytes.
  ScopedWriteLimit outer(6);
  auto a = OpenStream(dir / "a", "w");
  ASSERT_TRUE(a->Write("1\n") && a->Close());  // 3 bytes with its CR
  {
    ScopedWriteLimit inner(100);
    auto b = OpenStream(dir / "b", "w");
    // More than the outer limit has left, so this passes only if the inner one alone is in force.
    EXPECT_TRUE(b->Write(std::string(20, 'b')) && b->Close());
  }
  auto in = OpenStream(dir / "in", "rb");
  std::string line;
  EXPECT_TRUE(in->GetLine(line));
  EXPECT_EQ(line, "read me");
  auto c = OpenStream(dir / "c", "w");
  c->Write("12345");
  EXPECT_FALSE(c->Close());
  EXPECT_EQ(ReadBytes(dir / "c"), "123");
  EXPECT_EQ(outer.written(), 6);

  // Without a limit the same seam is the full disk itself.
  auto full = OpenStream("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  full->Write("x");
  EXPECT_FALSE(full->Close());
}

TEST(ReplaceFileTest, AFullDiskAtAnyByteLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  const std::string target = dir / "TEMA.TMA";
  WriteBytes(target, "old\r\n");
  const std::string bytes(9000, 'n');
  // No byte at all, a single one, both sides of 4096, and one byte short of the whole.
  for (const int64_t limit : {0, 1, 4095, 4096, 8999}) {
    SCOPED_TRACE(limit);
    ScopedWriteLimit full(limit);
    EXPECT_FALSE(ReplaceFile(target, bytes));
    EXPECT_EQ(ReadBytes(target), "old\r\n");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"TEMA.TMA"});
  }
  // Exactly the 9000 bytes needed, which must be enough.
  ScopedWriteLimit enough(9000);
  EXPECT_TRUE(ReplaceFile(target, bytes));
  EXPECT_EQ(ReadBytes(target), bytes);
}

TEST(ReplaceFileTest, TheStreamFormWritesTextModeAndCanReadBack) {
  TempDir dir;
  const std::string target = dir / "wosrt.lst";
  std::string read_back;
  ASSERT_TRUE(ReplaceFile(
      target,
      [&](Stream& out) {
        char buffer[16];
        // The text is flushed and the stream rewound before the read below, which starts at the
        // first byte and turns the CR LF on disk back into an LF.
        const bool ok = out.Write("4,3,\n15,") && out.Flush() && out.Rewind();
        read_back.assign(buffer, out.Read(buffer, sizeof buffer));
        return ok;
      },
      true));
  EXPECT_EQ(ReadBytes(target), "4,3,\r\n15,");
  EXPECT_EQ(read_back, "4,3,\n15,");
  // The writer's result decides: the bytes were written, yet false discards them and the target
  // keeps its former content.
  EXPECT_FALSE(ReplaceFile(
      target, [](Stream& out) { return out.Write("given up") && false; }, true));
  EXPECT_EQ(ReadBytes(target), "4,3,\r\n15,");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"wosrt.lst"});
}

TEST(ReplaceFileTest, ALinkIsFollowedAndOnlyRegularFilesAreReplaced) {
  TempDir dir;
  WriteBytes(dir / "real.ini", "old");
  // The link is relative, so it has to be resolved from its own folder, not from the working
  // directory.
  std::filesystem::create_symlink("real.ini", dir / "link.ini");
  // The new bytes go to the file behind the link. A rename onto the link's own name would turn it
  // into a plain file and leave real.ini old.
  EXPECT_TRUE(ReplaceFile(dir / "link.ini", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadBytes(dir / "real.ini"), "new");

  std::filesystem::create_symlink("nowhere", dir / "dangling.ini");
  // A link that leads nowhere is refused; its missing target is not created.
  EXPECT_FALSE(ReplaceFile(dir / "dangling.ini", "new"));
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));

  ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
  // A rename over the FIFO would succeed and put a plain file in its place, so the kind of file
  // has to be looked at first.
  EXPECT_FALSE(ReplaceFile(dir / "fifo.ini", "new"));
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo.ini"));
  // Making a device node takes root, so the expected listing below differs by user as well.
  if (::geteuid() == 0) {
    // A device of our own: a failure here must not replace the system's.
    ASSERT_EQ(::mknod((dir / "null.ini").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    std::filesystem::create_symlink("null.ini", dir / "to-null.ini");
    EXPECT_FALSE(ReplaceFile(dir / "null.ini", "new"));
    EXPECT_FALSE(ReplaceFile(dir / "to-null.ini", "new"));
    EXPECT_TRUE(std::filesystem::is_character_file(dir / "null.ini"));
  }
  std::vector<std::string> expected = {"dangling.ini", "fifo.ini", "link.ini", "real.ini"};
  if (::geteuid() == 0)
    expected = {"dangling.ini", "fifo.ini", "link.ini", "null.ini", "real.ini", "to-null.ini"};
  EXPECT_EQ(Entries(dir.path()), expected);
}

TEST(ReplaceFileTest, TemporariesOfGoneProcessesAreRemovedOthersKept) {
  TempDir dir;
  const std::string target = dir / "kalimo.ini";
  const std::string gone = std::to_string(GonePid());
  // The parent waits for this test program, so its id belongs to a running process.
  const std::string alive = std::to_string(::getppid());
  // Each name fails one condition for removal: the writer must be gone, the ending must be a
  // number, and the name must belong to this target. The last carries this process's own id, which
  // is alive.
  const std::vector<std::string> kept = {
      "kalimo.ini.~" + alive + "-0",  // its writer still runs
      "kalimo.ini.~" + gone + "-x",   // not a name this program makes
      "other.ini.~" + gone + "-0",    // another file's
      "kalimo.ini.~" + std::to_string(::getpid()) + "-7",
  };
  for (const std::string& name : kept) WriteBytes(dir / name, "t");
  WriteBytes(dir / ("kalimo.ini.~" + gone + "-0"), "torn");
  // The number may have more than one digit.
  WriteBytes(dir / ("kalimo.ini.~" + gone + "-12"), "torn");
  // This process's first write of the target, which is what sets off the sweep of the folder.
  ASSERT_TRUE(ReplaceFile(target, "[Data]\r\n"));
  std::vector<std::string> expected = kept;
  expected.push_back("kalimo.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(dir.path()), expected);
}

// After this process's first write of a target, the folder is swept again
// once the file is no longer the one this process left there: another
// writer replaced it, rewrote it or removed it, and may have left its
// temporaries. A direct sweep (the reader's start-up) always looks.
TEST(ReplaceFileTest, LaterTemporariesGoWhenTheFileIsNoLongerOursOrOnADirectSweep) {
  // `change` is what happens to the file behind this process's back; `next` is the call that must
  // then sweep.
  struct Case {
    const char* what;
    std::function<void(const std::string& target)> change;
    std::function<void(const std::string& target)> next;
  };
  const auto write = [](const std::string& target) {
    ASSERT_TRUE(ReplaceFile(target, "[Data]\r\nA=2\r\n"));
  };
  const Case cases[] = {
      {"replaced by another writer",
       [](const std::string& target) {
         // Written beside the target and renamed over it, so that the name leads to a different
         // file, as after another program's replacement.
         WriteBytes(target + ".other", "[Data]\r\nA=9\r\n");
         std::filesystem::rename(target + ".other", target);
       },
       write},
      // A change within the same tick of the file system's clock as our own
      // write would not be told apart; none comes that soon here.
      {"rewritten in place",
       [](const std::string& target) {
         ::usleep(20'000);
         // The new text is as long as the old and goes into the same file, so neither size nor
         // identity gives the change away; the time does.
         WriteBytes(target, "[Data]\r\nA=9\r\n");
       },
       write},
      {"removed", [](const std::string& target) { std::filesystem::remove(target); }, write},
      {"left as it was, then swept directly", [](const std::string&) {},
       [](const std::string& target) { RemoveStaleTemporaries(target); }},
  };
  const std::string gone = std::to_string(GonePid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string target = dir / "kalimo.ini";
    // The first write comes before the torn file is laid down. The other way round, its own sweep
    // would remove that file and the case would prove nothing.
    ASSERT_TRUE(ReplaceFile(target, "[Data]\r\nA=1\r\n"));
    c.change(target);
    WriteBytes(target + ".~" + gone + "-0", "torn");
    c.next(target);
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"kalimo.ini"});
  }
}

// Several targets at once, as a search sweeps for its two files: each
// folder is listed once for its targets that are due, and every one of
// them loses what gone writers left, the others' temporaries staying.
TEST(ReplaceFileTest, SeveralTargetsAreSweptTogether) {
  TempDir dir;
  std::filesystem::create_directories(dir / "sub");
  const std::string gone = std::to_string(GonePid());
  const std::string hits = dir / "fundarab.lst";
  const std::string list = dir / "tabelarab.lst";
  const std::string other = dir / "sub/fundnum.lst";
  // This target was already written here, so it is due again only because of the change in the
  // next line. The other two were never written by this process and are due anyway.
  ASSERT_TRUE(ReplaceFile(hits, "6\r\n"));  // due again only once changed
  WriteBytes(hits, "8\r\n");
  for (const std::string& target : {hits, list, other})
    WriteBytes(target + ".~" + gone + "-0", "t");
  // "tabel.lst" is not among the targets, though "tabelarab.lst" begins with the same letters, so
  // its temporary must stay.
  WriteBytes(dir / ("tabel.lst.~" + gone + "-0"), "t");
  // Two of the targets do not exist themselves; their temporaries are removed all the same.
  RemoveStaleTemporariesOnce(std::vector<std::string>{hits, list, other});
  EXPECT_EQ(Entries(dir.path()),
            (std::vector<std::string>{"fundarab.lst", "sub", "tabel.lst.~" + gone + "-0"}));
  EXPECT_TRUE(Entries(dir / "sub").empty());
}

TEST(ReplaceFileTest, AnythingStandingUnderTheTemporaryNameIsLeftAlone) {
  TempDir dir;
  WriteBytes(dir / "victim", "mine");
  // A name of the form this process gives its own temporaries. Opened without insisting on a new
  // file, it would lead the write through the link into "victim".
  const std::string first = dir / ("QURAN.DAT.~" + std::to_string(::getpid()) + "-0");
  std::filesystem::create_symlink(dir / "victim", first);
  ASSERT_TRUE(ReplaceFile(dir / "QURAN.DAT", "#1\r\n"));
  EXPECT_EQ(ReadBytes(dir / "victim"), "mine");
  EXPECT_EQ(ReadBytes(dir / "QURAN.DAT"), "#1\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(first));
}

TEST(ReplaceFileTest, TheOwnerIsKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  TempDir dir;
  const std::string target = dir / "kalimo.ini";
  WriteBytes(target, "old");
  // The ids need not belong to accounts; chown takes the bare numbers.
  ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
  ASSERT_TRUE(ReplaceFile(target, "new"));
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
  // The mode is checked along with the owner, since the new file has to be given both.
  EXPECT_EQ(info.st_mode & 07777, 0604u);
}

TEST(LowerCasedPathTest, LowerCasedWhereItNamesTheSameFile) {
  TempDir dir;
  testing_support::WorkingDirectory cwd(dir.path());  // its own name may hold capitals
  std::filesystem::create_directories("Data");
  std::filesystem::create_directories("lain");
  WriteBytes("DOA.TMA", "x");
  WriteBytes("Data/Doa.tma", "y");
  // Two files that differ only in case: here lower-casing would lead to the wrong one.
  WriteBytes("lain/AB.TMA", "a");
  WriteBytes("lain/ab.tma", "b");
  struct Case {
    std::string path, expected;
  };
  // A path is lowered when the result still leads to the same file, or when no file or folder here
  // is mistaken through it. "Data/Doa.tma" stays as it is because folders are compared exactly and
  // "data" would not be found.
  const Case cases[] = {
      {"DOA.TMA", "doa.tma"},                      // found again case-blind
      {"lain/BARU.TMA", "lain/baru.tma"},          // a new name in the same folder
      {"Data/Doa.tma", "Data/Doa.tma"},            // "data" is no folder here
      {"lain/AB.TMA", "lain/AB.TMA"},              // "ab.tma" is another file
      {"lain/Ab.Tma", "lain/Ab.Tma"},              // new, but "ab.tma" exists
      {"C:\\DATA\\DOA.TMA", "c:\\data\\doa.tma"},  // names nothing here
      {"/tidak/ADA/X.TMA", "/tidak/ada/x.tma"},    // nor does this
      {"doa.tma", "doa.tma"},
  };
  for (const Case& c : cases) EXPECT_EQ(LowerCasedPath(c.path), c.expected) << c.path;
}

// Counts every entry, folders too, so that a forgotten temporary shows whatever its name.
int FilesIn(const TempDir& dir) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir.path()),
                                        std::filesystem::directory_iterator()));
}

TEST(ReplaceFileTest, ABackupKeepsTheOldFileUnderItsNameAsAFileOfItsOwn) {
  TempDir dir;
  const std::string target = dir / "QURAN.DAT";
  WriteBytes(target, "old\r\n");
  WriteBytes(dir / "quran.bak", "older\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // Starts out as a failure, so that kNone afterwards shows that success resets it.
  ReplaceError error{ReplaceError::Step::kWrite, 1};
  ASSERT_TRUE(ReplaceFile(
      target, [](Stream& out) { return out.Write("new\r\n") && out.Write("lines\r\n"); }, false,
      dir / "quran.bak", &error));
  EXPECT_EQ(error.step, ReplaceError::Step::kNone);
  EXPECT_EQ(ReadBytes(target), "new\r\nlines\r\n");
  // The earlier backup is overwritten: one generation is kept, the text that stood there just
  // before this call.
  EXPECT_EQ(ReadBytes(dir / "quran.bak"), "old\r\n");
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_nlink, 1u) << "the backup is a file of its own";
  EXPECT_EQ(FilesIn(dir), 2);

  // Without a backup name an existing backup is left as it is.
  ASSERT_TRUE(ReplaceFile(
      target, [](Stream& out) { return out.Write("newer\r\n"); }, false));
  // Still the text from before the first replacement, not the lines that were just replaced.
  EXPECT_EQ(ReadBytes(dir / "quran.bak"), "old\r\n");
}

TEST(ReplaceFileTest, AFailureSaysWhichStepAndWhyAndLeavesBothOldFiles) {
  TempDir dir;
  const std::string target = dir / "QURAN.DAT";
  // Longer than the limit of 1000 set below: a backup copied through a stream before the new bytes
  // would run out of room first and be reported as kBackup.
  const std::string old_text(4096, 'o');
  WriteBytes(target, old_text);
  WriteBytes(dir / "quran.bak", "older\r\n");
  ReplaceError error;
  EXPECT_FALSE(ReplaceFile(
      target, [](Stream& out) { return out.Write("half") && false; }, false, dir / "quran.bak",
      &error));
  EXPECT_EQ(error.step, ReplaceError::Step::kWrite);
  // The writer gave up without any system error, so there is no errno to pass on and ECANCELED
  // stands for it.
  EXPECT_EQ(error.code, ECANCELED);
  {
    // The block ends the limit before the backup case, which needs its writes to succeed.
    ScopedWriteLimit full(1000);
    const std::string big(100000, 'n');
    EXPECT_FALSE(ReplaceFile(
        target, [&big](Stream& out) { return out.Write(big); }, false, dir / "quran.bak", &error));
  }
  EXPECT_EQ(error.step, ReplaceError::Step::kWrite);
  // The limit reports the same code as a disk that is really full.
  EXPECT_EQ(error.code, ENOSPC);
  EXPECT_EQ(ReadBytes(target), old_text);
  EXPECT_EQ(ReadBytes(dir / "quran.bak"), "older\r\n");
  EXPECT_EQ(FilesIn(dir), 2) << "no temporary file is left";

  // A backup that cannot take its name stops the replacement.
  std::filesystem::remove(dir / "quran.bak");
  // A folder with something in it cannot give way to a file, so the backup step fails while the
  // writing itself goes well.
  std::filesystem::create_directories(dir / "quran.bak/inside");
  EXPECT_FALSE(ReplaceFile(
      target, [](Stream& out) { return out.Write("new\r\n"); }, false, dir / "quran.bak", &error));
  EXPECT_EQ(error.step, ReplaceError::Step::kBackup);
  EXPECT_EQ(ReadBytes(target), old_text);
  // The target and the folder named quran.bak; the finished temporary was removed although all its
  // bytes had been written.
  EXPECT_EQ(FilesIn(dir), 2);
}

}  // namespace
}  // namespace platform
