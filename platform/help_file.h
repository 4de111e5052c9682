#pragma once
// The help file: topics of simple HTML, each after a line that holds its
// number in brackets; topic 0 is the contents page. Windows-1252 text, lines
// ending in CR LF or LF. A link to another topic names its number.
//
//   [0]
//   <h1>Petunjuk program</h1>
//   <p><a href="1303">Menyimpan perubahan</a></p>
//   [1303]
//   <h1>Menyimpan perubahan</h1>
//   ...
//
//   HelpTopics(text)  ⇒ {{0, "<h1>Petunjuk program</h1>\r\n<p>..."}, {1303, "<h1>..."}}
//
// Text before the first topic line is not part of any topic; a topic number
// given twice keeps its first text.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::map<int, std::string> HelpTopics(std::string_view text);

// The topic a link names ("1303", "#1303", "topic:1303"), or nothing for a
// link that names no topic.
std::optional<int> HelpLinkTopic(std::string_view href);

}  // namespace platform
