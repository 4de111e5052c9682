/*
 * Checks that the settings path gets exactly one slash before the file name, also when the
 * directory is the root.
 */
#include "keyboard/font_keys.h"

#include <gtest/gtest.h>

namespace keyboard {
namespace {

TEST(KeyboardSettingsPathTest, ASeparatorStandsBetweenUnlessTheDirectoryEndsInOne) {
  EXPECT_EQ(KeyboardSettingsPath("/"), "/zudpad.ini");
  EXPECT_EQ(KeyboardSettingsPath("/a"), "/a/zudpad.ini");
  EXPECT_EQ(KeyboardSettingsPath("/home/ani/kalimora"), "/home/ani/kalimora/zudpad.ini");
}

}  // namespace
}  // namespace keyboard
