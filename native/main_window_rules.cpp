/*
 * Sorts addresses for the window. stays accepts in-page schemes, and web addresses on the product
 * domain, on two payment domains or on their subdomains, or on two exact sign-in hosts; scheme and
 * host compare without regard to ASCII case. mainFrameRoute checks sign-in start and exit page
 * first, then blobs by the origin they carry, then stays, and hands everything else to the
 * workspace.
 */
#include <array>
#include <string>
#include <string_view>

#include "native/main_frame_route.h"
#include "native/main_window.h"
#include "native/platform/ascii.h"
#include "native/product_domain.h"

namespace vivi {
namespace {

constexpr std::array<std::string_view, 3> kInPageSchemes = {"about", "data", "blob"};
constexpr std::string_view kPaymentDomain = "stripe.com";
constexpr std::string_view kPaymentNetworkDomain = "stripe.network";
constexpr std::string_view kGoogleSignInHost = "accounts.google.com";
constexpr std::string_view kAppleSignInHost = "appleid.apple.com";
constexpr std::string_view kSignInStartPath = "/auth/desktop/start";

// The host is lower-cased for the comparison; the domain is in lower case.
bool isDomainOrSubdomain(std::string_view host, std::string_view domain) {
  if (host.size() == domain.size()) return platform::equalsLowercased(host, domain);
  // For domain "b.c", host "a.b.c" matches because a dot comes before the suffix, "ab.c" does not,
  // and a host shorter than the domain never matches.
  return host.size() > domain.size() && host[host.size() - domain.size() - 1] == '.' &&
         platform::equalsLowercased(host.substr(host.size() - domain.size()), domain);
}

bool hasScheme(const platform::Url& url, std::string_view lower) {
  return url.scheme() && platform::equalsLowercased(*url.scheme(), lower);
}

}  // namespace

bool MainWindow::stays(const platform::Url& url) {
  if (!url.scheme()) return false;
  const std::string_view scheme = *url.scheme();
  for (const auto inPage : kInPageSchemes) {
    if (platform::equalsLowercased(scheme, inPage)) return true;
  }
  if (!platform::equalsLowercased(scheme, "https") && !platform::equalsLowercased(scheme, "http")) return false;
  if (!url.host()) return false;
  const std::string_view host = *url.host();
  return isDomainOrSubdomain(host, kProductDomain) || isDomainOrSubdomain(host, kPaymentDomain) ||
         isDomainOrSubdomain(host, kPaymentNetworkDomain) || platform::equalsLowercased(host, kGoogleSignInHost) ||
         platform::equalsLowercased(host, kAppleSignInHost);
}

bool MainWindow::isSignInStart(const platform::Url& url) {
  // The path compares exactly, so "/auth/desktop/start/" is no sign-in start.
  return url.host() && platform::equalsLowercased(*url.host(), kProductApiHost) && url.path() == kSignInStartPath;
}

bool MainWindow::isExitPage(const platform::Url& url) {
  return url.host() && isDomainOrSubdomain(*url.host(), kProductDomain) &&
         (url.path() == "/exit" || url.path() == "/exit/");
}

std::optional<platform::Url> blobOrigin(const platform::Url& url) {
  if (!hasScheme(url, "blob")) return std::nullopt;
  // A blob address carries the address of its origin as its path.
  return platform::Url::parse(url.path());
}

MainFrameRoute mainFrameRoute(const platform::Url& url) {
  if (MainWindow::isSignInStart(url)) return MainFrameRoute::SystemSignIn;
  if (MainWindow::isExitPage(url)) return MainFrameRoute::Home;
  // Checked before stays, which would accept every blob by scheme alone; here a blob stays only
  // when its origin is a web address that stays, and is refused otherwise.
  if (hasScheme(url, "blob")) {
    const std::optional<platform::Url> origin = blobOrigin(url);
    const bool webOrigin = origin && (hasScheme(*origin, "https") || hasScheme(*origin, "http"));
    return webOrigin && MainWindow::stays(*origin) ? MainFrameRoute::Window : MainFrameRoute::Refused;
  }
  if (MainWindow::stays(url)) return MainFrameRoute::Window;
  return MainFrameRoute::Workspace;
}

}  // namespace vivi
