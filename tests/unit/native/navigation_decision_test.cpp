/*
 * Table-driven tests of the window's navigation-action decision through the fixture's decide
 * helper. Each case picks who asks (the main web view, a listed popup, or a view the window never
 * opened), a frame kind and an address. The test then checks for one handler call, the ordered
 * events and whether the popup left the list. For the main view, subframes are allowed; main-frame
 * and new-window addresses are sorted into sign-in start, exit page, loads in place, blobs and
 * outside addresses. Other views have web addresses cancelled and routed elsewhere. Path tests
 * cover identity, removal order, workspace failure, request settings and repeat routing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/native/expected_events.h"
#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using ::testing::ElementsAreArray;
using testing::startingWith;

// Stranger is a fake view built in the test and never passed through openPopup, so the window does
// not list it.
enum class Asker { MainWebView, Popup, Stranger };
enum class Target { MainFrame, SubFrame, NewWindow };

struct DecisionCase {
  const char* name;
  Asker asker;
  Target target;
  std::optional<const char*> address;
  // The events the call leaves, decision included, each written with "{d}"
  // and matched as the start of the event.
  std::vector<std::string> effects;
  // True when the call must take the popup out of popups(); the list is then expected to be empty
  // rather than to hold one entry.
  bool popupLeaves = false;
};

// MainFrame and SubFrame set the frame flag to true and false. NewWindow yields no target frame at
// all, as for a navigation that asks to open a new window.
std::optional<platform::FrameInfo> frameFor(Target target) {
  switch (target) {
    case Target::MainFrame:
      return platform::FrameInfo{true};
    case Target::SubFrame:
      return platform::FrameInfo{false};
    case Target::NewWindow:
      break;
  }
  return std::nullopt;
}

// Expected events for a started sign-in: the cancel decision, then the events that
// signInStartedWith builds from the start address. The address ends at "cc=", so whatever value
// follows it is only matched as a prefix.
const std::vector<std::string> kSignInStarted =
    testing::signInStartedWith({"decide(cancel)"}, "https://api.{d}/auth/desktop/start?cc=");

class NavigationDecision : public testing::MainWindowFixture, public ::testing::TestWithParam<DecisionCase> {};

TEST_P(NavigationDecision, DecidesOnceWithItsEffectsInOrder) {
  const DecisionCase& c = GetParam();
  setUpWindow();
  const auto popup = openPopup();
  // Logs into the same event log as the window's views, under the name "stranger" and with no
  // configuration.
  const auto stranger = std::static_pointer_cast<platform::WebView>(
      std::make_shared<testing::FakeWebView>(platform.log, "stranger", platform::Rect{}, nullptr));
  const auto asking = c.asker == Asker::MainWebView ? web() : c.asker == Asker::Popup ? popup : stranger;

  const testing::Decision decision = decide(asking, c.address, frameFor(c.target));

  EXPECT_EQ(decision.calls, 1);
  EXPECT_THAT(events(), ElementsAreArray(startingWith(c.effects)));
  // Searched by pointer, so only the very popup opened above counts.
  const bool popupKept = std::find(popups().begin(), popups().end(), popup) != popups().end();
  EXPECT_EQ(popupKept, !c.popupLeaves);
  EXPECT_EQ(popups().size(), c.popupLeaves ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    MainWebView, NavigationDecision,
    ::testing::Values(
        DecisionCase{"NoAddressIsAllowed", Asker::MainWebView, Target::MainFrame, std::nullopt, {"decide(allow)"}},
        DecisionCase{"SubFrameToAnOutsideHostIsAllowed",
                     Asker::MainWebView,
                     Target::SubFrame,
                     "https://evil.test/",
                     {"decide(allow)"}},
        DecisionCase{"SubFrameToTheExitPageIsAllowed",
                     Asker::MainWebView,
                     Target::SubFrame,
                     "https://{d}/exit",
                     {"decide(allow)"}},
        DecisionCase{"SubFrameToTheSignInStartIsAllowed",
                     Asker::MainWebView,
                     Target::SubFrame,
                     "https://api.{d}/auth/desktop/start",
                     {"decide(allow)"}},
        DecisionCase{"SubFrameToAMailAddressIsAllowed",
                     Asker::MainWebView,
                     Target::SubFrame,
                     "mailto:a@evil.test",
                     {"decide(allow)"}},
        DecisionCase{"SignInStartIsCancelledThenStarted", Asker::MainWebView, Target::MainFrame,
                     "https://api.{d}/auth/desktop/start", kSignInStarted},
        DecisionCase{"SignInStartAsANewWindowIsCancelledThenStarted", Asker::MainWebView, Target::NewWindow,
                     "https://api.{d}/auth/desktop/start", kSignInStarted},
        DecisionCase{
            "SignInStartWithQueryCapitalsHttpAndPort", Asker::MainWebView, Target::MainFrame,
            "http://API.{D}:8443/auth/desktop/start?next=%2Fgames",
            testing::signInStartedWith({"decide(cancel)"}, "http://api.{d}:8443/auth/desktop/start?next=%2Fgames&cc=")},
        DecisionCase{"SignInPathInAnotherCaseLoads",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "https://api.{d}/auth/Desktop/start",
                     {"decide(allow)"}},
        DecisionCase{"SignInPathWithASegmentMoreLoads",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "https://api.{d}/auth/desktop/start/again",
                     {"decide(allow)"}},
        DecisionCase{"ExitPageIsCancelledThenHomeLoads",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "https://{d}/exit?from=page",
                     {"decide(cancel)", "webView1.loadRequest(https://{d}/desktop)"}},
        DecisionCase{"ExitPageOfASubdomainAsANewWindow",
                     Asker::MainWebView,
                     Target::NewWindow,
                     "https://api.{d}/exit/",
                     {"decide(cancel)", "webView1.loadRequest(https://{d}/desktop)"}},
        DecisionCase{
            "ExitPathInAnotherCaseLoads", Asker::MainWebView, Target::MainFrame, "https://{d}/Exit", {"decide(allow)"}},
        DecisionCase{
            "ExitPathWithMoreLoads", Asker::MainWebView, Target::MainFrame, "https://{d}/exit/more", {"decide(allow)"}},
        DecisionCase{"InShellAddressLoads",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "https://checkout.stripe.com/pay",
                     {"decide(allow)"}},
        DecisionCase{
            "PreviewPortLoads", Asker::MainWebView, Target::MainFrame, "https://{d}:8443/desktop", {"decide(allow)"}},
        DecisionCase{"BlankPageLoads", Asker::MainWebView, Target::MainFrame, "about:blank", {"decide(allow)"}},
        DecisionCase{"OwnBlobLoads",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "blob:https://{d}/5c1d",
                     {"decide(allow)"}},
        DecisionCase{"BlobOfAnOutsideHostIsCancelledAndGoesNowhere",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "blob:https://evil.test/5c1d",
                     {"decide(cancel)"}},
        DecisionCase{"BlobOfAnOpaqueOriginIsCancelledAndGoesNowhere",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "blob:null/5c1d",
                     {"decide(cancel)"}},
        DecisionCase{"BlobOfAnOutsideHostAsANewWindowIsCancelledAndGoesNowhere",
                     Asker::MainWebView,
                     Target::NewWindow,
                     "blob:https://evil.test/5c1d",
                     {"decide(cancel)"}},
        DecisionCase{"SubFrameToABlobOfAnOutsideHostIsAllowed",
                     Asker::MainWebView,
                     Target::SubFrame,
                     "blob:https://evil.test/5c1d",
                     {"decide(allow)"}},
        DecisionCase{"OutsideAddressIsOpenedThenCancelled",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "https://evil.test/a?b#c",
                     {"workspace.openURL(https://evil.test/a?b#c)", "decide(cancel)"}},
        DecisionCase{"OutsideAddressAsANewWindowIsOpenedThenCancelled",
                     Asker::MainWebView,
                     Target::NewWindow,
                     "http://evil.test/",
                     {"workspace.openURL(http://evil.test/)", "decide(cancel)"}},
        DecisionCase{"MailAddressIsOpenedThenCancelled",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "mailto:team@{d}",
                     {"workspace.openURL(mailto:team@{d})", "decide(cancel)"}},
        DecisionCase{"AddressWithoutSchemeIsOpenedThenCancelled",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "{d}/desktop",
                     {"workspace.openURL({d}/desktop)", "decide(cancel)"}},
        DecisionCase{"WebAddressWithoutHostIsOpenedThenCancelled",
                     Asker::MainWebView,
                     Target::MainFrame,
                     "https://",
                     {"workspace.openURL(https://)", "decide(cancel)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// For popups the cancel comes before routing. Addresses that are not web navigations (no address,
// about:blank, data, blob, a custom scheme, or HTTPS written in capitals) are allowed, and the
// popup stays. Web addresses route by kind: in-domain ones load in the main view, the exit page
// loads unchanged instead of home, sign-in starts, and outside ones open. Subframes and new
// windows are judged the same way. Unlisted views are routed alike but remove nothing, so the
// opened popup stays listed.
INSTANTIATE_TEST_SUITE_P(
    OtherWebViews, NavigationDecision,
    ::testing::Values(
        DecisionCase{"NoAddressIsAllowed", Asker::Popup, Target::MainFrame, std::nullopt, {"decide(allow)"}},
        DecisionCase{
            "BlankPageIsAllowedAndThePopupStays", Asker::Popup, Target::MainFrame, "about:blank", {"decide(allow)"}},
        DecisionCase{"DataIsAllowed", Asker::Popup, Target::SubFrame, "data:text/html,x", {"decide(allow)"}},
        DecisionCase{"BlobOfAnOutsideHostIsAllowedInTheHiddenPopup",
                     Asker::Popup,
                     Target::MainFrame,
                     "blob:https://evil.test/5c1d",
                     {"decide(allow)"}},
        DecisionCase{
            "CustomSchemeIsAllowed", Asker::Popup, Target::MainFrame, "rovorovivuz://cb?code=1", {"decide(allow)"}},
        DecisionCase{
            "SchemeInCapitalsIsAllowed", Asker::Popup, Target::MainFrame, "HTTPS://evil.test/", {"decide(allow)"}},
        DecisionCase{"InShellAddressIsCancelledThenLoadedInTheMainWebView",
                     Asker::Popup,
                     Target::MainFrame,
                     "https://{d}/games",
                     {"decide(cancel)", "webView1.loadRequest(https://{d}/games)"},
                     true},
        DecisionCase{"OutsideAddressIsCancelledThenOpened",
                     Asker::Popup,
                     Target::MainFrame,
                     "http://evil.test/",
                     {"decide(cancel)", "workspace.openURL(http://evil.test/)"},
                     true},
        DecisionCase{"SignInStartIsCancelledThenStarted", Asker::Popup, Target::MainFrame,
                     "https://api.{d}/auth/desktop/start", kSignInStarted, true},
        DecisionCase{"ExitPageIsCancelledThenLoadedAsItIs",
                     Asker::Popup,
                     Target::MainFrame,
                     "https://{d}/exit",
                     {"decide(cancel)", "webView1.loadRequest(https://{d}/exit)"},
                     true},
        DecisionCase{"SubFrameIsJudgedByItsSchemeAlone",
                     Asker::Popup,
                     Target::SubFrame,
                     "https://evil.test/ad",
                     {"decide(cancel)", "workspace.openURL(https://evil.test/ad)"},
                     true},
        DecisionCase{"NewWindowIsJudgedAlike",
                     Asker::Popup,
                     Target::NewWindow,
                     "https://{d}/",
                     {"decide(cancel)", "webView1.loadRequest(https://{d}/)"},
                     true},
        DecisionCase{"WebViewNotInTheListIsStillCancelledAndRouted",
                     Asker::Stranger,
                     Target::MainFrame,
                     "https://evil.test/",
                     {"decide(cancel)", "workspace.openURL(https://evil.test/)"}},
        DecisionCase{"SubFrameOfAWebViewNotInTheListIsCancelledAndRouted",
                     Asker::Stranger,
                     Target::SubFrame,
                     "https://{d}/",
                     {"decide(cancel)", "webView1.loadRequest(https://{d}/)"}},
        DecisionCase{"WebViewNotInTheListMayShowABlankPage",
                     Asker::Stranger,
                     Target::MainFrame,
                     "about:blank",
                     {"decide(allow)"}}),
    [](const auto& info) { return std::string(info.param.name); });

class NavigationDecisionPaths : public testing::MainWindowFixture, public ::testing::Test {};

// The lookalike shares the main view's name and configuration but is another object. The subframe
// to an outside host is allowed only for the real main view. The lookalike is cancelled, and its
// address is opened once in the workspace.
TEST_F(NavigationDecisionPaths, KnowTheMainWebViewByIdentity) {
  setUpWindow();
  const auto lookalike = std::static_pointer_cast<platform::WebView>(
      std::make_shared<testing::FakeWebView>(platform.log, "webView1", platform::Rect{}, mainWebView().configuration));

  EXPECT_EQ(decide(web(), "https://evil.test/", platform::FrameInfo{false}).policy,
            platform::NavigationActionPolicy::Allow);
  EXPECT_EQ(decide(lookalike, "https://evil.test/", platform::FrameInfo{false}).policy,
            platform::NavigationActionPolicy::Cancel);
  EXPECT_EQ(platform.workspaceDouble.opened.size(), 1u);
}

// The observer records, for each routing event, whether the popup was still listed when that event
// fired. Every entry must be false, so the popup is removed before any routing effect. The
// non-empty check ensures routing actually happened. The observer is cleared before the next
// iteration because it captures this iteration's locals by reference.
TEST_F(NavigationDecisionPaths, TakeThePopupOutBeforeRoutingItsAddress) {
  setUpWindow();
  for (const char* text : {"https://evil.test/", "https://{d}/", "https://api.{d}/auth/desktop/start"}) {
    SCOPED_TRACE(text);
    const auto popup = openPopup();
    std::vector<bool> listedWhileRouting;
    platform.log.observer = [&](const std::string& event) {
      if (!event.starts_with("decide(")) {
        listedWhileRouting.push_back(std::find(popups().begin(), popups().end(), popup) != popups().end());
      }
    };
    decide(popup, text);
    platform.log.observer = nullptr;
    ASSERT_FALSE(listedWhileRouting.empty());
    EXPECT_EQ(std::count(listedWhileRouting.begin(), listedWhileRouting.end(), true), 0);
  }
}

// The workspace double reports failure, yet the handler still runs once and cancels, with no retry
// or fallback decision.
TEST_F(NavigationDecisionPaths, CancelEvenWhenTheWorkspaceCannotOpenTheAddress) {
  setUpWindow();
  platform.workspaceDouble.answer = false;
  const auto decision = decide(web(), "https://evil.test/");
  EXPECT_EQ(decision.calls, 1);
  EXPECT_EQ(decision.policy, platform::NavigationActionPolicy::Cancel);
}

TEST_F(NavigationDecisionPaths, LoadWithPageLoadRequests) {
  setUpWindow();
  decide(web(), "https://{d}/exit");
  decide(openPopup(), "https://{d}/games");
  // Three loads: the initial one, the home load caused by the exit page and the popup's games page
  // routed to the main view. Both routed loads use the same request settings as the page actions.
  ASSERT_EQ(mainWebView().loads.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(mainWebView().loads[i].cachePolicy, platform::UrlRequestCachePolicy::UseProtocolCachePolicy);
    EXPECT_EQ(mainWebView().loads[i].timeoutInterval, 60);
  }
}

// about:blank keeps the popup listed, and the first web address routes it and removes it. After
// that the popup is judged like any unlisted view: it is cancelled, and the outside address is
// opened. The open count of 1 comes only from that second address, since /one loaded in the main
// view.
TEST_F(NavigationDecisionPaths, RouteAPopupOnlyAtItsFirstWebNavigation) {
  setUpWindow();
  const auto popup = openPopup();
  decide(popup, "about:blank");
  ASSERT_EQ(popups().size(), 1u);
  decide(popup, "https://{d}/one");
  EXPECT_TRUE(popups().empty());
  const auto again = decide(popup, "https://evil.test/two");
  EXPECT_EQ(again.policy, platform::NavigationActionPolicy::Cancel);
  EXPECT_EQ(platform.workspaceDouble.opened.size(), 1u);
  EXPECT_TRUE(popups().empty());
}

}  // namespace
}  // namespace vivi
