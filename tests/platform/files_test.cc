#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(ResolveNameTest, FindsCaseVariantsAndKeepsNewNames) {
  TempDir dir;
  WriteBytes(dir / "QURAN.DAT", "x");
  EXPECT_EQ(ResolveName(dir / "quran.dat"), dir / "QURAN.DAT");
  EXPECT_EQ(ResolveName(dir / "Quran.Dat"), dir / "QURAN.DAT");
  EXPECT_EQ(ResolveName(dir / "wosrt.lst"), dir / "wosrt.lst");

  // An exact match wins over a variant.
  WriteBytes(dir / "quran.dat", "y");
  EXPECT_EQ(ResolveName(dir / "quran.dat"), dir / "quran.dat");
}

TEST(StreamTest, CreatingWritesUnderTheExistingVariant) {
  TempDir dir;
  WriteBytes(dir / "WOSRT.LST", "old");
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
  for (int c = text->GetChar(); c != EOF; c = text->GetChar()) all.push_back(static_cast<char>(c));
  EXPECT_EQ(all, "a\nb\rc\n\r");

  auto binary = OpenStream(dir / "f", "rb");
  std::string line;
  ASSERT_TRUE(binary->GetLine(line));
  EXPECT_EQ(line, "a\r\n");

  auto out = OpenStream(dir / "g", "w");
  ASSERT_TRUE(out->Write("1\n\n2"));
  out->Close();
  EXPECT_EQ(ReadBytes(dir / "g"), "1\r\n\r\n2");
}

TEST(StreamTest, BoundedLineReadsKeepTheLineFeedAndSplitLongLines) {
  TempDir dir;
  WriteBytes(dir / "f", "abcdef\r\nxy");
  auto in = OpenStream(dir / "f", "rb");
  char buffer[8] = "unused";
  ASSERT_TRUE(in->GetLine(buffer, 5));
  EXPECT_STREQ(buffer, "abcd");
  ASSERT_TRUE(in->GetLine(buffer, 8));
  EXPECT_STREQ(buffer, "ef\r\n");
  ASSERT_TRUE(in->GetLine(buffer, 8));
  EXPECT_STREQ(buffer, "xy");
  EXPECT_FALSE(in->GetLine(buffer, 8));
  EXPECT_STREQ(buffer, "xy");

  auto text = OpenStream(dir / "f", "r");
  ASSERT_TRUE(text->GetLine(buffer, 8));
  EXPECT_STREQ(buffer, "abcdef\n");
}

TEST(StreamTest, OpeningAMissingFileForReadingFails) {
  TempDir dir;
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
  EXPECT_EQ(stamp->second(), 6u);
  auto stream = OpenStream(dir / "quran.dat", "rb");
  EXPECT_EQ(LastWriteTime(*stream)->word, stamp->word);
  EXPECT_FALSE(LastWriteTime(dir / "missing").has_value());
}

TEST(ReplaceFileTest, NewBytesUnderTheOldNameWithItsPermissions) {
  TempDir dir;
  const std::string target = dir / "TEMA.TMA";
  WriteBytes(target, "old\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceFile(target, "new\r\nbytes\r\n"));
  EXPECT_EQ(ReadBytes(target), "new\r\nbytes\r\n");
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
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
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir dir;
  const std::string target = dir / "TEMA.TMA";
  WriteBytes(target, "kept\r\n");
  ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
  EXPECT_FALSE(ReplaceFile(target, "lost"));
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(ReadBytes(target), "kept\r\n");
}

}  // namespace
}  // namespace platform
