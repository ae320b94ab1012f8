#include "native/gtk/application_main.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>

#include "native/app_delegate.h"
#include "native/gtk/application_icon.h"
#include "native/gtk/gtk_platform.h"
#include "native/gtk/gtk_window.h"
#include "native/gtk/main_frame_guard.h"
#include "native/main_window.h"

namespace vivi::gtk {
namespace {

// What the main interface description makes, kept for the application's run.
struct Interface {
  std::unique_ptr<GtkPlatform> platform;
  std::unique_ptr<AppDelegate> delegate;
  // Alive while its GTK window is.
  std::shared_ptr<MainWindow> mainWindow;
};

void onActivate(GtkApplication* application, gpointer data) {
  auto& interface = *static_cast<Interface*>(data);
  if (interface.mainWindow) {
    Window::from(interface.mainWindow->window())->show();
    return;
  }
  interface.platform = std::make_unique<GtkPlatform>(application);
  interface.delegate = std::make_unique<AppDelegate>();
  // GTK ends the application with its last window unless it is held.
  if (!interface.delegate->applicationShouldTerminateAfterLastWindowClosed()) {
    g_application_hold(G_APPLICATION(application));
  }

  const auto style = platform::StyleMask::Titled | platform::StyleMask::Closable |
                     platform::StyleMask::Miniaturizable | platform::StyleMask::Resizable;
  auto mainWindow = std::make_shared<MainWindow>(*interface.platform, platform::Rect{0, 0, 1280, 800}, style,
                                                 platform::BackingStoreType::Buffered, false);
  Window* window = Window::from(mainWindow->window());
  const std::weak_ptr<MainWindow> weakWindow = mainWindow;
  window->setUnhandledMessageHandler([weakWindow](const platform::Selector& selector) {
    if (const auto shown = weakWindow.lock()) shown->noResponderFor(selector);
  });
  window->setDestroyHandler([&interface] { interface.mainWindow.reset(); });
  interface.mainWindow = mainWindow;

  mainWindow->awakeFromNib();
  window->show();
}

// Why no display could be opened, in the words of the variables that name one.
std::string displayFailure() {
  const char* x11 = gdk_get_display_arg_name();
  if (x11 == nullptr) x11 = g_getenv("DISPLAY");
  const char* wayland = g_getenv("WAYLAND_DISPLAY");
  const auto named = [](const char* name) { return name != nullptr && *name != '\0'; };
  if (!named(x11) && !named(wayland)) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  std::string reason = "no answer from";
  if (named(x11)) reason += std::string(" DISPLAY=") + x11;
  if (named(wayland)) reason += std::string(" WAYLAND_DISPLAY=") + wayland;
  return reason;
}

}  // namespace

int applicationMain(int argc, char** argv) {
  // Without its guard the window would show outside sites: it shows nothing.
  const auto guard = findMainFrameGuard();
  if (const auto* missing = std::get_if<std::string>(&guard)) {
    std::fprintf(stderr, "Vivi World: cannot start without its main-frame guard: %s\n", missing->c_str());
    return 1;
  }
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "Vivi World: cannot open a display (%s)\n", displayFailure().c_str());
    return 1;
  }
  useApplicationIcon();

  GtkApplication* application = gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE);
  Interface interface;
  g_signal_connect(application, "activate", G_CALLBACK(onActivate), &interface);
  // The application takes no arguments: they are left unread, as the platform
  // leaves the ones it does not know.
  char* programOnly[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  const int status = g_application_run(G_APPLICATION(application), programOnly[0] != nullptr ? 1 : 0, programOnly);

  // A quit leaves the window standing: it goes here, and saves its frame.
  interface.mainWindow.reset();
  interface.delegate.reset();
  interface.platform.reset();
  g_object_unref(application);
  return status;
}

}  // namespace vivi::gtk
