#pragma once

#include "native/platform/url.h"
#include "native/platform/url_request.h"

namespace vivi {

// The request for every load the window starts by itself.
inline platform::UrlRequest pageLoadRequest(const platform::Url& url) {
  return platform::UrlRequest::requestWithURL(url, platform::UrlRequestCachePolicy::UseProtocolCachePolicy, 60);
}

}  // namespace vivi
