// The history as the dialog lists it and exports it: newest first, a record
// whose verse holds another line marked, the first words of long lines.
#include "reader/correction_history.h"

#include <gtest/gtest.h>

#include <map>

namespace reader {
namespace {

const store::Correction kFirst = {"2027-01-01 08:30:00", {2, 153}, "Hai", "Wahai"};
const store::Correction kSecond = {
    "2027-01-02 09:15:42", {114, 6}, "dari jin", "dari (golongan) jin"};

TEST(CorrectionHistoryTest, RowsAreNewestFirstAndSayWhetherTheVerseHoldsTheNewLine) {
  // 2:153 holds the new line, 114:6 another one; a verse that cannot be read
  // holds nothing.
  std::map<std::pair<int, int>, std::string> lines = {{{2, 153}, "Wahai"}, {{114, 6}, "dari jin"}};
  const auto read = [&](store::VerseRef v) -> std::optional<std::string> {
    const auto at = lines.find({v.surah, v.verse});
    if (at == lines.end()) return std::nullopt;
    return at->second;
  };
  const std::vector<HistoryRow> rows = HistoryRows({kFirst, kSecond}, read);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].record, kSecond);
  EXPECT_FALSE(rows[0].holds);
  EXPECT_EQ(rows[1].record, kFirst);
  EXPECT_TRUE(rows[1].holds);
  lines.clear();
  EXPECT_FALSE(HistoryRows({kFirst}, read)[0].holds);

  EXPECT_EQ(RowText(rows[0]), "* 114:6     2027-01-02 09:15   dari jin | dari (golongan) jin");
  EXPECT_EQ(RowText(rows[1]), "   2:153     2027-01-01 08:30   Hai | Wahai");
  EXPECT_EQ(HistoryText(rows),
            "Riwayat koreksi (KOREKSI.LOG)\r\n"
            "=============================\r\n"
            "\r\n"
            "QS. 114:6, 2027-01-02 09:15:42\r\n"
            "  lama: dari jin\r\n"
            "  baru: dari (golongan) jin\r\n"
            "  (ayat ini kini berisi teks lain)\r\n"
            "\r\n"
            "QS. 2:153, 2027-01-01 08:30:00\r\n"
            "  lama: Hai\r\n"
            "  baru: Wahai\r\n"
            "\r\n");
}

TEST(CorrectionHistoryTest, FirstWordsCutBetweenWords) {
  struct Case {
    const char* line;
    size_t max;
    const char* words;
  };
  const Case cases[] = {
      {"Hai orang-orang yang beriman", 28, "Hai orang-orang yang beriman"},
      {"Hai orang-orang yang beriman", 20, "Hai orang-orang yang ..."},  // a word ends there
      {"Hai orang-orang yang beriman", 19, "Hai orang-orang ..."},       // cut at a blank
      {"Hai orang-orang yang beriman", 15, "Hai orang-orang ..."},
      {"Haiorang-orangyangberiman", 10, "Haiorang-o ..."},  // one word: cut in it
      {"", 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(" / ") + std::to_string(c.max));
    EXPECT_EQ(FirstWords(c.line, c.max), c.words);
  }
}

}  // namespace
}  // namespace reader
