/*
 * Tests how the main window answers a navigation response, in particular replacing a missing
 * desktop entry page with the games page. ResponseFixture calls decidePolicyForNavigationResponse
 * with a handler that counts its calls. The handler logs its decision into the same event log the
 * fake web views write to, so the decision and any loads can be matched in one ordered list.
 * Parameterized cases vary the main-frame flag, the status and the address. Two further tests
 * cover a popup receiving the 404 and reloading after a web content process ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/native/expected_events.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using platform::NavigationResponsePolicy;

// Written with "{d}" and matched as the start of an event through startingWith, like every
// expected event here.
constexpr const char* kFallbackLoad = "webView1.loadRequest(https://{d}/games)";

struct ResponseCase {
  const char* name;
  bool isForMainFrame;
  // nullopt stands for a response without an HTTP status, as in the NotAnHttpResponse case.
  std::optional<int> httpStatusCode;
  // nullopt gives the response no URL at all.
  std::optional<const char*> address;
  bool replaced;
};

class ResponseFixture : public testing::MainWindowFixture {
 protected:
  // Asks the window about a response the web view received; the handler
  // counts its calls and logs the decision with the platform's events.
  int respond(const std::shared_ptr<platform::WebView>& view, const platform::NavigationResponse& response) {
    // Counts handler calls so each test can require exactly one decision.
    int calls = 0;
    window->decidePolicyForNavigationResponse(view, response, [this, &calls](NavigationResponsePolicy policy) {
      ++calls;
      platform.log.add(policy == NavigationResponsePolicy::Allow ? "decide(allow)" : "decide(cancel)");
    });
    return calls;
  }

  static platform::NavigationResponse response(bool isForMainFrame, std::optional<int> status,
                                               std::optional<const char*> text) {
    // Converts the text to an address only when one is given; otherwise the response carries no
    // URL.
    return {isForMainFrame, {text ? testing::address(*text) : std::nullopt, status}};
  }
};

class MissingEntryPage : public ResponseFixture, public ::testing::TestWithParam<ResponseCase> {};

// Replacement needs all of these: a main frame, status 404, and the path exactly /desktop, with or
// without a trailing slash. Host, port, scheme, query and fragment do not matter. When replaced,
// the cancel comes before the fallback load, and the main view holds two loads: the initial one
// and the fallback. The fallback load uses the protocol cache policy and a timeout of 60.
TEST_P(MissingEntryPage, ReplacesOnlyAMainFrame404ForTheDesktopEntryPage) {
  const ResponseCase& c = GetParam();
  setUpWindow();

  EXPECT_EQ(respond(web(), response(c.isForMainFrame, c.httpStatusCode, c.address)), 1);

  if (c.replaced) {
    EXPECT_THAT(events(), ElementsAreArray(testing::startingWith({"decide(cancel)", kFallbackLoad})));
    ASSERT_EQ(mainWebView().loads.size(), 2u);
    EXPECT_EQ(mainWebView().loads.back().cachePolicy, platform::UrlRequestCachePolicy::UseProtocolCachePolicy);
    EXPECT_EQ(mainWebView().loads.back().timeoutInterval, 60);
  } else {
    EXPECT_THAT(events(), ElementsAre("decide(allow)"));
  }
}

// Negative cases pin the path rule: /Desktop, /desktop/x and /games are kept, as are any status
// other than 404, a subframe, a non-HTTP response and a missing address.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingEntryPage,
    ::testing::Values(ResponseCase{"HomePage404", true, 404, "https://{d}/desktop", true},
                      ResponseCase{"TrailingSlash404", true, 404, "https://{d}/desktop/", true},
                      ResponseCase{"WithAQuery404", true, 404, "https://{d}/desktop?from=menu#top", true},
                      ResponseCase{"OnAnotherHost404", true, 404, "https://outside.test/desktop", true},
                      ResponseCase{"PreviewSitePort404", true, 404, "https://{d}:8443/desktop", true},
                      ResponseCase{"OverPlainHttp404", true, 404, "http://{d}/desktop", true},
                      ResponseCase{"CapitalInThePath", true, 404, "https://{d}/Desktop", false},
                      ResponseCase{"PathBelowIt", true, 404, "https://{d}/desktop/x", false},
                      ResponseCase{"GamesPageItself", true, 404, "https://{d}/games", false},
                      ResponseCase{"Status200", true, 200, "https://{d}/desktop", false},
                      ResponseCase{"Status403", true, 403, "https://{d}/desktop", false},
                      ResponseCase{"Status410", true, 410, "https://{d}/desktop", false},
                      ResponseCase{"Status500", true, 500, "https://{d}/desktop", false},
                      ResponseCase{"SubFrame", false, 404, "https://{d}/desktop", false},
                      ResponseCase{"NotAnHttpResponse", true, std::nullopt, "https://{d}/desktop", false},
                      ResponseCase{"NoAddress", true, 404, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

class MissingEntryPagePaths : public ResponseFixture, public ::testing::Test {};

// When the popup itself receives the 404, the fallback is loaded into the popup (webView2), and
// the main view stays at its single load. The next test step shows how that load reaches the main
// view.
TEST_F(MissingEntryPagePaths, LoadsTheGamesPageIntoAHiddenPopupWhichRoutesItToTheMainWebView) {
  setUpWindow();
  const auto popup = openPopup();
  auto& fake = static_cast<testing::FakeWebView&>(*popup);

  EXPECT_EQ(respond(popup, response(true, 404, "https://{d}/desktop")), 1);
  EXPECT_THAT(events(), ElementsAreArray(testing::startingWith({"decide(cancel)", "webView2.loadRequest(https://{d}/games)"})));
  ASSERT_EQ(fake.loads.size(), 1u);
  EXPECT_EQ(mainWebView().loads.size(), 1u);

  // The engine asks about that load like any other navigation of the popup.
  platform.log.clear();
  // When the engine asks about the popup's games load, navigation routing cancels it and loads it
  // into webView1. This is the popup's first web navigation, so the popup also leaves the list.
  const auto decision = decide(popup, fake.loads.back().url->absoluteString());
  EXPECT_EQ(decision.calls, 1);
  EXPECT_THAT(events(), ElementsAreArray(testing::startingWith({"decide(cancel)", kFallbackLoad})));
  EXPECT_TRUE(popups().empty());
}

// Each termination reloads exactly the view that was passed in, even twice for the same popup. No
// popup is added or removed, and the main view gets no new load request.
TEST_F(MissingEntryPagePaths, RecoveryReloadsTheWebViewWhoseProcessEndedEveryTime) {
  setUpWindow();
  const auto first = openPopup();
  const auto second = openPopup();
  const auto before = popups();

  window->webViewWebContentProcessDidTerminate(web());
  window->webViewWebContentProcessDidTerminate(first);
  window->webViewWebContentProcessDidTerminate(first);

  EXPECT_THAT(events(), ElementsAre("webView1.reload", "webView2.reload", "webView2.reload"));
  EXPECT_EQ(popups(), before);
  EXPECT_EQ(mainWebView().loads.size(), 1u);
}

}  // namespace
}  // namespace vivi
