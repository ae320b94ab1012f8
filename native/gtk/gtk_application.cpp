/*
 * Builds the platform application on GTK. The responder chain is made before the menu bar that
 * uses it, and the bundle's CFBundleName titles any top menu that has no title of its own.
 */
#include "native/gtk/gtk_application.h"

#include "native/gtk/bundle_info.h"

namespace vivi::gtk {

Application::Application(GtkApplication* application, const platform::Bundle& bundle, ScreenRegistry& screens)
    : screens_(screens),
      responderChain_(application, bundle),
      menuBar_(application, responderChain_, infoString(bundle, "CFBundleName")) {}

void Application::setMainMenu(std::shared_ptr<platform::Menu> menu) { menuBar_.install(std::move(menu)); }

const platform::Screen* Application::mainScreen() const { return screens_.mainScreen(); }

}  // namespace vivi::gtk
