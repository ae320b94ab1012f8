#pragma once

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
  // Any other address: opened by the workspace, then cancelled.
  Workspace,
};

// The tests in the window's order: sign-in start address, exit page, the
// in-shell rule.
MainFrameRoute mainFrameRoute(const platform::Url& url);

}  // namespace vivi
