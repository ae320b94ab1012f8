/*
 * Checks toGdk and fromGdk. They turn a platform rectangle, measured from the primary monitor's
 * lower-left corner with y growing upward, into a GDK rectangle measured from the top-left with y
 * growing downward, and back. Each case is checked both ways, and two further tests cover rounding
 * and out-of-range input.
 */
#include "native/gtk/screen_coordinates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vivi::gtk {
namespace {

struct CoordinatesCase {
  const char* name;
  GdkRectangle primary;
  platform::Rect platformRect;
  GdkRectangle gdkRect;
};

class ScreenCoordinates : public ::testing::TestWithParam<CoordinatesCase> {};

TEST_P(ScreenCoordinates, TurnsTheLowerLeftOriginIntoTheTopLeftOneAndBack) {
  const CoordinatesCase& c = GetParam();
  const GdkRectangle gdk = toGdk(c.platformRect, c.primary);
  EXPECT_EQ(gdk.x, c.gdkRect.x);
  EXPECT_EQ(gdk.y, c.gdkRect.y);
  EXPECT_EQ(gdk.width, c.gdkRect.width);
  EXPECT_EQ(gdk.height, c.gdkRect.height);
  EXPECT_EQ(fromGdk(c.gdkRect, c.primary), c.platformRect);
}

// Worked: for a primary at {1280, 0, 1920, 1080}, the platform rectangle {10, 20, 300, 200}
// becomes x = 1280 + 10 = 1290 and y = 0 + 1080 - 20 - 200 = 860.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenCoordinates,
    ::testing::Values(
        CoordinatesCase{"LowerLeftCornerOfThePrimary", {0, 0, 1920, 1080}, {0, 0, 100, 50}, {0, 1030, 100, 50}},
        CoordinatesCase{"CentredWindow", {0, 0, 1920, 1080}, {320, 140, 1280, 800}, {320, 140, 1280, 800}},
        CoordinatesCase{"WholePrimary", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        CoordinatesCase{"PrimaryRightOfAnotherMonitor", {1280, 0, 1920, 1080}, {10, 20, 300, 200},
                        {1290, 860, 300, 200}},
        CoordinatesCase{"MonitorAboveThePrimary", {0, 1024, 1920, 1080}, {0, 1080, 1280, 1024}, {0, 0, 1280, 1024}},
        CoordinatesCase{"LeftOfThePrimaryIsNegative", {1280, 0, 1920, 1080}, {-1280, 56, 1280, 1024},
                        {0, 0, 1280, 1024}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenCoordinatesRounding, RoundsFractionsToWholePixels) {
  // A width of 99.5 rounds up to 100, and the y of 20.6 rounds to 21 before it is flipped against
  // the 1000-high primary, giving 1000 - 21 - 50 = 929.
  const GdkRectangle gdk = toGdk({10.4, 20.6, 99.5, 50.2}, {0, 0, 1000, 1000});
  EXPECT_EQ(gdk.x, 10);
  EXPECT_EQ(gdk.width, 100);
  EXPECT_EQ(gdk.height, 50);
  EXPECT_EQ(gdk.y, 1000 - 21 - 50);
}

// Whatever reaches the conversion, its arithmetic stays within int.
TEST(ScreenCoordinatesRounding, HoldsAbsurdValuesWithinReach) {
  const double huge = 1e300;
  // Each value is held to plus or minus 100,000,000 and NaN becomes 0, so the flipped y is 1000 -
  // (-100,000,000) - 0.
  const GdkRectangle gdk = toGdk({huge, -huge, huge, std::nan("")}, {0, 0, 1000, 1000});
  EXPECT_EQ(gdk.x, 100'000'000);
  EXPECT_EQ(gdk.width, 100'000'000);
  EXPECT_EQ(gdk.height, 0);
  EXPECT_EQ(gdk.y, 1000 + 100'000'000);
}

}  // namespace
}  // namespace vivi::gtk
