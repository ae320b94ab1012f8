#pragma once

#include <optional>
#include <string>

#include "native/platform/url.h"

namespace vivi::gtk {

// The file address of a local path, naming the local host outright
// ("file://localhost/..."), which every reading of file addresses takes for
// this machine.
std::optional<platform::Url> fileUrlForPath(const std::string& path);

// The local path of a file address on this machine, or none.
std::optional<std::string> pathForFileUrl(const platform::Url& url);

}  // namespace vivi::gtk
