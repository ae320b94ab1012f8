#pragma once

#include <gdk/gdk.h>

#include <map>
#include <memory>

#include "native/gtk/gobject_ref.h"
#include "native/platform/screen.h"

namespace vivi::gtk {

// One monitor of the display.
class Screen final : public platform::Screen {
 public:
  explicit Screen(GdkMonitor* monitor);
  // The monitor's work area: the monitor less panels and docks.
  platform::Rect visibleFrame() const override;

 private:
  ObjectRef<GdkMonitor> monitor_;
};

// Hands out one Screen per monitor, alive as long as the registry, so a
// pointer to it stays good for the whole run.
class ScreenRegistry {
 public:
  const Screen* screenFor(GdkMonitor* monitor);
  // The primary monitor, else the first; none when there is no monitor.
  const Screen* mainScreen();

 private:
  std::map<GdkMonitor*, std::unique_ptr<Screen>> screens_;
};

}  // namespace vivi::gtk
