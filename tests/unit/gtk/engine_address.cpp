#include "tests/unit/gtk/engine_address.h"

#include <webkit2/webkit2.h>

#include <cstdio>

namespace vivi::gtk::testing {

EngineReading engineReading(std::string_view text) {
  std::string ascii;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ascii.push_back(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      ascii += escape;
    }
  }
  WebKitURIRequest* request = webkit_uri_request_new(ascii.c_str());
  EngineReading reading{webkit_uri_request_get_uri(request), std::nullopt};
  g_object_unref(request);
  if (WebKitSecurityOrigin* origin = webkit_security_origin_new_for_uri(reading.uri.c_str())) {
    if (const char* host = webkit_security_origin_get_host(origin); host != nullptr && *host != '\0') {
      reading.host = host;
    }
    webkit_security_origin_unref(origin);
  }
  return reading;
}

}  // namespace vivi::gtk::testing
