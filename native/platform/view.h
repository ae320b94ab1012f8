#pragma once

#include <memory>
#include <string>

namespace vivi::platform {

// A rectangle of a window's content. A view's frame is in its superview's
// coordinates, whose origin is the lower left corner.
class View {
 public:
  virtual ~View() = default;
  virtual void addSubview(std::shared_ptr<View> view) = 0;
};

// A one-line text field; a secure one hides what is typed.
class TextField : public View {
 public:
  virtual void setPlaceholderString(const std::string& placeholder) = 0;
  virtual std::string stringValue() const = 0;
};

}  // namespace vivi::platform
