/*
 * Tests what the shell state's build() puts on screen. It always shows the web view as the page
 * layer. It shows a loading bar of progress divided by 100 until progress reaches 100, and a
 * failure overlay from a resource error until the next page start. Events go in through the web
 * double's navigation delegate, and results are checked on a direct build() and on the last build
 * the host double recorded.
 */
#include "tests/unit/app/shell_fixture.h"

namespace vivi::app {
namespace {

using ::testing::ElementsAre;
using testing::ShellFixture;

// One case: the progress reported, whether a resource error follows it, and the bar expected,
// where nullopt means no bar. For example, 30 gives 0.3.
struct BuildCase {
  int progress;
  bool failed;
  std::optional<double> loadingBar;
};

void PrintTo(const BuildCase& c, std::ostream* os) {
  *os << "progress " << c.progress << (c.failed ? " failed" : "");
}

class Build : public ShellFixture, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(Build, DrawsThePageTheBarBelowOneHundredAndTheOverlayAfterAFailure) {
  setUpQuietly();
  web->delegate.onProgress(GetParam().progress);
  if (GetParam().failed) web->delegate.onWebResourceError({});
  const platform::ScreenLayers layers = state->build();
  EXPECT_EQ(layers.page, web);
  EXPECT_EQ(layers.loadingBar, GetParam().loadingBar);
  EXPECT_EQ(layers.failureOverlay, GetParam().failed);
  // The host built the screen again after each change.
  ASSERT_FALSE(host.builds.empty());
  EXPECT_EQ(host.builds.back().loadingBar, GetParam().loadingBar);
  EXPECT_EQ(host.builds.back().failureOverlay, GetParam().failed);
}

INSTANTIATE_TEST_SUITE_P(Layers, Build,
                         ::testing::Values(BuildCase{0, false, 0.0}, BuildCase{30, false, 0.3},
                                           BuildCase{99, false, 0.99}, BuildCase{100, false, std::nullopt},
                                           BuildCase{0, true, 0.0}, BuildCase{30, true, 0.3},
                                           BuildCase{99, true, 0.99}, BuildCase{100, true, std::nullopt}));

TEST_F(Build, FirstBuildHasTheEmptyBarAndNoOverlay) {
  setUpState();
  const platform::ScreenLayers layers = state->build();
  EXPECT_EQ(layers.loadingBar, 0.0);
  EXPECT_FALSE(layers.failureOverlay);
}

// The bar is hidden only at exactly 100. A later progress of 30, as the next load would report,
// shows it again at 0.3.
TEST_F(Build, BarGoesAtOneHundredAndComesBackWithTheNextLoad) {
  setUpQuietly();
  web->delegate.onProgress(99);
  EXPECT_EQ(state->build().loadingBar, 0.99);
  web->delegate.onProgress(100);
  EXPECT_EQ(state->build().loadingBar, std::nullopt);
  web->delegate.onProgress(30);
  EXPECT_EQ(state->build().loadingBar, 0.3);
}

// Retry must clear the overlay through the host's setState before it asks the web view to reload.
// With answerAtOnce off, the reload's answer is held, so the single recorded build shows the
// overlay went before any result.
TEST_F(Build, RetryClearsTheOverlayBeforeTheReloadHasAnyResult) {
  setUpQuietly();
  web->delegate.onWebResourceError({});
  log.clear();
  host.builds.clear();
  web->answerAtOnce = false;
  state->retryPressed();
  EXPECT_THAT(log, ElementsAre("host.setState", "web.reload"));
  ASSERT_EQ(host.builds.size(), 1u);
  EXPECT_FALSE(host.builds[0].failureOverlay);
  // The reload fails again: the overlay comes back.
  web->release();
  web->delegate.onPageStarted("https://x/");
  web->delegate.onWebResourceError({});
  EXPECT_TRUE(state->build().failureOverlay);
}

TEST_F(Build, OverlayGoesWithTheNextPageStartWhereverItComesFrom) {
  setUpQuietly();
  web->delegate.onWebResourceError({});
  EXPECT_TRUE(state->build().failureOverlay);
  web->delegate.onPageStarted("https://x/");
  EXPECT_FALSE(state->build().failureOverlay);
}

}  // namespace
}  // namespace vivi::app
