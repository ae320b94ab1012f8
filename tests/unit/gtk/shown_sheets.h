#pragma once

#include <gtk/gtk.h>

#include <vector>

namespace vivi::gtk::testing {

// The shown dialogs that are transient for the window.
std::vector<GtkWindow*> sheetsOn(GtkWindow* window);

}  // namespace vivi::gtk::testing
