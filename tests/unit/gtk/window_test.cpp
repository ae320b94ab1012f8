#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "native/gtk/frame_store.h"
#include "native/gtk/gtk_window.h"
#include "native/gtk/screen_coordinates.h"
#include "tests/unit/gtk/display_environment.h"

namespace vivi::gtk {
namespace {

using testing::runUntil;
using testing::sharedPlatform;

// Without a window manager the frame is the window itself, so what the window
// says of its place and size is the frame.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    made = sharedPlatform().makeWindow({0, 0, 400, 300}, platform::StyleMask::Titled | platform::StyleMask::Resizable,
                                       platform::BackingStoreType::Buffered, false);
    window = Window::from(*made);
    primary = primaryMonitorGeometry(gdk_display_get_default());
  }

  GdkRectangle placement() const {
    GdkRectangle rect{};
    gtk_window_get_position(window->gtkWindow(), &rect.x, &rect.y);
    gtk_window_get_size(window->gtkWindow(), &rect.width, &rect.height);
    return rect;
  }
  void showAndWait() {
    window->show();
    ASSERT_TRUE(runUntil([this] { return gtk_widget_get_mapped(GTK_WIDGET(window->gtkWindow())); }));
  }

  GdkRectangle primary{};
  std::unique_ptr<platform::Window> made;
  Window* window = nullptr;
};

TEST_F(WindowTest, FrameIsMeasuredFromTheLowerLeftOfThePrimaryMonitor) {
  window->setFrame({100, 200, 600, 400}, true);
  showAndWait();
  const GdkRectangle shown = placement();
  EXPECT_EQ(shown.x, primary.x + 100);
  EXPECT_EQ(shown.y, primary.y + primary.height - 200 - 400);
  EXPECT_EQ(shown.width, 600);
  EXPECT_EQ(shown.height, 400);
}

TEST_F(WindowTest, ContentMinSizeKeepsTheWindowFromGettingSmaller) {
  window->setContentMinSize({500, 350});
  window->setFrame({0, 0, 200, 100}, true);
  showAndWait();
  const GdkRectangle shown = placement();
  EXPECT_GE(shown.width, 500);
  EXPECT_GE(shown.height, 350);
}

TEST_F(WindowTest, ScreenIsKnownOnceTheWindowIsOnIt) {
  EXPECT_EQ(window->screen(), nullptr);
  showAndWait();
  ASSERT_NE(window->screen(), nullptr);
  EXPECT_EQ(window->screen(), sharedPlatform().application().mainScreen());
  const platform::Rect visible = window->screen()->visibleFrame();
  EXPECT_GT(visible.width, 0);
  EXPECT_LE(visible.width, primary.width);
  EXPECT_LE(visible.height, primary.height);
}

TEST_F(WindowTest, FrameForAContentAreaOfAShownWindowHoldsTheMenuBarAboveIt) {
  auto menu = std::make_shared<platform::Menu>();
  auto item = std::make_shared<platform::MenuItem>("", "", "");
  auto submenu = std::make_shared<platform::Menu>("View");
  submenu->addItemWithTitle("Reload", "reloadPage", "r");
  item->setSubmenu(submenu);
  menu->addItem(item);
  sharedPlatform().application().setMainMenu(menu);
  showAndWait();

  const platform::Rect frame = window->frameRectForContentRect({10, 20, 1280, 800});
  EXPECT_EQ(frame.x, 10);
  EXPECT_EQ(frame.y, 20);
  EXPECT_EQ(frame.width, 1280);
  EXPECT_GT(frame.height, 800);
}

TEST_F(WindowTest, UnhandledKeyPressIsReportedAndAModifierAloneIsNot) {
  std::vector<platform::Selector> unhandled;
  window->setUnhandledMessageHandler([&unhandled](const platform::Selector& selector) { unhandled.push_back(selector); });
  showAndWait();
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window->gtkWindow()));
  for (const auto& [keyval, modifier] : {std::pair{GDK_KEY_a, false}, std::pair{GDK_KEY_Shift_L, true}}) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(surface));
    event->key.keyval = keyval;
    event->key.is_modifier = modifier;
    event->key.time = GDK_CURRENT_TIME;
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  EXPECT_EQ(unhandled, std::vector<platform::Selector>{"keyDown:"});
}

class FrameAutosaveTest : public WindowTest {
 protected:
  void TearDown() override { g_remove(store.c_str()); }

  const std::string store = testing::configurationDirectory() + "/vivi-world/window-frames.ini";
};

TEST_F(FrameAutosaveTest, SavedFrameIsAppliedAndEveryChangeIsWritten) {
  ASSERT_TRUE(FrameStore(store).save("TestWindow", {30, 40, 500, 350}));
  window->setFrame({0, 0, 700, 500}, true);
  window->setFrameAutosaveName("TestWindow");
  showAndWait();
  const GdkRectangle shown = placement();
  EXPECT_EQ(shown.x, primary.x + 30);
  EXPECT_EQ(shown.y, primary.y + primary.height - 40 - 350);
  EXPECT_EQ(shown.width, 500);

  gtk_window_move(window->gtkWindow(), primary.x + 60, primary.y + 70);
  const platform::Rect moved{60, static_cast<double>(primary.height - 70 - 350), 500, 350};
  EXPECT_TRUE(runUntil([&] { return FrameStore(store).load("TestWindow") == moved; }));
}

TEST_F(FrameAutosaveTest, ChangeRightBeforeTheWindowGoesIsWritten) {
  window->setFrameAutosaveName("TestWindow");
  showAndWait();
  gtk_window_move(window->gtkWindow(), primary.x + 80, primary.y + 90);
  ASSERT_TRUE(runUntil([this] {
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(window->gtkWindow())), &x, &y);
    return x == primary.x + 80 && y == primary.y + 90;
  }));
  made.reset();
  const auto saved = FrameStore(store).load("TestWindow");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->x, 80);
}

}  // namespace
}  // namespace vivi::gtk
