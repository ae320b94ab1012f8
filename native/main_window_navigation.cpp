#include <array>
#include <string>
#include <string_view>

#include "native/main_window.h"
#include "native/page_load_request.h"
#include "native/product_domain.h"

namespace vivi {
namespace {

using platform::NavigationActionPolicy;

constexpr std::array<std::string_view, 3> kInPageSchemes = {"about", "data", "blob"};
constexpr std::string_view kPaymentDomain = "stripe.com";
constexpr std::string_view kPaymentNetworkDomain = "stripe.network";
constexpr std::string_view kGoogleSignInHost = "accounts.google.com";
constexpr std::string_view kAppleSignInHost = "appleid.apple.com";
constexpr std::string_view kSignInStartPath = "/auth/desktop/start";

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool isDomainOrSubdomain(std::string_view host, std::string_view domain) {
  return host == domain ||
         (host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.');
}

std::string productApiHost() { return "api." + std::string(kProductDomain); }

}  // namespace

bool MainWindow::stays(const platform::Url& url) {
  if (!url.scheme()) return false;
  const std::string scheme = lowered(*url.scheme());
  for (const auto inPage : kInPageSchemes) {
    if (scheme == inPage) return true;
  }
  if (scheme != "https" && scheme != "http") return false;
  if (!url.host()) return false;
  const std::string host = lowered(*url.host());
  return isDomainOrSubdomain(host, kProductDomain) || isDomainOrSubdomain(host, kPaymentDomain) ||
         isDomainOrSubdomain(host, kPaymentNetworkDomain) || host == kGoogleSignInHost ||
         host == kAppleSignInHost;
}

bool MainWindow::isSignInStart(const platform::Url& url) {
  return url.host() && lowered(*url.host()) == productApiHost() && url.path() == kSignInStartPath;
}

bool MainWindow::isExitPage(const platform::Url& url) {
  return url.host() && isDomainOrSubdomain(lowered(*url.host()), kProductDomain) &&
         (url.path() == "/exit" || url.path() == "/exit/");
}

void MainWindow::decidePolicyForNavigationAction(const std::shared_ptr<platform::WebView>& webView,
                                                 const platform::NavigationAction& navigationAction,
                                                 platform::NavigationActionDecisionHandler decisionHandler) {
  const std::shared_ptr<platform::WebView> asking = webView;
  const auto self = shared_from_this();
  const std::optional<platform::Url>& address = navigationAction.request.url;
  if (!address) {
    decisionHandler(NavigationActionPolicy::Allow);
    return;
  }
  const platform::Url url = *address;

  if (web && web == asking) {
    if (navigationAction.targetFrame && !navigationAction.targetFrame->isMainFrame) {
      decisionHandler(NavigationActionPolicy::Allow);
      return;
    }
    if (isSignInStart(url)) {
      decisionHandler(NavigationActionPolicy::Cancel);
      startSystemLogin(url);
      return;
    }
    if (isExitPage(url)) {
      decisionHandler(NavigationActionPolicy::Cancel);
      asking->loadRequest(pageLoadRequest(home()));
      return;
    }
    if (stays(url)) {
      decisionHandler(NavigationActionPolicy::Allow);
      return;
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
