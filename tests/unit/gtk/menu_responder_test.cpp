#include "native/gtk/responder_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/native/main_window_fixture.h"

namespace vivi::gtk {
namespace {

class WindowMenu : public ::testing::Test, public vivi::testing::MainWindowFixture {
 protected:
  void SetUp() override { setUpWindow(); }
};

// The window's own menu, as it installs it: every item that has no target
// goes along the responder chain, which must act on it. A misspelt action
// would otherwise do nothing when chosen, without a word.
TEST_F(WindowMenu, EveryActionWithoutATargetIsOneTheResponderChainActsOn) {
  ASSERT_TRUE(platform.app.mainMenu);
  std::vector<std::string> sent;
  for (const auto& top : platform.app.mainMenu->items()) {
    ASSERT_TRUE(top->submenu());
    for (const auto& item : top->submenu()->items()) {
      if (item->isSeparatorItem() || item->hasTarget()) continue;
      sent.push_back(item->action());
      EXPECT_TRUE(ResponderChain::knows(item->action())) << item->title() << " sends " << item->action();
    }
  }
  EXPECT_FALSE(sent.empty());
}

TEST(ResponderChainKnows, NoMisspeltOrForeignAction) {
  for (const char* action : {"copy", "Copy:", "performclose:", "reloadPage", "keyDown:", ""}) {
    EXPECT_FALSE(ResponderChain::knows(action)) << action;
  }
}

}  // namespace
}  // namespace vivi::gtk
