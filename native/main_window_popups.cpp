/*
 * Creates and forgets the views that pages open as new windows. Web addresses never get a view:
 * routeFromPopup sends them to the system sign-in, the main view or the workspace. Other targets
 * get a zero-sized view, kept only in popups and capped at kHiddenPopupLimit, with this window as
 * its weak delegates.
 */
#include "native/main_window.h"
#include "native/page_load_request.h"

namespace vivi {

std::shared_ptr<platform::WebView> MainWindow::createWebViewWithConfiguration(
    const std::shared_ptr<platform::WebView>& /*webView*/,
    const std::shared_ptr<platform::WebViewConfiguration>& configuration,
    const platform::NavigationAction& navigationAction, const platform::WindowFeatures& /*windowFeatures*/) {
  const std::optional<platform::Url>& address = navigationAction.request.url;
  if (address && (address->scheme() == "http" || address->scheme() == "https")) {
    routeFromPopup(*address);
    return nullptr;
  }
  // At the limit no further popup is made.
  if (popups.size() >= kHiddenPopupLimit) return nullptr;
  auto popup = platform_.webKit().makeWebView({0, 0, 0, 0}, configuration);
  popup->setNavigationDelegate(weak_from_this());
  popup->setUIDelegate(weak_from_this());
  popups.push_back(popup);
  return popup;
}

void MainWindow::webViewDidClose(const std::shared_ptr<platform::WebView>& webView) {
  std::erase(popups, webView);
}

void MainWindow::routeFromPopup(const platform::Url& url) {
  if (isSignInStart(url)) {
    startSystemLogin(url);
  } else if (stays(url)) {
    web->loadRequest(pageLoadRequest(url));
  } else {
    platform_.workspace().openURL(url);
  }
}

}  // namespace vivi
