/*
 * Checks what MainWindow::awakeFromNib does on the in-memory platform: the title, an initial frame
 * chosen from the screens and any saved frame, the bundle version written into the script bridge
 * and the user agent, the system version in the user agent, and the exact order of its platform
 * calls. Most suites mix MainWindowFixture with a googletest base. They set fields of the fake
 * platform before makeWindow or awakeFromNib reads them, and then inspect the recorded state or
 * the event log. A teardown test fixes the order in which the window's fields are released, and
 * the last test reads the two answers of AppDelegate.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "native/app_delegate.h"
#include "native/main_window.h"
#include "tests/unit/native/main_window_fixture.h"
#include "tests/unit/native/platform_double.h"

namespace vivi {
namespace {

using ::testing::ElementsAre;
using platform::Rect;

// Built without the fixture and with only the Titled style, which shows that the title depends
// neither on the frame nor on the other styles.
TEST(MainWindowSetup, TitlesTheWindow) {
  testing::FakePlatform platform;
  auto window = std::make_shared<MainWindow>(platform, platform::Rect{0, 0, 100, 100},
                                             platform::StyleMask::Titled, platform::BackingStoreType::Buffered, false);
  window->awakeFromNib();
  EXPECT_EQ(platform.window->title, "Vivi World");
}

// The double's frame adds a 28-point title bar to the content rectangle, so
// the frame for a 1280 by 800 content area is 1280 by 828.
constexpr Rect kFrameForContent{0, 0, 1280, 828};

// Absent screens mean the platform reports none, and an absent saved frame means nothing is stored
// under the autosave name.
struct FrameCase {
  const char* name;
  std::optional<Rect> ownScreen;
  std::optional<Rect> mainScreen;
  std::optional<Rect> savedFrame;
  Rect expected;
};

class InitialFrame : public testing::MainWindowFixture, public ::testing::TestWithParam<FrameCase> {};

// Worked case: a visible frame of 1920 by 1080 at (100,50) keeps 1280 by 828 and centres it at x =
// 100 + (1920 − 1280) / 2 = 420 and y = 50 + (1080 − 828) / 2 = 176; a 1600 by 700 frame clamps
// the height to 700 and gives x = 160.
TEST_P(InitialFrame, IsTheContentFrameClampedToTheVisibleFrameAndCentred) {
  const FrameCase& c = GetParam();
  // The screens live in locals of the test body so that the pointers handed to the platform stay
  // valid through awakeFromNib.
  std::optional<testing::FakeScreen> own;
  std::optional<testing::FakeScreen> main;
  // emplace returns a reference to the stored screen, and its address is what the platform reports
  // as the window's own screen.
  if (c.ownScreen) platform.windowScreen = &own.emplace(*c.ownScreen);
  if (c.mainScreen) platform.app.mainScreen_ = &main.emplace(*c.mainScreen);
  makeWindow();
  // The saved frame is written once makeWindow has made the fake window and before awakeFromNib
  // looks it up under the autosave name.
  if (c.savedFrame) platform.window->savedFrames["ViruDezeDurudo"] = *c.savedFrame;

  window->awakeFromNib();

  // In the OwnScreenBeforeMainScreen case the window's own screen wins, giving 2000 + 320 = 2320
  // for x even though a main screen is set.
  EXPECT_EQ(platform.window->frame, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InitialFrame,
    ::testing::Values(
        FrameCase{"LargerVisibleFrameKeepsTheSizeCentred", Rect{100, 50, 1920, 1080}, {}, {}, {420, 176, 1280, 828}},
        FrameCase{"VisibleFrame1000By700IsTheFrame", Rect{10, 20, 1000, 700}, {}, {}, {10, 20, 1000, 700}},
        FrameCase{"WiderButLowerTakesTheVisibleHeight", Rect{0, 0, 1600, 700}, {}, {}, {160, 0, 1280, 700}},
        FrameCase{"NarrowerButTallerTakesTheVisibleWidth", Rect{0, 0, 1000, 1200}, {}, {}, {0, 186, 1000, 828}},
        FrameCase{"OwnScreenBeforeMainScreen", Rect{2000, 0, 1920, 1080}, Rect{0, 0, 1000, 700}, {},
                  {2320, 126, 1280, 828}},
        FrameCase{"MainScreenWhenTheWindowHasNone", {}, Rect{0, 0, 1920, 1080}, {}, {320, 126, 1280, 828}},
        FrameCase{"NoScreenAtAllLeavesTheContentFrame", {}, {}, {}, kFrameForContent},
        FrameCase{"SavedFrameWinsOverTheComputedOne", Rect{0, 0, 1920, 1080}, {}, Rect{5, 6, 900, 650},
                  {5, 6, 900, 650}}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing value leaves the key out of the bundle's info dictionary altogether.
struct VersionCase {
  const char* name;
  std::optional<platform::InfoValue> value;
  std::string version;
};

class ShortVersion : public testing::MainWindowFixture, public ::testing::TestWithParam<VersionCase> {};

// Only a text value is used as it stands: a number, a boolean or a missing key give "1.0", while
// an empty text comes through as an empty version.
TEST_P(ShortVersion, ReachesTheScriptBridgeAndTheUserAgent) {
  const VersionCase& c = GetParam();
  if (c.value) platform.bundle.info["CFBundleShortVersionString"] = *c.value;
  makeWindow();
  window->awakeFromNib();

  // at(0) throws instead of reading past the end when set-up made no configuration.
  const auto& configuration = *platform.webKitDouble.configurations.at(0);
  ASSERT_EQ(configuration.userScripts.size(), 1u);
  // The bridge script defines the frozen object only when it is not there yet and dispatches its
  // event inside a try block, so running it again in a frame is harmless.
  EXPECT_EQ(configuration.userScripts[0].source,
            "if(!window.RovoRovivuz){window.RovoRovivuz=Object.freeze({platform:'macos',version:'" + c.version +
                "'});try{window.dispatchEvent(new Event('rovorovivuz'));}catch(e){}}");
  // The same version text ends the user agent, followed by the platform name in parentheses.
  EXPECT_EQ(mainWebView().customUserAgent,
            "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15 (KHTML, like Gecko) "
            "Version/18.0 Safari/605.1.15 RovoRovivuz/" +
                c.version + " (macos)");
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortVersion,
                         ::testing::Values(VersionCase{"Text", platform::InfoValue{std::string("2.3.0")}, "2.3.0"},
                                           VersionCase{"Missing", std::nullopt, "1.0"},
                                           VersionCase{"Number", platform::InfoValue{2.5}, "1.0"},
                                           VersionCase{"Boolean", platform::InfoValue{true}, "1.0"},
                                           VersionCase{"EmptyText", platform::InfoValue{std::string()}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SystemVersionCase {
  const char* name;
  platform::OperatingSystemVersion system;
  const char* written;
};

class UserAgent : public testing::MainWindowFixture, public ::testing::TestWithParam<SystemVersionCase> {};

// The user agent joins the major and minor system version with an underscore and drops the patch:
// {14,5,1} gives "14_5", {12,0,0} keeps the zero as "12_0", and {13,10,3} gives "13_10".
TEST_P(UserAgent, NamesTheMajorAndMinorSystemVersion) {
  platform.process.version = GetParam().system;
  // A fixed bundle version keeps the expected string the same for every case, so only the system
  // part varies.
  platform.bundle.info["CFBundleShortVersionString"] = std::string("2.3.0");
  makeWindow();
  window->awakeFromNib();
  EXPECT_EQ(mainWebView().customUserAgent, std::string("Mozilla/5.0 (Macintosh; Intel Mac OS X ") + GetParam().written +
                                               ") AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 "
                                               "Safari/605.1.15 RovoRovivuz/2.3.0 (macos)");
}

INSTANTIATE_TEST_SUITE_P(Cases, UserAgent,
                         ::testing::Values(SystemVersionCase{"PatchDropped", {14, 5, 1}, "14_5"},
                                           SystemVersionCase{"TwoParts", {26, 2, 0}, "26_2"},
                                           SystemVersionCase{"MinorZero", {12, 0, 0}, "12_0"},
                                           SystemVersionCase{"TwoDigitMinor", {13, 10, 3}, "13_10"}),
                         [](const auto& info) { return std::string(info.param.name); });

class SetUpAfterLoading : public testing::MainWindowFixture, public ::testing::Test {};

// Clearing the log after makeWindow drops the constructor's events, so the list below holds only
// what awakeFromNib does, in order.
TEST_F(SetUpAfterLoading, RunsItsStepsInOrder) {
  const testing::FakeScreen screen({0, 0, 1920, 1080});
  platform.windowScreen = &screen;
  makeWindow();
  platform.log.clear();

  window->awakeFromNib();

  // The content rectangle of 1280 by 800 becomes a frame of 1280 by 828, and on a 1920 by 1080
  // screen it is centred at (320,126). Each capability is queried right before its setter, and the
  // home page loads only after the web view has become the content view.
  EXPECT_THAT(events(), ElementsAre("window.setTitle(Vivi World)", "window.setBackgroundColor",
                                    "window.setContentMinSize", "window.frameRectForContentRect(0,0,1280,800)",
                                    "window.screen", "window.setFrame(320,126,1280,828,true)",
                                    "window.setFrameAutosaveName(ViruDezeDurudo)",
                                    "bundle.objectForInfoDictionaryKey(CFBundleShortVersionString)",
                                    "webKit.makeWebViewConfiguration", "webKit.defaultDataStore",
                                    "configuration.setWebsiteDataStore",
                                    "configuration.setMediaTypesRequiringUserActionForPlayback(0)",
                                    "preferences.setJavaScriptCanOpenWindowsAutomatically(true)",
                                    "processInfo.offersElementFullscreen", "preferences.setElementFullscreenEnabled(true)",
                                    "userContentController.addUserScript", "webKit.makeWebView(webView1)",
                                    "webView1.setNavigationDelegate", "webView1.setUIDelegate",
                                    "webView1.setAllowsBackForwardNavigationGestures(true)",
                                    "webView1.setAllowsMagnification(false)", "processInfo.offersInspectableSwitch",
                                    "webView1.setInspectable(false)", "processInfo.operatingSystemVersion",
                                    "webView1.setCustomUserAgent", "window.setContentView(webView1)",
                                    "webView1.loadRequest(" + testing::withDomain("https://{d}/desktop") + ")",
                                    "window.makeFirstResponder(webView1)", "application.setMainMenu"));
}

TEST_F(SetUpAfterLoading, GivesTheWindowItsTitleColourAndMinimumSize) {
  setUpWindow();
  EXPECT_EQ(platform.window->title, "Vivi World");
  // The colour components are compared exactly, so any rounding in how the window sets them would
  // fail this test.
  EXPECT_EQ(platform.window->backgroundColor, (platform::Color{0.043, 0.059, 0.094, 1.0}));
  EXPECT_EQ(platform.window->contentMinSize, (platform::Size{800, 600}));
  EXPECT_EQ(platform.window->autosaveName, "ViruDezeDurudo");
}

TEST_F(SetUpAfterLoading, ConfiguresTheDefaultStoreMediaAndScriptWindows) {
  setUpWindow();
  ASSERT_EQ(platform.webKitDouble.configurations.size(), 1u);
  const auto& configuration = platform.webKitDouble.configurations[0];
  // The main web view holds the very configuration object the platform made, which the pointer
  // comparison checks.
  EXPECT_EQ(mainWebView().configuration, configuration);
  EXPECT_EQ(configuration->websiteDataStore, platform.webKitDouble.dataStore);
  EXPECT_EQ(configuration->mediaTypesRequiringUserAction, platform::AudiovisualMediaTypes::None);
  EXPECT_EQ(configuration->javaScriptCanOpenWindowsAutomatically, true);
}

// One script is added, at document start and in subframes too, since forMainFrameOnly is false.
TEST_F(SetUpAfterLoading, AddsTheBridgeAtDocumentStartInEveryFrame) {
  setUpWindow();
  const auto& scripts = platform.webKitDouble.configurations.at(0)->userScripts;
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(scripts[0].injectionTime, platform::UserScriptInjectionTime::AtDocumentStart);
  EXPECT_FALSE(scripts[0].forMainFrameOnly);
}

// The web view starts with a zero frame, and the window gives it its size by becoming its content
// view.
TEST_F(SetUpAfterLoading, MakesTheMainWebViewWithTheWindowAsItsDelegates) {
  setUpWindow();
  ASSERT_EQ(platform.webKitDouble.webViews.size(), 1u);
  const testing::FakeWebView& view = mainWebView();
  EXPECT_EQ(view.frame, (Rect{0, 0, 0, 0}));
  // The weak delegate pointers are locked and compared with the window converted to each
  // interface, because under multiple inheritance each base can sit at a different address.
  EXPECT_EQ(view.navigationDelegate.lock().get(), static_cast<platform::NavigationDelegate*>(window.get()));
  EXPECT_EQ(view.uiDelegate.lock().get(), static_cast<platform::UIDelegate*>(window.get()));
  EXPECT_EQ(view.allowsBackForwardNavigationGestures, true);
  EXPECT_EQ(view.allowsMagnification, false);
  EXPECT_EQ(platform.window->contentView, web());
  EXPECT_EQ(platform.window->firstResponder, web());
}

// The load uses the protocol's own cache policy and a 60-second timeout, and the address is
// compared in its absolute form.
TEST_F(SetUpAfterLoading, LoadsTheHomePageWithAPageLoadRequest) {
  setUpWindow();
  ASSERT_EQ(mainWebView().loads.size(), 1u);
  const platform::UrlRequest& request = mainWebView().loads[0];
  ASSERT_TRUE(request.url);
  EXPECT_EQ(request.url->absoluteString(), testing::withDomain("https://{d}/desktop"));
  EXPECT_EQ(request.cachePolicy, platform::UrlRequestCachePolicy::UseProtocolCachePolicy);
  EXPECT_EQ(request.timeoutInterval, 60);
}

TEST(MainWindowAddresses, AreTheDesktopAndGamesPagesOfTheProductDomain) {
  EXPECT_EQ(MainWindow::home().absoluteString(), testing::withDomain("https://{d}/desktop"));
  EXPECT_EQ(MainWindow::fallbackHome().absoluteString(), testing::withDomain("https://{d}/games"));
  // Comparing addresses shows that home hands back the same object on every call instead of
  // building a new one.
  EXPECT_EQ(&MainWindow::home(), &MainWindow::home());
}

struct CapabilityCase {
  const char* name;
  bool elementFullscreenOffered;
  bool inspectableSwitchOffered;
};

class SystemCapabilities : public testing::MainWindowFixture, public ::testing::TestWithParam<CapabilityCase> {};

// When the system lacks a capability its setting stays unset rather than false, so nothing is
// written for it at all.
TEST_P(SystemCapabilities, AreUsedOnlyWhereTheSystemOffersThem) {
  platform.process.elementFullscreen = GetParam().elementFullscreenOffered;
  platform.process.inspectableSwitch = GetParam().inspectableSwitchOffered;
  setUpWindow();
  // The full-screen setting is switched on when offered, while the inspectable setting is switched
  // off when offered.
  const auto expectedFullscreen = GetParam().elementFullscreenOffered ? std::optional(true) : std::nullopt;
  const auto expectedInspectable = GetParam().inspectableSwitchOffered ? std::optional(false) : std::nullopt;
  EXPECT_EQ(platform.webKitDouble.configurations.at(0)->elementFullscreenEnabled, expectedFullscreen);
  EXPECT_EQ(mainWebView().inspectable, expectedInspectable);
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemCapabilities,
                         ::testing::Values(CapabilityCase{"Both", true, true}, CapabilityCase{"Neither", false, false},
                                           CapabilityCase{"FullScreenOnly", true, false},
                                           CapabilityCase{"InspectableOnly", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class Teardown : public testing::MainWindowFixture, public ::testing::Test {};

// The main web view is webView1, the about:blank popup is webView2, and the request without an
// address still makes webView3; the sign-in start decision creates session1.
TEST_F(Teardown, ReleasesTheFieldsInTheOrderWebPopupsAuthSession) {
  setUpWindow();
  requestNewWindow(web(), "about:blank");
  requestNewWindow(web(), std::nullopt);
  decide(web(), "https://api.{d}/auth/desktop/start");
  // The session must exist before teardown, or its release event could not appear in the log.
  ASSERT_TRUE(authSession());
  // With the platform's own holds on the main web view let go, the window's
  // fields are the last references to what they hold.
  platform.window->contentView.reset();
  // Both holds are dropped, along with the log, so that only the events of destroying the window
  // are left.
  platform.window->firstResponder.reset();
  platform.log.clear();

  // Destroying the window releases its fields in the order web, popups, then authSession, as the
  // expected list records.
  window.reset();

  EXPECT_THAT(events(),
              ElementsAre("webView1.released", "webView2.released", "webView3.released", "session1.released"));
}

TEST(AppDelegateAnswers, EndTheApplicationWithItsLastWindowAndRestoreSecurely) {
  const AppDelegate delegate;
  // Both answers are fixed true and need no set-up of the delegate, which is why a const instance
  // is enough.
  EXPECT_TRUE(delegate.applicationShouldTerminateAfterLastWindowClosed());
  EXPECT_TRUE(delegate.applicationSupportsSecureRestorableState());
}

}  // namespace
}  // namespace vivi
