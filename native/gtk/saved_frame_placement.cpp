#include "native/gtk/saved_frame_placement.h"

#include <algorithm>

namespace vivi::gtk {
namespace {

bool contains(const platform::Rect& outer, const platform::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The start of a span of the given length moved into [low, low + room] as
// little as it takes; when it does not fit, its far end (the top, for y) is
// kept at the room's far end.
double movedInto(double start, double length, double low, double room) {
  if (length > room) return low + room - length;
  return std::clamp(start, low, low + room - length);
}

}  // namespace

platform::Rect placedSavedFrame(const platform::Rect& saved, std::span<const platform::Rect> visibleFrames,
                                const std::optional<platform::Rect>& windowScreen, const platform::Size& smallest) {
  if (!windowScreen) return saved;
  for (const platform::Rect& visible : visibleFrames) {
    if (contains(visible, saved)) return saved;
  }
  const platform::Rect& screen = *windowScreen;
  platform::Rect placed;
  placed.width = std::max(std::min(saved.width, screen.width), smallest.width);
  placed.height = std::max(std::min(saved.height, screen.height), smallest.height);
  placed.x = placed.width > screen.width ? screen.x : movedInto(saved.x, placed.width, screen.x, screen.width);
  placed.y = movedInto(saved.y, placed.height, screen.y, screen.height);
  return placed;
}

}  // namespace vivi::gtk
