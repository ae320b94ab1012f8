#pragma once

#include <string>

#include "app/platform/async.h"

namespace vivi::app::platform {

// The application's information; the shell reads only its short version string.
struct PackageInfo {
  std::string version;
};

class VersionReader {
 public:
  virtual ~VersionReader() = default;
  // Gives the application's information, or why it cannot be read; the caller waits for it.
  virtual Outcome<PackageInfo> fromPlatform() = 0;
};

}  // namespace vivi::app::platform
