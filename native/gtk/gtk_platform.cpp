/*
 * Builds the GTK platform's application, and makes its windows sized so that the given rect
 * becomes the window's content area.
 */
#include "native/gtk/gtk_platform.h"

#include "native/gtk/gtk_window.h"

namespace vivi::gtk {

GtkPlatform::GtkPlatform(GtkApplication* application)
    : gtkApplication_(application), application_(application, bundle_, screens_) {}

std::unique_ptr<platform::Window> GtkPlatform::makeWindow(const platform::Rect& contentRect,
                                                          platform::StyleMask styleMask,
                                                          platform::BackingStoreType /*backing*/, bool /*defer*/) {
  auto window = std::make_unique<Window>(gtkApplication_, screens_, styleMask);
  // The backing and defer arguments are ignored. The content rect is grown by the frame insets,
  // which before the window is shown come only from a visible menu bar.
  window->setFrame(window->frameRectForContentRect(contentRect), false);
  return window;
}

}  // namespace vivi::gtk
