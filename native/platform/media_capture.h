#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vivi::platform {

// The origin of the page that asks: scheme, host and port.
struct SecurityOrigin {
  std::string protocol;
  std::optional<std::string> host;
  int port = 0;
};

enum class MediaCaptureType { Camera, Microphone, CameraAndMicrophone };

// Prompt leaves the question to the web view, which asks the user itself.
enum class PermissionDecision { Prompt = 0, Grant = 1, Deny = 2 };

// Called exactly once with the decision.
using PermissionDecisionHandler = std::function<void(PermissionDecision)>;

}  // namespace vivi::platform
