#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "native/platform/sheet.h"
#include "native/platform/url.h"

namespace vivi::platform {

class Window;

// What a page's file upload asks of the panel.
struct OpenPanelParameters {
  bool allowsMultipleSelection = false;
  bool allowsDirectories = false;
};

// Called exactly once: the chosen files, or no list.
using OpenPanelCompletionHandler = std::function<void(std::optional<std::vector<Url>>)>;

// Lets the user choose files, run as a sheet on a window.
class OpenPanel {
 public:
  virtual ~OpenPanel() = default;
  virtual void setAllowsMultipleSelection(bool allowed) = 0;
  virtual void beginSheetModalForWindow(Window& window, SheetCompletionHandler completionHandler) = 0;
  // The chosen files, in the panel's order.
  virtual std::vector<Url> URLs() const = 0;
};

}  // namespace vivi::platform
