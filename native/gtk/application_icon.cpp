#include "native/gtk/application_icon.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <iterator>
#include <string>

// Made by glib-compile-resources from data/vivi-world.gresource.xml.in.
extern "C" void vivi_resources_register_resource(void);

namespace vivi::gtk {
namespace {

// The sizes the build drew the icon at, smallest first.
constexpr int kIconSizes[] = {VIVI_ICON_SIZES};

std::string resourceAt(int drawnSize) {
  return "/org/viviworld/shell/vivi-world-" + std::to_string(drawnSize) + ".png";
}

}  // namespace

GdkPixbuf* applicationIcon(int size) {
  static const bool registered = [] {
    vivi_resources_register_resource();
    return true;
  }();
  if (!registered) return nullptr;
  // The smallest drawing that is not smaller, scaled down to the size; past
  // the largest, the largest.
  const int* drawn = std::lower_bound(std::begin(kIconSizes), std::end(kIconSizes), size);
  if (drawn == std::end(kIconSizes)) drawn = std::prev(drawn);
  return gdk_pixbuf_new_from_resource_at_scale(resourceAt(*drawn).c_str(), size, size, TRUE, nullptr);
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
