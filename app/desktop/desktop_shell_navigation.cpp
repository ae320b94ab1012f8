/*
 * Handles the shell web view's navigation events. Main-frame requests for the exit page load the
 * home page. Addresses allowed by stayInShell, and all subframe or unparsable requests, stay in
 * the view. Other addresses open with the URL launcher. Progress and failure reach the screen
 * through setState only while it is shown. Each page start and finish also injects the RovoRovivuz
 * bridge script.
 */
#include <array>
#include <string_view>

#include "app/desktop/desktop_shell.h"
#include "app/desktop/desktop_shell_state.h"

namespace vivi::app::desktop_shell {
namespace {

constexpr std::string_view kOperatingSystem = "macos";

// The script bridge, in pieces; the short version string goes between the last two.
constexpr std::array<std::string_view, 3> kBridgeBeforeVersion = {
    "if(!window.RovoRovivuz){window.RovoRovivuz=Object.freeze({platform:'", kOperatingSystem, "',version:'"};
constexpr std::string_view kBridgeAfterVersion =
    "'});try{window.dispatchEvent(new Event('rovorovivuz'));}catch(e){}}";

}  // namespace

platform::NavigationDecision ShellState::onNavigationRequest(const platform::NavigationRequest& request) {
  const auto uri = platform::tryParseUri(request.url);
  // The exit check runs first, so an exit page on the product domain is never loaded itself.
  if (uri && request.isMainFrame && isExitUrl(*uri)) {
    loadHome();
    return platform::NavigationDecision::prevent;
  }
  // Subframes and addresses that do not parse as URIs are never redirected or sent out.
  if (!uri || !request.isMainFrame) return platform::NavigationDecision::navigate;
  if (stayInShell(*uri)) return platform::NavigationDecision::navigate;
  // The launcher's result is ignored; either way the view stays on its current page.
  plugins_.urlLauncher.launchUrl(uri->text, [](platform::Outcome<bool>) {});
  return platform::NavigationDecision::prevent;
}

void ShellState::onProgress(int progress) {
  // A screen no longer shown gets no setState calls.
  if (host_.isShown()) host_.setState([this, progress] { _progress = progress; });
}

void ShellState::onPageStarted(const std::string&) {
  if (host_.isShown()) host_.setState([this] { _failed = false; });
  _markClient();
}

void ShellState::onPageFinished(const std::string&) { _markClient(); }

void ShellState::onWebResourceError(const platform::WebResourceError&) {
  if (host_.isShown()) host_.setState([this] { _failed = true; });
}

void ShellState::_markClient() {
  std::string script;
  // The window.RovoRovivuz guard makes a second run within the same page do nothing, so running on
  // both start and finish defines the object at most once.
  for (std::string_view piece : kBridgeBeforeVersion) script += piece;
  script += widget_.version;
  script += kBridgeAfterVersion;
  // The bridge is a courtesy to the page: a page in which it cannot run works on without it.
  web().runJavaScript(script, [](std::optional<platform::Failure>) {});
}

}  // namespace vivi::app::desktop_shell
