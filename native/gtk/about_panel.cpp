/*
 * Builds a GTK about dialog with the program's name, version and icon, keeps it over its parent
 * and lets it destroy itself.
 */
#include "native/gtk/about_panel.h"

#include "native/gtk/application_icon.h"

namespace vivi::gtk {
namespace {

constexpr int kLogoSize = 96;

}  // namespace

void showAboutPanel(GtkWindow* parent, const std::string& name, const std::string& version) {
  GtkWidget* dialog = gtk_about_dialog_new();
  GtkAboutDialog* about = GTK_ABOUT_DIALOG(dialog);
  gtk_about_dialog_set_program_name(about, name.c_str());
  gtk_about_dialog_set_version(about, version.c_str());
  if (GdkPixbuf* logo = applicationIcon(kLogoSize)) {
    gtk_about_dialog_set_logo(about, logo);
    // The dialog holds its own reference to the logo, so the caller's reference is dropped here.
    g_object_unref(logo);
  }
  gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  // Any response, closing included, destroys the dialog, so no caller needs to keep it.
  g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_window_present(GTK_WINDOW(dialog));
}

}  // namespace vivi::gtk
