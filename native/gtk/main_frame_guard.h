#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include <webkit2/webkit2.h>

namespace vivi::gtk {

// Stops a main-frame navigation that the window would refuse before its
// request leaves the machine, so the window can decide it for the main frame.
// The engine's own navigation question does not say which frame a navigation
// is for; the guard tells them apart inside the web process.

// A shell without its guard shows no pages: the guard's web-process extension
// is looked for beside the executable, where the build puts it, then where
// the installation puts it, and it must load. The directory that holds it, or
// what is missing.
std::variant<std::filesystem::path, std::string> findMainFrameGuard();

// Call once on the context, before any web view is made in it. Every web view
// of that context is guarded, so a web view that must show refused addresses
// in its main frame (the sign-in sheet) needs a context of its own, which can
// share the website data manager of the guarded one. Without the guard
// (findMainFrameGuard) the process ends here with a message: no page of the
// context may load unguarded.
void installMainFrameGuard(WebKitWebContext* context);

// Settings every guarded web view needs.
void prepareGuardedSettings(WebKitSettings* settings);

// For a failed main-frame load that the guard stopped: the address the page
// was sent to. None for any other failure.
std::optional<std::string> refusedMainFrameTarget(const char* failingUri);

// Whether a main-frame response answers a request the guard stopped. The
// engine can serve such a request from its memory cache (a page that a frame
// loaded before) without anything going out; ignoring the response keeps the
// page, and the load then fails with the refusal address like any other.
bool isRefusedMainFrameResponse(WebKitResponsePolicyDecision* decision);

}  // namespace vivi::gtk
