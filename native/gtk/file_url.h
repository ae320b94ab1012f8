#pragma once

#include <optional>
#include <string>

#include "native/platform/url.h"

namespace vivi::gtk {

// The file address of a local path, as the engine writes it ("file:///...").
std::optional<platform::Url> fileUrlForPath(const std::string& path);

// The local path of a file address on this machine (no host, or
// "localhost"), or none.
std::optional<std::string> pathForFileUrl(const platform::Url& url);

}  // namespace vivi::gtk
