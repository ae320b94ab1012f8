#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "native/gtk/gobject_ref.h"
#include "native/platform/web_view.h"

namespace vivi::gtk {

// A WebKitGTK web view as the platform layer knows it.
class WebView final : public platform::WebView {
 public:
  // The one wrapper of an engine web view: the same object every time while
  // it lives, a new one when it has gone and the engine view lives on.
  static std::shared_ptr<WebView> wrapperFor(WebKitWebView* view);

  GtkWidget* widget() const { return GTK_WIDGET(view_.get()); }

  void setNavigationDelegate(std::weak_ptr<platform::NavigationDelegate> delegate) override;
  void setUIDelegate(std::weak_ptr<platform::UIDelegate> delegate) override;
  void setAllowsBackForwardNavigationGestures(bool allowed) override;
  // The engine has no switch for pinch zoom: with magnification off, the
  // touchpad's pinch gestures are kept from the view. A pinch on a touch
  // screen stays the engine's.
  void setAllowsMagnification(bool allowed) override;
  void setInspectable(bool inspectable) override;
  void setCustomUserAgent(const std::string& userAgent) override;
  // The engine takes no time-out or cache policy per request: the request
  // goes with its address, under the engine's own cache rules and time-outs.
  void loadRequest(const platform::UrlRequest& request) override;
  void reload() override;
  bool canGoBack() const override;
  void goBack() override;
  bool canGoForward() const override;
  void goForward() override;

 private:
  explicit WebView(WebKitWebView* view);

  WebKitSettings* settings() const { return webkit_web_view_get_settings(view_.get()); }

  ObjectRef<WebKitWebView> view_;
};

}  // namespace vivi::gtk
