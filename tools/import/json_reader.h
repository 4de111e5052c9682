#pragma once
// A small reader for JSON documents (RFC 8259): objects, arrays, strings with
// every escape (\uXXXX surrogate pairs included, turned into UTF-8), numbers,
// true, false and null. Enough to read a published translation; no writer.
//
//   ParseJson(R"({"id": 1, "t": "a\u00e9"})") ⇒ object {id: 1, t: "aé"}
//   ParseJson("[1,")                          ⇒ error "offset 3: ..."

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace importer {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

struct JsonValue {
  std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> value;

  const JsonArray* array() const { return std::get_if<JsonArray>(&value); }
  const JsonObject* object() const { return std::get_if<JsonObject>(&value); }
  const std::string* string() const { return std::get_if<std::string>(&value); }
  const double* number() const { return std::get_if<double>(&value); }
  // The member `key` of an object; null when this is no object or has none.
  const JsonValue* Member(std::string_view key) const;
};

struct JsonResult {
  std::optional<JsonValue> value;
  std::string error;  // "offset N: what was wrong" when value is empty
};

JsonResult ParseJson(std::string_view text);

}  // namespace importer
