#pragma once

#include "native/platform/url.h"

namespace vivi::platform {

// Hands addresses to the applications the user chose for them (web
// addresses to the default browser).
class Workspace {
 public:
  virtual ~Workspace() = default;
  virtual bool openURL(const Url& url) = 0;
};

}  // namespace vivi::platform
