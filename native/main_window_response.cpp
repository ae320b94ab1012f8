/*
 * A main-frame 404 for the desktop entry page, with or without its trailing slash, is cancelled,
 * and fallbackHome loads into the same view instead; every other response passes. A web view whose
 * content process ended is reloaded.
 */
#include "native/main_window.h"
#include "native/page_load_request.h"

namespace vivi {

using platform::NavigationResponsePolicy;

void MainWindow::decidePolicyForNavigationResponse(const std::shared_ptr<platform::WebView>& webView,
                                                   const platform::NavigationResponse& navigationResponse,
                                                   platform::NavigationResponseDecisionHandler decisionHandler) {
  const platform::UrlResponse& response = navigationResponse.response;
  // A sub-frame response, a missing status code or URL, or any other path or status never counts
  // as missing.
  const bool desktopEntryPageMissing = navigationResponse.isForMainFrame && response.httpStatusCode &&
                                       *response.httpStatusCode == 404 && response.url &&
                                       (response.url->path() == "/desktop" || response.url->path() == "/desktop/");
  if (!desktopEntryPageMissing) {
    decisionHandler(NavigationResponsePolicy::Allow);
    return;
  }
  decisionHandler(NavigationResponsePolicy::Cancel);
  webView->loadRequest(pageLoadRequest(fallbackHome()));
}

void MainWindow::webViewWebContentProcessDidTerminate(const std::shared_ptr<platform::WebView>& webView) {
  webView->reload();
}

}  // namespace vivi
