/*
 * Tests the loading bar that ScreenWindow draws over its page. The window builds its screen
 * through a factory, and here that factory returns a LayersState which hands back the fixture's
 * own ScreenLayers. Each test changes those layers through setState, then looks at the window's
 * visible direct child windows. The bar's filled part must be the only one of these, and its
 * geometry is checked against the window's width.
 */
#include "app/qt/screen_window.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tests/unit/app/app_double.h"

namespace vivi::app::qt {
namespace {

constexpr int kWidth = 1280;

// A screen whose layers the test sets.
class LayersState : public platform::ScreenState {
 public:
  // Keeps a reference, so build() always returns the layers as the fixture holds them now. The
  // fixture must outlive this state.
  explicit LayersState(const platform::ScreenLayers& layers) : layers_(layers) {}
  void initState() override {}
  platform::ScreenLayers build() const override { return layers_; }
  void retryPressed() override {}
  // Takes no key, so nothing in these tests depends on key handling.
  bool keyPressed(const platform::KeyPress&) override { return false; }

 private:
  const platform::ScreenLayers& layers_;
};

class ScreenWindowLayers : public ::testing::Test {
 protected:
  // The factory captures this and reads layers. layers is declared before window, so it is already
  // built when the window's constructor runs, and reordering the members would break that. The
  // test waits for the window to be exposed so that child geometry is real.
  ScreenWindowLayers()
      : window("Vivi World", [this](platform::ScreenHost&, platform::Plugins&) {
          return std::make_unique<LayersState>(layers);
        }, plugins) {
    window.resize(kWidth, 800);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  void draw(std::optional<double> loadingBar, bool failureOverlay = false) {
    // The layers are changed inside setState's callback. The tests expect the drawing to match the
    // new layers once setState returns.
    window.setState([&] {
      layers.loadingBar = loadingBar;
      layers.failureOverlay = failureOverlay;
    });
  }

  // The windows drawn over the app's window: the loading bar's filled part.
  QList<QWindow*> shownOverTheWindow() const {
    QList<QWindow*> shown;
    // Only direct, visible children count, so a bar that is hidden rather than destroyed is not
    // seen.
    for (QWindow* child : window.windowHandle()->findChildren<QWindow*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) shown.append(child);
    }
    return shown;
  }

  std::optional<QRect> filledPart() const {
    const QList<QWindow*> shown = shownOverTheWindow();
    // The test fails if more than one window is shown over the page.
    EXPECT_LE(shown.size(), 1);
    if (shown.isEmpty()) return std::nullopt;
    return shown.front()->geometry();
  }

  testing::EventLog log;
  testing::WebViewPlatformDouble webViews{log};
  testing::UrlLauncherDouble urlLauncher{log};
  platform::Plugins plugins{webViews, urlLauncher};
  platform::ScreenLayers layers;
  ScreenWindow window;
};

// filled is the expected geometry relative to the window, and nullopt means nothing is drawn.
struct BarCase {
  const char* name;
  std::optional<double> loadingBar;
  bool failureOverlay;
  std::optional<QRect> filled;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class LoadingBarLayer : public ScreenWindowLayers, public ::testing::WithParamInterface<BarCase> {};

// Only the filled part is drawn, from the left edge, 2 pixels high: the page
// shows through the rest of the track.
TEST_P(LoadingBarLayer, DrawsExactlyTheFilledPart) {
  const BarCase& c = GetParam();
  draw(c.loadingBar, c.failureOverlay);
  EXPECT_EQ(filledPart(), c.filled);
}

// The width is the fraction times 1280. For example, 0.3 gives 384, and 0.99 gives 1267.2, which
// is shown as 1267. A fraction of 0 draws no window rather than one of zero width.
INSTANTIATE_TEST_SUITE_P(
    Fractions, LoadingBarLayer,
    ::testing::Values(BarCase{"nothing filled at the start", 0.0, false, std::nullopt},
                      BarCase{"partly filled", 0.3, false, QRect(0, 0, 384, 2)},
                      BarCase{"filled to 0.99", 0.99, false, QRect(0, 0, 1267, 2)},
                      BarCase{"no bar once the page has loaded", std::nullopt, false, std::nullopt},
                      BarCase{"covered by the failure overlay", 0.5, true, std::nullopt}),
    [](const ::testing::TestParamInfo<BarCase>& info) {
      // Turns each case name into a gtest name by replacing spaces, dots and colons with
      // underscores, so "filled to 0.99" becomes "filled_to_0_99". Other characters are left as
      // they are.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == ' ' || ch == '.' || ch == ':') ch = '_';
      }
      return name;
    });

TEST_F(ScreenWindowLayers, BarComesBackWithTheNextLoadAndFollowsTheWindowsWidth) {
  draw(0.99);
  draw(std::nullopt);
  // After the bar is cleared, the next fraction brings it back at 384 wide (0.3 × 1280). Resizing
  // the window to 1000 then gives 300 without any further setState.
  draw(0.3);
  EXPECT_EQ(filledPart(), QRect(0, 0, 384, 2));
  window.resize(1000, 800);
  EXPECT_EQ(filledPart(), QRect(0, 0, 300, 2));
}

TEST_F(ScreenWindowLayers, BarComesBackWhenTheOverlayGoes) {
  draw(0.5, true);
  draw(0.5, false);
  // Half of 1280 is 640, and the bar returns once the overlay is cleared, even though the fraction
  // never changed.
  EXPECT_EQ(filledPart(), QRect(0, 0, 640, 2));
}

// Clicks and the keyboard focus go to the page below the bar.
TEST_F(ScreenWindowLayers, FilledPartTakesNoInput) {
  draw(0.5);
  const QList<QWindow*> shown = shownOverTheWindow();
  ASSERT_EQ(shown.size(), 1);
  // These flags let clicks and focus pass through to the page.
  EXPECT_TRUE(shown.front()->flags().testFlag(Qt::WindowTransparentForInput));
  EXPECT_TRUE(shown.front()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

}  // namespace
}  // namespace vivi::app::qt
