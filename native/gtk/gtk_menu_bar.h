#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "native/gtk/responder_chain.h"
#include "native/platform/menu.h"

namespace vivi::gtk {

// The application's menu bar, built from a menu tree: one action and, where
// the item has a key equivalent, one accelerator per item; separators split
// a menu into sections.
class MenuBar {
 public:
  // An untitled top-level menu is labelled with the application's name.
  MenuBar(GtkApplication* application, ResponderChain& responderChain, std::string applicationName);
  ~MenuBar();

  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Replaces the whole menu bar.
  void install(std::shared_ptr<platform::Menu> menu);

 private:
  struct Binding {
    MenuBar* menuBar;
    std::shared_ptr<platform::MenuItem> item;
    std::string actionName;
  };

  void clear();
  GMenu* buildMenu(const platform::Menu& menu);
  std::string addAction(const std::shared_ptr<platform::MenuItem>& item);
  void perform(const platform::MenuItem& item);
  static void onActivate(GSimpleAction* action, GVariant* parameter, gpointer binding);

  GtkApplication* application_;
  ResponderChain& responderChain_;
  std::string applicationName_;
  std::shared_ptr<platform::Menu> menu_;
  std::vector<std::unique_ptr<Binding>> bindings_;
};

}  // namespace vivi::gtk
