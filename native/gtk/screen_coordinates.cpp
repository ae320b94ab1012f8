#include "native/gtk/screen_coordinates.h"

#include <algorithm>
#include <cmath>

namespace vivi::gtk {
namespace {

// Far beyond any screen, and far enough from the limits of int that the sums
// below cannot overflow.
constexpr double kFarthest = 1e8;

// The nearest whole number, held within the reach of a screen; 0 for a value
// that is no number.
int rounded(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::lround(std::clamp(value, -kFarthest, kFarthest)));
}

}  // namespace

GdkMonitor* primaryMonitor(GdkDisplay* display) {
  if (display == nullptr) return nullptr;
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  return monitor;
}

GdkRectangle primaryMonitorGeometry(GdkDisplay* display) {
  GdkRectangle geometry{0, 0, 0, 0};
  if (GdkMonitor* monitor = primaryMonitor(display)) gdk_monitor_get_geometry(monitor, &geometry);
  return geometry;
}

GdkRectangle toGdk(const platform::Rect& rect, const GdkRectangle& primary) {
  const int width = rounded(rect.width);
  const int height = rounded(rect.height);
  const int bottom = primary.y + primary.height;
  return GdkRectangle{primary.x + rounded(rect.x), bottom - rounded(rect.y) - height, width, height};
}

platform::Rect fromGdk(const GdkRectangle& rect, const GdkRectangle& primary) {
  const int bottom = primary.y + primary.height;
  return platform::Rect{static_cast<double>(rect.x - primary.x), static_cast<double>(bottom - rect.y - rect.height),
                        static_cast<double>(rect.width), static_cast<double>(rect.height)};
}

}  // namespace vivi::gtk
