#pragma once

#include "native/platform/random_source.h"

namespace vivi::gtk {

// The kernel's random source (getrandom).
class SystemRandom final : public platform::RandomSource {
 public:
  // 0 once every byte is filled; the error number when the kernel fails.
  int copyBytes(std::span<std::uint8_t> bytes) override;
};

}  // namespace vivi::gtk
