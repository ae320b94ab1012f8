#pragma once

#include "native/platform/media_capture.h"

namespace vivi::gtk {

// The origin of the document a web view has just committed in its main frame
// at `uri`, as the engine gives it that document: the address's scheme, host
// and port; for a `blob:` address, those of the address it carries; for
// `about:blank`, the origin `before` (what the view showed before, or for a
// new window the page that opened it), which the blank document takes over.
// Any other document (`data:`, `file:`, other `about:` pages) has no host.
platform::SecurityOrigin committedDocumentOrigin(const char* uri, const platform::SecurityOrigin& before);

}  // namespace vivi::gtk
