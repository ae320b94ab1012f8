#pragma once

#include <memory>
#include <string>

#include "native/platform/sheet.h"
#include "native/platform/view.h"

namespace vivi::platform {

class Window;

// A message with buttons, run as a sheet on a window.
class Alert {
 public:
  virtual ~Alert() = default;
  virtual void setMessageText(const std::string& text) = 0;
  virtual void setInformativeText(const std::string& text) = 0;
  virtual void setAccessoryView(std::shared_ptr<View> view) = 0;
  virtual void addButtonWithTitle(const std::string& title) = 0;
  // The view that has the keyboard when the alert's window shows.
  virtual void setInitialFirstResponder(std::shared_ptr<View> view) = 0;
  virtual void beginSheetModalForWindow(Window& window, SheetCompletionHandler completionHandler) = 0;
};

}  // namespace vivi::platform
