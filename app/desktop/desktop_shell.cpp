/*
 * Builds the app and its one web-view screen. DesktopShellApp::build gives the toolkit a title, a
 * dark theme and a home factory that makes a ShellState for each host. ShellState::initState makes
 * the web view controller, routes the navigation delegate's events to its own handlers, stores the
 * controller, then calls _start. _start sets the user agent and only then loads the home page.
 * Failures of asynchronous calls go to the host's reportUncaughtError. Reading the controller
 * before it is stored, or storing it twice, ends the process.
 */
#include "app/desktop/desktop_shell.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/desktop/desktop_shell_state.h"

namespace vivi::app {
namespace {

constexpr const char* kTitle = "Vivi World";
constexpr std::uint32_t kScreenBackground = 0x0B0F18;
constexpr std::string_view kSafariToken = " Version/18.0 Safari/605.1.15";
constexpr std::string_view kOperatingSystem = "macos";

}  // namespace

DesktopShellApp::DesktopShellApp(std::string version, std::string homeUrl)
    : version(std::move(version)), homeUrl(std::move(homeUrl)) {}

platform::AppShell DesktopShellApp::build() const {
  // The lambda holds its own copy of home, so the factory keeps version and homeUrl apart from
  // this app object.
  const desktop_shell::Shell home(version, homeUrl);
  return platform::AppShell{
      .title = kTitle,
      .theme = {.brightness = platform::Brightness::dark, .scaffoldBackgroundColor = kScreenBackground},
      .debugShowCheckedModeBanner = false,
      .home = [home](platform::ScreenHost& host, platform::Plugins& plugins)
          -> std::unique_ptr<platform::ScreenState> { return home.createState(host, plugins); },
  };
}

namespace desktop_shell {

Shell::Shell(std::string version, std::string homeUrl) : version(std::move(version)), homeUrl(std::move(homeUrl)) {}

std::unique_ptr<ShellState> Shell::createState(platform::ScreenHost& host, platform::Plugins& plugins) const {
  return std::make_unique<ShellState>(*this, host, plugins);
}

ShellState::ShellState(Shell widget, platform::ScreenHost& host, platform::Plugins& plugins)
    : widget_(std::move(widget)), host_(host), plugins_(plugins) {}

void ShellState::initState() {
  platform::CreationParams params = platform::DefaultCreationParams{};
  if (plugins_.webView.isWebKit()) {
    // Chosen only on WebKit: inline media playback, with no media types listed as needing user
    // action.
    params = platform::WebKitCreationParams{.allowsInlineMediaPlayback = true, .mediaTypesRequiringUserAction = {}};
  }
  auto controller = plugins_.webView.createController(params, nullptr);
  controller->setJavaScriptMode(platform::JavaScriptMode::unrestricted, unawaited());
  // Each handler captures this and forwards to this state's method of the same name.
  controller->setNavigationDelegate(
      platform::NavigationDelegate{
          .onNavigationRequest = [this](const platform::NavigationRequest& r) { return onNavigationRequest(r); },
          .onProgress = [this](int progress) { onProgress(progress); },
          .onPageStarted = [this](const std::string& url) { onPageStarted(url); },
          .onPageFinished = [this](const std::string& url) { onPageFinished(url); },
          .onWebResourceError = [this](const platform::WebResourceError& error) { onWebResourceError(error); },
      },
      unawaited());
  // Must come before any web() call, since web() aborts while _web is empty.
  keepWeb(std::move(controller));
  web().setAllowsBackForwardNavigationGestures(true, unawaited());
  // Runs last because it reads and sets the user agent through web().
  _start();
}

platform::ScreenLayers ShellState::build() const {
  platform::ScreenLayers layers;
  layers.page = &web();
  // The bar shows only below 100; for example, progress 40 shows a bar filled to 0.4, and progress
  // 100 shows none.
  if (_progress < 100) layers.loadingBar = _progress / 100.0;
  layers.failureOverlay = _failed;
  return layers;
}

void ShellState::retryPressed() {
  // The overlay is cleared and the screen rebuilt before the reload begins.
  host_.setState([this] { _failed = false; });
  reload();
}

void ShellState::_start() {
  // The chain is getUserAgent, then setUserAgent, then loadHome, so the home page's first request
  // already carries the new agent. A failure at either step is reported and nothing loads.
  web().getUserAgent([this](platform::Outcome<std::optional<std::string>> answer) {
    if (const auto* failure = std::get_if<platform::Failure>(&answer)) {
      host_.reportUncaughtError(*failure);
      return;
    }
    // A missing agent becomes the empty string, which then gets kSafariToken added.
    std::string userAgent = std::get<std::optional<std::string>>(answer).value_or("");
    if (userAgent.find("Safari") == std::string::npos) userAgent += kSafariToken;
    // For example, with version 1.2 an agent that already contains Safari only gains "
    // RovoRovivuz/1.2 (macos)".
    userAgent += " RovoRovivuz/" + widget_.version + " (" + std::string(kOperatingSystem) + ")";
    web().setUserAgent(userAgent, [this](std::optional<platform::Failure> failure) {
      if (failure) {
        host_.reportUncaughtError(*failure);
        return;
      }
      loadHome();
    });
  });
}

void ShellState::_back() {
  // When there is no page to go back to, nothing happens; only a failed query is reported.
  web().canGoBack([this](platform::Outcome<bool> answer) {
    if (const auto* failure = std::get_if<platform::Failure>(&answer)) {
      host_.reportUncaughtError(*failure);
      return;
    }
    if (std::get<bool>(answer)) web().goBack(unawaited());
  });
}

void ShellState::loadHome() {
  const auto home = platform::tryParseUri(widget_.homeUrl);
  if (!home) {
    // An unparsable home address is reported, and no page is loaded.
    host_.reportUncaughtError({"the home page's address is not a URI: " + widget_.homeUrl});
    return;
  }
  web().loadRequest(*home, unawaited());
}

void ShellState::reload() { web().reload(unawaited()); }

// A completion for calls nobody waits on: it reports a failure through the host and ignores
// success.
platform::Completion ShellState::unawaited() {
  return [&host = host_](std::optional<platform::Failure> failure) {
    if (failure) host.reportUncaughtError(*failure);
  };
}

platform::WebViewController& ShellState::web() const {
  if (!_web) {
    // Aborting with a message replaces dereferencing an empty pointer.
    std::fputs("Vivi World: the shell screen's web view was read before it was made\n", stderr);
    std::abort();
  }
  return *_web;
}

void ShellState::keepWeb(std::unique_ptr<platform::WebViewController> controller) {
  if (_web) {
    std::fputs("Vivi World: the shell screen's web view was made twice\n", stderr);
    std::abort();
  }
  _web = std::move(controller);
}

}  // namespace desktop_shell
}  // namespace vivi::app
