#pragma once

#include <webkit2/webkit2.h>

#include "native/gtk/gobject_ref.h"

namespace vivi::gtk {

// New settings with every value of the given ones but the user agent, which
// stays the engine's own.
ObjectRef<WebKitSettings> copyWithoutUserAgent(WebKitSettings* settings);

}  // namespace vivi::gtk
