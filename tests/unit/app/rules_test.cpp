#include <gtest/gtest.h>

#include "app/desktop/desktop_shell.h"

namespace vivi::app {
namespace {

TEST(Rules, Placeholder) {
  const auto uri = platform::tryParseUri("https://viviworld.example/exit");
  ASSERT_TRUE(uri);
  EXPECT_TRUE(stayInShell(*uri));
}

}  // namespace
}  // namespace vivi::app
