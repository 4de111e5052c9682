// Checks the Latin reading on the real package when the test run has
// imported it (KALIMORA_REAL_TEXT, KALIMORA_QURAN_JSON as for the Arabic):
// every verse has its reading, no sign of the Arabic is left unknown, and
// LATIN.DAT holds what the rules make. Without them the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "store/latin_reading.h"
#include "tests/support/temp_dir.h"
#include "tools/import/latin_file.h"
#include "tools/import/translation.h"

namespace importer {
namespace {

using testing_support::ReadBytes;

TEST(LatinRealTextTest, EveryVerseHasItsReadingAndNoSignIsUnknown) {
  const char* folder = std::getenv("KALIMORA_REAL_TEXT");
  const char* package = std::getenv("KALIMORA_QURAN_JSON");
  if (folder == nullptr || package == nullptr ||
      !std::filesystem::exists(std::string(folder) + "/LATIN.DAT")) {
    GTEST_SKIP() << "KALIMORA_REAL_TEXT and KALIMORA_QURAN_JSON do not name an imported package";
  }
  const LoadResult loaded = LoadQuranJson(ReadBytes(std::string(package) + "/dist/quran_id.json"));
  ASSERT_TRUE(loaded.source) << loaded.error;
  int verses = 0;
  for (const SourceSurah& surah : loaded.source->surahs) {
    for (const std::string& arabic : surah.arabic) {
      ++verses;
      store::LatinReport report;
      EXPECT_FALSE(store::LatinReading(arabic, &report).empty()) << surah.number << ":" << verses;
      EXPECT_TRUE(report.unknown.empty()) << surah.number << ":" << verses;
    }
  }
  EXPECT_EQ(verses, 6236);
  const LatinFile latin = BuildLatinFile(*loaded.source);
  EXPECT_TRUE(latin.data.errors.empty());
  EXPECT_TRUE(latin.unknown.empty()) << latin.first_unknown_verse;
  EXPECT_EQ(ReadBytes(std::string(folder) + "/LATIN.DAT"), latin.data.bytes);
  // How many verses use each rule, for whoever reads the test's log.
  for (size_t rule = 0; rule < latin.verses_by_rule.size(); ++rule) {
    std::cout << store::LatinRuleName(static_cast<store::LatinRule>(rule)) << ": "
              << latin.verses_by_rule[rule] << " verses\n";
  }
}

}  // namespace
}  // namespace importer
