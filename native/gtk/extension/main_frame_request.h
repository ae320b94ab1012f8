#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::gtk {

// What the web process knows of a request as it is about to be sent.
struct OutgoingRequest {
  // The address the request is for.
  std::string_view uri;
  // The page's address: once a main-frame navigation has been decided, the
  // address it goes to.
  std::string_view pageUri;
  // For a request that follows a server redirect, the address that answered
  // with the redirect.
  std::optional<std::string_view> redirectedFrom;
};

// Whether the request loads the page's main frame: its address is the
// page's, or, after a redirect, the address that redirected is.
bool isMainFrameRequest(const OutgoingRequest& request);

// Whether the window shows an address in its main frame (the window's own
// main-frame rule). An address that cannot be read is not shown: the guard
// cannot tell where it leads.
bool windowAllowsMainFrame(std::string_view uri);

// The address to send the request to instead: a refusal address for a
// main-frame request the window would not let through, none otherwise.
std::optional<std::string> guardedRequestUri(const OutgoingRequest& request);

}  // namespace vivi::gtk
