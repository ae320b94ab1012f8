/*
 * Tests how the main window answers a page's request for a new window, whether it comes from the
 * main web view or from a hidden popup. A request that carries a web address is routed at once and
 * gets no web view: it loads in the main web view, opens in the workspace, or starts a sign-in.
 * Any other request gets a hidden popup built on the given configuration and appended to the
 * window's popup list. Popups leave that list when the page closes them or when they navigate to a
 * web address, and the list is capped at MainWindow::kHiddenPopupLimit. Each test calls
 * setUpWindow first and then checks the platform double's event log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/native/expected_events.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A web address a page asks a new window for, and the events that routing it
// leaves, written with "{d}" and matched as the start of each event.
struct RoutedCase {
  const char* name;
  const char* address;
  // These are matched in order, one per logged event, through testing::startingWith, so a sign-in
  // event that goes on past "&cc=" still matches.
  std::vector<std::string> effects;
};

class NewWindowForAWebAddress : public testing::MainWindowFixture, public ::testing::TestWithParam<RoutedCase> {};

TEST_P(NewWindowForAWebAddress, IsRoutedAtOnceWithoutAWebView) {
  setUpWindow();
  // Counted before the request, so the check below shows that routing made no web view, whatever
  // setUpWindow made.
  const std::size_t madeBefore = platform.webKitDouble.webViews.size();

  const auto answer = requestNewWindow(web(), GetParam().address);

  // No web view is handed back, because the routing is the whole answer.
  EXPECT_EQ(answer, nullptr);
  EXPECT_EQ(platform.webKitDouble.webViews.size(), madeBefore);
  EXPECT_TRUE(popups().empty());
  EXPECT_THAT(events(), ElementsAreArray(testing::startingWith(GetParam().effects)));
}

// Host matching ignores case: API.{D} still starts a sign-in, and the started address has the host
// in lower case. Path matching keeps case, so .../Start only loads. A sign-in address keeps its
// query and gets cc= appended after & or ?: "?x=1" becomes "?x=1&cc=", and no query becomes
// "?cc=". The last lambda names each case from its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewWindowForAWebAddress,
    ::testing::Values(
        RoutedCase{
            "InShellPageLoadsInTheMainWebView", "https://{d}/games", {"webView1.loadRequest(https://{d}/games)"}},
        RoutedCase{"HttpInShellPageLoadsInTheMainWebView",
                   "http://stripe.com/x",
                   {"webView1.loadRequest(http://stripe.com/x)"}},
        RoutedCase{"OutsidePageOpensInTheBrowser", "https://evil.test/", {"workspace.openURL(https://evil.test/)"}},
        RoutedCase{"SignInStartStartsTheSignIn", "https://api.{d}/auth/desktop/start?x=1",
                   testing::signInStartedWith({}, "https://api.{d}/auth/desktop/start?x=1&cc=")},
        RoutedCase{"SignInStartWithTheHostInCapitals", "https://API.{D}/auth/desktop/start",
                   testing::signInStartedWith({}, "https://api.{d}/auth/desktop/start?cc=")},
        RoutedCase{"SignInPathInAnotherCaseLoads",
                   "https://api.{d}/auth/desktop/Start",
                   {"webView1.loadRequest(https://api.{d}/auth/desktop/Start)"}},
        RoutedCase{"ExitPageLoadsAsItIs", "https://{d}/exit", {"webView1.loadRequest(https://{d}/exit)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the requested address; an empty optional stands for a request with no address
// at all.
class NewWindowForAnythingElse : public testing::MainWindowFixture,
                                 public ::testing::TestWithParam<std::optional<const char*>> {};

TEST_P(NewWindowForAnythingElse, GetsAHiddenPopupMadeWithTheGivenConfiguration) {
  setUpWindow();
  const auto first = openPopup();
  const auto configuration = std::make_shared<testing::FakeWebViewConfiguration>(platform.log);
  // When the parameter is empty, the request is built with no URL rather than with an empty one.
  const platform::NavigationAction action{
      platform::UrlRequest{GetParam() ? testing::address(*GetParam()) : std::nullopt}, std::nullopt};

  // Called directly, not through requestNewWindow, so the test supplies its own configuration and
  // can check that the popup is built on exactly that object.
  const auto answer = window->createWebViewWithConfiguration(web(), configuration, action, {});

  ASSERT_NE(answer, nullptr);
  // FakeWebKit::makeWebView makes only FakeWebView objects, so the answer is read as one.
  const auto& popup = static_cast<const testing::FakeWebView&>(*answer);
  EXPECT_EQ(popup.configuration, configuration);
  // The zero frame, together with the unchanged content view and first responder checked below,
  // keeps the popup hidden.
  EXPECT_EQ(popup.frame, (platform::Rect{0, 0, 0, 0}));
  EXPECT_EQ(popup.navigationDelegate.lock().get(), static_cast<platform::NavigationDelegate*>(window.get()));
  EXPECT_EQ(popup.uiDelegate.lock().get(), static_cast<platform::UIDelegate*>(window.get()));
  // The list keeps opening order, so the new popup follows the one opened earlier.
  EXPECT_THAT(popups(), ElementsAre(first, answer));
  // webView1 is the main web view and webView2 the popup opened above, so the new one is webView3.
  // Only its creation and its two delegates are logged, so the configuration is not altered and
  // nothing is loaded.
  EXPECT_THAT(events(),
              ElementsAre("webKit.makeWebView(webView3)", "webView3.setNavigationDelegate", "webView3.setUIDelegate"));
  EXPECT_FALSE(popup.customUserAgent);
  EXPECT_FALSE(popup.allowsBackForwardNavigationGestures);
  EXPECT_FALSE(popup.allowsMagnification);
  EXPECT_FALSE(popup.inspectable);
  EXPECT_TRUE(popup.loads.empty());
  EXPECT_NE(platform.window->contentView, answer);
  EXPECT_NE(platform.window->firstResponder, answer);
  // The main web view still has just the one load it had before, so the popup's request is not
  // passed on to it.
  EXPECT_EQ(mainWebView().loads.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewWindowForAnythingElse,
                         ::testing::Values(std::nullopt, "about:blank", "data:text/html,<p>x</p>",
                                           "blob:https://{d}/5c1d", "rovorovivuz://cb?code=1", "HTTP://{d}/",
                                           "Https://evil.test/", "{d}/desktop"));

class NewWindows : public testing::MainWindowFixture, public ::testing::Test {};

// The same features go with a routed request and with a popup request; neither outcome depends on
// them, giving one workspace opening and one popup.
TEST_F(NewWindows, IgnoreTheRequestedWindowFeatures) {
  setUpWindow();
  const platform::WindowFeatures features{10, 20, 300, 400};
  EXPECT_EQ(requestNewWindow(web(), "https://evil.test/", features), nullptr);
  EXPECT_NE(requestNewWindow(web(), "about:blank", features), nullptr);
  EXPECT_EQ(popups().size(), 1u);
  EXPECT_EQ(platform.workspaceDouble.opened.size(), 1u);
}

TEST_F(NewWindows, FromAPopupAreAnsweredByTheSameRules) {
  setUpWindow();
  const auto popup = openPopup();
  EXPECT_EQ(requestNewWindow(popup, "https://{d}/games"), nullptr);
  // The shell page asked for by the popup loads in the main web view, which now has its earlier
  // load plus this one.
  EXPECT_EQ(mainWebView().loads.size(), 2u);
  // A request without an address made from a popup gives another popup in the same flat list,
  // placed after its opener.
  const auto child = requestNewWindow(popup, std::nullopt);
  EXPECT_THAT(popups(), ElementsAre(popup, child));
}

TEST_F(NewWindows, ClosingAPopupRemovesJustThatOne) {
  setUpWindow();
  const auto a = openPopup();
  const auto b = openPopup();
  window->webViewDidClose(a);
  EXPECT_THAT(popups(), ElementsAre(b));
  // Removing a popup makes no platform call.
  EXPECT_TRUE(events().empty());
}

TEST_F(NewWindows, ClosingAWebViewNotInTheListChangesNothing) {
  setUpWindow();
  const auto a = openPopup();
  const auto b = openPopup();
  const auto removed = openPopup();
  window->webViewDidClose(removed);
  // Made straight from FakeWebView and not through the platform, so the window has never seen it.
  const auto stranger = std::static_pointer_cast<platform::WebView>(
      std::make_shared<testing::FakeWebView>(platform.log, "stranger", platform::Rect{}, nullptr));

  // The main web view, a popup that was already closed and a web view the window never made are
  // each ignored.
  for (const auto& view : {web(), removed, stranger}) window->webViewDidClose(view);

  EXPECT_THAT(popups(), ElementsAre(a, b));
}

TEST_F(NewWindows, ReleaseAPopupOnceItLeavesTheList) {
  setUpWindow();
  // Only weak references are held here, so expiry shows whether anything still owns a popup after
  // it leaves the list.
  std::weak_ptr<platform::WebView> closed = openPopup();
  std::weak_ptr<platform::WebView> navigated = openPopup();
  std::weak_ptr<platform::WebView> kept = openPopup();

  window->webViewDidClose(closed.lock());
  // Deciding a navigation of the popup to a web address takes it out of the list, just as closing
  // does.
  decide(navigated.lock(), "https://evil.test/");

  EXPECT_TRUE(closed.expired());
  EXPECT_TRUE(navigated.expired());
  EXPECT_FALSE(kept.expired());
}

TEST_F(NewWindows, OpenFromAPopupThatNavigatesLaterIntoTheMainWebView) {
  setUpWindow();
  const auto popup = openPopup();
  // about:blank stays in the popup. A shell page is cancelled there and loaded in the main web
  // view instead, which also removes the popup.
  EXPECT_EQ(decide(popup, "about:blank").policy, platform::NavigationActionPolicy::Allow);
  EXPECT_EQ(decide(popup, "https://{d}/page").policy, platform::NavigationActionPolicy::Cancel);
  EXPECT_TRUE(popups().empty());
  EXPECT_EQ(mainWebView().loads.back().url, testing::address("https://{d}/page"));
  EXPECT_TRUE(static_cast<testing::FakeWebView&>(*popup).loads.empty());
}

class HiddenPopupLimit : public testing::MainWindowFixture, public ::testing::Test {
 protected:
  // Fills popups to the limit; the popups, in order.
  std::vector<std::shared_ptr<platform::WebView>> openToTheLimit() {
    // The count comes from MainWindow, so the tests follow the limit whatever its value.
    for (std::size_t i = 0; i < MainWindow::kHiddenPopupLimit; ++i) openPopup();
    return popups();
  }
};

TEST_F(HiddenPopupLimit, PastItARequestGetsNoWebViewAndNothingElseChanges) {
  setUpWindow();
  const auto full = openToTheLimit();
  ASSERT_EQ(full.size(), MainWindow::kHiddenPopupLimit);
  const std::size_t madeBefore = platform.webKitDouble.webViews.size();

  // Each kind of request that would otherwise make a popup is refused once the list is full. This
  // holds whether it comes from the main web view or from a popup.
  for (const auto text : {std::optional<const char*>{}, std::optional<const char*>{"about:blank"},
                          std::optional<const char*>{"blob:https://{d}/5c1d"}}) {
    EXPECT_EQ(requestNewWindow(web(), text), nullptr);
    EXPECT_EQ(requestNewWindow(full.front(), text), nullptr);
  }

  EXPECT_EQ(popups(), full);
  EXPECT_EQ(platform.webKitDouble.webViews.size(), madeBefore);
  // A refused request makes no web view and logs nothing.
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(mainWebView().loads.size(), 1u);
}

TEST_F(HiddenPopupLimit, WebAddressesAreStillRoutedPastIt) {
  setUpWindow();
  const auto full = openToTheLimit();

  // Routing never adds to the list, so the cap does not apply to it.
  EXPECT_EQ(requestNewWindow(web(), "https://{d}/games"), nullptr);
  EXPECT_EQ(requestNewWindow(full.back(), "https://evil.test/"), nullptr);

  EXPECT_THAT(events(), ElementsAreArray(testing::startingWith(
                            {"webView1.loadRequest(https://{d}/games)", "workspace.openURL(https://evil.test/)"})));
  EXPECT_EQ(popups(), full);
}

// How a hidden popup web view leaves the list.
enum class Leaving { PageClosesIt, ItNavigatesToAWebAddress };

class HiddenPopupLeaving : public HiddenPopupLimit, public ::testing::WithParamInterface<Leaving> {};

TEST_P(HiddenPopupLeaving, FreesAPlaceForTheNextRequest) {
  setUpWindow();
  const auto full = openToTheLimit();
  // Confirms the list is full before one popup leaves, so the later success comes from the freed
  // place.
  ASSERT_EQ(requestNewWindow(web(), std::nullopt), nullptr);
  // full[2] needs the limit to be at least three.
  const auto leaving = full[2];
  if (GetParam() == Leaving::PageClosesIt) {
    window->webViewDidClose(leaving);
  } else {
    decide(leaving, "https://{d}/games");
  }
  ASSERT_EQ(popups().size(), MainWindow::kHiddenPopupLimit - 1);

  const auto next = requestNewWindow(web(), std::nullopt);

  ASSERT_NE(next, nullptr);
  EXPECT_EQ(popups().back(), next);
  EXPECT_EQ(popups().size(), MainWindow::kHiddenPopupLimit);
  // The freed place is taken again, so the next request is refused.
  EXPECT_EQ(requestNewWindow(web(), std::nullopt), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, HiddenPopupLeaving,
                         ::testing::Values(Leaving::PageClosesIt, Leaving::ItNavigatesToAWebAddress),
                         [](const auto& info) {
                           // Enum values have no printable name, so each case is named here for
                           // the generated test name.
                           return std::string(info.param == Leaving::PageClosesIt ? "PageClosesIt"
                                                                                  : "ItNavigatesToAWebAddress");
                         });

}  // namespace
}  // namespace vivi
