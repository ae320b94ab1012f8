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

// The character with an ASCII capital in lower case.
constexpr char asciiLowercased(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the text, lower-cased, equals a lower-case one.
constexpr bool equalsLowercased(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (asciiLowercased(text[i]) != lower[i]) return false;
  }
  return true;
}

}  // namespace vivi::platform
