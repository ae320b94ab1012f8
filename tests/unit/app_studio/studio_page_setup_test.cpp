/*
 * Checks what setting up a studio page does on the in-memory platform. It creates the web view
 * controller, enables JavaScript, installs the navigation delegate and then loads the URL. A URL
 * that fails to parse skips only the load, and the page still builds around the created web view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/app_studio/studio_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;

class StudioPageSetUp : public testing::StudioFixture, public ::testing::Test {};

TEST_F(StudioPageSetUp, InstallsBothHandlersOnItsWebViewThenLoadsThePage) {
  setUpPage("https://viviworld.example/studio");

  EXPECT_THAT(log, ElementsAre("webView.createController", "web.setJavaScriptMode unrestricted",
                               "web.setNavigationDelegate auth",
                               "web.loadRequest https://viviworld.example/studio"));
  // The permission handler is checked as a flag on the platform double rather than as a log entry.
  EXPECT_TRUE(webViews.madeWithPermissionHandler);
  ASSERT_NE(webViews.created, nullptr);
  EXPECT_EQ(state->build().page, webViews.created);
  // No error reached the host as uncaught during set-up.
  EXPECT_TRUE(host.uncaught.empty());
}

TEST_F(StudioPageSetUp, AnAddressThatDoesNotParseLoadsNothing) {
  setUpPage("https://[broken");

  EXPECT_THAT(log, ElementsAre("webView.createController", "web.setJavaScriptMode unrestricted",
                               "web.setNavigationDelegate auth"));
  EXPECT_EQ(state->build().page, webViews.created);
}

}  // namespace
}  // namespace vivi::app
