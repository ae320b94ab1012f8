/*
 * A hidden page that waits for its first real main-frame address, hands it to the route once and
 * then deletes itself.
 */
#include "app/qt/new_window_catcher.h"

#include <QTimer>

namespace vivi::app::qt {
namespace {

constexpr int kLifetimeWithoutAddress = 60'000;  // ms

}  // namespace

bool isBlankWindowAddress(const QUrl& url) {
  // The fragment plays no part, so "about:blank#blocked" counts as blank.
  return url.isEmpty() || (url.scheme() == QLatin1String("about") && url.path() == QLatin1String("blank"));
}

NewWindowCatcher::NewWindowCatcher(QWebEngineProfile& profile, Route route, QObject* parent)
    : QWebEnginePage(&profile, parent), route_(std::move(route)) {
  connect(this, &QWebEnginePage::windowCloseRequested, this, &QObject::deleteLater);
  // The timer is bound to this object, so it never fires after the page is gone.
  QTimer::singleShot(kLifetimeWithoutAddress, this, &QObject::deleteLater);
}

bool NewWindowCatcher::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
  // Sub-frame navigations are refused outright.
  if (!isMainFrame) return false;
  if (isBlankWindowAddress(url)) return true;
  if (route_) {
    // The route is cleared before it runs, so any later navigation does nothing; the deletion is
    // deferred, so route runs while the page still exists.
    auto route = std::move(route_);
    route_ = nullptr;
    deleteLater();
    route(url);
  }
  return false;
}

}  // namespace vivi::app::qt
