#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "native/gtk/frame_autosave.h"
#include "native/gtk/gobject_ref.h"
#include "native/gtk/gtk_screen.h"
#include "native/platform/window.h"

namespace vivi::gtk {

// A top-level window of the application. Its content area sits below the menu
// bar that the application window shows; the frame is the whole window, the
// window manager's title bar and borders included.
class Window final : public platform::Window {
 public:
  Window(GtkApplication* application, ScreenRegistry& screens, platform::StyleMask styleMask);
  ~Window() override;

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window made for a GTK window, or none.
  static Window* from(GtkWindow* window);
  // The window behind a platform window made by this backend, or none.
  static Window* from(platform::Window& window);

  GtkWindow* gtkWindow() const { return window_.get(); }
  void show();

  // Who hears of a message that nothing in the window handled: a key press
  // ("keyDown:") or a menu action. Without one the window answers itself.
  void setUnhandledMessageHandler(std::function<void(const platform::Selector&)> handler);
  void sendUnhandledMessage(const platform::Selector& selector);
  // Runs once when the GTK window is destroyed.
  void setDestroyHandler(std::function<void()> handler);

  void setTitle(const std::string& title) override;
  void setBackgroundColor(const platform::Color& color) override;
  void setContentMinSize(const platform::Size& size) override;
  platform::Rect frameRectForContentRect(const platform::Rect& contentRect) const override;
  const platform::Screen* screen() const override;
  void setFrame(const platform::Rect& frame, bool display) override;
  void setFrameAutosaveName(const std::string& name) override;
  void setContentView(std::shared_ptr<platform::WebView> view) override;
  bool makeFirstResponder(std::shared_ptr<platform::WebView> view) override;
  void noResponderFor(const platform::Selector& selector) override;

 private:
  struct Insets {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };

  // The window manager's decorations: known once the window is on screen.
  Insets decorationInsets() const;
  // Decorations plus what the window shows above its content (the menu bar).
  Insets frameInsets() const;
  platform::Rect frame() const;
  void applyFrame(const platform::Rect& frame);
  // A frame saved at an earlier run, put where it can be seen now.
  platform::Rect placedOnScreen(const platform::Rect& saved);

  static void onDestroy(GtkWidget* widget, gpointer self);
  static gboolean onKeyPress(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean onMap(GtkWidget* widget, GdkEvent* event, gpointer self);

  ObjectRef<GtkWindow> window_;
  GtkWidget* content_;
  ScreenRegistry& screens_;
  ObjectRef<GtkCssProvider> background_;
  std::shared_ptr<platform::WebView> contentView_;
  std::unique_ptr<FrameAutosave> autosave_;
  // A frame set before the window manager's decorations were known, to be set
  // again once they are.
  std::optional<platform::Rect> frameBeforeMap_;
  std::function<void(const platform::Selector&)> unhandledMessageHandler_;
  std::function<void()> destroyHandler_;
  bool destroyed_ = false;
};

}  // namespace vivi::gtk
