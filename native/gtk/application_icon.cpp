#include "native/gtk/application_icon.h"

#include <gtk/gtk.h>

// Made by glib-compile-resources from data/vivi-world.gresource.xml.
extern "C" void vivi_resources_register_resource(void);

namespace vivi::gtk {
namespace {

constexpr const char* kIconResource = "/org/viviworld/shell/vivi-world.svg";
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace

GdkPixbuf* applicationIcon(int size) {
  static const bool registered = [] {
    vivi_resources_register_resource();
    return true;
  }();
  return registered ? gdk_pixbuf_new_from_resource_at_scale(kIconResource, size, size, TRUE, nullptr) : nullptr;
}

void useApplicationIcon() {
  GList* icons = nullptr;
  for (const int size : kIconSizes) {
    if (GdkPixbuf* icon = applicationIcon(size)) icons = g_list_append(icons, icon);
  }
  gtk_window_set_default_icon_list(icons);
  g_list_free_full(icons, g_object_unref);
}

}  // namespace vivi::gtk
