/*
 * Hashes bytes with a GLib SHA-256 checksum. The result is written straight into the platform
 * digest array, whose size is passed to GLib as the buffer length.
 */
#include "native/gtk/gtk_digest.h"

#include <glib.h>

namespace vivi::gtk {

platform::Sha256Digest Digest::sha256(std::span<const std::uint8_t> data) const {
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, data.data(), static_cast<gssize>(data.size()));
  platform::Sha256Digest digest{};
  gsize length = digest.size();
  g_checksum_get_digest(checksum, digest.data(), &length);
  g_checksum_free(checksum);
  return digest;
}

}  // namespace vivi::gtk
