#pragma once

#include "native/gtk/gtk_web_view_configuration.h"
#include "native/platform/web_kit.h"

namespace vivi::gtk {

// Makes web views in the default web context, whose website data persists.
class WebKit final : public platform::WebKit {
 public:
  // Guards the default context's main-frame navigations and refuses its
  // downloads before any web view is made in it.
  WebKit();

  std::shared_ptr<platform::WebViewConfiguration> makeWebViewConfiguration() override;
  std::shared_ptr<platform::WebsiteDataStore> defaultDataStore() override { return dataStore_; }
  // Each web view gets settings of its own, so what one sets reaches no
  // other; a view for a new window shares its opener's web process.
  std::shared_ptr<platform::WebView> makeWebView(
      const platform::Rect& frame, const std::shared_ptr<platform::WebViewConfiguration>& configuration) override;

 private:
  WebKitWebContext* context_;
  std::shared_ptr<WebsiteDataStore> dataStore_;
};

}  // namespace vivi::gtk
