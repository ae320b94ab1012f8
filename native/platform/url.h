#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::platform {

// An absolute or relative address, parsed the way the web engine parses what
// it navigates to: the scheme stays as written; for the web schemes
// backslashes count as slashes, user information is set apart from the
// host, the host is taken as the engine loads it (percent-decoded, through
// IDNA to ASCII, lower-cased, IP addresses in their canonical form), a
// default port is dropped and dot segments of the path are resolved; user
// information, path, query and fragment are percent-encoded where the engine
// encodes them. A web-scheme host that the engine would refuse is treated as
// no host at all, so no in-shell test can pass on it.
class Url {
 public:
  // The address for a text, or none when the text is no address at all
  // (empty, an invalid port, an unterminated IPv6 literal).
  static std::optional<Url> parse(std::string_view text);

  const std::optional<std::string>& scheme() const { return scheme_; }
  const std::optional<std::string>& host() const { return host_; }
  const std::optional<std::string>& user() const { return user_; }
  const std::optional<std::string>& password() const { return password_; }
  const std::optional<int>& port() const { return port_; }
  // As it stands in the address, percent escapes kept; "/" for a web address
  // without a path.
  const std::string& path() const { return path_; }
  const std::optional<std::string>& query() const { return query_; }
  const std::optional<std::string>& fragment() const { return fragment_; }

  std::string absoluteString() const;

  friend bool operator==(const Url& a, const Url& b) {
    return a.absoluteString() == b.absoluteString();
  }

 private:
  friend class UrlComponents;

  std::optional<std::string> scheme_;
  bool hasAuthority_ = false;
  std::optional<std::string> user_;
  std::optional<std::string> password_;
  std::optional<std::string> host_;
  std::optional<int> port_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

}  // namespace vivi::platform
