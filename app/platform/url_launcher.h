#pragma once

#include <string>

#include "app/platform/async.h"

namespace vivi::app::platform {

// Opens addresses in an outside application, the one the desktop chose for them.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  // Answers whether the address was opened.
  virtual void launchUrl(const std::string& url, ValueCompletion<bool> done) = 0;
};

}  // namespace vivi::app::platform
