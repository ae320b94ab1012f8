/*
 * Edits an address piece by piece by changing a private copy of its fields, which friendship
 * allows. url() writes the pieces out and parses them again. Web-address rules therefore apply to
 * the result: pieces that break them give a refused address, not none.
 */
#include "native/platform/url_components.h"

#include "native/platform/percent_encoding.h"

namespace vivi::platform {

// Always gives a value. The copy includes a refused address's text.
std::optional<UrlComponents> UrlComponents::fromUrl(const Url& url) {
  UrlComponents components;
  components.parts_ = url;
  return components;
}

void UrlComponents::setScheme(std::string scheme) { parts_.scheme_ = std::move(scheme); }

// Marking an authority makes absoluteString() write "//" before the host.
void UrlComponents::setHost(std::string host) {
  parts_.host_ = std::move(host);
  parts_.hasAuthority_ = true;
}

void UrlComponents::setPath(std::string path) { parts_.path_ = std::move(path); }

namespace {

// A name or value percent-decoded; one whose escapes cannot be decoded stays
// as written.
std::string decodedItemPart(std::string_view text) { return percentDecoded(text).value_or(std::string(text)); }

}  // namespace

// An empty query gives an empty list, not one empty item. For example, "a=1&b" gives the pairs a
// and "1", then b with no value. "a&&b" gives an empty-named item between them.
std::optional<std::vector<QueryItem>> UrlComponents::queryItems() const {
  if (!parts_.query_) return std::nullopt;
  std::vector<QueryItem> items;
  std::string_view rest(*parts_.query_);
  if (rest.empty()) return items;
  while (true) {
    const auto amp = rest.find('&');
    const std::string_view item = rest.substr(0, amp);
    const auto equals = item.find('=');
    if (equals == std::string_view::npos) {
      items.push_back({decodedItemPart(item), std::nullopt});
    } else {
      items.push_back({decodedItemPart(item.substr(0, equals)), decodedItemPart(item.substr(equals + 1))});
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return items;
}

// An empty list still sets an empty query, so the rebuilt address ends in "?". For example, the
// name "a b" becomes "a%20b".
void UrlComponents::setQueryItems(const std::vector<QueryItem>& items) {
  std::string query;
  for (const auto& item : items) {
    if (!query.empty()) query += "&";
    query += percentEncodedUnreserved(item.name);
    if (item.value) query += "=" + percentEncodedUnreserved(*item.value);
  }
  parts_.query_ = std::move(query);
}

// Reparsing returns none only when the pieces write out as empty text.
std::optional<Url> UrlComponents::url() const {
  return Url::parse(parts_.absoluteString());
}

}  // namespace vivi::platform
