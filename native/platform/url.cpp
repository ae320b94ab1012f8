/*
 * Parses addresses and puts them back together. A text with a web scheme must already be in the
 * engine's normalised form: its authority, port, host, path, query and fragment are each checked.
 * Any mismatch gives a refused address that keeps only the scheme and the original text. Any other
 * scheme is split loosely and kept as written.
 */
#include "native/platform/url.h"

#include <algorithm>
#include <array>

#include "native/platform/ascii.h"
#include "native/platform/url_host.h"

namespace vivi::platform {
namespace {

// Matched against the lower-cased scheme, so "HTTP" counts as well.
constexpr std::array<std::string_view, 6> kWebSchemes = {"http", "https", "ws", "wss", "ftp", "file"};

bool isWebScheme(std::string_view lowerScheme) {
  return std::find(kWebSchemes.begin(), kWebSchemes.end(), lowerScheme) != kWebSchemes.end();
}

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "file" and non-web schemes have no default port, so a port on them is never refused for being
// the default.
std::optional<int> defaultPort(std::string_view lowerScheme) {
  if (lowerScheme == "http" || lowerScheme == "ws") return 80;
  if (lowerScheme == "https" || lowerScheme == "wss") return 443;
  if (lowerScheme == "ftp") return 21;
  return std::nullopt;
}

// The bytes the engine escapes in each part of a web address, besides
// controls, spaces and bytes beyond ASCII. In the path it writes backslashes
// as slashes; in the query and fragment it keeps them.
constexpr std::string_view kPathEscaped = "\"<>`{}\\";
constexpr std::string_view kQueryEscaped = "\"<>'";
constexpr std::string_view kFragmentEscaped = "\"<>`";

// Only bytes 0x21 to 0x7e that are not in the given set pass. Empty text passes.
bool holdsOnly(std::string_view text, std::string_view escaped) {
  return std::all_of(text.begin(), text.end(), [escaped](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7f && escaped.find(c) == std::string_view::npos;
  });
}

// A port as the engine writes it: decimal, no leading zero, at most 65535.
std::optional<int> portNumber(std::string_view text) {
  // At most five digits keeps stoi from overflowing. For example, "080" is refused for its leading
  // zero and "65536" for its size.
  if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  if (text.size() > 1 && text.front() == '0') return std::nullopt;
  const int port = std::stoi(std::string(text));
  if (port > 65535) return std::nullopt;
  return port;
}

// Compared case-insensitively, so "%2E" and ".%2E" count as dot segments too.
bool isDotSegment(std::string_view segment) {
  for (const std::string_view dots : {".", "%2e", "..", ".%2e", "%2e.", "%2e%2e"}) {
    if (equalsLowercased(segment, dots)) return true;
  }
  return false;
}

bool isNormalisedPath(std::string_view path) {
  if (!path.starts_with('/') || !holdsOnly(path, kPathEscaped)) return false;
  path.remove_prefix(1);
  while (true) {
    const auto slash = path.find('/');
    // The last segment runs to the end. An empty segment after a trailing "/" is not a dot
    // segment.
    if (isDotSegment(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

// The query and fragment of what follows the scheme (or the authority); what
// is left is the path.
void splitQueryAndFragment(std::string_view& rest, std::optional<std::string>& query,
                           std::optional<std::string>& fragment) {
  // The fragment is cut first, so a "?" after "#" stays in it. For example, "p#f?x" gives path
  // "p", fragment "f?x" and no query.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    fragment = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (const auto question = rest.find('?'); question != std::string_view::npos) {
    query = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
}

}  // namespace

// Only empty text gives none. Every other text yields an address, possibly a refused one.
std::optional<Url> Url::parse(std::string_view text) {
  if (text.empty()) return std::nullopt;

  Url url;
  std::string_view rest(text);
  // Scheme: a letter, then letters, digits, "+", "-" or ".", up to a colon.
  if (isAlpha(rest.front())) {
    std::size_t i = 1;
    while (i < rest.size() && (isAlpha(rest[i]) || isDigit(rest[i]) || rest[i] == '+' || rest[i] == '-' ||
                               rest[i] == '.')) {
      ++i;
    }
    if (i < rest.size() && rest[i] == ':') {
      url.scheme_ = std::string(rest.substr(0, i));
      rest.remove_prefix(i + 1);
    }
  }
  const std::string lowerScheme = url.scheme_ ? asciiLowercased(*url.scheme_) : std::string();

  // Here the whole authority, user and port included, becomes the host unsplit. "//" with nothing
  // after it marks an authority with no host.
  if (!isWebScheme(lowerScheme)) {
    splitQueryAndFragment(rest, url.query_, url.fragment_);
    if (url.scheme_ && rest.starts_with("//")) {
      rest.remove_prefix(2);
      const auto slash = rest.find('/');
      const std::string_view authority = rest.substr(0, slash);
      url.hasAuthority_ = true;
      if (!authority.empty()) url.host_ = std::string(authority);
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    url.path_ = std::string(rest);
    return url;
  }

  // A refused address has no host and no authority, so absoluteString() returns its text
  // unchanged.
  const auto refused = [&url, text] {
    Url outside;
    outside.scheme_ = url.scheme_;
    outside.refused_ = std::string(text);
    return outside;
  };
  // A web address without "//" is refused. For example, "http:foo" is refused.
  if (!rest.starts_with("//")) return refused();
  rest.remove_prefix(2);

  // The authority ends at the first "/", "?" or "#", or else at the end of the text.
  const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  rest.remove_prefix(authorityEnd);
  std::optional<std::string> query;
  std::optional<std::string> fragment;
  splitQueryAndFragment(rest, query, fragment);
  if (!holdsOnly(authority, "\\") || !isNormalisedPath(rest) || (query && !holdsOnly(*query, kQueryEscaped)) ||
      (fragment && !holdsOnly(*fragment, kFragmentEscaped))) {
    return refused();
  }

  if (const auto at = authority.find('@'); at != std::string_view::npos) {
    const std::string_view userinfo = authority.substr(0, at);
    authority.remove_prefix(at + 1);
    if (userinfo.empty() || authority.find('@') != std::string_view::npos) return refused();
    const auto colon = userinfo.find(':');
    url.user_ = std::string(userinfo.substr(0, colon));
    if (colon != std::string_view::npos) url.password_ = std::string(userinfo.substr(colon + 1));
  }
  std::string_view host = authority;
  std::optional<std::string_view> portText;
  // For a bracketed host, the search starts at "]" so the colons of an IPv6 address are not taken
  // for the port. Without a "]", no port is found.
  const auto portColon = authority.find(':', authority.starts_with('[') ? authority.find(']') : 0);
  if (portColon != std::string_view::npos) {
    host = authority.substr(0, portColon);
    portText = authority.substr(portColon + 1);
  }
  if (portText) {
    const auto port = portNumber(*portText);
    if (!port || port == defaultPort(lowerScheme)) return refused();
    url.port_ = port;
  }
  if (host.empty() ? lowerScheme != "file" || url.user_ || url.port_ : !isNormalisedHost(host)) return refused();

  url.hasAuthority_ = true;
  if (!host.empty()) url.host_ = asciiLowercased(host);
  url.path_ = std::string(rest);
  url.query_ = std::move(query);
  url.fragment_ = std::move(fragment);
  return url;
}

// A user with an empty password is written as "u:@". A non-web host holding a whole authority is
// written back exactly as it was read.
std::string Url::absoluteString() const {
  if (refused_) return *refused_;
  std::string out;
  if (scheme_) out += *scheme_ + ":";
  if (hasAuthority_) {
    out += "//";
    if (user_) {
      out += *user_;
      if (password_) out += ":" + *password_;
      out += "@";
    }
    if (host_) out += *host_;
    if (port_) out += ":" + std::to_string(*port_);
  }
  out += path_;
  if (query_) out += "?" + *query_;
  if (fragment_) out += "#" + *fragment_;
  return out;
}

}  // namespace vivi::platform
