#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vivi::platform {

// Standard Base64 with padding and no line breaks.
std::string base64EncodedString(std::span<const std::uint8_t> bytes);

}  // namespace vivi::platform
