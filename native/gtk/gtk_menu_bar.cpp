/*
 * Turns a platform menu into a GTK application menu bar. Each top item's submenu becomes an entry
 * on the bar, and nested menus become GMenu models split into sections at separators. Each leaf
 * item becomes an app action with an optional accelerator, tied back to its item and this bar
 * through a Binding. Install clears the old actions and accelerators first, so action names start
 * again at menu-item-0 each time. Activating an action sends the item's action to its target, or
 * down the responder chain when no target is set.
 */
#include "native/gtk/gtk_menu_bar.h"

#include "native/gtk/accelerator.h"

namespace vivi::gtk {
namespace {

// Menu labels read "_" as the mark of a mnemonic; a title means what it says.
std::string label(const std::string& title) {
  // For example, "Save_As" becomes "Save__As", so the underscore shows instead of marking a
  // mnemonic.
  std::string text;
  for (char c : title) {
    text.push_back(c);
    if (c == '_') text.push_back('_');
  }
  return text;
}

}  // namespace

MenuBar::MenuBar(GtkApplication* application, ResponderChain& responderChain, std::string applicationName)
    : application_(application), responderChain_(responderChain), applicationName_(std::move(applicationName)) {}

MenuBar::~MenuBar() { clear(); }

void MenuBar::install(std::shared_ptr<platform::Menu> menu) {
  clear();
  menu_ = std::move(menu);
  GMenu* bar = g_menu_new();
  if (menu_) {
    for (const auto& item : menu_->items()) {
      // A top-level item without a submenu has no place in the bar and is skipped.
      if (!item->submenu()) continue;
      std::string title = item->submenu()->title();
      if (title.empty()) title = item->title();
      // An untitled menu falls back to its item's title, then to the application name.
      if (title.empty()) title = applicationName_;
      GMenu* submenu = buildMenu(*item->submenu());
      g_menu_append_submenu(bar, label(title).c_str(), G_MENU_MODEL(submenu));
      // The bar entry holds its own reference to the submenu, so this reference is dropped.
      g_object_unref(submenu);
    }
  }
  // A missing or empty menu still installs an empty bar, which replaces the old one.
  gtk_application_set_menubar(application_, G_MENU_MODEL(bar));
  g_object_unref(bar);
}

void MenuBar::clear() {
  static const char* const kNoAccelerators[] = {nullptr};
  for (const auto& binding : bindings_) {
    const std::string detailed = "app." + binding->actionName;
    // The accelerators are emptied before the action is removed, so an old shortcut cannot reach a
    // name that the next install reuses.
    gtk_application_set_accels_for_action(application_, detailed.c_str(), kNoAccelerators);
    g_action_map_remove_action(G_ACTION_MAP(application_), binding->actionName.c_str());
  }
  bindings_.clear();
  menu_.reset();
}

GMenu* MenuBar::buildMenu(const platform::Menu& menu) {
  GMenu* built = g_menu_new();
  GMenu* section = g_menu_new();
  auto closeSection = [&built, &section] {
    // Empty sections are skipped, so repeated or trailing separators add no blank sections.
    if (g_menu_model_get_n_items(G_MENU_MODEL(section)) > 0) g_menu_append_section(built, nullptr, G_MENU_MODEL(section));
    g_object_unref(section);
    section = g_menu_new();
  };
  for (const auto& item : menu.items()) {
    if (item->isSeparatorItem()) {
      closeSection();
    } else if (item->submenu()) {
      GMenu* submenu = buildMenu(*item->submenu());
      g_menu_append_submenu(section, label(item->title()).c_str(), G_MENU_MODEL(submenu));
      g_object_unref(submenu);
    } else {
      const std::string detailed = "app." + addAction(item);
      g_menu_append(section, label(item->title()).c_str(), detailed.c_str());
    }
  }
  // This closes the last section, which leaves a fresh empty one for the next line to release.
  closeSection();
  g_object_unref(section);
  return built;
}

std::string MenuBar::addAction(const std::shared_ptr<platform::MenuItem>& item) {
  // Names are numbered by the bindings made so far, so they stay unique until clear empties the
  // list.
  auto binding = std::make_unique<Binding>(Binding{this, item, "menu-item-" + std::to_string(bindings_.size())});
  GSimpleAction* action = g_simple_action_new(binding->actionName.c_str(), nullptr);
  // The binding is passed as raw data; it stays alive in bindings_ until clear, which also removes
  // the action.
  g_signal_connect(action, "activate", G_CALLBACK(onActivate), binding.get());
  g_action_map_add_action(G_ACTION_MAP(application_), G_ACTION(action));
  g_object_unref(action);

  const std::string accelerator = acceleratorFor(item->keyEquivalent(), item->keyEquivalentModifierMask());
  if (!accelerator.empty()) {
    const std::string detailed = "app." + binding->actionName;
    const char* const accelerators[] = {accelerator.c_str(), nullptr};
    gtk_application_set_accels_for_action(application_, detailed.c_str(), accelerators);
  }
  std::string name = binding->actionName;
  bindings_.push_back(std::move(binding));
  return name;
}

void MenuBar::perform(const platform::MenuItem& item) {
  if (item.hasTarget()) {
    // An item whose target was set but is now gone does nothing; it does not fall back to the
    // responder chain.
    if (const auto target = item.target()) target->tryToPerform(item.action());
    return;
  }
  responderChain_.send(item.action());
}

void MenuBar::onActivate(GSimpleAction*, GVariant*, gpointer binding) {
  const auto* bound = static_cast<Binding*>(binding);
  // The action may replace the menu bar, which ends this binding: hold the item.
  const std::shared_ptr<platform::MenuItem> item = bound->item;
  bound->menuBar->perform(*item);
}

}  // namespace vivi::gtk
