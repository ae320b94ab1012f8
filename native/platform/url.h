#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vivi::platform {

// An address as the web engine hands it over: already in the engine's
// normalised form (ASCII only, hosts lower-cased with international names in
// punycode, IP addresses canonical, no default port, dot segments resolved,
// bytes that need it percent-encoded). The scheme is kept as written, so a
// test that ignores its letter case must lower-case it itself; a web
// address's host is lower-cased, as the engine writes it.
//
// A web address (http, https, ws, wss, ftp, file) is read strictly: one that
// is not in that form (a backslash, a space or any byte beyond ASCII, an
// escape or a character no host may hold in its host, a host that ends in a
// number but is no canonical IPv4 address, an international label that is
// not the engine's punycode, a port that is out of range or written another
// way, a dot segment) is refused. A refused address keeps its scheme and its
// text but has no host, so no in-shell test can pass on it: to the rules it
// is an outside address. Other schemes are read as they stand.
class Url {
 public:
  // The address for a text; none for the empty text.
  static std::optional<Url> parse(std::string_view text);

  const std::optional<std::string>& scheme() const { return scheme_; }
  const std::optional<std::string>& host() const { return host_; }
  const std::optional<std::string>& user() const { return user_; }
  const std::optional<std::string>& password() const { return password_; }
  const std::optional<int>& port() const { return port_; }
  // As it stands in the address, percent escapes kept.
  const std::string& path() const { return path_; }
  const std::optional<std::string>& query() const { return query_; }
  const std::optional<std::string>& fragment() const { return fragment_; }

  // The address put together again; a refused address's text unchanged.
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
  // The text of a refused web address.
  std::optional<std::string> refused_;
};

}  // namespace vivi::platform
