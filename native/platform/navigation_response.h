#pragma once

#include <functional>
#include <optional>

#include "native/platform/url.h"

namespace vivi::platform {

// What a server answered for a navigation.
struct UrlResponse {
  // The response's own address, which may differ from the request's.
  std::optional<Url> url;
  // The status code, for an HTTP response only.
  std::optional<int> httpStatusCode;
};

struct NavigationResponse {
  bool isForMainFrame = true;
  UrlResponse response;
};

enum class NavigationResponsePolicy { Cancel, Allow };

// Called exactly once with the decision.
using NavigationResponseDecisionHandler = std::function<void(NavigationResponsePolicy)>;

}  // namespace vivi::platform
