/*
 * Builds new WebKit settings and copies into them, through the GObject property system, the values
 * of the given settings that can be read and written afterwards. The user agent is left out.
 */
#include "native/gtk/settings_copy.h"

#include <string_view>

namespace vivi::gtk {

ObjectRef<WebKitSettings> copyWithoutUserAgent(WebKitSettings* settings) {
  auto copy = ObjectRef<WebKitSettings>::adopt(webkit_settings_new());
  guint count = 0;
  GParamSpec** properties = g_object_class_list_properties(G_OBJECT_GET_CLASS(settings), &count);
  for (guint i = 0; i < count; ++i) {
    const GParamSpec* property = properties[i];
    // Construct-only properties cannot be set on an existing object, and deprecated ones are
    // skipped. The user agent keeps the new settings' default.
    const bool copied = (property->flags & G_PARAM_READWRITE) == G_PARAM_READWRITE &&
                        (property->flags & (G_PARAM_CONSTRUCT_ONLY | G_PARAM_DEPRECATED)) == 0 &&
                        std::string_view(property->name) != "user-agent";
    if (!copied) continue;
    GValue value = G_VALUE_INIT;
    g_value_init(&value, property->value_type);
    g_object_get_property(G_OBJECT(settings), property->name, &value);
    g_object_set_property(G_OBJECT(copy.get()), property->name, &value);
    g_value_unset(&value);
  }
  g_free(properties);
  return copy;
}

}  // namespace vivi::gtk
