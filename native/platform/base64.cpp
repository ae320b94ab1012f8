/*
 * Encodes bytes with GLib's Base64, copies the result into a std::string and frees GLib's buffer.
 */
#include "native/platform/base64.h"

#include <glib.h>

namespace vivi::platform {

std::string base64EncodedString(std::span<const std::uint8_t> bytes) {
  gchar* encoded = g_base64_encode(bytes.data(), bytes.size());
  std::string out(encoded);
  g_free(encoded);
  return out;
}

}  // namespace vivi::platform
