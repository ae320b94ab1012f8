/*
 * Tests how a quietly set-up shell state reacts to the web view's delegate events. Progress is
 * stored with one redraw each, a page start clears any failure and runs the bridge script, a page
 * finish only runs the script, and any resource error sets the failure. Once the host reports the
 * screen as not shown, the state is left alone and only the script runs. Script failures never
 * reach the host's uncaught list.
 */
#include "tests/unit/app/shell_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ShellFixture;

// The bridge injected on every page start and finish. It defines a frozen object with the platform
// and version only when none exists, then dispatches an event and swallows any error from that.
const std::string kBridge =
    "if(!window.RovoRovivuz){window.RovoRovivuz=Object.freeze({platform:'macos',version:'2.3.0'});"
    "try{window.dispatchEvent(new Event('rovorovivuz'));}catch(e){}}";

class PageEvents : public ShellFixture {
 protected:
  void SetUp() override { setUpQuietly(); }
  const platform::NavigationDelegate& delegate() { return web->delegate; }
};

TEST_F(PageEvents, ProgressIsKeptWithOneRedraw) {
  for (const int progress : {0, 70, 100, 30}) {
    delegate().onProgress(progress);
    EXPECT_EQ(state->progress(), progress);
  }
  EXPECT_EQ(host.redraws, 4);
  EXPECT_THAT(log, ElementsAre("host.setState", "host.setState", "host.setState", "host.setState"));
}

TEST_F(PageEvents, PageStartClearsTheFailureThenRunsTheBridge) {
  delegate().onWebResourceError({});
  log.clear();
  delegate().onPageStarted("https://x/");
  EXPECT_FALSE(state->failed());
  EXPECT_THAT(log, ElementsAre("host.setState", "web.runJavaScript"));
  EXPECT_THAT(web->scripts, ElementsAre(kBridge));
}

TEST_F(PageEvents, PageFinishRunsTheBridgeOnly) {
  delegate().onPageFinished("https://x/");
  EXPECT_THAT(log, ElementsAre("web.runJavaScript"));
  EXPECT_THAT(web->scripts, ElementsAre(kBridge));
  EXPECT_EQ(host.redraws, 0);
}

TEST_F(PageEvents, EveryLoadErrorShowsTheOverlay) {
  delegate().onWebResourceError({.errorCode = -105, .description = "x", .url = "u", .isForMainFrame = false});
  EXPECT_TRUE(state->failed());
  EXPECT_TRUE(state->build().failureOverlay);
  EXPECT_THAT(log, ElementsAre("host.setState"));
}

// With host.shown false, progress stays at 40, the error sets no failure and nothing redraws. Only
// the two page events log their script runs.
TEST_F(PageEvents, AfterTheScreenHasGoneOnlyTheBridgeRuns) {
  delegate().onProgress(40);
  host.shown = false;
  log.clear();
  const int redraws = host.redraws;
  delegate().onProgress(90);
  delegate().onWebResourceError({});
  delegate().onPageStarted("https://x/");
  delegate().onPageFinished("https://x/");
  EXPECT_EQ(state->progress(), 40);
  EXPECT_FALSE(state->failed());
  EXPECT_EQ(host.redraws, redraws);
  EXPECT_THAT(log, ElementsAre("web.runJavaScript", "web.runJavaScript"));
}

TEST_F(PageEvents, AFailureAfterTheScreenHasGoneStaysShown) {
  delegate().onWebResourceError({});
  host.shown = false;
  delegate().onPageStarted("https://x/");
  EXPECT_TRUE(state->failed());
}

TEST_F(PageEvents, BridgeFailuresAreDropped) {
  web->failScript = platform::Failure{"SyntaxError"};
  delegate().onPageStarted("https://x/");
  delegate().onPageFinished("https://x/");
  EXPECT_THAT(host.uncaught, IsEmpty());
  EXPECT_FALSE(state->failed());
}

// The version goes between the quotes as is, so 2.3'beta ends the string early. The double fails
// the run, and that failure must still be dropped.
TEST_F(PageEvents, AVersionWithAnApostropheIsInsertedUnescapedAndItsFailureDropped) {
  webViews.prepare = [](testing::WebViewDouble& w) { w.failScript = platform::Failure{"SyntaxError"}; };
  setUpState("2.3'beta");
  log.clear();
  web->delegate.onPageFinished("https://x/");
  ASSERT_EQ(web->scripts.size(), 1u);
  EXPECT_NE(web->scripts[0].find("version:'2.3'beta'}"), std::string::npos);
  EXPECT_THAT(host.uncaught, IsEmpty());
}

// Holding the answers lets the second run start before the first finishes. Releasing both
// afterwards must raise nothing.
TEST_F(PageEvents, RunsOfTheBridgeMayOverlap) {
  web->answerAtOnce = false;
  delegate().onPageStarted("https://x/");
  delegate().onPageFinished("https://x/");
  EXPECT_EQ(web->scripts.size(), 2u);
  web->release();
  EXPECT_THAT(host.uncaught, IsEmpty());
}

}  // namespace
}  // namespace vivi::app
