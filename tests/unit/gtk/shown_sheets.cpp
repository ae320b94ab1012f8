/*
 * Lists the visible toplevel windows that are transient for the given one, in the order GTK lists
 * its toplevels.
 */
#include "tests/unit/gtk/shown_sheets.h"

namespace vivi::gtk::testing {

std::vector<GtkWindow*> sheetsOn(GtkWindow* window) {
  std::vector<GtkWindow*> shown;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    auto* candidate = GTK_WINDOW(item->data);
    if (gtk_window_get_transient_for(candidate) == window && gtk_widget_get_visible(GTK_WIDGET(candidate))) {
      shown.push_back(candidate);
    }
  }
  // Frees only the list; gtk_window_list_toplevels does not reference the windows in it.
  g_list_free(toplevels);
  return shown;
}

}  // namespace vivi::gtk::testing
