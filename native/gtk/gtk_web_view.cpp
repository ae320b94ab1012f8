/*
 * Puts a WebKitWebView behind the platform web view interface. Per-view state such as delegates,
 * the magnification flag and the weak pointer to the wrapper lives in a link attached to the
 * engine view through linkOf. That state belongs to the engine view rather than to the wrapper, so
 * a wrapper made again later finds the same delegates. Settings changes go to the view's own
 * WebKitSettings.
 */
#include "native/gtk/gtk_web_view.h"

#include "native/gtk/web_view_link.h"

namespace vivi::gtk {

WebView::WebView(WebKitWebView* view) : view_(ObjectRef<WebKitWebView>::retain(view)) {}

std::shared_ptr<WebView> WebView::wrapperFor(WebKitWebView* view) {
  WebViewLink& link = linkOf(view);
  // The link holds the wrapper weakly, so the engine view does not keep its wrapper alive.
  if (auto wrapper = link.wrapper.lock()) return wrapper;
  // Made with new because the constructor is private and std::make_shared could not reach it.
  std::shared_ptr<WebView> wrapper(new WebView(view));
  link.wrapper = wrapper;
  return wrapper;
}

void WebView::setNavigationDelegate(std::weak_ptr<platform::NavigationDelegate> delegate) {
  linkOf(view_.get()).navigationDelegate = std::move(delegate);
}

void WebView::setUIDelegate(std::weak_ptr<platform::UIDelegate> delegate) {
  linkOf(view_.get()).uiDelegate = std::move(delegate);
}

void WebView::setAllowsBackForwardNavigationGestures(bool allowed) {
  // These settings belong to this view alone, since makeWebView gives every view its own settings
  // object.
  webkit_settings_set_enable_back_forward_navigation_gestures(settings(), allowed);
}

void WebView::setAllowsMagnification(bool allowed) { linkOf(view_.get()).allowsMagnification = allowed; }

void WebView::setInspectable(bool inspectable) { webkit_settings_set_enable_developer_extras(settings(), inspectable); }

void WebView::setCustomUserAgent(const std::string& userAgent) {
  webkit_settings_set_user_agent(settings(), userAgent.c_str());
}

void WebView::loadRequest(const platform::UrlRequest& request) {
  // A request without a URL loads nothing.
  if (!request.url) return;
  const std::string address = request.url->absoluteString();
  WebKitURIRequest* engineRequest = webkit_uri_request_new(address.c_str());
  webkit_web_view_load_request(view_.get(), engineRequest);
  // Releases this function's reference to the request once it has been handed to the view.
  g_object_unref(engineRequest);
}

void WebView::reload() { webkit_web_view_reload(view_.get()); }

bool WebView::canGoBack() const { return webkit_web_view_can_go_back(view_.get()); }

void WebView::goBack() { webkit_web_view_go_back(view_.get()); }

bool WebView::canGoForward() const { return webkit_web_view_can_go_forward(view_.get()); }

void WebView::goForward() { webkit_web_view_go_forward(view_.get()); }

}  // namespace vivi::gtk
