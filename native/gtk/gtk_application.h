/*
 * The GTK application owns its responder chain and menu bar; the screen registry belongs to the
 * caller.
 */
#pragma once

#include <gtk/gtk.h>

#include "native/gtk/gtk_menu_bar.h"
#include "native/gtk/gtk_screen.h"
#include "native/gtk/responder_chain.h"
#include "native/platform/application.h"

namespace vivi::gtk {

// The running GTK application: its menu bar and its screens.
class Application final : public platform::Application {
 public:
  Application(GtkApplication* application, const platform::Bundle& bundle, ScreenRegistry& screens);

  void setMainMenu(std::shared_ptr<platform::Menu> menu) override;
  const platform::Screen* mainScreen() const override;

 private:
  ScreenRegistry& screens_;
  // Declared before menuBar_, so it is constructed before the menu bar and destroyed after it,
  // since the menu bar keeps a reference to it.
  ResponderChain responderChain_;
  MenuBar menuBar_;
};

}  // namespace vivi::gtk
