#pragma once

#include "native/platform/geometry.h"

namespace vivi::platform {

class Screen {
 public:
  virtual ~Screen() = default;
  // The part of the screen that windows may cover: the whole screen less
  // panels and docks.
  virtual Rect visibleFrame() const = 0;
};

}  // namespace vivi::platform
