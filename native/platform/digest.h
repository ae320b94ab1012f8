/*
 * An interface that hashes a byte span to a 32-byte SHA-256 digest.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vivi::platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

class Digest {
 public:
  virtual ~Digest() = default;
  virtual Sha256Digest sha256(std::span<const std::uint8_t> data) const = 0;
};

}  // namespace vivi::platform
