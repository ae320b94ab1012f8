/*
 * Hands an address to the desktop's default application for its scheme and reports whether
 * launching succeeded.
 */
#include "native/gtk/gtk_workspace.h"

#include <gio/gio.h>

namespace vivi::gtk {

bool Workspace::openURL(const platform::Url& url) {
  const std::string address = url.absoluteString();
  return g_app_info_launch_default_for_uri(address.c_str(), nullptr, nullptr);
}

}  // namespace vivi::gtk
