#pragma once

// In-memory doubles of the app's platform: every call is written to one event
// log, so tests see the order of effects; answers of asynchronous operations
// are held until the test releases them, or given at once when it says so.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/screen.h"
#include "app/platform/toolkit.h"
#include "app/platform/url_launcher.h"
#include "app/platform/version_reader.h"
#include "app/platform/web_view.h"

namespace vivi::app::testing {

using EventLog = std::vector<std::string>;

class WebViewDouble : public platform::WebViewController {
 public:
  explicit WebViewDouble(EventLog& log) : log_(log) {}

  void setJavaScriptMode(platform::JavaScriptMode mode, platform::Completion done) override;
  void setNavigationDelegate(platform::NavigationDelegate delegate, platform::Completion done) override;
  void setAllowsBackForwardNavigationGestures(bool allow, platform::Completion done) override;
  void getUserAgent(platform::ValueCompletion<std::optional<std::string>> done) override;
  void setUserAgent(const std::string& userAgent, platform::Completion done) override;
  void loadRequest(const platform::Uri& uri, platform::Completion done) override;
  void reload(platform::Completion done) override;
  void canGoBack(platform::ValueCompletion<bool> done) override;
  void goBack(platform::Completion done) override;
  void runJavaScript(const std::string& script, platform::Completion done) override;

  // What the web view answers.
  std::optional<std::string> userAgent = "Mozilla/5.0 (X11) AppleWebKit/537.36 Chrome/102 Safari/537.36";
  bool hasHistory = false;
  std::optional<platform::Failure> failUserAgent;     // getUserAgent fails
  std::optional<platform::Failure> failSetUserAgent;  // setUserAgent fails
  std::optional<platform::Failure> failCanGoBack;
  std::optional<platform::Failure> failScript;  // runJavaScript fails
  // When false, completions wait in pending until release() runs those waiting then.
  bool answerAtOnce = true;
  std::deque<std::function<void()>> pending;
  void release();

  platform::NavigationDelegate delegate;
  std::string currentUserAgent;
  std::vector<std::string> scripts;

 private:
  void answer(std::function<void()> completion);
  EventLog& log_;
};

class WebViewPlatformDouble : public platform::WebViewPlatform {
 public:
  explicit WebViewPlatformDouble(EventLog& log) : log_(log) {}
  bool isWebKit() const override { return webKit; }
  std::unique_ptr<platform::WebViewController> createController(const platform::CreationParams& params,
                                                                 platform::PermissionHandler onPermission) override;

  bool webKit = false;
  // Runs on each controller as it is made, before anything is asked of it.
  std::function<void(WebViewDouble&)> prepare;
  WebViewDouble* created = nullptr;
  std::optional<platform::CreationParams> params;
  bool madeWithPermissionHandler = false;
  platform::PermissionHandler permissionHandler;

 private:
  EventLog& log_;
};

class UrlLauncherDouble : public platform::UrlLauncher {
 public:
  explicit UrlLauncherDouble(EventLog& log) : log_(log) {}
  void launchUrl(const std::string& url, platform::ValueCompletion<bool> done) override;
  std::vector<std::string> launched;

 private:
  EventLog& log_;
};

class ScreenHostDouble : public platform::ScreenHost {
 public:
  explicit ScreenHostDouble(EventLog& log) : log_(log) {}
  bool isShown() const override { return shown; }
  void setState(const std::function<void()>& change) override;
  void reportUncaughtError(const platform::Failure& failure) override;

  bool shown = true;
  int redraws = 0;
  std::vector<std::string> uncaught;
  // Set to the screen state, the host builds it after every change, as the toolkit does.
  platform::ScreenState* state = nullptr;
  std::vector<platform::ScreenLayers> builds;

 private:
  EventLog& log_;
};

class VersionReaderDouble : public platform::VersionReader {
 public:
  platform::Outcome<platform::PackageInfo> fromPlatform() override { return answer; }
  platform::Outcome<platform::PackageInfo> answer = platform::PackageInfo{"2.3.0"};
};

class ToolkitDouble : public platform::Toolkit {
 public:
  explicit ToolkitDouble(EventLog& log) : log_(log) {}
  void ensureInitialized() override { log_.push_back("toolkit.ensureInitialized"); }
  int runApp(const platform::AppElement& app) override;

  std::optional<platform::AppShell> ran;
  int exitStatus = 0;

 private:
  EventLog& log_;
};

}  // namespace vivi::app::testing
