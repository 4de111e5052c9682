/*
 * Parses a whole JSON text into a tree of JsonValue by recursive descent. The parsing methods
 * share one cursor into the text: each starts at the first character of its construct, leaves the
 * cursor just behind it and returns true. On a fault the first message is kept with its offset,
 * and false travels up through the callers to Run, which turns it into the result. The parser only
 * borrows the text, while the tree it returns owns its strings.
 */
#include "tools/import/json_reader.h"

#include <cstdlib>

namespace importer {
namespace {

// Bounds the recursion, so that a long row of "[" ends in an error and does not use up the stack.
// The document itself is at depth 0 and a value at depth 256 is still read.
constexpr int kMaxDepth = 256;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  JsonResult Run() {
    JsonValue value;
    if (!ParseValue(value, 0)) return {std::nullopt, error_};
    SkipBlanks();
    // One value makes a document, so "1 2" is refused although its first value is sound.
    if (pos_ != text_.size()) return {std::nullopt, Error("text after the document")};
    return {std::move(value), {}};
  }

 private:
  std::string Error(const std::string& what) {
    // Only the first message is kept, with the cursor where it stood at that moment; a later call
    // cannot cover up the real cause.
    if (error_.empty()) error_ = "offset " + std::to_string(pos_) + ": " + what;
    return error_;
  }
  bool Fail(const std::string& what) {
    Error(what);
    return false;
  }

  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // Does not look at what follows the word: in "truex" the "x" is refused by the caller, which
  // expects a comma, a closing bracket or the end.
  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return Fail("unknown word");
    pos_ += word.size();
    return true;
  }

  // `out` has a meaning only when true comes back, since the words true, false and null are stored
  // before they have been compared in full.
  bool ParseValue(JsonValue& out, int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    SkipBlanks();
    if (pos_ >= text_.size()) return Fail("unexpected end");
    switch (text_[pos_]) {
      case '{': return ParseObject(out, depth);
      case '[': return ParseArray(out, depth);
      case '"': {
        std::string s;
        if (!ParseString(s)) return false;
        out.value = std::move(s);
        return true;
      }
      case 't': out.value = true; return Literal("true");
      case 'f': out.value = false; return Literal("false");
      case 'n': out.value = nullptr; return Literal("null");
      // Anything that begins no other value lands here, a stray "]" or "," included, and
      // ParseNumber reports "expected a value".
      default: return ParseNumber(out);
    }
  }

  bool ParseObject(JsonValue& out, int depth) {
    JsonObject object;
    ++pos_;
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      out.value = std::move(object);
      return true;
    }
    for (;;) {
      SkipBlanks();
      // Also reached after a comma, so {"a":1,} is refused because a name must follow.
      if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a member name");
      std::string key;
      if (!ParseString(key)) return false;
      SkipBlanks();
      if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':'");
      ++pos_;
      JsonValue member;
      if (!ParseValue(member, depth + 1)) return false;
      // A repeated name replaces the earlier member: {"id":1,"id":2} gives 2.
      object.insert_or_assign(std::move(key), std::move(member));
      SkipBlanks();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        out.value = std::move(object);
        return true;
      }
      return Fail("expected ',' or '}'");
    }
  }

  bool ParseArray(JsonValue& out, int depth) {
    JsonArray array;
    ++pos_;
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      out.value = std::move(array);
      return true;
    }
    for (;;) {
      JsonValue element;
      // After a comma an element must follow; in "[1,]" this call meets "]" and fails.
      if (!ParseValue(element, depth + 1)) return false;
      array.push_back(std::move(element));
      SkipBlanks();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        out.value = std::move(array);
        return true;
      }
      return Fail("expected ',' or ']'");
    }
  }

  // Starts behind the "u" and shifts in four bits per digit: "00e9" goes 0, 0, 0xE, 0xE9.
  bool Hex4(unsigned& code) {
    if (pos_ + 4 > text_.size()) return Fail("short \\u escape");
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      code <<= 4;
      if (c >= '0' && c <= '9')
        code |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        code |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        code |= static_cast<unsigned>(c - 'A' + 10);
      else
        return Fail("bad \\u escape");
    }
    return true;
  }

  // The callers pass no surrogates and nothing above 0x10FFFF, so four bytes are the longest form.
  // U+0634 takes the second branch: 0xC0 | 0x18 and 0x80 | 0x34 give D8 B4.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // Bytes of 0x80 and above are copied unchecked, so the result is UTF-8 only if the document is;
  // LoadQuranJson checks that before it parses.
  bool ParseString(std::string& out) {
    ++pos_;  // the opening quote
    while (pos_ < text_.size()) {
      // A run of plain bytes is taken whole.
      size_t run = pos_;
      while (run < text_.size() && text_[run] != '"' && text_[run] != '\\' &&
             static_cast<unsigned char>(text_[run]) >= 0x20) {
        ++run;
      }
      out.append(text_.data() + pos_, run - pos_);
      pos_ = run;
      if (pos_ >= text_.size()) break;
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
      if (pos_ >= text_.size()) break;
      const char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code;
          if (!Hex4(code)) return false;
          if (code >= 0xD800 && code <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            unsigned low;
            if (!Hex4(low)) return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
              code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else {
              // The second escape is no low half: the first becomes U+FFFD and the second goes on
              // as a character of its own.
              AppendUtf8(out, 0xFFFD);
              code = low;
            }
          }
          // A half without its partner has no UTF-8 form, so U+FFFD stands in for it.
          if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
          AppendUtf8(out, code);
          break;
        }
        default: return Fail("bad escape");
      }
    }
    return Fail("unterminated string");
  }

  bool ParseNumber(JsonValue& out) {
    const size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    // Takes each character that can occur in a number and leaves the judgement to strtod, which
    // must use them all: "1-2" is refused because strtod stops behind the 1.
    while (pos_ < text_.size() &&
           std::string_view("0123456789.eE+-").find(text_[pos_]) != std::string_view::npos) {
      ++pos_;
    }
    // Copied because strtod needs a closing zero, which a string_view does not promise.
    const std::string digits(text_.substr(start, pos_ - start));
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    if (digits.empty() || end != digits.c_str() + digits.size()) {
      // Set back so that the offset in the message points to the start of the bad value.
      pos_ = start;
      return Fail("expected a value");
    }
    // A number too large for a double arrives as infinity, so callers that need a whole number
    // must check for it, as ToInt does.
    out.value = number;
    return true;
  }

  std::string_view text_;
  // Never passes text_.size(), which the substr calls rely on, as they throw beyond it.
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace

const JsonValue* JsonValue::Member(std::string_view key) const {
  const JsonObject* members = object();
  if (members == nullptr) return nullptr;
  // JsonObject compares with std::less<>, so the key is looked up without making a std::string of
  // it.
  const auto it = members->find(key);
  return it == members->end() ? nullptr : &it->second;
}

JsonResult ParseJson(std::string_view text) { return Parser(text).Run(); }

}  // namespace importer
