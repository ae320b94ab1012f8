/*
 * A request to load an address under a cache policy and a timeout. requestWithURL sets all three
 * fields; a default-built request has no address, the protocol's cache policy and a timeout of 60.
 */
#pragma once

#include <optional>

#include "native/platform/url.h"

namespace vivi::platform {

enum class UrlRequestCachePolicy {
  UseProtocolCachePolicy,
  ReloadIgnoringLocalCacheData,
  ReturnCacheDataElseLoad,
  ReturnCacheDataDontLoad,
};

struct UrlRequest {
  std::optional<Url> url;
  UrlRequestCachePolicy cachePolicy = UrlRequestCachePolicy::UseProtocolCachePolicy;
  double timeoutInterval = 60;

  static UrlRequest requestWithURL(Url url, UrlRequestCachePolicy cachePolicy,
                                   double timeoutInterval) {
    return UrlRequest{std::move(url), cachePolicy, timeoutInterval};
  }
};

}  // namespace vivi::platform
