#pragma once

#include "native/platform/main_queue.h"

namespace vivi::gtk {

// The default main context: a block runs on the main loop's thread at a later
// turn of the loop. Submitting is safe from any thread.
class MainQueue final : public platform::MainQueue {
 public:
  void async(std::function<void()> block) override;
};

}  // namespace vivi::gtk
