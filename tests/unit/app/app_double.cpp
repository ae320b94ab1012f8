/*
 * Implements the in-memory doubles. Each overridden call first writes a line to the shared event
 * log; the web view double then hands its answer to answer(), which runs it at once or queues it
 * for release(). A set fail field makes the matching answer carry that failure instead of the
 * value. The platform double records the creation parameters and permission handler, and keeps a
 * raw pointer to the controller it hands out, which is valid only while the caller still owns that
 * controller.
 */
#include "tests/unit/app/app_double.h"

namespace vivi::app::testing {

void WebViewDouble::answer(std::function<void()> completion) {
  if (answerAtOnce) {
    completion();
  } else {
    pending.push_back(std::move(completion));
  }
}

void WebViewDouble::release() {
  // Swapped out first, so completions that queue new answers while running wait for the next
  // release rather than growing this loop.
  std::deque<std::function<void()>> now;
  now.swap(pending);
  for (auto& completion : now) completion();
}

namespace {

void succeed(const platform::Completion& done) {
  // An empty completion is skipped; otherwise nullopt reports success.
  if (done) done(std::nullopt);
}

}  // namespace

void WebViewDouble::setJavaScriptMode(platform::JavaScriptMode mode, platform::Completion done) {
  log_.push_back(mode == platform::JavaScriptMode::unrestricted ? "web.setJavaScriptMode unrestricted"
                                                                 : "web.setJavaScriptMode disabled");
  // done is captured by value so the completion can outlive this call while pending.
  answer([done] { succeed(done); });
}

void WebViewDouble::setNavigationDelegate(platform::NavigationDelegate d, platform::Completion done) {
  // Handler names are logged in a fixed order; a delegate with only onPageFinished and
  // onWebResourceError logs "web.setNavigationDelegate finished error".
  std::string handlers;
  if (d.onNavigationRequest) handlers += " request";
  if (d.onProgress) handlers += " progress";
  if (d.onPageStarted) handlers += " started";
  if (d.onPageFinished) handlers += " finished";
  if (d.onWebResourceError) handlers += " error";
  if (d.onHttpAuthRequest) handlers += " auth";
  log_.push_back("web.setNavigationDelegate" + handlers);
  delegate = std::move(d);
  answer([done] { succeed(done); });
}

void WebViewDouble::setAllowsBackForwardNavigationGestures(bool allow, platform::Completion done) {
  log_.push_back(allow ? "web.allowGestures true" : "web.allowGestures false");
  answer([done] { succeed(done); });
}

void WebViewDouble::getUserAgent(platform::ValueCompletion<std::optional<std::string>> done) {
  log_.push_back("web.getUserAgent");
  // Captures this, so the fail field and userAgent are read when the answer runs, not at the call;
  // the double must outlive its pending answers.
  answer([this, done] {
    if (failUserAgent) {
      done(*failUserAgent);
    } else {
      done(userAgent);
    }
  });
}

void WebViewDouble::setUserAgent(const std::string& ua, platform::Completion done) {
  log_.push_back("web.setUserAgent " + ua);
  answer([this, ua, done] {
    if (failSetUserAgent) {
      done(*failSetUserAgent);
      return;
    }
    // The current user agent changes only when the answer runs without a failure.
    currentUserAgent = ua;
    succeed(done);
  });
}

void WebViewDouble::loadRequest(const platform::Uri& uri, platform::Completion done) {
  log_.push_back("web.loadRequest " + uri.text);
  answer([done] { succeed(done); });
}

void WebViewDouble::reload(platform::Completion done) {
  log_.push_back("web.reload");
  answer([done] { succeed(done); });
}

void WebViewDouble::canGoBack(platform::ValueCompletion<bool> done) {
  log_.push_back("web.canGoBack");
  answer([this, done] {
    if (failCanGoBack) {
      done(*failCanGoBack);
    } else {
      done(hasHistory);
    }
  });
}

void WebViewDouble::goBack(platform::Completion done) {
  log_.push_back("web.goBack");
  answer([done] { succeed(done); });
}

void WebViewDouble::runJavaScript(const std::string& script, platform::Completion done) {
  log_.push_back("web.runJavaScript");
  scripts.push_back(script);
  answer([this, done] {
    if (failScript) {
      done(*failScript);
    } else {
      succeed(done);
    }
  });
}

std::unique_ptr<platform::WebViewController> WebViewPlatformDouble::createController(
    const platform::CreationParams& p, platform::PermissionHandler onPermission) {
  log_.push_back("webView.createController");
  params = p;
  // Whether a handler was given is recorded before it is moved out.
  madeWithPermissionHandler = static_cast<bool>(onPermission);
  permissionHandler = std::move(onPermission);
  auto controller = std::make_unique<WebViewDouble>(log_);
  created = controller.get();
  // prepare runs before the controller is returned, so before anything is asked of it.
  if (prepare) prepare(*controller);
  return controller;
}

void UrlLauncherDouble::launchUrl(const std::string& url, platform::ValueCompletion<bool> done) {
  log_.push_back("launcher.launchUrl " + url);
  launched.push_back(url);
  // The launcher always answers true at once and never queues.
  if (done) done(true);
}

void ScreenHostDouble::setState(const std::function<void()>& change) {
  log_.push_back("host.setState");
  change();
  ++redraws;
  // The state is rebuilt only after the change has run and the redraw is counted.
  if (state != nullptr) builds.push_back(state->build());
}

void ScreenHostDouble::reportUncaughtError(const platform::Failure& failure) {
  log_.push_back("host.uncaught " + failure.message);
  uncaught.push_back(failure.message);
}

int ToolkitDouble::runApp(const platform::AppElement& app) {
  log_.push_back("toolkit.runApp");
  // Builds the app's shell once and returns exitStatus without running any loop.
  ran = app.build();
  return exitStatus;
}

}  // namespace vivi::app::testing
