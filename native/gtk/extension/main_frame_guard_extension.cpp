// Loaded into every web process of the guarded context. Before a request
// leaves the machine, a main-frame request that the window would not let
// through is sent to a refusal address instead, which the application fails;
// the window then decides that navigation as the main frame's.

#include <optional>
#include <string>

#include <webkit2/webkit-web-extension.h>

#include "native/gtk/extension/main_frame_request.h"

namespace {

const char* orEmpty(const char* text) { return text ? text : ""; }

gboolean onSendRequest(WebKitWebPage* page, WebKitURIRequest* request, WebKitURIResponse* redirectedResponse,
                       gpointer /*userData*/) {
  std::optional<std::string_view> redirectedFrom;
  if (redirectedResponse) redirectedFrom = orEmpty(webkit_uri_response_get_uri(redirectedResponse));
  const vivi::gtk::OutgoingRequest outgoing{orEmpty(webkit_uri_request_get_uri(request)),
                                            orEmpty(webkit_web_page_get_uri(page)), redirectedFrom};
  if (const std::optional<std::string> refusal = vivi::gtk::guardedRequestUri(outgoing)) {
    webkit_uri_request_set_uri(request, refusal->c_str());
  }
  return FALSE;
}

void onPageCreated(WebKitWebExtension* /*extension*/, WebKitWebPage* page, gpointer /*userData*/) {
  g_signal_connect(page, "send-request", G_CALLBACK(onSendRequest), nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
  g_signal_connect(extension, "page-created", G_CALLBACK(onPageCreated), nullptr);
}
