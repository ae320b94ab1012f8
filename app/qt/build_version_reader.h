#pragma once

#include "app/platform/version_reader.h"

namespace vivi::app::qt {

// The short version string this build was made with.
class BuildVersionReader : public platform::VersionReader {
 public:
  platform::Outcome<platform::PackageInfo> fromPlatform() override;
};

}  // namespace vivi::app::qt
