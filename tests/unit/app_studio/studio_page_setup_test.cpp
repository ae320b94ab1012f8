#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/app_studio/studio_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;

TEST(StudioPageSetUp, InstallsBothHandlersOnItsWebViewThenLoadsThePage) {
  testing::EventLog log;
  testing::ScreenHostDouble host(log);
  testing::WebViewPlatformDouble webViews(log);
  testing::UrlLauncherDouble launcher(log);
  platform::Plugins plugins{webViews, launcher};
  testing::ScreenDouble screen(log);
  const auto state = StudioPage("https://viviworld.example/studio").createState(host, plugins, screen);

  state->initState();

  EXPECT_THAT(log, ElementsAre("webView.createController", "web.setJavaScriptMode unrestricted",
                               "web.setNavigationDelegate httpAuth",
                               "web.loadRequest https://viviworld.example/studio"));
  EXPECT_TRUE(webViews.madeWithPermissionHandler);
  ASSERT_NE(webViews.created, nullptr);
  EXPECT_EQ(state->build().page, webViews.created);
  EXPECT_TRUE(host.uncaught.empty());
}

}  // namespace
}  // namespace vivi::app
