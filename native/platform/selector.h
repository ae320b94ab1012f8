#pragma once

#include <string>

namespace vivi::platform {

// The name of an action message, as menu items send it ("copy:", "reloadPage").
using Selector = std::string;

}  // namespace vivi::platform
