#pragma once

#include <optional>
#include <span>

#include "native/platform/geometry.h"

namespace vivi::gtk {

// Where a window goes for the frame saved under its autosave name at an
// earlier run. A saved frame that lies wholly on the visible frame of a
// screen there is now is kept. Any other (saved on a monitor that is gone,
// or left partly off every screen) is shrunk to fit the visible frame of the
// window's own screen, never below the window's smallest frame, and moved onto
// it as little as it takes; a frame larger than that screen even at its
// smallest keeps its top edge, where the title bar is, on the screen. Without
// any screen the saved frame is kept as it is.
platform::Rect placedSavedFrame(const platform::Rect& saved, std::span<const platform::Rect> visibleFrames,
                                const std::optional<platform::Rect>& windowScreen, const platform::Size& smallest);

}  // namespace vivi::gtk
