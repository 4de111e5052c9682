/*
 * Tries the JSON parser on one document with nesting and string escapes, then on broken texts
 * whose error must name a byte offset counted from 0. A failed parse gives a message and no value.
 */
#include "tools/import/json_reader.h"

#include <gtest/gtest.h>

namespace importer {
namespace {

TEST(ParseJsonTest, ReadsNestedValuesAndEveryEscape) {
  const JsonResult r = ParseJson(
      R"( [{"id": 2, "t": "a\"\\\/\b\f\n\r\t\u00e9\u2019\ud83d\ude00", "ok": true, "no": null}] )");
  ASSERT_TRUE(r.value) << r.error;
  const JsonValue& first = r.value->array()->at(0);
  EXPECT_EQ(*first.Member("id")->number(), 2);
  EXPECT_EQ(*first.Member("t")->string(), "a\"\\/\b\f\n\r\t\xC3\xA9\xE2\x80\x99\xF0\x9F\x98\x80");
  EXPECT_EQ(first.Member("missing"), nullptr);
  EXPECT_EQ(r.value->Member("id"), nullptr);  // an array has no members
}

TEST(ParseJsonTest, BrokenDocumentsSayWhereTheyBreak) {
  // A bad escape is placed just past its letter, at 4, but an unknown word where it starts, at 1.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1,", "offset 3: unexpected end"},           {R"({"a" 1})", "offset 5: expected ':'"},
      {R"(["abc)", "offset 5: unterminated string"}, {"[1] 2", "offset 4: text after the document"},
      {"[tru]", "offset 1: unknown word"},           {R"(["\x"])", "offset 4: bad escape"},
      {"[-]", "offset 1: expected a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const JsonResult r = ParseJson(c.text);
    EXPECT_FALSE(r.value);
    EXPECT_EQ(r.error, c.error);
  }
  // Offset 257 shows that the parser gives up early instead of descending 100000 levels.
  EXPECT_EQ(ParseJson(std::string(100000, '[')).error, "offset 257: nested too deeply");
  // A lone surrogate becomes the replacement character.
  EXPECT_EQ(*ParseJson(R"("\ud800x")").value->string(), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace importer
