#include "native/gtk/document_origin.h"

#include <webkit2/webkit2.h>

#include <cstring>
#include <string_view>

namespace vivi::gtk {
namespace {

platform::SecurityOrigin originOfAddress(const char* uri) {
  platform::SecurityOrigin origin;
  WebKitSecurityOrigin* engineOrigin = webkit_security_origin_new_for_uri(uri);
  if (const char* protocol = webkit_security_origin_get_protocol(engineOrigin)) origin.protocol = protocol;
  if (const char* host = webkit_security_origin_get_host(engineOrigin)) origin.host = host;
  origin.port = webkit_security_origin_get_port(engineOrigin);
  webkit_security_origin_unref(engineOrigin);
  return origin;
}

// What follows the scheme and its colon.
std::string_view afterScheme(const char* uri, const char* scheme) {
  return std::string_view(uri).substr(std::strlen(scheme) + 1);
}

}  // namespace

platform::SecurityOrigin committedDocumentOrigin(const char* uri, const platform::SecurityOrigin& before) {
  const char* scheme = uri != nullptr ? g_uri_peek_scheme(uri) : nullptr;
  if (scheme == nullptr) return {};
  if (g_str_equal(scheme, "about")) {
    const std::string_view page = afterScheme(uri, scheme);
    if (page.substr(0, page.find_first_of("?#")) == "blank") return before;
    return {};
  }
  if (g_str_equal(scheme, "blob")) return originOfAddress(afterScheme(uri, scheme).data());
  return originOfAddress(uri);
}

}  // namespace vivi::gtk
