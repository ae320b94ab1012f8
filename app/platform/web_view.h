#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "app/platform/async.h"
#include "app/platform/http_auth_request.h"
#include "app/platform/uri.h"

namespace vivi::app::platform {

// A navigation the page asks for. isMainFrame is false for a sub-frame and for
// a request without a target frame (a page's request for a new window).
struct NavigationRequest {
  std::string url;
  bool isMainFrame = false;
};

enum class NavigationDecision { navigate, prevent };

// A load error as the web view reports it.
struct WebResourceError {
  int errorCode = 0;
  std::string description;
  std::string url;
  bool isForMainFrame = true;
};

// The handlers a web view calls while it navigates; an unset one is not called.
struct NavigationDelegate {
  std::function<NavigationDecision(const NavigationRequest&)> onNavigationRequest;
  std::function<void(int progress)> onProgress;
  std::function<void(const std::string& url)> onPageStarted;
  std::function<void(const std::string& url)> onPageFinished;
  std::function<void(const WebResourceError&)> onWebResourceError;
  // Answers an HTTP-authentication request before it returns.
  std::function<void(HttpAuthRequest&)> onHttpAuthRequest = nullptr;
};

enum class JavaScriptMode { disabled, unrestricted };

enum class MediaType { audio, video };

// Creation parameters of the WebKit implementation.
struct WebKitCreationParams {
  bool allowsInlineMediaPlayback = false;
  std::set<MediaType> mediaTypesRequiringUserAction;
};
// The parameters every implementation takes: its own defaults.
struct DefaultCreationParams {};
using CreationParams = std::variant<DefaultCreationParams, WebKitCreationParams>;

// A device a page asks for.
enum class PermissionResourceType { camera, microphone };

// A page's request for the camera or the microphone, answered once.
class PermissionRequest {
 public:
  virtual ~PermissionRequest() = default;
  // The devices asked for.
  virtual const std::set<PermissionResourceType>& types() const = 0;
  virtual void grant() = 0;
  virtual void deny() = 0;
};
using PermissionHandler = std::function<void(std::shared_ptr<PermissionRequest>)>;

// The controller of one embedded web view. Every operation starts at once;
// the completions tell when it is done, or why it failed.
class WebViewController {
 public:
  virtual ~WebViewController() = default;
  virtual void setJavaScriptMode(JavaScriptMode mode, Completion done) = 0;
  virtual void setNavigationDelegate(NavigationDelegate delegate, Completion done) = 0;
  virtual void setAllowsBackForwardNavigationGestures(bool allow, Completion done) = 0;
  // None when the web view has no user agent to give.
  virtual void getUserAgent(ValueCompletion<std::optional<std::string>> done) = 0;
  virtual void setUserAgent(const std::string& userAgent, Completion done) = 0;
  // A plain GET of the address, without extra headers or body.
  virtual void loadRequest(const Uri& uri, Completion done) = 0;
  virtual void reload(Completion done) = 0;
  virtual void canGoBack(ValueCompletion<bool> done) = 0;
  virtual void goBack(Completion done) = 0;
  // Runs the script in the page's main frame.
  virtual void runJavaScript(const std::string& script, Completion done) = 0;
};

// Makes web-view controllers.
class WebViewPlatform {
 public:
  virtual ~WebViewPlatform() = default;
  // Whether the implementation is the WebKit one, which takes WebKitCreationParams.
  virtual bool isWebKit() const = 0;
  // Without a permission handler the web view answers permission requests its own way.
  virtual std::unique_ptr<WebViewController> createController(const CreationParams& params,
                                                              PermissionHandler onPermissionRequest) = 0;
};

}  // namespace vivi::app::platform
