/*
 * Creates Qt web-view controllers that all share one named QWebEngineProfile owned here. Each
 * controller keeps a reference to that profile, so the platform must outlive every controller it
 * creates. isWebKit is false.
 */
#include "app/qt/qt_web_view_platform.h"

#include "app/qt/qt_web_view_controller.h"

namespace vivi::app::qt {

QtWebViewPlatform::QtWebViewPlatform() : profile_(std::make_unique<QWebEngineProfile>(QStringLiteral("vivi-world"))) {}

QtWebViewPlatform::~QtWebViewPlatform() = default;

bool QtWebViewPlatform::isWebKit() const { return false; }

std::unique_ptr<platform::WebViewController> QtWebViewPlatform::createController(
    const platform::CreationParams& params, platform::PermissionHandler onPermissionRequest) {
  return std::make_unique<QtWebViewController>(*profile_, params, std::move(onPermissionRequest));
}

}  // namespace vivi::app::qt
