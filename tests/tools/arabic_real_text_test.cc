// Checks ARAB.DAT on the real package when the test run has imported it:
// KALIMORA_REAL_TEXT names the folder holding the imported ARAB.DAT and
// KALIMORA_QURAN_JSON the unpacked package it came from. Without them the
// test is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "store/scripture.h"
#include "store/tables.h"
#include "tests/store/recording_host.h"
#include "tests/support/temp_dir.h"
#include "tools/import/json_reader.h"

namespace importer {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WorkingDirectory;

TEST(ArabicRealTextTest, EveryVerseOfThePackageIsInArabDatUnderItsNumber) {
  const char* folder = std::getenv("KALIMORA_REAL_TEXT");
  const char* package = std::getenv("KALIMORA_QURAN_JSON");
  if (folder == nullptr || package == nullptr ||
      !std::filesystem::exists(std::string(folder) + "/ARAB.DAT")) {
    GTEST_SKIP() << "KALIMORA_REAL_TEXT and KALIMORA_QURAN_JSON do not name an imported package";
  }
  const JsonResult json = ParseJson(ReadBytes(std::string(package) + "/dist/quran_id.json"));
  ASSERT_TRUE(json.value) << json.error;
  TempDir dir;
  std::filesystem::copy_file(std::string(folder) + "/ARAB.DAT", dir / "ARAB.DAT");
  WorkingDirectory cwd(dir.path());
  store::Scripture arabic(dir / "kalimo.ini", store::kArabicFiles);
  testing_support::RecordingHost host;
  ASSERT_TRUE(arabic.RebuildIndex(host));
  EXPECT_TRUE(host.problems.empty());

  // The lines the package gives each verse of the reader's table: 80:40
  // holds 40, 41 and 42, one after another with their marks.
  int verses = 0;
  std::string line;
  ASSERT_EQ(json.value->array()->size(), static_cast<size_t>(store::kSurahCount));
  for (const JsonValue& surah : *json.value->array()) {
    const int s = static_cast<int>(*surah.Member("id")->number());
    const JsonArray& given = *surah.Member("verses")->array();
    std::string expected;
    for (const JsonValue& verse : given) {
      const int v = static_cast<int>(*verse.Member("id")->number());
      ++verses;
      if (!expected.empty()) expected += ' ';
      expected += *verse.Member("text")->string() + " " + store::EndOfVerseMark(v);
      if (v < store::VerseCount(s) || v == static_cast<int>(given.size())) {
        const int shown = std::min(v, static_cast<int>(store::VerseCount(s)));
        ASSERT_TRUE(arabic.ReadVerse(s, shown, line)) << s << ":" << shown;
        ASSERT_EQ(line, expected + "\r\n") << s << ":" << shown;
        expected.clear();
      }
    }
  }
  EXPECT_EQ(verses, 6236);
  ASSERT_TRUE(arabic.ReadVerse(2, 282, line));
  EXPECT_GT(line.size(), static_cast<size_t>(store::kMaxLineBytes));
}

}  // namespace
}  // namespace importer
