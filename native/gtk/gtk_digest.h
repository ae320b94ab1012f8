#pragma once

#include "native/platform/digest.h"

namespace vivi::gtk {

// SHA-256 by GLib's checksum.
class Digest final : public platform::Digest {
 public:
  platform::Sha256Digest sha256(std::span<const std::uint8_t> data) const override;
};

}  // namespace vivi::gtk
