#include "native/platform/url.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "native/platform/ascii.h"
#include "native/platform/percent_encoding.h"
#include "native/platform/url_host.h"

namespace vivi::platform {
namespace {

constexpr std::array<std::string_view, 6> kWebSchemes = {"http", "https", "ws", "wss", "ftp", "file"};

bool isWebScheme(std::string_view lowerScheme) {
  return std::find(kWebSchemes.begin(), kWebSchemes.end(), lowerScheme) != kWebSchemes.end();
}

bool isAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Leading and trailing controls and spaces go; tabs and line breaks go
// wherever they stand.
std::string cleaned(std::string_view text) {
  auto isC0OrSpace = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && isC0OrSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isC0OrSpace(text.back())) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\t' && c != '\n' && c != '\r') out.push_back(c);
  }
  return out;
}

bool isSingleDot(std::string_view s) { return s == "." || asciiLowercased(s) == "%2e"; }

bool isDoubleDot(std::string_view s) {
  const std::string l = asciiLowercased(s);
  return l == ".." || l == ".%2e" || l == "%2e." || l == "%2e%2e";
}

// The bytes the engine escapes in each part: controls, bytes beyond ASCII
// and these.
constexpr std::string_view kPathEncoded = " \"#<>?`{}";
constexpr std::string_view kUserinfoEncoded = " \"#<>?`{}/:;=@[\\]^|";
constexpr std::string_view kWebQueryEncoded = " \"#<>'";
constexpr std::string_view kQueryEncoded = " \"#<>";
constexpr std::string_view kFragmentEncoded = " \"<>`";

std::optional<int> defaultPort(std::string_view lowerScheme) {
  if (lowerScheme == "http" || lowerScheme == "ws") return 80;
  if (lowerScheme == "https" || lowerScheme == "wss") return 443;
  if (lowerScheme == "ftp") return 21;
  return std::nullopt;
}

// A port of digits only, at most 65535, leading zeros allowed.
std::optional<int> portNumber(std::string_view text) {
  if (!std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  int port = 0;
  for (const char c : text) {
    port = port * 10 + (c - '0');
    if (port > 65535) return std::nullopt;
  }
  return port;
}

// A web path with backslashes as slashes and dot segments resolved.
std::string webPath(std::string_view raw) {
  std::string slashed(raw);
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  std::vector<std::string> segments;
  std::string_view rest(slashed);
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  bool trailingEmpty = false;
  while (true) {
    const auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    const bool last = slash == std::string_view::npos;
    if (isDoubleDot(segment)) {
      if (!segments.empty()) segments.pop_back();
      trailingEmpty = last;
    } else if (isSingleDot(segment)) {
      trailingEmpty = last;
    } else {
      segments.push_back(percentEncodedWhere(segment, kPathEncoded));
      trailingEmpty = false;
    }
    if (last) break;
    rest.remove_prefix(slash + 1);
  }
  std::string path;
  for (const auto& segment : segments) path += "/" + segment;
  if (trailingEmpty || path.empty()) path += "/";
  return path;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
  const std::string input = cleaned(text);
  if (input.empty()) return std::nullopt;

  Url url;
  std::string_view rest(input);

  // Scheme: a letter, then letters, digits, "+", "-" or ".", up to a colon.
  if (isAlpha(rest.front())) {
    std::size_t i = 1;
    while (i < rest.size() && (isAlpha(rest[i]) || isDigit(rest[i]) || rest[i] == '+' ||
                               rest[i] == '-' || rest[i] == '.')) {
      ++i;
    }
    if (i < rest.size() && rest[i] == ':') {
      url.scheme_ = std::string(rest.substr(0, i));
      rest.remove_prefix(i + 1);
    }
  }

  const std::string lowerScheme = url.scheme_ ? asciiLowercased(*url.scheme_) : std::string();
  const bool web = isWebScheme(lowerScheme);

  // Fragment and query, from the end.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment_ = percentEncodedWhere(rest.substr(hash + 1), kFragmentEncoded);
    rest = rest.substr(0, hash);
  }
  if (const auto question = rest.find('?'); question != std::string_view::npos) {
    url.query_ = percentEncodedWhere(rest.substr(question + 1), web ? kWebQueryEncoded : kQueryEncoded);
    rest = rest.substr(0, question);
  }
  auto isSlash = [web](char c) { return c == '/' || (web && c == '\\'); };

  std::size_t slashes = 0;
  while (slashes < rest.size() && isSlash(rest[slashes])) ++slashes;
  const bool hasAuthority = web ? lowerScheme != "file" || slashes >= 2 : slashes >= 2;
  if (!url.scheme_ && slashes < 2) {
    url.path_ = std::string(rest);
    return url;
  }
  if (hasAuthority) {
    rest.remove_prefix(web ? slashes : 2);
    std::size_t end = 0;
    while (end < rest.size() && !isSlash(rest[end])) ++end;
    std::string_view authority = rest.substr(0, end);
    rest.remove_prefix(end);
    url.hasAuthority_ = true;

    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
      const std::string_view userinfo = authority.substr(0, at);
      const auto colon = userinfo.find(':');
      url.user_ = percentEncodedWhere(userinfo.substr(0, colon), kUserinfoEncoded);
      if (colon != std::string_view::npos) {
        url.password_ = percentEncodedWhere(userinfo.substr(colon + 1), kUserinfoEncoded);
      }
      authority.remove_prefix(at + 1);
    }

    std::string_view hostText = authority;
    std::optional<std::string_view> portText;
    if (!authority.empty() && authority.front() == '[') {
      const auto close = authority.find(']');
      if (close == std::string_view::npos) return std::nullopt;
      hostText = authority.substr(0, close + 1);
      const std::string_view after = authority.substr(close + 1);
      if (!after.empty()) {
        if (after.front() != ':') return std::nullopt;
        portText = after.substr(1);
      }
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
      hostText = authority.substr(0, colon);
      portText = authority.substr(colon + 1);
    }
    if (portText && !portText->empty()) {
      const auto port = portNumber(*portText);
      if (!port) return std::nullopt;
      if (port != defaultPort(lowerScheme)) url.port_ = port;
    }
    if (web) {
      url.host_ = webHost(hostText);
    } else if (!hostText.empty()) {
      url.host_ = std::string(hostText);
    }
  }

  if (web) {
    url.path_ = webPath(rest);
  } else {
    url.path_ = std::string(rest);
  }
  return url;
}

std::string Url::absoluteString() const {
  std::string out;
  if (scheme_) out += *scheme_ + ":";
  if (hasAuthority_) {
    out += "//";
    const bool hasUser = user_ && !user_->empty();
    const bool hasPassword = password_ && !password_->empty();
    if (hasUser || hasPassword) {
      out += user_.value_or("");
      if (hasPassword) out += ":" + *password_;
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
