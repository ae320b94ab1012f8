#pragma once

#include <memory>

#include "native/platform/alert.h"
#include "native/platform/geometry.h"
#include "native/platform/open_panel.h"
#include "native/platform/view.h"

namespace vivi::platform {

// Makes the panels the window runs as sheets, and the controls they show.
class Panels {
 public:
  virtual ~Panels() = default;
  virtual std::shared_ptr<Alert> makeAlert() = 0;
  virtual std::shared_ptr<OpenPanel> makeOpenPanel() = 0;
  virtual std::shared_ptr<View> makeView(const Rect& frame) = 0;
  virtual std::shared_ptr<TextField> makeTextField(const Rect& frame) = 0;
  virtual std::shared_ptr<TextField> makeSecureTextField(const Rect& frame) = 0;
};

}  // namespace vivi::platform
