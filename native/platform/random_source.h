#pragma once

#include <cstdint>
#include <span>

namespace vivi::platform {

// The system's cryptographically secure random source.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Fills the buffer; 0 on success, any other status on failure.
  virtual int copyBytes(std::span<std::uint8_t> bytes) = 0;
};

}  // namespace vivi::platform
