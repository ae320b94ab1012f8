/*
 * Decides in the web process whether an outgoing request loads the main frame and whether the
 * window's main-frame route lets it through; if it does not, the request gets a refusal address.
 */
#include "native/gtk/extension/main_frame_request.h"

#include "native/gtk/extension/refusal_address.h"
#include "native/main_frame_route.h"
#include "native/platform/url.h"

namespace vivi::gtk {

bool isMainFrameRequest(const OutgoingRequest& request) {
  if (request.pageUri.empty()) return false;
  // After a redirect, it is the address that redirected, not the new target, that must equal the
  // page's address.
  const std::string_view loaded = request.redirectedFrom ? *request.redirectedFrom : request.uri;
  return loaded == request.pageUri;
}

bool windowAllowsMainFrame(std::string_view uri) {
  const std::optional<platform::Url> url = platform::Url::parse(uri);
  return url && mainFrameRoute(*url) == MainFrameRoute::Window;
}

std::optional<std::string> guardedRequestUri(const OutgoingRequest& request) {
  if (!isMainFrameRequest(request) || windowAllowsMainFrame(request.uri)) return std::nullopt;
  return refusalAddress(request.uri);
}

}  // namespace vivi::gtk
