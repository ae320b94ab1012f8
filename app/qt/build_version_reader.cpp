/*
 * Gives the short version compiled into the build as kShortVersion, and reports a failure instead
 * of an empty version.
 */
#include "app/qt/build_version_reader.h"

#include <string>

#include "app/product.h"

namespace vivi::app::qt {

platform::Outcome<platform::PackageInfo> BuildVersionReader::fromPlatform() {
  if (kShortVersion.empty()) return platform::Failure{"the build gave the app no version"};
  return platform::PackageInfo{std::string(kShortVersion)};
}

}  // namespace vivi::app::qt
