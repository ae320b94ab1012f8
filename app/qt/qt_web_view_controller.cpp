#include "app/qt/qt_web_view_controller.h"

#include <QAuthenticator>
#include <QPointer>
#include <QWebEngineScript>
#include <QWebEngineHistory>
#include <QWebEngineSettings>

#include "app/qt/authenticator_request.h"
#include "app/qt/feature_permission_request.h"
#include "app/qt/new_window_catcher.h"
#include "app/qt/permission_dialog.h"

namespace vivi::app::qt {
namespace {

// Where a load marks the document shown when it begins, in the scripts' world
// of the app, which pages cannot see.
constexpr const char* kLoadMark = "document.viviShownAtLoad";

std::string addressOf(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

void succeed(const platform::Completion& done) {
  if (done) done(std::nullopt);
}

bool isMediaCapture(QWebEnginePage::Feature feature) {
  return feature == QWebEnginePage::MediaAudioCapture || feature == QWebEnginePage::MediaVideoCapture ||
         feature == QWebEnginePage::MediaAudioVideoCapture;
}

MainFrameLoads::Navigation navigationOf(QWebEnginePage::NavigationType type) {
  switch (type) {
    case QWebEnginePage::NavigationTypeFormSubmitted:
      return MainFrameLoads::Navigation::formSubmission;
    case QWebEnginePage::NavigationTypeRedirect:
      return MainFrameLoads::Navigation::redirect;
    default:
      return MainFrameLoads::Navigation::other;
  }
}

EngineLoadEnd endOf(const QWebEngineLoadingInfo& info) {
  using Kind = EngineLoadEnd::Kind;
  Kind kind = Kind::succeeded;
  if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus) kind = Kind::stopped;
  if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
    kind = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain ? Kind::httpError : Kind::failed;
  }
  return {.kind = kind, .errorCode = info.errorCode(), .description = info.errorString()};
}

std::set<platform::PermissionResourceType> resourcesOf(QWebEnginePage::Feature feature) {
  std::set<platform::PermissionResourceType> types;
  if (feature != QWebEnginePage::MediaAudioCapture) types.insert(platform::PermissionResourceType::camera);
  if (feature != QWebEnginePage::MediaVideoCapture) types.insert(platform::PermissionResourceType::microphone);
  return types;
}

}  // namespace

QtWebViewController::QtWebViewController(QWebEngineProfile& profile, const platform::CreationParams& params,
                                         platform::PermissionHandler onPermissionRequest)
    : profile_(profile),
      onPermissionRequest_(std::move(onPermissionRequest)),
      loads_(*this),
      interceptor_([this](bool hasBody) { loads_.requestSent(hasBody); }),
      page_(std::make_unique<ShellPage>(profile,
                                        [this](const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
                                          return navigationRequested(url, type, isMainFrame);
                                        })),
      view_(std::make_unique<QWebEngineView>()),
      watchdog_([this] { loads_.silenceLasted(); }, this) {
  if (const auto* webKit = std::get_if<platform::WebKitCreationParams>(&params)) {
    page_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture,
                                    !webKit->mediaTypesRequiringUserAction.empty());
  }
  page_->setUrlRequestInterceptor(&interceptor_);
  view_->setPage(page_.get());

  connect(page_.get(), &QWebEnginePage::loadProgress, this,
          [this](int progress) { loads_.engineProgressed(progress); });
  connect(page_.get(), &QWebEnginePage::loadingChanged, this, &QtWebViewController::loadingChanged);
  connect(page_.get(), &QWebEnginePage::newWindowRequested, this, &QtWebViewController::openNewWindow);
  connect(page_.get(), &QWebEnginePage::authenticationRequired, this, &QtWebViewController::authenticationRequired);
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

// A load given up on before its document arrived is loaded again: nothing of
// it shows, and it sent no body. Otherwise the engine's reload repeats the
// request of the entry shown as it was made, a form's body included, its
// error page's too.
void QtWebViewController::reload(platform::Completion done) {
  if (const auto& unanswered = loads_.unanswered()) {
    page_->load(*unanswered);
  } else {
    page_->triggerAction(QWebEnginePage::Reload);
  }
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

bool QtWebViewController::navigationRequested(const QUrl& url, QWebEnginePage::NavigationType type,
                                              bool isMainFrame) {
  const bool accepted = decide(url, isMainFrame) == platform::NavigationDecision::navigate;
  if (isMainFrame) loads_.decided(url, navigationOf(type), accepted);
  return accepted;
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

// The engine's loading goes to the loads, which tell which load it belongs to.
void QtWebViewController::loadingChanged(const QWebEngineLoadingInfo& info) {
  if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
    loads_.engineStarted(info.url());
  } else {
    loads_.engineEnded(endOf(info));
  }
}

// The engine reads the answer when the signal returns. Without a handler, or
// with no answer from it, the request is cancelled: an empty answer would be
// sent again and again, and cancelled the server's own page shows.
void QtWebViewController::authenticationRequired(const QUrl& url, QAuthenticator* authenticator) {
  AuthenticatorRequest request(url, *authenticator);
  if (delegate_.onHttpAuthRequest) delegate_.onHttpAuthRequest(request);
  request.cancel();
}

ShownEntry QtWebViewController::shownEntry() const {
  const QWebEngineHistory* history = page_->history();
  const QWebEngineHistoryItem item = history->currentItem();
  return {.index = history->currentItemIndex(),
          .count = history->count(),
          .url = item.url(),
          .lastVisited = item.lastVisited()};
}

void QtWebViewController::markDocument(int load) {
  page_->runJavaScript(QStringLiteral("%1=%2").arg(QLatin1String(kLoadMark)).arg(load),
                       QWebEngineScript::ApplicationWorld);
}

// The answer comes later; none comes once the page is gone.
void QtWebViewController::checkDocument(int load) {
  page_->runJavaScript(QStringLiteral("%1===%2").arg(QLatin1String(kLoadMark)).arg(load),
                       QWebEngineScript::ApplicationWorld, [this, load](const QVariant& stillShown) {
                         if (page_) loads_.documentChecked(load, stillShown.toBool());
                       });
}

void QtWebViewController::restartSilence() { watchdog_.heard(); }

void QtWebViewController::stopSilence() { watchdog_.stop(); }

void QtWebViewController::stopLoading() { page_->triggerAction(QWebEnginePage::Stop); }

void QtWebViewController::loadStarted(const QUrl& url) {
  if (delegate_.onPageStarted) delegate_.onPageStarted(addressOf(url));
}

void QtWebViewController::loadProgressed(int progress) {
  if (delegate_.onProgress) delegate_.onProgress(progress);
}

void QtWebViewController::loadFinished(const QUrl& url) {
  if (delegate_.onPageFinished) delegate_.onPageFinished(addressOf(url));
}

void QtWebViewController::loadFailed(const QUrl& url, int errorCode, const QString& description) {
  if (delegate_.onWebResourceError) {
    delegate_.onWebResourceError({.errorCode = errorCode,
                                  .description = description.toStdString(),
                                  .url = addressOf(url),
                                  .isForMainFrame = true});
  }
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
    onPermissionRequest_(std::make_shared<FeaturePermissionRequest>(resourcesOf(feature), std::move(answer)));
    return;
  }
  askForPermission(view_.get(), origin, feature, std::move(answer));
}

}  // namespace vivi::app::qt
