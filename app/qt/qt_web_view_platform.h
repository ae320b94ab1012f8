#pragma once

#include <memory>

#include <QWebEngineProfile>

#include "app/platform/web_view.h"

namespace vivi::app::qt {

// Qt WebEngine web views, all in one persistent profile: cookies and site data
// outlive the app's run, as in a browser.
class QtWebViewPlatform : public platform::WebViewPlatform {
 public:
  QtWebViewPlatform();
  ~QtWebViewPlatform() override;

  bool isWebKit() const override;
  std::unique_ptr<platform::WebViewController> createController(const platform::CreationParams& params,
                                                                 platform::PermissionHandler onPermissionRequest) override;

 private:
  std::unique_ptr<QWebEngineProfile> profile_;
};

}  // namespace vivi::app::qt
