#pragma once

#include <memory>

#include "native/platform/menu.h"
#include "native/platform/screen.h"

namespace vivi::platform {

// The running application as a whole.
class Application {
 public:
  virtual ~Application() = default;
  // Replaces the whole menu bar.
  virtual void setMainMenu(std::shared_ptr<Menu> menu) = 0;
  // The screen with the keyboard focus, or none when there is no screen.
  virtual const Screen* mainScreen() const = 0;
};

}  // namespace vivi::platform
