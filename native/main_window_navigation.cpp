/*
 * Decides whether the engine may follow a navigation. In the main web view, mainFrameRoute sorts
 * main-frame loads into five outcomes: the system sign-in, a reload of home, an in-window load, a
 * refusal or a handoff to the workspace. Sub-frame loads pass. In any other view, which is a
 * popup, web addresses are cancelled, the popup is dropped and the address is rerouted. Each path
 * answers the handler once.
 */
#include "native/main_frame_route.h"
#include "native/main_window.h"
#include "native/page_load_request.h"

namespace vivi {

using platform::NavigationActionPolicy;

void MainWindow::decidePolicyForNavigationAction(const std::shared_ptr<platform::WebView>& webView,
                                                 const platform::NavigationAction& navigationAction,
                                                 platform::NavigationActionDecisionHandler decisionHandler) {
  // A copy, so the view stays alive after std::erase below drops the popup list's reference to it.
  const std::shared_ptr<platform::WebView> asking = webView;
  const auto self = shared_from_this();
  const std::optional<platform::Url>& address = navigationAction.request.url;
  if (!address) {
    decisionHandler(NavigationActionPolicy::Allow);
    return;
  }
  const platform::Url url = *address;

  if (web && web == asking) {
    // A missing target frame counts as the main frame.
    if (navigationAction.targetFrame && !navigationAction.targetFrame->isMainFrame) {
      decisionHandler(NavigationActionPolicy::Allow);
      return;
    }
    switch (mainFrameRoute(url)) {
      case MainFrameRoute::SystemSignIn:
        decisionHandler(NavigationActionPolicy::Cancel);
        startSystemLogin(url);
        return;
      case MainFrameRoute::Home:
        decisionHandler(NavigationActionPolicy::Cancel);
        asking->loadRequest(pageLoadRequest(home()));
        return;
      case MainFrameRoute::Window:
        decisionHandler(NavigationActionPolicy::Allow);
        return;
      case MainFrameRoute::Refused:
        decisionHandler(NavigationActionPolicy::Cancel);
        return;
      case MainFrameRoute::Workspace:
        break;
    }
    platform_.workspace().openURL(url);
    decisionHandler(NavigationActionPolicy::Cancel);
    return;
  }

  if (url.scheme() == "http" || url.scheme() == "https") {
    decisionHandler(NavigationActionPolicy::Cancel);
    std::erase(popups, asking);
    routeFromPopup(url);
    return;
  }
  decisionHandler(NavigationActionPolicy::Allow);
}

}  // namespace vivi
