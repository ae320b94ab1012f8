#pragma once

#include <memory>

#include "native/platform/geometry.h"
#include "native/platform/web_view.h"
#include "native/platform/web_view_configuration.h"

namespace vivi::platform {

// Makes web views and what they are made with.
class WebKit {
 public:
  virtual ~WebKit() = default;
  virtual std::shared_ptr<WebViewConfiguration> makeWebViewConfiguration() = 0;
  // The persistent store shared by every web view that uses it.
  virtual std::shared_ptr<WebsiteDataStore> defaultDataStore() = 0;
  virtual std::shared_ptr<WebView> makeWebView(
      const Rect& frame, const std::shared_ptr<WebViewConfiguration>& configuration) = 0;
};

}  // namespace vivi::platform
