#pragma once

#include <webkit2/webkit2.h>

#include "native/gtk/web_view_link.h"

namespace vivi::gtk {

// Puts the engine's questions about a page to the link's delegates: its
// ended web process, script alerts and confirmations, file choosers,
// camera, microphone and pointer-lock permissions, and HTTP authentication.
// With the delegate gone, the engine answers as it does by default, but for
// authentication, which goes on without a credential. A sign-in or camera
// question whose page is replaced, whose web process ends or whose view goes
// is refused, and the sheets begun for it close.
void connectPageSignals(WebKitWebView* view, WebViewLink& link);

// Puts a navigation response to the navigation delegate; FALSE leaves it to
// the engine.
gboolean decideNavigationResponse(WebKitWebView* view, WebKitResponsePolicyDecision* decision, WebViewLink& link);

}  // namespace vivi::gtk
