#include "native/gtk/file_url.h"

#include <glib.h>

namespace vivi::gtk {

std::optional<platform::Url> fileUrlForPath(const std::string& path) {
  if (!g_path_is_absolute(path.c_str())) return std::nullopt;
  gchar* escaped = g_uri_escape_string(path.c_str(), "/", FALSE);
  auto url = platform::Url::parse(std::string("file://localhost") + escaped);
  g_free(escaped);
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
