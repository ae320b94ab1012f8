#pragma once

#include <memory>

#include <QObject>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "app/platform/web_view.h"
#include "app/qt/shell_page.h"

namespace vivi::app::qt {

// A Qt WebEngine view behind the web-view controller. Where the engine
// differs from what the app expects of a web view, this makes it behave so:
// a prevented navigation or a user's Stop is no load error, an HTTP error
// page is a page, a new window loads in this view, an HTTP-authentication
// request nobody answers is cancelled, and camera or microphone requests ask
// the user.
class QtWebViewController : public QObject, public platform::WebViewController {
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
  platform::NavigationDecision decide(const QUrl& url, bool isMainFrame);
  void openNewWindow(QWebEngineNewWindowRequest& request);
  void routeNewWindow(const QUrl& url);
  void loadingChanged(const QWebEngineLoadingInfo& info);
  void featurePermissionRequested(const QUrl& origin, QWebEnginePage::Feature feature);

  QWebEngineProfile& profile_;
  platform::PermissionHandler onPermissionRequest_;
  platform::NavigationDelegate delegate_;
  std::unique_ptr<ShellPage> page_;
  std::unique_ptr<QWebEngineView> view_;
};

}  // namespace vivi::app::qt
