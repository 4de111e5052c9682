// Browsing steps over hit files written by the tests, the result list read
// back, and the stored hit total.
#include "reader/hit_files.h"

#include <gtest/gtest.h>

#include <string>

#include "reader/reader_state.h"
#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;
using Kind = HitStep::Kind;

TEST(NextHitNumberTest, StartsAtOneAndGoesRoundAtBothEnds) {
  // With no hit viewed yet, both directions start at 1. Otherwise the number goes round: on from 3
  // of 3 gives 1, back from 1 of 3 gives 3, and a single hit always leads to itself.
  const struct {
    int32_t current, total;
    bool backward;
    int32_t next;
  } cases[] = {
      {kNoHitViewed, 3, false, 1},
      {kNoHitViewed, 3, true, 1},
      {1, 3, false, 2},
      {3, 3, false, 1},
      {1, 3, true, 3},
      {2, 3, true, 1},
      {1, 1, false, 1},
      {1, 1, true, 1},
      {199999, 200000, false, 200000},
      {200000, 200000, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + (c.backward ? " back" : " on"));
    EXPECT_EQ(NextHitNumber(c.current, c.total, c.backward), c.next);
  }
}

TEST(StepHitRecordTest, ReadsTheHitFromTheStartOfTheFile) {
  TempDir dir;
  WorkingDirectory cwd(dir.path());
  // The first line comes back as the step's length. It is not the number of records, of which
  // there are three here.
  WriteBytes("FUNDNUM.LST", "4\r\n2,5,17\r\n2,5,40\r\n3,12,0\r\n");
  HitStep step = StepHitRecord(3, kNoHitViewed, true);
  EXPECT_EQ(step.kind, Kind::kFound);
  EXPECT_EQ(step.hit, 1);
  EXPECT_EQ(step.length, 4);
  EXPECT_EQ(step.record, (HitRecord{2, 5, 17}));
  // Going back from hit 1 of 3 wraps to 3, so the reader has to pass two records to reach 3,12,0.
  step = StepHitRecord(3, 1, true);
  EXPECT_EQ(step.hit, 3);
  EXPECT_EQ(step.record, (HitRecord{3, 12, 0}));
  EXPECT_EQ(StepHitRecord(3, 1, false).record, (HitRecord{2, 5, 40}));

  // A total beyond the file's records: the number moves, nothing is found.
  step = StepHitRecord(5, 3, false);
  EXPECT_EQ(step.kind, Kind::kRecordMissing);
  EXPECT_EQ(step.hit, 4);

  // A total of 0 is answered as no hits while the file is still there. Only after its removal does
  // a valid total give the missing-file result.
  EXPECT_EQ(StepHitRecord(0, 1, false).kind, Kind::kNoHits);
  std::remove("FUNDNUM.LST");
  EXPECT_EQ(StepHitRecord(3, 1, false).kind, Kind::kHitFileMissing);
}

TEST(ReadResultListTest, GivesTheBytesAsTheyAre) {
  TempDir dir;
  WorkingDirectory cwd(dir.path());
  EXPECT_FALSE(ReadResultList().has_value());
  // The text stops inside a bracket with no line end after it, so any trimming, completing or
  // line-end conversion would show.
  const std::string list = "[ mencari kata: \"a\" ]\r\n\r\n(1) Al-Faatihah: 1, \r\n\r\n[ jumlah";
  WriteBytes("tabel.lst", list);
  EXPECT_EQ(ReadResultList(), list);
}

TEST(ParseHitTotalTest, OnlyANumberCounts) {
  // Signs and trailing letters make the whole text count as 0, not just its odd part. 2147483647
  // is the largest int32_t and is kept; 99999999999 does not fit and gives 0.
  const struct {
    const char* text;
    int32_t total;
  } cases[] = {
      {"0", 0},
      {"12", 12},
      {"196620", 196620},
      {"", 0},
      {"-3", 0},
      {"+3", 0},
      {"12x", 0},
      {"x", 0},
      {"2147483647", 2147483647},
      {"99999999999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseHitTotal(c.text), c.total);
  }
}

}  // namespace
}  // namespace reader
