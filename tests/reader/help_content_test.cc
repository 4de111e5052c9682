// The reader's help file: every topic a help call opens is there, and every
// link leads to a topic.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "platform/help_file.h"

namespace reader {
namespace {

TEST(HelpContentTest, EveryTopicTheReaderOpensAndEveryLinkIsThere) {
  std::ifstream in(KALIMORA_HELP_FILE, std::ios::binary);
  ASSERT_TRUE(in) << KALIMORA_HELP_FILE;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto topics = platform::HelpTopics(text);
  for (int topic : {0, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308, 1309, 1313, 1316})
    EXPECT_TRUE(topics.contains(topic)) << topic;
  // A number given twice would hide the later topic: the first one wins.
  const std::regex header("(^|\n)\\[([0-9]+)\\]");
  std::map<int, int> headers;
  for (std::sregex_iterator at(text.begin(), text.end(), header), end; at != end; ++at)
    EXPECT_EQ(++headers[std::stoi((*at)[2].str())], 1) << "topic " << (*at)[2] << " twice";
  const std::regex link("href=\"([^\"]*)\"");
  for (const auto& [number, html] : topics) {
    EXPECT_NE(html.find("<h1>"), std::string::npos) << number;
    for (std::sregex_iterator at(html.begin(), html.end(), link), end; at != end; ++at) {
      const auto target = platform::HelpLinkTopic((*at)[1].str());
      ASSERT_TRUE(target.has_value()) << number << ": " << (*at)[1];
      EXPECT_TRUE(topics.contains(*target)) << number << " links to " << *target;
    }
  }
}

}  // namespace
}  // namespace reader
