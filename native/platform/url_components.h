#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/platform/url.h"

namespace vivi::platform {

struct QueryItem {
  std::string name;
  std::optional<std::string> value;
  friend bool operator==(const QueryItem&, const QueryItem&) = default;
};

// An address taken apart into pieces that can be read and replaced one by
// one, then put together again.
class UrlComponents {
 public:
  UrlComponents() = default;
  // The pieces of an address as it stands, resolved against no base address.
  static std::optional<UrlComponents> fromUrl(const Url& url);

  void setScheme(std::string scheme);
  void setHost(std::string host);
  void setPath(std::string path);

  // The query split at each "&", each item at its first "=", names and
  // values percent-decoded ("+" stays a plus sign; a name or value with an
  // escape that cannot be decoded stays as written); none without a query.
  std::optional<std::vector<QueryItem>> queryItems() const;
  // Rebuilds the query from the items, percent-encoding every byte of names
  // and values outside the unreserved set.
  void setQueryItems(const std::vector<QueryItem>& items);

  // The address the pieces make, or none when they make no address.
  std::optional<Url> url() const;

 private:
  Url parts_;
};

}  // namespace vivi::platform
