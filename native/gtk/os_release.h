#pragma once

#include <string_view>

#include "native/platform/process_info.h"

namespace vivi::gtk {

// The system version in the VERSION_ID line of an os-release file: "12" is
// 12.0.0, "22.04" is 22.4.0, "12.5.1" is 12.5.1. 0.0.0 when there is no such
// line or it starts with no number.
platform::OperatingSystemVersion versionFromOsRelease(std::string_view contents);

}  // namespace vivi::gtk
