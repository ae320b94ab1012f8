#include <array>
#include <string>
#include <string_view>

#include "native/main_window.h"
#include "native/product_domain.h"

namespace vivi {
namespace {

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

}  // namespace vivi
