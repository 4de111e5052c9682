// Themes as a document: every reference with its verse's Arabic, Latin and
// translation, a reference that names no verse listed with its note, the
// Arabic and Latin files read only when whole, and the HTML page.
#include "reader/theme_document.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace reader {
namespace {

using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// A file in QURAN.DAT's layout whose line of s:v is `prefix` s:v.
std::string LayoutFile(const std::string& prefix, int short_surah = 0) {
  std::string text;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    text += "# " + std::to_string(s) + "\r\n";
    // The default 0 matches no surah and gives a whole file. With 5, surah 5 loses its last verse
    // while every "# n" header stays in place.
    const int count = store::VerseCount(s) - (s == short_surah ? 1 : 0);
    for (int v = 1; v <= count; ++v)
      text += prefix + std::to_string(s) + ":" + std::to_string(v) + "\r\n";
  }
  return text;
}

// Each test runs inside its own temporary folder, which holds tema.tma and is also the working
// directory. Theme references come from that file and verse texts from the sources built here.
// cwd_ and files_ are made from dir_, so dir_ has to be declared first.
class ThemeDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The keys of Sabar cover the ways a reference can go: a real verse, a number beyond the 286
    // verses of surah 2, a word, and a real verse whose translation cannot be read. The name of
    // the second theme carries single-byte Windows-1252 quotes.
    WriteBytes("tema.tma",
               "[Sabar]\r\n1=2:153\r\n2=2:300\r\n3=sabar\r\n4=3:200\r\n\r\n"
               "[Syukur \x93kecil\x94]\r\n1=14:7\r\n");
  }
  VerseSources Sources() {
    VerseSources sources;
    // The text holds markup characters, Windows-1252 quotes and its own reference at the end, so
    // escaping, conversion to UTF-8 and the removal of that ending all show in the results.
    sources.translation = [](store::VerseRef v) -> std::optional<std::string> {
      if (v.surah == 3) return std::nullopt;  // a data file cut short
      const std::string ref = std::to_string(v.surah) + ":" + std::to_string(v.verse);
      return "Terjemah <" + ref + "> & \x93kutip\x94 (QS. " + ref + ")";
    };
    // Arabic is given for 2:153 alone and Latin for no verse, so a found verse with a missing part
    // is covered as well.
    sources.arabic = {{{2, 153}, "يَا أَيُّهَا"}};
    return sources;
  }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  ThemeFiles files_{"kalimo.ini", dir_.path()};
};

TEST_F(ThemeDocumentTest, EveryReferenceIsListedInKeyOrderWithItsVerseOrANote) {
  const std::vector<ThemeSection> sections = CollectThemes(files_, {"Sabar"}, Sources());
  ASSERT_EQ(sections.size(), 1u);
  const std::vector<ThemeVerse>& verses = sections[0].verses;
  ASSERT_EQ(verses.size(), 4u);
  EXPECT_EQ(verses[0].reference, "2:153");
  EXPECT_TRUE(verses[0].found);
  EXPECT_EQ(verses[0].arabic, "يَا أَيُّهَا");
  EXPECT_EQ(verses[0].latin, "");
  // The closing "(QS. 2:153)" is cut and the quotes are UTF-8 now, but < and & are still plain;
  // VerseHtml escapes them.
  EXPECT_EQ(verses[0].translation, "Terjemah <2:153> & “kutip”");
  // 3:200 is a real verse, yet it counts as not found because its translation came back
  // empty-handed.
  for (size_t i : {1u, 2u, 3u}) EXPECT_FALSE(verses[i].found) << verses[i].reference;
  // The empty Latin text leaves no paragraph behind, and the reference gets a paragraph of its own
  // in place of the one cut from the translation.
  EXPECT_EQ(VerseHtml(verses[0]),
            "<p dir=\"rtl\" lang=\"ar\" style=\"font-family: 'Amiri Quran', 'Amiri', serif; "
            "font-size: 20pt; text-align: right\">يَا أَيُّهَا</p>"
            "<p style=\"\">Terjemah &lt;2:153&gt; &amp; “kutip”</p>"
            "<p style=\"text-align: right; color: #555555\">(QS. 2:153)</p>");
  EXPECT_EQ(VerseHtml(verses[1]),
            "<p style=\"color: #a00000\">2:300 (rujukan ini tidak menunjuk ayat)</p>");
}

TEST_F(ThemeDocumentTest, SeveralThemesMakeOnePageWithItsContents) {
  const std::string one = ThemesHtml(CollectThemes(files_, {"Sabar"}, Sources()));
  EXPECT_EQ(one.find("<nav>"), std::string::npos);
  EXPECT_NE(one.find("<title>Sabar</title>"), std::string::npos);
  const std::string all =
      ThemesHtml(CollectThemes(files_, {"Sabar", "Syukur \x93kecil\x94"}, Sources()));
  // Anchors are numbered by the theme's position from 1, so a name with quotes or blanks does not
  // get into a link target.
  const size_t contents = all.find(
      "<nav>\n<h1>Daftar isi</h1>\n"
      "<p><a href=\"#tema-1\">Sabar</a></p>\n"
      "<p><a href=\"#tema-2\">Syukur “kecil”</a></p>\n</nav>\n");
  ASSERT_NE(contents, std::string::npos) << all;
  const size_t first = all.find("<h1 id=\"tema-1\">Sabar</h1>");
  const size_t second = all.find("<h1 id=\"tema-2\">Syukur “kecil”</h1>");
  const size_t last_verse = all.find("Terjemah &lt;14:7&gt;");
  EXPECT_LT(contents, first);
  EXPECT_LT(first, second);
  EXPECT_LT(second, last_verse);
  EXPECT_NE(all.find("break-inside: avoid"), std::string::npos);
  EXPECT_NE(all.find("size: A4"), std::string::npos);
}

TEST_F(ThemeDocumentTest, ALayoutFileIsReadOnlyWhenWhole) {
  const std::set<std::pair<int, int>> wanted =
      WantedVerses(files_, {"Sabar", "Syukur \x93kecil\x94"});
  // 2:300 and "sabar" name no verse and are left out. 3:200 is in, since this set is made from the
  // references alone, without asking for a translation.
  EXPECT_EQ(wanted, (std::set<std::pair<int, int>>{{2, 153}, {3, 200}, {14, 7}}));
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
    size_t lines;
  };
  // Each damaged file still has good lines for 2:153 and 3:200 before the damage, but the expected
  // count is 0: one wrong verse count anywhere withholds the whole file. The last row cuts the
  // text at the header of surah 114.
  const Case cases[] = {
      {"missing", "", 0},
      {"whole", LayoutFile("latin "), 3},
      {"a verse short in surah 5", LayoutFile("latin ", 5), 0},
      {"a verse too many at the end", LayoutFile("latin ") + "lebih\r\n", 0},
      {"a surah missing", LayoutFile("latin ").substr(0, LayoutFile("latin ").rfind("# 114")), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("LATIN.DAT");
    // Written in lower case and read through kLatinFileName.
    if (!c.bytes.empty()) WriteBytes("latin.dat", c.bytes);
    const auto lines = ReadLayoutFile(kLatinFileName, wanted);
    EXPECT_EQ(lines.size(), c.lines);
    if (c.lines > 0) {
      EXPECT_EQ(lines.at({14, 7}), "latin 14:7");
    }
    // Removing a file that is not there is no error, so the "missing" row passes here too.
    std::filesystem::remove("latin.dat");
  }
}

}  // namespace
}  // namespace reader
