/*
 * Checks how a platform Menu becomes the GTK application's menu bar and accelerators. The tests
 * cover top-level titles, separators as sections, items sent to their own target, untargeted
 * actions that go first to the focused widget and then to the window's unhandled-message handler,
 * closing, and replacing the bar. Each test builds a mapped window and installs a menu, then
 * triggers items by looking up the actions bound to an accelerator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "native/gtk/gtk_window.h"
#include "tests/unit/gtk/display_environment.h"

namespace vivi::gtk {
namespace {

using platform::Menu;
using platform::MenuItem;
using testing::runUntil;
using testing::sharedApplication;
using testing::sharedPlatform;

class RecordingResponder final : public platform::Responder {
 public:
  // Returning true reports the action as handled, so it goes no further.
  bool tryToPerform(const platform::Selector& action) override {
    performed.push_back(action);
    return true;
  }
  std::vector<platform::Selector> performed;
};

std::string label(GMenuModel* model, int index) {
  gchar* text = nullptr;
  // The label is read as a string. Missing labels give an empty result, and g_free of null does
  // nothing.
  g_menu_model_get_item_attribute(model, index, G_MENU_ATTRIBUTE_LABEL, "s", &text);
  std::string result = text != nullptr ? text : "";
  g_free(text);
  return result;
}

// Activates what the accelerator is bound to; false when it is bound to nothing.
bool press(const char* accelerator) {
  // The result is a null-terminated list of detailed names such as "app.x". Only the first is
  // activated, with the "app." prefix skipped by pointer offset.
  gchar** actions = gtk_application_get_actions_for_accel(sharedApplication(), accelerator);
  const bool bound = actions[0] != nullptr;
  if (bound) {
    g_action_group_activate_action(G_ACTION_GROUP(sharedApplication()), actions[0] + std::string("app.").size(),
                                   nullptr);
  }
  g_strfreev(actions);
  return bound;
}

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    made = sharedPlatform().makeWindow({0, 0, 400, 300}, platform::StyleMask::Titled,
                                       platform::BackingStoreType::Buffered, false);
    window = Window::from(*made);
    window->setUnhandledMessageHandler([this](const platform::Selector& selector) { unhandled.push_back(selector); });
    window->show();
    // Waiting until the window is mapped lets focus and the active window be in place before keys
    // are pressed.
    ASSERT_TRUE(runUntil([this] { return gtk_widget_get_mapped(GTK_WIDGET(window->gtkWindow())); }));
  }

  // An untitled first menu and a "View" menu, as the shell builds them.
  std::shared_ptr<Menu> shellLikeMenu() {
    auto bar = std::make_shared<Menu>();
    auto first = std::make_shared<Menu>();
    first->addItemWithTitle("About Vivi World", "orderFrontStandardAboutPanel:", "");
    first->addItem(MenuItem::separatorItem());
    first->addItemWithTitle("Undo", "undo:", "z");
    first->addItemWithTitle("Select All", "selectAll:", "a");
    auto view = std::make_shared<Menu>("View");
    // The capital "H" binds to <Primary><Shift>h, as the targeted test presses it.
    auto home = std::make_shared<MenuItem>("Home", "goHomePage", "H");
    home->setTarget(responder);
    view->addItem(home);
    auto gone = std::make_shared<MenuItem>("Gone", "goneAction", "g");
    // Once shellLikeMenu returns, only the item refers to this responder. The targeted test
    // expects choosing "Gone" to reach neither this responder nor the unhandled handler.
    gone->setTarget(std::make_shared<RecordingResponder>());
    view->addItem(gone);
    view->addItemWithTitle("Close", "performClose:", "w");
    for (const auto& submenu : {first, view}) {
      // Top-level items have empty titles. The bar takes its labels from the submenus.
      auto topLevel = std::make_shared<MenuItem>("", "", "");
      topLevel->setSubmenu(submenu);
      bar->addItem(topLevel);
    }
    return bar;
  }

  std::unique_ptr<platform::Window> made;
  Window* window = nullptr;
  std::vector<platform::Selector> unhandled;
  std::shared_ptr<RecordingResponder> responder = std::make_shared<RecordingResponder>();
};

TEST_F(MenuBarTest, TopLevelMenusAreTitledAndSeparatorsMakeSections) {
  sharedPlatform().application().setMainMenu(shellLikeMenu());
  GMenuModel* bar = gtk_application_get_menubar(sharedApplication());
  ASSERT_EQ(g_menu_model_get_n_items(bar), 2);
  // The untitled first menu is expected to be labelled "Vivi World".
  EXPECT_EQ(label(bar, 0), "Vivi World");
  EXPECT_EQ(label(bar, 1), "View");
  GMenuModel* first = g_menu_model_get_item_link(bar, 0, G_MENU_LINK_SUBMENU);
  // The separator splits the four items of the first menu into two sections, so the submenu model
  // has two items.
  EXPECT_EQ(g_menu_model_get_n_items(first), 2);
  g_object_unref(first);
}

TEST_F(MenuBarTest, TargetedItemReachesItsTargetAndAGoneTargetNothing) {
  sharedPlatform().application().setMainMenu(shellLikeMenu());
  ASSERT_TRUE(press("<Primary><Shift>h"));
  ASSERT_TRUE(press("<Primary>g"));
  EXPECT_EQ(responder->performed, std::vector<platform::Selector>{"goHomePage"});
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(MenuBarTest, UntargetedActionGoesToTheFocusedFieldThenToTheWindowAsUnhandled) {
  GtkWidget* field = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(field), "hello");
  gtk_container_add(GTK_CONTAINER(gtk_bin_get_child(GTK_BIN(window->gtkWindow()))), field);
  gtk_widget_show(field);
  gtk_widget_grab_focus(field);
  gtk_editable_select_region(GTK_EDITABLE(field), 0, 0);
  sharedPlatform().application().setMainMenu(shellLikeMenu());

  // selectAll: is handled by the focused entry, which selects all five characters of "hello", so
  // the range is 0 to 5.
  ASSERT_TRUE(press("<Primary>a"));
  int start = -1;
  int end = -1;
  EXPECT_TRUE(gtk_editable_get_selection_bounds(GTK_EDITABLE(field), &start, &end));
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 5);

  // The entry does not take undo:, so it goes on to the window's unhandled handler.
  ASSERT_TRUE(press("<Primary>z"));
  EXPECT_EQ(unhandled, std::vector<platform::Selector>{"undo:"});
}

TEST_F(MenuBarTest, CloseItemClosesTheActiveWindow) {
  bool destroyed = false;
  window->setDestroyHandler([&destroyed] { destroyed = true; });
  sharedPlatform().application().setMainMenu(shellLikeMenu());
  ASSERT_TRUE(press("<Primary>w"));
  EXPECT_TRUE(runUntil([&destroyed] { return destroyed; }));
}

TEST_F(MenuBarTest, ReplacingTheMenuBarDropsTheOldItemsAndTheirKeys) {
  sharedPlatform().application().setMainMenu(shellLikeMenu());
  auto bar = std::make_shared<Menu>();
  auto only = std::make_shared<MenuItem>("", "", "");
  only->setSubmenu(std::make_shared<Menu>("Window"));
  only->submenu()->addItemWithTitle("Minimize", "performMiniaturize:", "m");
  bar->addItem(only);
  sharedPlatform().application().setMainMenu(bar);

  // The old Home accelerator must no longer be bound. The new Minimize key must be bound.
  EXPECT_FALSE(press("<Primary><Shift>h"));
  EXPECT_TRUE(press("<Primary>m"));
  GMenuModel* model = gtk_application_get_menubar(sharedApplication());
  ASSERT_EQ(g_menu_model_get_n_items(model), 1);
  EXPECT_EQ(label(model, 0), "Window");
  EXPECT_TRUE(responder->performed.empty());
}

}  // namespace
}  // namespace vivi::gtk
