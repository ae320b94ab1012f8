#pragma once

#include <webkit2/webkit2.h>

namespace vivi::gtk {

// The shell saves nothing a page offers: every download the engine begins in
// the context (a link with the download attribute, from any frame, a response
// it would save, a navigation it turns into one) is cancelled before a file
// is chosen for it, and nothing is handed on. Call once per context, before
// any web view is made in it.
void refuseDownloads(WebKitWebContext* context);

}  // namespace vivi::gtk
