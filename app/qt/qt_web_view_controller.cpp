#include "app/qt/qt_web_view_controller.h"

#include <QAuthenticator>
#include <QPointer>
#include <QWebEngineScript>
#include <QWebEngineHistory>
#include <QWebEngineSettings>

#include "app/qt/feature_permission_request.h"
#include "app/qt/new_window_catcher.h"
#include "app/qt/qt_http_auth_request.h"
#include "app/qt/permission_dialog.h"

namespace vivi::app::qt {
namespace {

std::string addressOf(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

void succeed(const platform::Completion& done) {
  if (done) done(std::nullopt);
}

bool isMediaCapture(QWebEnginePage::Feature feature) {
  return feature == QWebEnginePage::MediaAudioCapture || feature == QWebEnginePage::MediaVideoCapture ||
         feature == QWebEnginePage::MediaAudioVideoCapture;
}

std::set<platform::PermissionResourceType> devicesOf(QWebEnginePage::Feature feature) {
  switch (feature) {
    case QWebEnginePage::MediaAudioCapture:
      return {platform::PermissionResourceType::microphone};
    case QWebEnginePage::MediaVideoCapture:
      return {platform::PermissionResourceType::camera};
    case QWebEnginePage::MediaAudioVideoCapture:
      return {platform::PermissionResourceType::camera, platform::PermissionResourceType::microphone};
    default:
      return {};
  }
}

}  // namespace

QtWebViewController::QtWebViewController(QWebEngineProfile& profile, const platform::CreationParams& params,
                                         platform::PermissionHandler onPermissionRequest)
    : profile_(profile),
      onPermissionRequest_(std::move(onPermissionRequest)),
      page_(std::make_unique<ShellPage>(profile, [this](const QUrl& url, bool isMainFrame) {
        return decide(url, isMainFrame) == platform::NavigationDecision::navigate;
      })),
      view_(std::make_unique<QWebEngineView>()) {
  if (const auto* webKit = std::get_if<platform::WebKitCreationParams>(&params)) {
    page_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture,
                                    !webKit->mediaTypesRequiringUserAction.empty());
  }
  view_->setPage(page_.get());

  connect(page_.get(), &QWebEnginePage::loadStarted, this, [this] {
    if (delegate_.onPageStarted) delegate_.onPageStarted(addressOf(page_->requestedUrl()));
  });
  connect(page_.get(), &QWebEnginePage::loadProgress, this, [this](int progress) {
    if (delegate_.onProgress) delegate_.onProgress(progress);
  });
  connect(page_.get(), &QWebEnginePage::loadingChanged, this, &QtWebViewController::loadingChanged);
  connect(page_.get(), &QWebEnginePage::newWindowRequested, this, &QtWebViewController::openNewWindow);
  // The engine reads the answer when the signal returns. Without a handler
  // nobody is asked: an empty answer would be sent again and again, so the
  // request is cancelled and the server's own page shows.
  connect(page_.get(), &QWebEnginePage::authenticationRequired, this,
          [this](const QUrl&, QAuthenticator* authenticator) {
            QtHttpAuthRequest request(authenticator);
            if (delegate_.onHttpAuthRequest) delegate_.onHttpAuthRequest(request);
          });
  connect(page_.get(), &QWebEnginePage::proxyAuthenticationRequired, this,
          [](const QUrl&, QAuthenticator* authenticator, const QString&) { *authenticator = QAuthenticator(); });
  connect(page_.get(), &QWebEnginePage::featurePermissionRequested, this,
          &QtWebViewController::featurePermissionRequested);
}

QtWebViewController::~QtWebViewController() {
  // The view goes before its page, and the page before anything it calls back.
  disconnect(page_.get(), nullptr, this, nullptr);
  view_.reset();
  page_.reset();
}

void QtWebViewController::setJavaScriptMode(platform::JavaScriptMode mode, platform::Completion done) {
  page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled,
                                  mode == platform::JavaScriptMode::unrestricted);
  succeed(done);
}

void QtWebViewController::setNavigationDelegate(platform::NavigationDelegate delegate, platform::Completion done) {
  delegate_ = std::move(delegate);
  succeed(done);
}

// Qt WebEngine has no back-and-forward swipe gestures on this desktop; the mouse's Back button still goes back.
void QtWebViewController::setAllowsBackForwardNavigationGestures(bool, platform::Completion done) { succeed(done); }

void QtWebViewController::getUserAgent(platform::ValueCompletion<std::optional<std::string>> done) {
  const QString userAgent = profile_.httpUserAgent();
  if (done) done(userAgent.isEmpty() ? std::nullopt : std::optional<std::string>(userAgent.toStdString()));
}

void QtWebViewController::setUserAgent(const std::string& userAgent, platform::Completion done) {
  profile_.setHttpUserAgent(QString::fromStdString(userAgent));
  succeed(done);
}

void QtWebViewController::loadRequest(const platform::Uri& uri, platform::Completion done) {
  page_->load(QUrl::fromEncoded(QByteArray::fromStdString(uri.text)));
  succeed(done);
}

void QtWebViewController::reload(platform::Completion done) {
  page_->triggerAction(QWebEnginePage::Reload);
  succeed(done);
}

void QtWebViewController::canGoBack(platform::ValueCompletion<bool> done) {
  if (done) done(page_->history()->canGoBack());
}

void QtWebViewController::goBack(platform::Completion done) {
  page_->triggerAction(QWebEnginePage::Back);
  succeed(done);
}

void QtWebViewController::runJavaScript(const std::string& script, platform::Completion done) {
  page_->runJavaScript(QString::fromStdString(script), QWebEngineScript::MainWorld,
                       [done](const QVariant&) { succeed(done); });
}

platform::NavigationDecision QtWebViewController::decide(const QUrl& url, bool isMainFrame) {
  if (!delegate_.onNavigationRequest) return platform::NavigationDecision::navigate;
  return delegate_.onNavigationRequest({.url = addressOf(url), .isMainFrame = isMainFrame});
}

// A new window never opens: its address loads in this view, after the request
// itself (which has no target frame) has been let through. A window opened
// blank, whose address a script sets later, goes to a hidden catcher page
// that hands on its first address the same way.
void QtWebViewController::openNewWindow(QWebEngineNewWindowRequest& request) {
  const QUrl url = request.requestedUrl();
  if (!isBlankWindowAddress(url)) {
    routeNewWindow(url);
    return;
  }
  auto* catcher = new NewWindowCatcher(profile_, [this](const QUrl& address) { routeNewWindow(address); }, this);
  request.openIn(catcher);
}

void QtWebViewController::routeNewWindow(const QUrl& url) {
  if (decide(url, false) == platform::NavigationDecision::navigate) page_->load(url);
}

// A load that was stopped (the navigation prevented, or the user's Stop) is no
// error, and neither is an HTTP error status, whose page shows.
void QtWebViewController::loadingChanged(const QWebEngineLoadingInfo& info) {
  switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
      return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
      break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      if (info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain) {
        if (delegate_.onWebResourceError) {
          delegate_.onWebResourceError({.errorCode = info.errorCode(),
                                        .description = info.errorString().toStdString(),
                                        .url = addressOf(info.url()),
                                        .isForMainFrame = true});
        }
        return;
      }
      break;
  }
  if (delegate_.onPageFinished) delegate_.onPageFinished(addressOf(info.url()));
}

// Camera and microphone requests go to the permission handler when there is
// one, otherwise to the user; every other feature is refused. Each request is
// answered once.
void QtWebViewController::featurePermissionRequested(const QUrl& origin, QWebEnginePage::Feature feature) {
  if (!isMediaCapture(feature)) {
    page_->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
    return;
  }
  QPointer<QWebEnginePage> page(page_.get());
  auto answer = [page, origin, feature](bool granted) {
    if (page) {
      page->setFeaturePermission(origin, feature,
                                 granted ? QWebEnginePage::PermissionGrantedByUser
                                         : QWebEnginePage::PermissionDeniedByUser);
    }
  };
  if (onPermissionRequest_) {
    onPermissionRequest_(std::make_shared<FeaturePermissionRequest>(devicesOf(feature), std::move(answer)));
    return;
  }
  askForPermission(view_.get(), origin, feature, std::move(answer));
}

}  // namespace vivi::app::qt
