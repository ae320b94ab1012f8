#pragma once

#include <webkit2/webkit2.h>

#include "native/gtk/web_view_link.h"

namespace vivi::gtk {

// Puts the engine's authentication requests of the view to the link's
// navigation delegate as challenges, with the earlier failures the view
// counted for their protection space, and answers the engine once. A request
// the engine cancels (its load went away) closes the sheets begun for it.
void connectAuthentication(WebKitWebView* view, WebViewLink& link);

}  // namespace vivi::gtk
