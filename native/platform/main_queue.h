#pragma once

#include <functional>

namespace vivi::platform {

// The main thread's run loop. A submitted block runs on a later turn of the
// loop, never inside the call that submits it.
class MainQueue {
 public:
  virtual ~MainQueue() = default;
  // Safe to call from any thread.
  virtual void async(std::function<void()> block) = 0;
};

}  // namespace vivi::platform
