#pragma once

#include <optional>

#include "native/platform/url.h"

namespace vivi {

// Where the window sends an address that its main web view is about to show
// in its main frame, or that asks for a new window. The window's navigation
// decision and the main-frame guard in the web process both ask this one
// rule, so an address can never be refused by one and let through by the
// other.
enum class MainFrameRoute {
  // The sign-in start address: cancelled, then handed to the system sign-in.
  SystemSignIn,
  // The exit page: cancelled, then the home page loads in its place.
  Home,
  // An address that stays: shown in the window.
  Window,
  // A blob: address whose origin would not stay by the same rule (another
  // host's, an opaque one, one that cannot be read): cancelled and handed to
  // nothing, since it means nothing outside the page that made it.
  Refused,
  // Any other address: opened by the workspace, then cancelled.
  Workspace,
};

// The tests in the window's order: sign-in start address, exit page, the
// origin a blob: address carries, the in-shell rule.
MainFrameRoute mainFrameRoute(const platform::Url& url);

// For a blob: address, the address it carries after the scheme, whose origin
// is the blob's; none for another scheme.
std::optional<platform::Url> blobOrigin(const platform::Url& url);

}  // namespace vivi
