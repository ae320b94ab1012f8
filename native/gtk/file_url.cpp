/*
 * Converts between local paths and file addresses through GLib, which escapes the path when
 * building the address. Reading back unescapes the path and refuses other schemes, remote hosts
 * and paths that are not absolute.
 */
#include "native/gtk/file_url.h"

#include <glib.h>

namespace vivi::gtk {

std::optional<platform::Url> fileUrlForPath(const std::string& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (uri == nullptr) return std::nullopt;
  auto url = platform::Url::parse(uri);
  g_free(uri);
  return url;
}

std::optional<std::string> pathForFileUrl(const platform::Url& url) {
  if (url.scheme() != "file") return std::nullopt;
  const std::string host = url.host().value_or("");
  if (!host.empty() && host != "localhost") return std::nullopt;
  gchar* path = g_uri_unescape_string(url.path().c_str(), nullptr);
  if (path == nullptr) return std::nullopt;
  std::string result = path;
  g_free(path);
  if (!g_path_is_absolute(result.c_str())) return std::nullopt;
  return result;
}

}  // namespace vivi::gtk
