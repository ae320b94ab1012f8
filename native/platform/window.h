#pragma once

#include <memory>
#include <string>

#include "native/platform/color.h"
#include "native/platform/geometry.h"
#include "native/platform/screen.h"
#include "native/platform/selector.h"

namespace vivi::platform {

class WebView;

enum class StyleMask : unsigned {
  Borderless = 0,
  Titled = 1u << 0,
  Closable = 1u << 1,
  Miniaturizable = 1u << 2,
  Resizable = 1u << 3,
};

constexpr StyleMask operator|(StyleMask a, StyleMask b) {
  return static_cast<StyleMask>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class BackingStoreType { Buffered };

// A top-level window on the screen.
class Window {
 public:
  virtual ~Window() = default;

  virtual void setTitle(const std::string& title) = 0;
  virtual void setBackgroundColor(const Color& color) = 0;
  virtual void setContentMinSize(const Size& size) = 0;
  // The frame, title bar and borders included, that holds a content area of
  // the given rectangle with this window's style.
  virtual Rect frameRectForContentRect(const Rect& contentRect) const = 0;
  // The screen the window is on, or none.
  virtual const Screen* screen() const = 0;
  virtual void setFrame(const Rect& frame, bool display) = 0;
  // From now on the window's frame is saved under the name whenever it
  // changes; a frame saved under it at an earlier run is applied at once.
  virtual void setFrameAutosaveName(const std::string& name) = 0;
  virtual void setContentView(std::shared_ptr<WebView> view) = 0;
  virtual bool makeFirstResponder(std::shared_ptr<WebView> view) = 0;
  // The window's own answer to a message that no responder handled.
  virtual void noResponderFor(const Selector& selector) = 0;
};

}  // namespace vivi::platform
