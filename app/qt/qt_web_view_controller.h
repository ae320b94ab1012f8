#pragma once

#include <memory>
#include <optional>

#include <QAuthenticator>
#include <QObject>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "app/platform/web_view.h"
#include "app/qt/load_watchdog.h"
#include "app/qt/main_frame_loads.h"
#include "app/qt/main_frame_request_interceptor.h"
#include "app/qt/shell_page.h"

namespace vivi::app::qt {

// A Qt WebEngine view behind the web-view controller. Where the engine
// differs from what the app expects of a web view, this makes it behave so:
// each main-frame load reports its own start, progress and end, a prevented
// navigation is no load, a stopped load no load error, an HTTP error page is
// a page, a server that stays silent times out, a new window loads in this
// view, an HTTP-authentication request nobody answers is cancelled, and camera
// or microphone requests ask the user.
class QtWebViewController : public QObject,
                            public platform::WebViewController,
                            private MainFrameLoads::Client {
  Q_OBJECT

 public:
  QtWebViewController(QWebEngineProfile& profile, const platform::CreationParams& params,
                      platform::PermissionHandler onPermissionRequest);
  ~QtWebViewController() override;

  QWebEngineView* view() const { return view_.get(); }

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

 private:
  bool navigationRequested(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame);
  platform::NavigationDecision decide(const QUrl& url, bool isMainFrame);
  void openNewWindow(QWebEngineNewWindowRequest& request);
  void routeNewWindow(const QUrl& url);
  void loadingChanged(const QWebEngineLoadingInfo& info);
  void featurePermissionRequested(const QUrl& origin, QWebEnginePage::Feature feature);
  void authenticationRequired(const QUrl& url, QAuthenticator* authenticator);

  QWebEngineProfile& profile_;
  platform::PermissionHandler onPermissionRequest_;
  // MainFrameLoads::Client
  ShownEntry shownEntry() const override;
  void markDocument(int load) override;
  void checkDocument(int load) override;
  void restartSilence() override;
  void stopSilence() override;
  void stopLoading() override;
  void loadStarted(const QUrl& url) override;
  void loadProgressed(int progress) override;
  void loadFinished(const QUrl& url) override;
  void loadFailed(const QUrl& url, int errorCode, const QString& description) override;

  platform::NavigationDelegate delegate_;
  MainFrameLoads loads_;
  MainFrameRequestInterceptor interceptor_;
  std::unique_ptr<ShellPage> page_;
  std::unique_ptr<QWebEngineView> view_;
  LoadWatchdog watchdog_;
};

}  // namespace vivi::app::qt
