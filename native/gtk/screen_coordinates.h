#pragma once

#include <gdk/gdk.h>

#include "native/platform/geometry.h"

namespace vivi::gtk {

// The platform layer measures the screen from the lower left corner of the
// primary monitor with y growing upwards; GDK from the top left corner of the
// whole screen with y growing downwards. Every conversion between the two
// goes through here.

// The display's primary monitor, else its first; none when it has no monitor.
GdkMonitor* primaryMonitor(GdkDisplay* display);

// The primary monitor's geometry in GDK coordinates; an empty rectangle when
// the display has no monitor.
GdkRectangle primaryMonitorGeometry(GdkDisplay* display);

GdkRectangle toGdk(const platform::Rect& rect, const GdkRectangle& primary);
platform::Rect fromGdk(const GdkRectangle& rect, const GdkRectangle& primary);

}  // namespace vivi::gtk
