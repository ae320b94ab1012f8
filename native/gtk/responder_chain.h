#pragma once

#include <gtk/gtk.h>

#include <array>
#include <utility>

#include "native/platform/bundle.h"
#include "native/platform/selector.h"

namespace vivi::gtk {

// Delivers an action that has no target: to whatever holds the keyboard focus
// in the active window, then to that window, then to the application. An
// action that none of them knows goes to the window as unhandled.
class ResponderChain {
 public:
  ResponderChain(GtkApplication* application, const platform::Bundle& bundle);

  void send(const platform::Selector& action);

  // Whether some responder of the chain acts on the action.
  static bool knows(const platform::Selector& action);

 private:
  // What the application itself does.
  void hide(GtkWindow* window);
  void terminate(GtkWindow* window);
  void orderFrontStandardAboutPanel(GtkWindow* window);
  static const std::array<std::pair<const char*, void (ResponderChain::*)(GtkWindow*)>, 3> kApplicationActions;

  static bool sendToFocus(GtkWidget* focus, const platform::Selector& action);
  static bool sendToWindow(GtkWindow* window, const platform::Selector& action);
  bool sendToApplication(GtkWindow* window, const platform::Selector& action);

  GtkApplication* application_;
  const platform::Bundle& bundle_;
};

}  // namespace vivi::gtk
