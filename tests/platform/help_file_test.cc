/*
 * Pins how help text is cut into numbered topics and how a link's target becomes a topic number.
 */
#include "platform/help_file.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HelpFileTest, TopicsFollowTheirNumberLines) {
  // A blank after the bracket still makes a number line; [x] and [12a] stay text, and a repeated
  // number's text is dropped.
  const auto topics = HelpTopics(
      "not a topic\r\n[0]\r\n<h1>Isi</h1>\r\n[1303] \r\n<p>Simpan</p>\n[x]\n[12a]\n"
      "[1303]\r\nagain\r\n[7]");
  ASSERT_EQ(topics.size(), 3u);
  EXPECT_EQ(topics.at(0), "<h1>Isi</h1>\r\n");
  EXPECT_EQ(topics.at(1303), "<p>Simpan</p>\n[x]\n[12a]\n") << "the first text of a number stays";
  EXPECT_EQ(topics.at(7), "");
  EXPECT_TRUE(HelpTopics("").empty());
}

TEST(HelpFileTest, LinksNameTopicsByNumber) {
  EXPECT_EQ(HelpLinkTopic("1303"), 1303);
  EXPECT_EQ(HelpLinkTopic("#0"), 0);
  EXPECT_EQ(HelpLinkTopic("topic:1305"), 1305);
  EXPECT_EQ(HelpLinkTopic("http://x"), std::nullopt);
  EXPECT_EQ(HelpLinkTopic("13a"), std::nullopt);
  EXPECT_EQ(HelpLinkTopic(""), std::nullopt);
}

}  // namespace
}  // namespace platform
