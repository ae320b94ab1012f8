/*
 * Decides which addresses stay in the shell. about, data and blob addresses always stay. https and
 * http addresses stay for the product domain, the two payment domains and their subdomains at any
 * depth, and for the two sign-in hosts only as exact names. Any other scheme leaves the shell. The
 * exit page is a product-domain host with path /exit or /exit/.
 */
#include <array>
#include <string_view>

#include "app/desktop/desktop_shell.h"
#include "app/product.h"

namespace vivi::app {
namespace {

constexpr std::array<std::string_view, 3> kInPageSchemes = {"about", "data", "blob"};
constexpr std::array<std::string_view, 2> kWebSchemes = {"https", "http"};
constexpr std::string_view kPaymentDomain = "stripe.com";
constexpr std::string_view kPaymentNetworkDomain = "stripe.network";
constexpr std::string_view kGoogleSignInHost = "accounts.google.com";
constexpr std::string_view kAppleSignInHost = "appleid.apple.com";
constexpr std::array<std::string_view, 2> kExitPaths = {"/exit", "/exit/"};

bool endsWith(std::string_view text, std::string_view ending) {
  // The size check keeps the substr offset from underflowing when the ending is longer.
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The domain itself, or a subdomain of it at any depth.
bool isOrIsUnder(std::string_view host, std::string_view domain) {
  // For example, "a.example.com" under "example.com": 13 minus 11 minus 1 is index 1, which holds
  // '.', so true; "aexample.com" fails because index 0 holds 'a'.
  return host == domain || (host.size() > domain.size() && endsWith(host, domain) &&
                            host[host.size() - domain.size() - 1] == '.');
}

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& choices) {
  for (std::string_view choice : choices) {
    if (text == choice) return true;
  }
  return false;
}

}  // namespace

bool stayInShell(const platform::Uri& uri) {
  if (isOneOf(uri.scheme, kInPageSchemes)) return true;
  // A scheme such as mailto is neither in-page nor web, so it leaves the shell.
  if (!isOneOf(uri.scheme, kWebSchemes)) return false;
  const std::string_view host = uri.host;
  return isOrIsUnder(host, kProductDomain) || isOrIsUnder(host, kPaymentDomain) ||
         isOrIsUnder(host, kPaymentNetworkDomain) || host == kGoogleSignInHost || host == kAppleSignInHost;
}

bool isExitUrl(const platform::Uri& uri) {
  // The scheme is not checked here, only host and path.
  return isOrIsUnder(uri.host, kProductDomain) && isOneOf(uri.path, kExitPaths);
}

}  // namespace vivi::app
