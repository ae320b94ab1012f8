#pragma once

#include <gtk/gtk.h>

#include <string>

namespace vivi::gtk {

// Shows the application's about box over the window; it closes itself.
void showAboutPanel(GtkWindow* parent, const std::string& name, const std::string& version);

}  // namespace vivi::gtk
