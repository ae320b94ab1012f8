#include "native/gtk/main_frame_guard.h"

namespace vivi::gtk {

void installMainFrameGuard(WebKitWebContext* /*context*/) {}

void prepareGuardedSettings(WebKitSettings* /*settings*/) {}

std::optional<std::string> refusedMainFrameTarget(const char* /*failingUri*/) { return std::nullopt; }

}  // namespace vivi::gtk
