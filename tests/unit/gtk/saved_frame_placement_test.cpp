/*
 * Checks placedSavedFrame, which takes a saved window frame, the visible areas of the screens, the
 * visible area of the screen the window is on, if any, and the smallest allowed frame size, and
 * returns where the window should go. Each PlacementCase row is one scenario named for its rule. A
 * frame that shows on a screen is kept. One that is off every screen, or split across two, is
 * moved onto the window's own screen. One that is too large is shrunk to that screen, but never
 * below the smallest size. With no screens at all, the frame is left as saved.
 */
#include "native/gtk/saved_frame_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vivi::gtk {
namespace {

// Two monitors side by side, the main one on the left, each less a panel of
// 30 at the bottom; the smallest frame is 800 by 640 (content and title bar).
const platform::Rect kLeft{0, 30, 1920, 1050};
// Its top is at 30 + 994 = 1024, lower than the left screen's 1080, so the two visible areas
// differ in height.
const platform::Rect kRight{1920, 30, 1280, 994};
const platform::Size kSmallest{800, 640};

struct PlacementCase {
  const char* name;
  platform::Rect saved;
  std::vector<platform::Rect> screens;
  // The visible area of the screen the window is on; nullopt when there is none, as in the last
  // case.
  std::optional<platform::Rect> windowScreen;
  platform::Rect placed;
};

class SavedFramePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SavedFramePlacement, PutsTheWindowWhereItCanBeSeen) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(placedSavedFrame(c.saved, c.screens, c.windowScreen, kSmallest), c.placed);
}

// Worked: with only kLeft left, a 1000-wide frame at x 2000 is pulled back so its right edge meets
// 1920, giving 1920 - 1000 = 920. In the last-but-one case, the 640 by 480 screen would shrink the
// frame, but kSmallest holds it at 800 by 640 with its top kept at 480, so y = 480 - 640 = -160.
INSTANTIATE_TEST_SUITE_P(
    Frames, SavedFramePlacement,
    ::testing::Values(
        PlacementCase{"OnTheMainScreenIsKept", {100, 60, 1000, 700}, {kLeft, kRight}, kLeft, {100, 60, 1000, 700}},
        PlacementCase{"OnTheOtherScreenIsKept", {2000, 100, 1000, 700}, {kLeft, kRight}, kLeft,
                      {2000, 100, 1000, 700}},
        PlacementCase{"FillingAVisibleFrameIsKept", kRight, {kLeft, kRight}, kLeft, kRight},
        PlacementCase{"SmallerThanTheSmallestButOnScreenIsKept", {10, 40, 300, 200}, {kLeft}, kLeft,
                      {10, 40, 300, 200}},
        PlacementCase{"OnAMonitorThatIsGoneComesToTheWindowsScreen", {2000, 100, 1000, 700}, {kLeft}, kLeft,
                      {920, 100, 1000, 700}},
        PlacementCase{"FarAwayComesToTheNearestCorner", {-900000, 900000, 1000, 700}, {kLeft}, kLeft,
                      {0, 380, 1000, 700}},
        PlacementCase{"UnderThePanelMovesUp", {100, 0, 1000, 700}, {kLeft}, kLeft, {100, 30, 1000, 700}},
        PlacementCase{"AcrossTwoScreensMovesOntoTheWindowsOwn", {1500, 100, 1000, 700}, {kLeft, kRight}, kLeft,
                      {920, 100, 1000, 700}},
        PlacementCase{"LargerThanTheScreenShrinksToIt", {-50, -50, 4000, 3000}, {kLeft}, kLeft, kLeft},
        PlacementCase{"ShrinksOnTheWindowsOwnScreen", {5000, 0, 4000, 3000}, {kLeft, kRight}, kRight,
                      {1920, 30, 1280, 994}},
        PlacementCase{"NeverBelowTheSmallestKeepingTheTopOnScreen", {5000, 5000, 4000, 3000}, {kLeft},
                      platform::Rect{0, 0, 640, 480}, {0, -160, 800, 640}},
        PlacementCase{"WithoutAnyScreenIsKept", {5000, 5000, 100, 100}, {}, std::nullopt, {5000, 5000, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vivi::gtk
