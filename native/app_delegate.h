#pragma once

namespace vivi {

// The application's delegate: the application ends with its last window and
// keeps its restorable state in the secure form.
class AppDelegate {
 public:
  AppDelegate() = default;

  bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
  bool applicationSupportsSecureRestorableState() const { return true; }
};

}  // namespace vivi
