/*
 * Reads an origin from a main-frame address by handing it to the engine's origin parser and
 * copying out its protocol, host and port. A missing scheme or an `about:` address gives an empty
 * origin, and a `blob:` address is parsed without its `blob:` prefix.
 */
#include "native/gtk/document_origin.h"

#include <webkit2/webkit2.h>

#include <cstring>

namespace vivi::gtk {

platform::SecurityOrigin documentOriginAt(const char* uri) {
  const char* scheme = uri != nullptr ? g_uri_peek_scheme(uri) : nullptr;
  if (scheme == nullptr || g_str_equal(scheme, "about")) return {};
  // What follows the scheme and its colon.
  const char* address = g_str_equal(scheme, "blob") ? uri + std::strlen(scheme) + 1 : uri;
  platform::SecurityOrigin origin;
  WebKitSecurityOrigin* engineOrigin = webkit_security_origin_new_for_uri(address);
  if (const char* protocol = webkit_security_origin_get_protocol(engineOrigin)) origin.protocol = protocol;
  if (const char* host = webkit_security_origin_get_host(engineOrigin)) origin.host = host;
  origin.port = webkit_security_origin_get_port(engineOrigin);
  // The engine origin is created by this function and released only after its fields have been
  // copied into strings.
  webkit_security_origin_unref(engineOrigin);
  return origin;
}

}  // namespace vivi::gtk
