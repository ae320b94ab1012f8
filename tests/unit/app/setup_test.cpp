/*
 * Tests the shell state's start-up against the web view doubles. It creates the controller, sets
 * the script mode, a delegate with five handlers and gestures, reads the engine's user agent, sets
 * it with the app's ending and only then loads the home page. Creation parameters depend on
 * whether the engine is WebKit. A failure reading or setting the user agent goes to the host as
 * uncaught, yet the home shortcut still loads the page.
 */
#include "tests/unit/app/shell_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;
using testing::homeUrl;
using testing::ShellFixture;
using testing::WebViewDouble;

// Appended to every user agent the state sets, carrying the fixture's version 2.3.0 and the
// platform.
const std::string kEnding = " RovoRovivuz/2.3.0 (macos)";
const std::string kSafariToken = " Version/18.0 Safari/605.1.15";
const std::string kHomeLoad = "web.loadRequest " + homeUrl();

class SetUp : public ShellFixture {};

TEST_F(SetUp, MakesTheControllerInstallsFiveHandlersAndStartsInOrder) {
  setUpState();
  EXPECT_THAT(log, ElementsAre("webView.createController", "web.setJavaScriptMode unrestricted",
                               "web.setNavigationDelegate request progress started finished error",
                               "web.allowGestures true", "web.getUserAgent",
                               "web.setUserAgent " + *web->userAgent + kEnding, kHomeLoad));
  EXPECT_FALSE(webViews.madeWithPermissionHandler);
}

TEST_F(SetUp, GivesAnEngineThatIsNotWebKitItsDefaultParameters) {
  setUpState();
  ASSERT_TRUE(webViews.params);
  EXPECT_TRUE(std::holds_alternative<platform::DefaultCreationParams>(*webViews.params));
}

TEST_F(SetUp, GivesWebKitInlinePlaybackAndNoMediaWaitingForTheUser) {
  webViews.webKit = true;
  setUpState();
  ASSERT_TRUE(webViews.params);
  const auto* params = std::get_if<platform::WebKitCreationParams>(&*webViews.params);
  ASSERT_NE(params, nullptr);
  EXPECT_TRUE(params->allowsInlineMediaPlayback);
  EXPECT_TRUE(params->mediaTypesRequiringUserAction.empty());
}

TEST_F(SetUp, StartsAtProgressZeroWithoutFailure) {
  makeState();
  EXPECT_EQ(state->progress(), 0);
  EXPECT_FALSE(state->failed());
}

// With answers held, setup returns right after asking for the user agent. Each release answers one
// pending call: the first leads to setUserAgent, and only the second, once the new agent is in
// place, leads to the home load.
TEST_F(SetUp, ReturnsAtOnceAndLoadsTheHomePageOnlyOnceTheUserAgentIsSet) {
  webViews.prepare = [](WebViewDouble& web) { web.answerAtOnce = false; };
  setUpState();
  EXPECT_EQ(log.back(), "web.getUserAgent");
  web->release();
  EXPECT_EQ(log.back(), "web.setUserAgent " + *web->userAgent + kEnding);
  EXPECT_EQ(web->currentUserAgent, "");
  web->release();
  EXPECT_EQ(web->currentUserAgent, *web->userAgent + kEnding);
  EXPECT_EQ(log.back(), kHomeLoad);
}

// The user agent the home page's request carries, for each default one.
struct UserAgentCase {
  const char* name;
  // The engine's default user agent; nullopt means the engine reports none.
  std::optional<std::string> engineUserAgent;
  // kSafariToken is added only when the default lacks that word in that exact letter case. An
  // absent or empty default gets just the token and the ending.
  std::string expected;
};

void PrintTo(const UserAgentCase& c, std::ostream* os) { *os << c.name; }

class UserAgent : public ShellFixture, public ::testing::WithParamInterface<UserAgentCase> {};

TEST_P(UserAgent, EndsInTheAppsEndingAndIsSetBeforeTheHomePageLoads) {
  webViews.prepare = [](WebViewDouble& web) { web.userAgent = GetParam().engineUserAgent; };
  setUpState();
  EXPECT_EQ(web->currentUserAgent, GetParam().expected);
  // The last three log entries fix the order: read, set with the expected agent, then load the
  // home page.
  EXPECT_THAT(std::vector<std::string>(log.end() - 3, log.end()),
              ElementsAre("web.getUserAgent", "web.setUserAgent " + GetParam().expected, kHomeLoad));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserAgent,
    ::testing::Values(UserAgentCase{"with Safari", "Mozilla/5.0 Chrome/102 Safari/537.36",
                                    "Mozilla/5.0 Chrome/102 Safari/537.36" + kEnding},
                      UserAgentCase{"Safari anywhere", "SafariBrowser/1", "SafariBrowser/1" + kEnding},
                      UserAgentCase{"without Safari", "Mozilla/5.0 (X11) Gecko/20100101 Firefox/115.0",
                                    "Mozilla/5.0 (X11) Gecko/20100101 Firefox/115.0" + kSafariToken + kEnding},
                      UserAgentCase{"safari in lower case", "Mozilla/5.0 safari",
                                    "Mozilla/5.0 safari" + kSafariToken + kEnding},
                      UserAgentCase{"none", std::nullopt, kSafariToken + kEnding},
                      UserAgentCase{"empty", "", kSafariToken + kEnding}));

struct StartFailure {
  const char* name;
  bool reading;  // reading fails, else setting
};

void PrintTo(const StartFailure& c, std::ostream* os) { *os << c.name; }

class FailingStart : public ShellFixture, public ::testing::WithParamInterface<StartFailure> {};

// Whichever call fails, the failure lands in the host's uncaught list, the home page never loads
// and the bar stays at 0. Command+Shift+H is still handled and loads the home page.
TEST_P(FailingStart, EndsWithTheFailureLeavesTheBarAtZeroAndTheHomeShortcutStillLoads) {
  webViews.prepare = [](WebViewDouble& web) {
    if (GetParam().reading) {
      web.failUserAgent = platform::Failure{"cannot read"};
    } else {
      web.failSetUserAgent = platform::Failure{"cannot set"};
    }
  };
  setUpState();
  EXPECT_THAT(host.uncaught, ElementsAre(GetParam().reading ? "cannot read" : "cannot set"));
  EXPECT_EQ(std::count(log.begin(), log.end(), kHomeLoad), 0);
  ASSERT_TRUE(state->build().loadingBar);
  EXPECT_EQ(*state->build().loadingBar, 0.0);
  EXPECT_TRUE(state->keyPressed(
      {.key = platform::LogicalKey::keyH, .modifiers = platform::Modifier::command | platform::Modifier::shift}));
  EXPECT_EQ(log.back(), kHomeLoad);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingStart,
                         ::testing::Values(StartFailure{"reading", true}, StartFailure{"setting", false}));

}  // namespace
}  // namespace vivi::app
