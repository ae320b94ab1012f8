/*
 * Wraps GDK monitors as platform screens and hands out exactly one Screen per monitor.
 */
#include "native/gtk/gtk_screen.h"

#include "native/gtk/screen_coordinates.h"

namespace vivi::gtk {

Screen::Screen(GdkMonitor* monitor) : monitor_(ObjectRef<GdkMonitor>::retain(monitor)) {}

platform::Rect Screen::visibleFrame() const {
  GdkRectangle workArea;
  gdk_monitor_get_workarea(monitor_.get(), &workArea);
  // The work area is converted by fromGdk against the primary monitor's geometry, the same
  // reference that window frames use.
  return fromGdk(workArea, primaryMonitorGeometry(gdk_monitor_get_display(monitor_.get())));
}

const Screen* ScreenRegistry::screenFor(GdkMonitor* monitor) {
  if (monitor == nullptr) return nullptr;
  // The first lookup for a monitor inserts an empty slot, and the slot is filled once; after that
  // every call for that monitor returns the same pointer.
  auto& screen = screens_[monitor];
  if (!screen) screen = std::make_unique<Screen>(monitor);
  return screen.get();
}

const Screen* ScreenRegistry::mainScreen() { return screenFor(primaryMonitor(gdk_display_get_default())); }

}  // namespace vivi::gtk
