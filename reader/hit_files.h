#pragma once
// The hit files that the last word search leaves in the working directory,
// both with CR LF line ends, and what browsing reads back from them.
//
//   fundnum.lst  the pattern length L, then one hit record per hit in the
//                order found: surah, verse, byte offset of the occurrence in
//                the verse line (0-based). For "kata" found in 2:5 at bytes
//                17 and 40 and in 3:12 at byte 0:
//                  "4\r\n2,5,17\r\n2,5,40\r\n3,12,0\r\n"
//   tabel.lst    the result list: a header with the pattern, per surah with
//                hits its number and name, the verses with hits once each,
//                and a footer with the hit total:
//                  "[ mencari kata: \"kata\" ]\r\n\r\n(2) Al-Baqarah: 5, "
//                  "\r\n\r\n(3) Ali-'Imran: 12, \r\n\r\n[ jumlah temuan kata: 3 ]"
//
// Browsing reads fundnum.lst from its start at every step and keeps nothing
// of it between steps, so it works the same after the reader was restarted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reader {

inline constexpr char kHitFileName[] = "fundnum.lst";
inline constexpr char kListFileName[] = "tabel.lst";

// Where a search writes and browsing reads; tests point them elsewhere.
struct HitFileNames {
  std::string hits = kHitFileName;
  std::string list = kListFileName;
};

struct HitRecord {
  int surah = 0;
  int verse = 0;
  int offset = 0;
  friend bool operator==(const HitRecord&, const HitRecord&) = default;
};

// The hit number a browsing step goes to from `current`: 1 from the number
// before the first hit (kNoHitViewed) in either direction, else one back or
// forward, going round at both ends of 1..total.
//   NextHitNumber(-111, 3, true) ⇒ 1   NextHitNumber(1, 3, true) ⇒ 3
//   NextHitNumber(3, 3, false) ⇒ 1
int32_t NextHitNumber(int32_t current, int32_t total, bool backward);

struct HitStep {
  enum class Kind {
    kNoHits,          // the total is 0; nothing changes
    kHitFileMissing,  // fundnum.lst cannot be opened; nothing changes
    kRecordMissing,   // the file ends before the hit; only `hit` applies
    kFound,
  };
  Kind kind = Kind::kNoHits;
  int32_t hit = 0;  // the new current hit number
  int length = 0;   // L, line 1 of the file
  HitRecord record;
};

// One browsing step over the hit file `name`.
HitStep StepHitRecord(int32_t total, int32_t current, bool backward,
                      const std::string& name = kHitFileName);

// The whole of the result list `name` as its bytes; nothing when it cannot
// be read.
std::optional<std::string> ReadResultList(const std::string& name = kListFileName);

// A hit total as stored in the settings file: decimal digits that fit, else
// 0 ("", "-3", "12x" and "99999999999" all give 0).
int32_t ParseHitTotal(std::string_view text);

// The hit total and the hit being viewed in section "Data" of the settings
// file (CariTextTotal, SedangLihatNomer); false when they could not be
// written.
bool StoreHitPosition(const std::string& settings_path, int32_t total, int32_t current);

// What the last search left, as start-up reads it back: the hit file with
// its hit records and its pattern length, and whether the result list is of
// the same search (its header names a pattern of that length and its footer
// that total). A search that was killed between putting the list and the
// hit file in place leaves a list of another search.
//   "4\r\n2,5,17\r\n3,12,0\r\n" beside a list of "kata" with 2 hits
//     ⇒ records 2, length 4, list_matches
struct HitFilesFound {
  bool hits = false;  // the hit file is there and could be counted
  int32_t records = 0;
  int length = 0;
  bool list = false;  // the result list is there
  bool list_matches = false;
};
HitFilesFound FindHitFiles(const HitFileNames& files = {});

}  // namespace reader
