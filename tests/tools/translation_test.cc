/*
 * Runs an import in memory: the loaders turn JSON or a verse table into a Source, and the builders
 * turn a Source into the bytes of a data file or a list of errors. The builder tests start from
 * the complete synthetic source of FullSource or WithArabic and then change a few spots, so that a
 * difference can be traced to its cause. Indexes into surahs and verses count from 0 while
 * messages and references count from 1, so surahs[2].verses[4] is verse 3:5. Expected strings are
 * compared byte for byte, which makes wording and line ends part of what is tested.
 */
#include "tools/import/translation.h"

#include <gtest/gtest.h>

#include "store/scripture.h"
#include "store/tables.h"

namespace importer {
namespace {

// A source with every verse the table counts; surah 80 has the 42 verses of
// published texts.
Source FullSource() {
  Source source;
  for (int s = 1; s <= store::kSurahCount; ++s) {
    SourceSurah surah{s, "Surat " + std::to_string(s), {}, {}, {}};
    // The table counts 40 verses in surah 80, so 41 and 42 are surplus and exercise the folding
    // into the last counted verse.
    const int count = s == 80 ? 42 : store::VerseCount(s);
    for (int v = 1; v <= count; ++v) surah.verses.push_back("ayat " + std::to_string(v));
    source.surahs.push_back(std::move(surah));
  }
  return source;
}

TEST(BuildDataFileTest, WritesHeadersVersesAndReferencesWithCrLf) {
  Source source = FullSource();
  source.surahs[0].name = "Al-F\xC4\x81tihah";  // ā
  // The literal is split because the A of Allah is a hex digit and would otherwise be read as part
  // of the \x98 escape. In the output the tab becomes a space, the curly quotes become single
  // Windows-1252 bytes and the line end is removed.
  source.surahs[0].verses[0] =
      "Dengan\tnama \xE2\x80\x98"
      "Allah\xE2\x80\x99\r\n";
  const DataFile data = BuildDataFile(source);
  ASSERT_TRUE(data.errors.empty());
  const std::string start =
      "#1 Al-Fatihah\r\nDengan nama \x91"
      "Allah\x92 (QS. 1:1)\r\nayat 2 (QS. 1:2)\r\n";
  EXPECT_EQ(data.bytes.substr(0, start.size()), start);
  // The source holds two verses more than the table, yet the count equals the table's total
  // because the surplus shares a line.
  EXPECT_EQ(data.verse_lines.size(), static_cast<size_t>(store::kVerseTotal));
  // The tail is 20 bytes, 18 of text and reference plus CR and LF, so nothing follows the last
  // verse.
  EXPECT_EQ(data.bytes.substr(data.bytes.size() - 20), "ayat 6 (QS. 114:6)\r\n");
}

TEST(BuildDataFileTest, FoldsVersesTheTableDoesNotCountIntoItsLastVerse) {
  const DataFile data = BuildDataFile(FullSource());
  ASSERT_TRUE(data.errors.empty());
  // A folded line ends in one reference for the whole range, and the header of surah 81 must come
  // right after it.
  EXPECT_NE(
      data.bytes.find("\r\nayat 39 (QS. 80:39)\r\nayat 40 ayat 41 ayat 42 (QS. 80:40-42)\r\n#81"),
      std::string::npos);
}

TEST(BuildDataFileTest, RefusesWhatWouldBreakTheReadersLayout) {
  // Each change makes a single fault, since the loop demands exactly one error. The lambdas
  // capture nothing, which lets them convert to a plain function pointer. The over-long verse
  // shows what the limit covers: 1720 letters, 11 bytes for the space and the reference and 2 for
  // CR LF make 1733, so 1714 letters would be the most for 2:10. A fault in a surplus verse is
  // reported under its source number, 80:42, not under the 80:40 it is folded into.
  const struct {
    const char* name;
    void (*change)(Source&);
    // Letters are counted with repeats but only the first three are listed: the Arabic verse has
    // 7, the lam twice. Of several control characters only the first is named, as the bell case
    // shows.
    const char* error;
  } cases[] = {
      {"hash in a verse", [](Source& s) { s.surahs[2].verses[4] = "no. #5"; },
       "verse 3:5 holds a '#', which marks the start of a surah"},
      {"over-long verse", [](Source& s) { s.surahs[1].verses[9] = std::string(1720, 'x'); },
       "verse 2:10 is 1733 bytes long, more than 1727"},
      {"missing verse", [](Source& s) { s.surahs[3].verses.pop_back(); },
       "surah 4 has 175 verses, not 176"},
      {"missing surah", [](Source& s) { s.surahs.pop_back(); },
       "the source has 113 surahs, not 114"},
      {"NUL in a verse", [](Source& s) { s.surahs[1].verses[2] = std::string("a\0b", 3); },
       "verse 2:3 holds the control character U+0000"},
      {"other control characters",
       [](Source& s) { s.surahs[1].verses[2] = "bell\a, then \xC2\x85"; },
       "verse 2:3 holds the control character U+0007"},
      {"C1 control", [](Source& s) { s.surahs[1].verses[2] = "next line \xC2\x85"; },
       "verse 2:3 holds the control character U+0085"},
      {"Arabic letters",
       [](Source& s) { s.surahs[0].verses[0] = "\u0628\u0633\u0645 \u0627\u0644\u0644\u0647"; },
       "verse 1:1 has 7 letters with no Windows-1252 or plain form (U+0628, U+0633, U+0645, ...)"},
      {"a letter folded into the last verse", [](Source& s) { s.surahs[79].verses[41] = "\u03A9"; },
       "verse 80:42 has 1 letter with no Windows-1252 or plain form (U+03A9)"},
      {"a surah name",
       [](Source& s) { s.surahs[2].name = "\u0622\u0644 \u0639\u0645\u0631\u0627\u0646"; },
       "the name of surah 3 has 7 letters with no Windows-1252 or plain form (U+0622, U+0644, "
       "U+0639, ...)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh source for each case keeps one change from reaching the next.
    Source source = FullSource();
    c.change(source);
    const DataFile data = BuildDataFile(source);
    // ASSERT ends the test here, before errors[0] could be read from an empty list.
    ASSERT_EQ(data.errors.size(), 1u);
    EXPECT_EQ(data.errors[0], c.error);
  }
}

TEST(DropFootnoteMarkersTest, DropsDigitsGluedToAWordOrAMarkAndKeepsNumbersAndParentheses) {
  // In these cases the text before the digits decides. A word, or a mark that itself follows a
  // word, makes the "8)" of "kafir,8)" a marker; a comma after a digit, as in "2,5)", a space, a
  // hyphen or an opening parenthesis does not. One closing parenthesis goes with the digits, so
  // "488))" leaves one behind, and "107)Allah" leaves a space so that the words do not run
  // together.
  const struct {
    const char* text;
    const char* kept;
    // Counts markers, not characters: a text with 298), 299) and 301) gives 3.
    int dropped;
  } cases[] = {
      {"dan menginfakkan6) sebagian", "dan menginfakkan sebagian", 1},
      {"orang-orang kafir,8) sama saja", "orang-orang kafir, sama saja", 1},
      {"Kursi-Nya96) meliputi", "Kursi-Nya meliputi", 1},
      {"peringatan717) dan", "peringatan dan", 1},
      {"(Tidak!878) Demi bulan", "(Tidak! Demi bulan", 1},
      {"lagi (Taurat)338) segala", "lagi (Taurat) segala", 1},
      {"sebutan (nama)mu914) bagimu", "sebutan (nama)mu bagimu", 1},
      {"ketika ruá¸¥"
       "894) dan",
       "ketika ruá¸¥ dan", 1},
      {"sedekah.107)Allah", "sedekah. Allah", 1},
      {"berdiri488)) lalu", "berdiri) lalu", 1},
      {"BahÄ«rah,298) SÄibah,299) dan HÄm.301)", "BahÄ«rah, SÄibah, dan HÄm.", 3},
      // What is no marker stays as it is.
      {"(lihat QS. 2:255) dan (QS.36:11)", "(lihat QS. 2:255) dan (QS.36:11)", 0},
      {"sebanyak (1.000) dan 2,5) atau (1/3)", "sebanyak (1.000) dan 2,5) atau (1/3)", 0},
      {"dua (2) kali, (ke-2) dan [3)", "dua (2) kali, (ke-2) dan [3)", 0},
      {"yaitu: 1) salat, 2) zakat", "yaitu: 1) salat, 2) zakat", 0},
      {"7) di awal, 40 hari, 99 nama", "7) di awal, 40 hari, 99 nama", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int dropped = 0;
    EXPECT_EQ(DropFootnoteMarkers(c.text, dropped), c.kept);
    EXPECT_EQ(dropped, c.dropped);
  }
}

TEST(BuildDataFileTest, LeavesFootnoteMarkersOutAndCountsThem) {
  Source source = FullSource();
  // One marker each in 2:3 and 2:6 and two in 80:42 make 4 markers in 3 verses. Verse 2:7 holds
  // real numbers that must stay, and the "(QS. 2:5)" inside 2:6 has to survive beside the
  // reference the builder appends.
  source.surahs[1].verses[2] = "dan menginfakkan6) sebagian rezeki";
  source.surahs[1].verses[5] = "(Sesungguhnya orang-orang kafir,8) sama saja (QS. 2:5)";
  source.surahs[1].verses[6] = "seribu (1.000) tahun, dua (2) kali";
  source.surahs[79].verses[41] = "akhir41) dan akhir42)";  // folded into 80:40
  const DataFile data = BuildDataFile(source);
  ASSERT_TRUE(data.errors.empty());
  EXPECT_NE(data.bytes.find("\r\ndan menginfakkan sebagian rezeki (QS. 2:3)\r\n"
                            "ayat 4 (QS. 2:4)\r\nayat 5 (QS. 2:5)\r\n"
                            "(Sesungguhnya orang-orang kafir, sama saja (QS. 2:5) (QS. 2:6)\r\n"
                            "seribu (1.000) tahun, dua (2) kali (QS. 2:7)\r\n"),
            std::string::npos);
  EXPECT_NE(data.bytes.find("\r\nayat 40 ayat 41 akhir dan akhir (QS. 80:40-42)\r\n"),
            std::string::npos);
  EXPECT_EQ(data.markers_dropped, 4);
  EXPECT_EQ(data.verses_with_markers, 3);
  EXPECT_EQ(data.first_marked_verse, "2:3");
  // RunImport prints its note on footnote markers only for a count above 0.
  EXPECT_EQ(BuildDataFile(FullSource()).markers_dropped, 0);
}

// FullSource with the Arabic of every verse: "ب" and the verse number.
Source WithArabic() {
  Source source = FullSource();
  for (SourceSurah& surah : source.surahs) {
    surah.arabic_name = "\u0633\u0648\u0631\u0629 " + std::to_string(surah.number);  // سورة
    // The loop follows the source's verses, not the table, so surah 80 gets 42 Arabic entries,
    // parallel to its translation.
    for (size_t v = 1; v <= surah.verses.size(); ++v) {
      surah.arabic.push_back("\u0628" + std::to_string(v));
    }
  }
  return source;
}

TEST(BuildArabicFileTest, WritesTheArabicWithEndOfVerseMarksInTheSameLayout) {
  Source source = WithArabic();
  source.surahs[0].arabic_name = "\u0627\u0644\u0641\u0627\u062A\u062D\u0629";  // الفاتحة
  // The thin space U+2009 inside the verse must be kept, while the newline at its end goes.
  source.surahs[0].arabic[0] =
      "\u0628\u0650\u0633\u06E1\u0645\u0650\u2009\u0671\u0644\u0644\u0651\u064E\u0647\u0650\n";
  // As long as 2:282 is in the published text: the Arabic file has no limit.
  source.surahs[1].arabic[281] = std::string(2240, 'x');
  ASSERT_TRUE(HasArabic(source));
  const DataFile arabic = BuildArabicFile(source);
  ASSERT_TRUE(arabic.errors.empty()) << arabic.errors[0];
  // In place of a "(QS. 1:1)" reference the line ends in U+06DD and the verse number in
  // Arabic-Indic digits, so verse 2 ends in U+0662.
  const std::string start =
      "#1 \u0627\u0644\u0641\u0627\u062A\u062D\u0629\r\n"
      "\u0628\u0650\u0633\u06E1\u0645\u0650\u2009\u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
      "\u06DD\u0661\r\n"
      "\u06282 \u06DD\u0662\r\n";
  EXPECT_EQ(arabic.bytes.substr(0, start.size()), start);
  EXPECT_EQ(arabic.verse_lines.size(), static_cast<size_t>(store::kVerseTotal));
  // Surah 1 fills entries 0 to 6, so 2:282 is entry 7 + 281 = 288. The entries carry no line end.
  // A line of this length would be refused in the translation, which stops at 1727 bytes.
  EXPECT_EQ(arabic.verse_lines[7 + 281], std::string(2240, 'x') + " " + store::EndOfVerseMark(282));
  // The verses of 80 the table does not count, each with its own mark.
  EXPECT_NE(arabic.bytes.find("\r\n\u062839 \u06DD\u0663\u0669\r\n"
                              "\u062840 \u06DD\u0664\u0660 \u062841 \u06DD\u0664\u0661 "
                              "\u062842 \u06DD\u0664\u0662\r\n#81 "),
            std::string::npos);
  // Ten bytes: three two-byte characters, the "6", a space, CR and LF.
  EXPECT_EQ(arabic.bytes.substr(arabic.bytes.size() - 10), "\u06286 \u06DD\u0666\r\n");
  // The translation is the same with or without the Arabic beside it.
  EXPECT_EQ(BuildDataFile(source).bytes, BuildDataFile(FullSource()).bytes);
}

TEST(BuildArabicFileTest, RefusesVersesWithoutArabicOrWhatWouldBreakTheLayout) {
  // A text of nothing but a space counts as missing. Clearing a whole surah gives one error for
  // the surah, not one for each of its six verses. The entry taken from 80:42 is missed although
  // the table stops at 40, because the surplus verses are folded in and not left out.
  const struct {
    const char* name;
    void (*change)(Source&);
    const char* error;
  } cases[] = {
      {"a verse without Arabic", [](Source& s) { s.surahs[2].arabic[4] = " "; },
       "verse 3:5 has no Arabic text"},
      {"a surah without Arabic", [](Source& s) { s.surahs[113].arabic.clear(); },
       "surah 114 has no Arabic text"},
      {"a folded verse without Arabic", [](Source& s) { s.surahs[79].arabic.pop_back(); },
       "verse 80:42 has no Arabic text"},
      {"a hash", [](Source& s) { s.surahs[2].arabic[4] = "\u0628 #"; },
       "the Arabic of verse 3:5 holds a '#', which marks a surah"},
      {"a control character", [](Source& s) { s.surahs[2].arabic[4] = "\u0628\a"; },
       "the Arabic of verse 3:5 holds the control character U+0007"},
      {"a name with a hash", [](Source& s) { s.surahs[5].arabic_name = "#6"; },
       "the Arabic name of surah 6 holds a '#', which marks a surah"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Source source = WithArabic();
    c.change(source);
    const DataFile arabic = BuildArabicFile(source);
    ASSERT_EQ(arabic.errors.size(), 1u);
    EXPECT_EQ(arabic.errors[0], c.error);
  }
  // RunImport relies on this answer to decide whether to write an Arabic file nobody asked for.
  EXPECT_FALSE(HasArabic(FullSource()));
}

TEST(LoadQuranJsonTest, ReadsSurahNamesAndVersesInOrder) {
  const LoadResult r = LoadQuranJson(R"([{"id":1,"transliteration":"Al-Fatihah",
      "translation":"Pembukaan","verses":[{"id":1,"translation":"A"},{"id":2,"translation":"B"}]}])");
  ASSERT_TRUE(r.source) << r.error;
  // The translated name follows the transliterated one in parentheses.
  EXPECT_EQ(r.source->surahs[0].name, "Al-Fatihah (Pembukaan)");
  EXPECT_EQ(r.source->surahs[0].verses, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(r.source->surahs[0].arabic_name, "");
  EXPECT_TRUE(r.source->surahs[0].arabic.empty());

  // The Arabic beside the translation, where the source has it.
  const LoadResult arabic = LoadQuranJson(R"([{"id":1,"name":"\u0627","verses":[
      {"id":1,"text":7,"translation":"A"},{"id":2,"text":"\u0628","translation":"B"}]}])");
  ASSERT_TRUE(arabic.source) << arabic.error;
  EXPECT_EQ(arabic.source->surahs[0].arabic_name, "\u0627");
  // The number 7 is not a string, so verse 1 gets an empty entry; with no entry at all, the Arabic
  // of verse 2 would slip into its place.
  EXPECT_EQ(arabic.source->surahs[0].arabic, (std::vector<std::string>{"", "\u0628"}));

  // Verse ids have to start at 1, so a lone verse 2 is refused, not renumbered.
  EXPECT_EQ(LoadQuranJson(R"([{"id":1,"verses":[{"id":2,"translation":"B"}]}])").error,
            "surah 1: verse 2 out of order");
  EXPECT_EQ(LoadQuranJson(R"({"id":1})").error, "the document is not an array of surahs");
  EXPECT_EQ(LoadQuranJson("[").error, "not valid JSON (offset 1: unexpected end)");
}

TEST(LoadQuranJsonTest, SkipsAByteOrderMarkAndRefusesWhatIsNotUtf8) {
  const LoadResult r =
      LoadQuranJson("\xEF\xBB\xBF[{\"id\":1,\"verses\":[{\"id\":1,\"translation\":\"A\"}]}]");
  ASSERT_TRUE(r.source) << r.error;
  EXPECT_EQ(r.source->surahs[0].verses[0], "A");
  // Bytes are counted from 1 within the line: 12 come before \xE9, which makes it byte 13. A
  // skipped byte-order mark still counts, so in the next check \xE9 is byte 6, after the three
  // bytes of the mark, the bracket and the quote.
  EXPECT_EQ(LoadQuranJson("[{\"id\":1,\n \"name\":\"caf\xE9\"}]").error,
            "line 2, byte 13: not valid UTF-8");
  EXPECT_EQ(LoadQuranJson("\xEF\xBB\xBF[\"\xE9\"]").error, "line 1, byte 6: not valid UTF-8");
}

TEST(LoadQuranJsonTest, NumbersThatAreNoWholeIntRangeNumberAreRefused) {
  // 1e10 is whole but exceeds an int, and 1e999 overflows a double to infinity. The range has to
  // be checked before the conversion to int, which is undefined for such values. A quoted "1" is
  // no number and is reported like an absent field.
  const struct {
    const char* id;
    const char* error;
  } cases[] = {
      {"1e10", "\"id\" 1e+10 is not a whole number in range"},
      {"-1e300", "\"id\" -1e+300 is not a whole number in range"},
      {"1e999", "\"id\" inf is not a whole number in range"},
      {"1.5", "\"id\" 1.5 is not a whole number in range"},
      {"\"1\"", "no \"id\" or no \"translation\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(LoadQuranJson(std::string(R"([{"id":1,"verses":[{"id":)") + c.id +
                            R"(,"translation":"A"}]}])")
                  .error,
              std::string("surah 1, verse 1: ") + c.error);
    // The same values as the id of a surah. The quoted one needs its own message here, since the
    // text for a surah names "verses" where that for a verse names "translation".
    EXPECT_EQ(LoadQuranJson(std::string(R"([{"id":)") + c.id + R"(,"verses":[]}])").error,
              std::string("surah 1: ") + (c.id[0] == '"' ? "no \"id\" or no \"verses\"" : c.error));
  }
}

TEST(LoadVerseTableTest, ReadsBarsAndTabsSkipsCommentsAndRefusesGaps) {
  // Rows may come out of order, with mixed separators and line ends. The first two separators
  // split a row, so the bar in "A|a" stays in the text, and the last row needs no newline.
  const LoadResult r = LoadVerseTable(
      "\xEF\xBB\xBF"
      "1|2|B\r\n1\t1\tA|a\n\n# comment\n2|1|C");
  ASSERT_TRUE(r.source) << r.error;
  ASSERT_EQ(r.source->surahs.size(), 2u);
  EXPECT_EQ(r.source->surahs[0].verses, (std::vector<std::string>{"A|a", "B"}));
  EXPECT_EQ(r.source->surahs[1].number, 2);

  // As rows may come in any order, a gap shows only once all are read; its error therefore names
  // the surah, while the errors below name a line.
  EXPECT_EQ(LoadVerseTable("1|1|A\n1|3|C\n").error, "surah 1: verse 2 is missing");
  EXPECT_EQ(LoadVerseTable("1|1|A\n1|1|B\n").error, "line 2: verse 1:1 given twice");
  EXPECT_EQ(LoadVerseTable("1|x|A\n").error, "line 1: bad surah or verse number");
  // Numbers are bare digits: a sign or a space is refused, and the last one does not fit even 64
  // bits.
  for (const char* line :
       {"+1|1|A", "1|+1|A", " 1|1|A", "1| 1|A", "1|-1|A", "1|99999999999999999999|A"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(LoadVerseTable(line).error, "line 1: bad surah or verse number");
  }
  EXPECT_EQ(LoadVerseTable("1|1|A\n1|2|Caf\xE9\n").error, "line 2, byte 8: not valid UTF-8");
  EXPECT_EQ(LoadVerseTable("just text\n").error, "line 1: expected surah|verse|text");
}

}  // namespace
}  // namespace importer
