#pragma once

#include <ostream>

#include "app/platform/toolkit.h"
#include "app/platform/version_reader.h"

namespace vivi::app {

// The app's entry point: runs the app with the application's version and the
// games page as its home page. A version that cannot be read ends it with a
// message on errors and a non-zero status.
int main(platform::Toolkit& toolkit, platform::VersionReader& versionReader, std::ostream& errors);

}  // namespace vivi::app
