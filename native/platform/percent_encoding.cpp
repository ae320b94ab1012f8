/*
 * Percent-decodes and percent-encodes text through GLib's URI escaping, converting GLib's buffers
 * into standard strings and freeing them.
 */
#include "native/platform/percent_encoding.h"

#include <glib.h>

namespace vivi::platform {

std::optional<std::string> percentDecoded(std::string_view text) {
  // GLib returns null for a "%" not followed by two hexadecimal digits. That null becomes the
  // empty optional.
  GBytes* bytes = g_uri_unescape_bytes(text.data(), static_cast<gssize>(text.size()), nullptr, nullptr);
  if (bytes == nullptr) return std::nullopt;
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  // Empty bytes may give null data with size 0, which decodes to the empty string.
  std::string decoded(data != nullptr ? data : "", size);
  g_bytes_unref(bytes);
  return decoded;
}

std::string percentEncodedUnreserved(std::string_view bytes) {
  // With no reserved characters allowed, every byte outside the unreserved set is escaped.
  gchar* encoded =
      g_uri_escape_bytes(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), nullptr);
  // The GLib buffer must be freed with g_free once it is copied.
  std::string out(encoded);
  g_free(encoded);
  return out;
}

}  // namespace vivi::platform
