#pragma once

#include <functional>
#include <optional>

#include "native/platform/geometry.h"
#include "native/platform/url_request.h"

namespace vivi::platform {

struct FrameInfo {
  bool isMainFrame = true;
};

struct NavigationAction {
  UrlRequest request;
  // None for a request that opens a new window.
  std::optional<FrameInfo> targetFrame;
};

enum class NavigationActionPolicy { Cancel, Allow };

// Called exactly once with the decision.
using NavigationActionDecisionHandler = std::function<void(NavigationActionPolicy)>;

// What a page asked of a new window's size and place.
struct WindowFeatures {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> width;
  std::optional<double> height;
};

}  // namespace vivi::platform
