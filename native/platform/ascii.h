#pragma once

#include <string>
#include <string_view>

namespace vivi::platform {

// The text with its ASCII capitals in lower case; other bytes unchanged.
inline std::string asciiLowercased(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace vivi::platform
