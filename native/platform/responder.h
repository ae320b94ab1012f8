#pragma once

#include "native/platform/selector.h"

namespace vivi::platform {

// What can be the target of a menu item: it performs the actions it knows.
class Responder {
 public:
  virtual ~Responder() = default;
  // True when the action was one of the responder's own and has run.
  virtual bool tryToPerform(const Selector& action) = 0;
};

}  // namespace vivi::platform
