#pragma once

#include "native/platform/media_capture.h"

namespace vivi::gtk {

// The origin of the main-frame document at `uri`, as far as its address tells
// it: the address's scheme, host and port, or for a `blob:` address those of
// the address it carries. A blank document (`about:blank`) has its creator's
// origin, which its address does not tell; once its creator writes into it,
// the engine gives it the creator's address instead. It has no host here, and
// neither has any other document without one (`data:`, `file:`, other
// `about:` pages).
platform::SecurityOrigin documentOriginAt(const char* uri);

}  // namespace vivi::gtk
